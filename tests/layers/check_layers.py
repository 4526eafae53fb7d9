#!/usr/bin/env python3
"""What each layer of the program includes, and that no two files of it
include each other round in a circle.

The rule is read from cmake/layers.txt, which the build reads too. The build
already refuses an include of a layer that a library does not link; this also
catches what the build lets through: relative includes that climb out of a
folder ("../ui/mainwindow.h"), and circles. It also holds the rule itself to what
the build relies on: a layer that includes another includes what that one
includes (a library sees what the libraries it links see), and no two layers
include each other.

    check_layers.py SOURCE_DIR     check the tree
    check_layers.py --self-test    check the checker on small made-up trees
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
RULE_FILE = os.path.join("cmake", "layers.txt")
RULE = re.compile(r"^(\w+)\s+includes\s+(\S.*?)\s*$")
SOURCE = (".h", ".cpp")


def read_rule(root):
    """{layer: set of layers it may include, or None for anything}, and the
    faults of the rule file itself."""
    rule, faults = {}, []
    with open(os.path.join(root, RULE_FILE), encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = RULE.match(line)
            if not m:
                faults.append(f"{RULE_FILE}:{number}: not '<layer> includes <layers>': {line.strip()}")
                continue
            allowed = m.group(2).split()
            if m.group(1) in rule:
                faults.append(f"{RULE_FILE}:{number}: {m.group(1)} is named twice")
            rule[m.group(1)] = None if allowed == ["anything"] else set(allowed)
    return rule, faults


def rule_faults(root, rule):
    """What the build could not hold the layers to: a layer that is no folder,
    an included layer without a line of its own, a layer that may include
    another but not all that the other may (a library sees what the libraries
    it links see), two layers that may include each other."""
    faults = []
    for layer, allowed in sorted(rule.items()):
        if not os.path.isdir(os.path.join(root, layer)):
            faults.append(f"{RULE_FILE}: {layer} is no folder")
        for other in sorted(allowed or ()):
            if other not in rule:
                faults.append(f"{RULE_FILE}: {layer} includes {other}, which is no layer")
            elif other != layer:
                below = rule[other]
                if below is None or layer in below:
                    faults.append(f"{RULE_FILE}: {layer} and {other} include each other")
                elif not below <= allowed:
                    missing = " ".join(sorted(below - allowed))
                    faults.append(f"{RULE_FILE}: {layer} includes {other} but not what {other} includes: {missing}")
    return faults


def sources(root, layers):
    """(path from root, text) of every source file in the layers' folders."""
    for layer in sorted(layers):
        for dirpath, _, names in sorted(os.walk(os.path.join(root, layer))):
            for name in sorted(names):
                if name.endswith(SOURCE):
                    path = os.path.join(dirpath, name)
                    with open(path, encoding="utf-8", errors="replace") as source:
                        yield os.path.relpath(path, root), source.read()


def includes(root, layers):
    """(file, line number, quoted?, target) for every include in the layers' folders."""
    for path, text in sources(root, layers):
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if m:
                yield path, number, m.group(1) == '"', m.group(2)


def unit(path):
    """A .cpp and its .h are one unit: ui/mainwindow.cpp and ui/mainwindow.h are ui/mainwindow."""
    return os.path.splitext(path)[0]


def circles(edges):
    """Each circle of units, once, as the list of units round it."""
    found, seen, done = [], set(), set()

    def visit(node, trail):
        if node in trail:
            found.append(trail[trail.index(node):] + [node])
            return
        if node in done:
            return
        for after in sorted(edges.get(node, ())):
            visit(after, trail + [node])
        done.add(node)

    for node in sorted(edges):
        visit(node, [])
    for circle in found:
        key = frozenset(circle)
        if key not in seen:
            seen.add(key)
            yield circle


def check(root):
    """The faults found in the tree at root, one line each."""
    rule, faults = read_rule(root)
    if not rule:
        return faults + [f"{RULE_FILE}: no layer rule found (lines '<layer> includes <layers>')"]
    faults += rule_faults(root, rule)
    folders = {name for name in os.listdir(root) if os.path.isdir(os.path.join(root, name))}
    edges = {}
    for path, number, quoted, target in includes(root, rule):
        layer = path.split(os.sep)[0]
        allowed = rule[layer]
        first = target.split("/")[0]
        where = f"{path}:{number}: #include {target}"
        if ".." in target.split("/"):
            faults.append(f"{where}: climbs out of its folder; name the header from the top, as \"{layer}/...\"")
            continue
        if "/" in target and first in folders:
            if allowed is not None and first not in allowed:
                faults.append(f"{where}: {layer} may include only {' '.join(sorted(allowed))}")
            if quoted and os.path.isfile(os.path.join(root, target)) and unit(target) != unit(path):
                edges.setdefault(unit(path), set()).add(unit(target))
    for circle in circles(edges):
        faults.append("files include each other in a circle: " + " -> ".join(circle))
    return faults


def self_test():
    """The checker finds each planted fault and passes a clean tree."""
    rule = "# layer includes layers\ncore  includes  core\ncopy  includes  core copy\napp  includes  anything\n"
    cases = [
        # name, {file: text}, fault expected
        ("clean", {"copy/a.cpp": '#include "copy/a.h"\n#include "core/e.h"\n#include <vector>\n'}, None),
        ("higher layer", {"core/e.cpp": '#include "copy/a.h"\n'}, "core may include only core"),
        ("angle brackets", {"core/e.cpp": "#include <copy/a.h>\n"}, "core may include only core"),
        ("climbing", {"copy/a.cpp": '#include "../app/main.h"\n'}, "climbs out of its folder"),
        ("app anything", {"app/main.cpp": '#include "copy/a.h"\n#include "app/x.h"\n'}, None),
        ("circle", {"core/e.cpp": '#include "core/n.h"\n', "core/n.cpp": '#include "core/e.h"\n'}, "circle"),
        ("own header", {"core/e.cpp": '#include "core/e.h"\n', "core/e.h": '#include "core/n.h"\n'}, None),
        # The rule file itself.
        ("unreadable line", {RULE_FILE: rule + "copy may include core\n"}, "not '<layer> includes <layers>'"),
        ("no rule", {RULE_FILE: "# nothing yet\n"}, "no layer rule found"),
        ("layers in a circle", {RULE_FILE: rule + "core includes core copy\n"}, "include each other"),
        ("unknown layer", {RULE_FILE: rule.replace("core copy", "core copy ui")}, "ui, which is no layer"),
        ("no folder", {RULE_FILE: rule + "ui includes core copy ui\n"}, "ui is no folder"),
        ("not closed", {RULE_FILE: rule.replace("anything", "copy app")}, "but not what copy includes: core"),
        ("named twice", {RULE_FILE: rule + "copy includes core copy\n"}, "copy is named twice"),
    ]
    failed = 0
    for name, files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for folder in ("core", "copy", "app", "cmake"):
                os.mkdir(os.path.join(root, folder))
            for path in ("core/e.h", "core/n.h", "copy/a.h", "app/x.h"):
                open(os.path.join(root, path), "w").close()
            with open(os.path.join(root, RULE_FILE), "w") as f:
                f.write(rule)
            for path, text in files.items():
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            faults = check(root)
        ok = not faults if expected is None else any(expected in fault for fault in faults)
        if not ok:
            failed += 1
            print(f"FAIL: {name}: expected {expected or 'no fault'}, got {faults}")
    print(f"{len(cases) - failed} of {len(cases)} cases pass")
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-2].strip(), file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"FAIL: {len(faults)} fault(s) against the layers ({RULE_FILE})")
        return 1
    print("The layers include only what they may, and no files include each other in a circle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
