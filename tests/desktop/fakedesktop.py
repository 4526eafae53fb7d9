#!/usr/bin/python3
"""Stand-ins for the desktop's services on a session bus of the test's own.

    fakedesktop.py LOG [--own NAME]... [--notifications MODE] [--jobs MODE]
                   [--capabilities LIST] [--control NAME]

Plays org.freedesktop.Notifications and KDE's org.kde.JobViewServer (each only
when --own names it), and writes one JSON line to LOG for every message on the
bus that belongs to the taskbar, job list or notification protocols, whoever
sends it and whether or not anyone owns its destination: it watches the bus as
a monitor, as dbus-monitor does. MODE says how a service answers a call that
wants a reply: "answer", "silent" (never), "error", or "delay:MS". LIST is
what the notification server says it can show, comma-separated (default
"actions,body,body-markup"; empty for nothing), or "error" for a server that
answers the question with an error.

The test steers it through test.bytesnip.FakeDesktop (or the NAME of
--control, for a second fake beside the first) at /control, the name it takes
last, once everything else is in place.
"""

import json
import sys

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NOTIFICATIONS = "org.freedesktop.Notifications"
JOB_SERVER = "org.kde.JobViewServer"
CONTROL = "test.bytesnip.FakeDesktop"

INTERFACES = ["org.freedesktop.Notifications", "org.kde.JobViewServerV2", "org.kde.JobViewV2", "org.kde.JobViewV3",
              "com.canonical.Unity.LauncherEntry"]


def plain(value):
    """A D-Bus value as JSON, and its D-Bus type beside it (a dict's per key)."""
    if isinstance(value, dbus.Dictionary):
        items = {str(k): plain(v) for k, v in value.items()}
        return {k: v[0] for k, v in items.items()}, {k: v[1] for k, v in items.items()}
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        items = [plain(v) for v in value]
        return [v[0] for v in items], [v[1] for v in items]
    kinds = [(dbus.Boolean, "b", bool), (dbus.Byte, "y", int), (dbus.Int16, "n", int), (dbus.UInt16, "q", int),
             (dbus.Int32, "i", int), (dbus.UInt32, "u", int), (dbus.Int64, "x", int), (dbus.UInt64, "t", int),
             (dbus.Double, "d", float), (dbus.ObjectPath, "o", str), (dbus.Signature, "g", str),
             (dbus.String, "s", str)]
    for kind, code, convert in kinds:
        if isinstance(value, kind):
            return convert(value), code
    return str(value), "?"


class Log:
    def __init__(self, path):
        self.out = open(path, "a", encoding="utf-8")

    def write(self, record):
        self.out.write(json.dumps(record, ensure_ascii=False) + "\n")
        self.out.flush()


class Answering:
    """How one service answers: its mode, and the calls it keeps unanswered."""

    def __init__(self, mode):
        self.mode = mode
        self.unanswered = []

    def answer(self, value, reply, error):
        if self.mode == "silent":
            self.unanswered.append((reply, error))
        elif self.mode == "error":
            error(dbus.exceptions.DBusException("The fake was told to fail.",
                                                name="org.freedesktop.DBus.Error.Failed"))
        elif self.mode.startswith("delay:"):
            GLib.timeout_add(int(self.mode[6:]), lambda: (reply(value), False)[1])
        else:
            reply(value)


class Notifications(dbus.service.Object):
    def __init__(self, bus, answering, capabilities):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.answering = answering
        self.capabilities = capabilities
        self.last_id = 0

    @dbus.service.method(NOTIFICATIONS, in_signature="susssasa{sv}i", out_signature="u",
                         async_callbacks=("reply", "error"))
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout, reply, error):
        # Numbered from 1 in the order the calls came, as the log has them.
        self.last_id += 1
        self.answering.answer(dbus.UInt32(self.last_id), reply, error)

    @dbus.service.method(NOTIFICATIONS, in_signature="", out_signature="as")
    def GetCapabilities(self):
        if self.capabilities == "error":
            raise dbus.exceptions.DBusException("The fake was told to fail.",
                                                name="org.freedesktop.DBus.Error.Failed")
        return dbus.Array([c for c in self.capabilities.split(",") if c], signature="s")

    @dbus.service.method(NOTIFICATIONS, in_signature="u", out_signature="")
    def CloseNotification(self, notification_id):
        self.NotificationClosed(notification_id, 3)

    @dbus.service.method(NOTIFICATIONS, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("fakedesktop", "Bytesnip tests", "1", "1.2")

    @dbus.service.signal(NOTIFICATIONS, signature="us")
    def ActionInvoked(self, notification_id, action_key):
        pass

    @dbus.service.signal(NOTIFICATIONS, signature="us")
    def ActivationToken(self, notification_id, token):
        pass

    @dbus.service.signal(NOTIFICATIONS, signature="uu")
    def NotificationClosed(self, notification_id, reason):
        pass


class JobView(dbus.service.Object):
    """One job in the list; what it is told is in the monitor's log."""

    @dbus.service.method("org.kde.JobViewV3", in_signature="a{sv}", out_signature="")
    def update(self, properties):
        pass

    @dbus.service.method("org.kde.JobViewV3", in_signature="usa{sv}", out_signature="")
    def terminate(self, error_code, error_message, hints):
        self.remove_from_connection()


class JobServer(dbus.service.Object):
    def __init__(self, bus, answering):
        super().__init__(bus, "/JobViewServer")
        self.bus = bus
        self.answering = answering
        self.views = 0

    @dbus.service.method("org.kde.JobViewServerV2", in_signature="sia{sv}", out_signature="o",
                         async_callbacks=("reply", "error"))
    def requestView(self, desktop_entry, capabilities, hints, reply, error):
        self.views += 1
        path = "/org/kde/notificationmanager/jobs/JobView_%d" % self.views
        JobView(self.bus, path)
        self.answering.answer(dbus.ObjectPath(path), reply, error)


class Control(dbus.service.Object):
    def __init__(self, bus, notifications, answering):
        super().__init__(bus, "/control")
        self.bus = bus
        self.notifications = notifications
        self.answering = answering

    @dbus.service.method(CONTROL, in_signature="us", out_signature="")
    def InvokeAction(self, notification_id, key):
        self.notifications.ActionInvoked(notification_id, key)

    @dbus.service.method(CONTROL, in_signature="us", out_signature="")
    def SendActivationToken(self, notification_id, token):
        self.notifications.ActivationToken(notification_id, token)

    @dbus.service.method(CONTROL, in_signature="ss", out_signature="")
    def SetMode(self, service, mode):
        self.answering[service].mode = mode

    @dbus.service.method(CONTROL, in_signature="s", out_signature="")
    def Own(self, name):
        self.bus.request_name(name, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)

    @dbus.service.method(CONTROL, in_signature="s", out_signature="")
    def Release(self, name):
        self.bus.release_name(name)


def watch(log):
    """Records the protocols' messages from a monitor connection of its own."""
    monitor = dbus.bus.BusConnection(dbus.bus.BUS_SESSION)

    def seen(_connection, message):
        kinds = {dbus.lowlevel.MethodCallMessage: "call", dbus.lowlevel.SignalMessage: "signal"}
        kind = kinds.get(type(message))
        if kind and message.get_interface() in INTERFACES:
            args, types = plain(message.get_args_list())
            log.write({"kind": kind, "sender": message.get_sender(), "destination": message.get_destination(),
                       "path": message.get_path(), "interface": message.get_interface(),
                       "member": message.get_member(), "args": args, "types": types})
        # A monitor may not answer anything, not even with an error.
        return dbus.lowlevel.HANDLER_RESULT_HANDLED

    monitor.add_message_filter(seen)
    monitor.call_blocking("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Monitoring",
                          "BecomeMonitor", "asu", (["interface='%s'" % i for i in INTERFACES], 0))
    return monitor


def main():
    args = sys.argv[1:]
    log = Log(args.pop(0))
    own, modes = [], {"notifications": "answer", "jobs": "answer"}
    capabilities, control = "actions,body,body-markup", CONTROL
    while args:
        option, value = args.pop(0), args.pop(0)
        if option == "--own":
            own.append(value)
        elif option == "--capabilities":
            capabilities = value
        elif option == "--control":
            control = value
        else:
            modes[option[2:]] = value

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    monitor = watch(log)
    bus = dbus.SessionBus()
    answering = {service: Answering(mode) for service, mode in modes.items()}
    notifications = Notifications(bus, answering["notifications"], capabilities)
    JobServer(bus, answering["jobs"])
    Control(bus, notifications, answering)
    for name in own:
        bus.request_name(name, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    bus.request_name(control, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    # Both connections end with the bus, and the process with them.
    GLib.MainLoop().run()
    del monitor


if __name__ == "__main__":
    main()
