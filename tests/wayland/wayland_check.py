#!/usr/bin/python3
"""The program on a Wayland compositor (the caller's WAYLAND_DISPLAY).

Runs inside a private D-Bus session: with no keyboard or pointer on a headless
compositor, the buttons are pressed through their accessibility actions.
Checks from the Wayland protocol log (WAYLAND_DEBUG) that the main window maps
as a toplevel with the title the taskbar shows, that the About window and the
copy's report appear as toplevels of their own, that the copy is right, and
that the caption bar's close box ends the program with status 0.

    wayland_check.py PROGRAM WORKDIR
"""

import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
import pyatspi  # noqa: E402
from atspi_check import BUTTON, Failure, application_of, close_and_wait, find, press, running, top_window, wait_for, walk  # noqa: E402
from gi.repository import Atspi  # noqa: E402


class ProtocolLog:
    """The client's side of the Wayland conversation, as WAYLAND_DEBUG prints it."""

    def __init__(self, path):
        self.path = path

    def text(self):
        with open(self.path, errors="replace") as log:
            return log.read()

    # A toplevel titled `title` whose surface has had a buffer attached after
    # the title was set: the window is mapped.
    def mapped(self, title):
        text = self.text()
        titled = re.search(r'xdg_toplevel@\d+\.set_title\("' + re.escape(title) + r'"\)', text)
        return bool(titled and re.search(r"wl_surface@\d+\.attach\(wl_buffer@", text[titled.end():]))


def button(window, name):
    acc = find(window, BUTTON, name)
    if acc is None:
        raise Failure(f"no button '{name}' in '{window.name}'")
    return acc


# The two fields labelled "to:" differ by their tooltips: the destination has
# its own, the end field shows the window's, which is no description of its own.
def text_field(window, name, tooltip=lambda description: True):
    for _, acc in walk(window):
        if acc.getRole() == pyatspi.ROLE_TEXT and acc.name == name and tooltip(acc.description):
            return acc
    raise Failure(f"no text field '{name}'")


def run(program, workdir):
    Atspi.set_timeout(3000, -1)
    copy = os.path.join(workdir, "bytesnip")
    shutil.copy2(program, copy)
    source = os.path.join(workdir, "source.bin")
    dest = os.path.join(workdir, "piece.bin")
    with open(source, "wb") as f:
        f.write(os.urandom(5000))

    env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    protocol = ProtocolLog(os.path.join(workdir, "program.log"))
    problems = []
    with running(copy, env, workdir) as proc:
        def alive():
            if proc.poll() is not None:
                raise Failure(f"the program ended with status {proc.returncode}")

        # The title the taskbar shows is the application's, "Byte Snip"; the
        # caption drawn in the bar (and the accessible name) is "Bytesnip".
        wait_for("the main window to map as 'Byte Snip'", lambda: alive() or protocol.mapped("Byte Snip"))
        app = wait_for("the program on the accessibility bus", lambda: alive() or application_of(proc.pid))
        main = wait_for("the main window", lambda: alive() or top_window(app, "Bytesnip"))

        press(button(main, "About Bytesnip"), opens_modal=True)
        wait_for("the About window to map", lambda: alive() or protocol.mapped("Program information"))
        about = wait_for("the About window", lambda: alive() or top_window(app, "Program information"))
        press(button(about, "OK"))
        wait_for("the About window to close", lambda: alive() or top_window(app, "Program information") is None)

        # Bytes 1000 to the end of the source.
        text_field(main, "Copy file:").queryEditableText().setTextContents(source)
        text_field(main, "to:", lambda d: d.startswith("please enter the name")).queryEditableText().setTextContents(dest)
        text_field(main, "from byte:").queryEditableText().setTextContents("1000")
        text_field(main, "to:", lambda d: d == "").queryEditableText().setTextContents("5000")
        press(button(main, "OK"), opens_modal=True)
        wait_for("the copy's report to map", lambda: alive() or protocol.mapped("Succeeded."))
        report = wait_for("the copy's report", lambda: alive() or top_window(app, "Succeeded."))
        press(button(report, "OK"))
        wait_for("the report to close", lambda: alive() or top_window(app, "Succeeded.") is None)
        with open(source, "rb") as f, open(dest, "rb") as g:
            if f.read()[1000:] != g.read():
                problems.append("the destination does not hold bytes 1000 to the end")

        problems += close_and_wait(proc, button(main, "Close"))
        # The close box closes through saveNames, which saves the names.
        with open(os.path.join(workdir, "bytesnip.ini"), errors="replace") as ini:
            if f"FromName={source}" not in ini.read().splitlines():
                problems.append("the names were not saved on close")
        if re.search(r"wl_display@1\.error\(", protocol.text()):
            problems.append("the compositor reported a protocol error")
        return problems

def main(argv):
    program, workdir = argv[1:3]
    try:
        problems = run(os.path.abspath(program), workdir)
    except (Failure, OSError) as failure:
        problems = [str(failure)]
    if problems:
        for problem in problems:
            print("FAIL: " + problem)
        with open(os.path.join(workdir, "program.log"), errors="replace") as log:
            lines = [line for line in log.read().splitlines() if "set_title" in line or not line.startswith("[")]
        print("Program output (titles and messages):\n" + "\n".join(lines[-40:]))
        return 1
    print("PASS: main window, About window and report mapped on Wayland; copy right; close box ended the program")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
