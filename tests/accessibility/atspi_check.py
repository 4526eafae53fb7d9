#!/usr/bin/python3
"""Reads the program's windows the way a screen reader does, through AT-SPI.

Runs inside a D-Bus session bus of its own (own_session_bus) on an X server of the
caller's (DISPLAY). Starts the program with its accessibility bridge on, reads
the main window's tree, opens the About window through the About button's own
action, reads that tree, closes it with OK, and closes the program through the
caption bar's close box. Fails on any control that can take the focus or be
clicked but has no name, and on the names the windows must carry.

    atspi_check.py PROGRAM WORKDIR          check
    atspi_check.py --dump PROGRAM WORKDIR   print the main window's tree only
"""

import contextlib
import os
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TIMEOUT = 30


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:
        return []


def action_names(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(acc):
    states = acc.getState()
    flags = [name for name, state in (("focusable", pyatspi.STATE_FOCUSABLE), ("showing", pyatspi.STATE_SHOWING))
             if states.contains(state)]
    line = f"{acc.getRoleName()} '{acc.name}'"
    if acc.description:
        line += f" description='{acc.description}'"
    if flags:
        line += " [" + ",".join(flags) + "]"
    actions = action_names(acc)
    if actions:
        line += " actions=" + ",".join(actions)
    return line


def walk(acc, depth=0):
    yield depth, acc
    for child in children(acc):
        yield from walk(child, depth + 1)


def print_tree(window, out=sys.stdout):
    for depth, acc in walk(window):
        print("  " * depth + describe(acc), file=out)


# Something a person can reach with the keyboard or act on with a click. Qt
# offers "SetFocus" on everything that takes the focus; any other action is
# something the element does when activated.
def reachable(acc):
    if acc.getState().contains(pyatspi.STATE_FOCUSABLE):
        return True
    return any(name != "SetFocus" for name in action_names(acc))


def unnamed_controls(window):
    return [describe(acc) for _, acc in walk(window) if reachable(acc) and not acc.name.strip()]


def find(window, role, name):
    for _, acc in walk(window):
        if acc.getRole() == role and acc.name == name:
            return acc
    return None


def press(acc, opens_modal=False):
    actions = action_names(acc)
    if "Press" not in actions:
        raise Failure(f"{describe(acc)} cannot be pressed")
    try:
        acc.queryAction().doAction(actions.index("Press"))
    except GLib.GError:
        # Qt answers the press only when the click's handler returns, and a
        # modal window's handler returns when the window closes.
        if not opens_modal:
            raise


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def top_window(app, name):
    app.clearCache()
    for window in children(app):
        if window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


@contextlib.contextmanager
def running(program, env, workdir):
    """The program started in workdir, its output in program.log; killed if still running at the end."""
    with open(os.path.join(workdir, "program.log"), "w") as log:
        proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT, cwd=workdir)
        try:
            yield proc
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()


def close_and_wait(proc, close):
    """Presses the window's close box; the problems if the program does not then end cleanly."""
    press(close)
    try:
        status = proc.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return ["the program did not end after its close box was pressed"]
    return [] if status == 0 else [f"the program ended with status {status}"]


def check_window(window, role, name, expected):
    """expected: (role, name, description or None) of elements the window must hold."""
    problems = []
    if window.getRole() != role:
        problems.append(f"window '{name}' has the role {window.getRoleName()}")
    for control in unnamed_controls(window):
        problems.append(f"in '{name}', no name: {control}")
    for want_role, want_name, want_description in expected:
        acc = find(window, want_role, want_name)
        if acc is None:
            problems.append(f"in '{name}', no {Atspi.role_get_name(want_role)} named '{want_name}'")
        elif want_description is not None and acc.description != want_description:
            problems.append(f"'{want_name}' has the description '{acc.description}', not '{want_description}'")
    return problems


BUTTON = pyatspi.ROLE_PUSH_BUTTON
MAIN_EXPECTED = [
    (BUTTON, "select a file", "select a file .."),
    (BUTTON, "About Bytesnip", "a few notes about this program .."),
    (BUTTON, "OK", 'start "extraction" ..'),
    (BUTTON, "Cancel", "terminate without action .."),
    (BUTTON, "Close", None),
    (BUTTON, "Increase", None),
    (BUTTON, "Decrease", None),
    (pyatspi.ROLE_PROGRESS_BAR, "Progress", None),
]
ABOUT_EXPECTED = [
    (BUTTON, "OK", None),
    # The banner opens the website on a click like the address beside it.
    (pyatspi.ROLE_IMAGE, "Bytesnip website", None),
]


def run(program, workdir, dump_only):
    # Calls answer at once but for the press that opens the modal About
    # window; don't wait the library's default 25 s for that one.
    Atspi.set_timeout(3000, -1)
    # A private copy, so that the settings file lands in the work folder.
    copy = os.path.join(workdir, "bytesnip")
    shutil.copy2(program, copy)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    with running(copy, env, workdir) as proc:
        def alive():
            if proc.poll() is not None:
                raise Failure(f"the program ended with status {proc.returncode}")
        app = wait_for("the program on the accessibility bus", lambda: alive() or application_of(proc.pid))
        main = wait_for("the main window", lambda: alive() or top_window(app, "Bytesnip"))
        print("Main window:")
        print_tree(main)
        if dump_only:
            proc.terminate()
            proc.wait()
            return []

        problems = check_window(main, pyatspi.ROLE_FRAME, "Bytesnip", MAIN_EXPECTED)
        about_button = find(main, BUTTON, "About Bytesnip")
        if about_button is None:
            return problems + ["no About button to open the About window with"]
        press(about_button, opens_modal=True)
        about = wait_for("the About window", lambda: alive() or top_window(app, "Program information"))
        print("About window:")
        print_tree(about)
        problems += check_window(about, pyatspi.ROLE_FRAME, "Program information", ABOUT_EXPECTED)
        ok = find(about, BUTTON, "OK")
        if ok is not None:
            press(ok)
            wait_for("the About window to close", lambda: alive() or top_window(app, "Program information") is None)

        close = find(main, BUTTON, "Close")
        if close is None:
            return problems + ["no close box to end the program with"]
        return problems + close_and_wait(proc, close)

def main(argv):
    dump_only = argv[1:2] == ["--dump"]
    program, workdir = argv[2:4] if dump_only else argv[1:3]
    try:
        problems = run(os.path.abspath(program), workdir, dump_only)
    except Failure as failure:
        problems = [str(failure)]
    if problems:
        for problem in problems:
            print("FAIL: " + problem)
        with open(os.path.join(workdir, "program.log")) as log:
            tail = log.read()[-4000:]
        if tail:
            print("Program output:\n" + tail)
        return 1
    if not dump_only:
        print("PASS: every control that takes the focus or a click has a name; windows are frames with their titles")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
