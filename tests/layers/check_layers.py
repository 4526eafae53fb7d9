#!/usr/bin/env python3
"""What each layer of the program includes, and that no two files of it
include each other round in a circle.

The rule is read from README.md ("Where the code lives"), so that it is
written in one place. The build already refuses an include of a layer that a
library does not link; this also catches what the build lets through:
relative includes that climb out of a folder ("../ui/unit1.h"), and circles.

    check_layers.py SOURCE_DIR     check the tree
    check_layers.py --self-test    check the checker on small made-up trees
"""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
RULE = re.compile(r"^ {4}(\w+) +includes +(.+?)\s*$")
SOURCE = (".h", ".cpp")


def read_rule(root):
    """{layer: set of layers it may include, or None for anything}."""
    rule = {}
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        for line in readme:
            m = RULE.match(line)
            if m:
                allowed = m.group(2).split()
                rule[m.group(1)] = None if allowed == ["anything"] else set(allowed)
    return rule


def includes(root, layers):
    """(file, line number, quoted?, target) for every include in the layers' folders."""
    for layer in layers:
        folder = os.path.join(root, layer)
        for dirpath, _, names in os.walk(folder):
            for name in sorted(names):
                if not name.endswith(SOURCE):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        m = INCLUDE.match(line)
                        if m:
                            yield os.path.relpath(path, root), number, m.group(1) == '"', m.group(2)


def unit(path):
    """A .cpp and its .h are one unit: ui/unit1.cpp and ui/unit1.h are ui/unit1."""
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
    rule = read_rule(root)
    if not rule:
        return ["README.md: no layer rule found (lines '    <layer> includes <layers>')"]
    folders = {name for name in os.listdir(root) if os.path.isdir(os.path.join(root, name))}
    faults, edges = [], {}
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
    readme = "## Where the code lives\n\n    core  includes  core\n    copy  includes  core copy\n    app  includes  anything\n"
    cases = [
        # name, {file: text}, fault expected
        ("clean", {"copy/a.cpp": '#include "copy/a.h"\n#include "core/e.h"\n#include <vector>\n'}, None),
        ("higher layer", {"core/e.cpp": '#include "copy/a.h"\n'}, "core may include only core"),
        ("angle brackets", {"core/e.cpp": "#include <copy/a.h>\n"}, "core may include only core"),
        ("climbing", {"copy/a.cpp": '#include "../app/main.h"\n'}, "climbs out of its folder"),
        ("app anything", {"app/main.cpp": '#include "copy/a.h"\n#include "app/x.h"\n'}, None),
        ("circle", {"core/e.cpp": '#include "core/n.h"\n', "core/n.cpp": '#include "core/e.h"\n'}, "circle"),
        ("own header", {"core/e.cpp": '#include "core/e.h"\n', "core/e.h": '#include "core/n.h"\n'}, None),
    ]
    failed = 0
    for name, files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for folder in ("core", "copy", "app"):
                os.mkdir(os.path.join(root, folder))
            for path in ("core/e.h", "core/n.h", "copy/a.h", "app/x.h"):
                open(os.path.join(root, path), "w").close()
            with open(os.path.join(root, "README.md"), "w") as f:
                f.write(readme)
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
        print(f"FAIL: {len(faults)} fault(s) against the layers (README.md, \"Where the code lives\")")
        return 1
    print("The layers include only what they may, and no files include each other in a circle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
