#!/usr/bin/python3
"""Prints the text fields of a program's main window as a screen reader reads
them, "name=text" one a line in the window's order, once the window is on the
accessibility bus (up to 20 s). The program runs with its accessibility bridge
on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) in the caller's D-Bus session.

    window_fields.py PID
"""

import sys
import time

import pyatspi


def main_window(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME), None)
        except Exception:
            continue
    return None


def fields(acc):
    if acc.getRole() == pyatspi.ROLE_TEXT:
        yield f"{acc.name}={acc.queryText().getText(0, -1)}"
    for child in acc:
        if child is not None:
            yield from fields(child)


def run(pid):
    deadline = time.monotonic() + 20
    while (window := main_window(pid)) is None:
        if time.monotonic() > deadline:
            print(f"FAIL: no window of process {pid} on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.1)
    for line in fields(window):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(run(int(sys.argv[1])))
