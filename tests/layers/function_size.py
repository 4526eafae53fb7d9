#!/usr/bin/env python3
"""How long the program's functions and files are: each function in the
layers' folders (cmake/layers.txt) longer than 40 lines is listed, and one
longer than 60 is a fault; so is a file of the layers or of the benchmark
(bench/) longer than 400 lines, a file of more than one job. A function's lines run from the first line of its name (with its
return type and template line) to its closing brace, member initialisers and
lambdas inside it included.

    function_size.py SOURCE_DIR    list, and end with 1 when one is over its limit
    function_size.py --self-test   check the counting on made-up sources

It reads the sources as clang-format lays them out; comments, strings and
preprocessor lines are set aside first, so braces in them do not count.
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import read_rule, sources  # noqa: E402  (one list of the layers)

LISTED, LIMIT = 40, 60
FILE_LIMIT = 400

# A string or character literal (raw strings apart), a comment, or a number
# (whose digit separators are no character literal).
TOKEN = re.compile(r"""
    (?P<raw>(?:u8|[uUL])?R"(?P<delim>[^(\s]*)\()
  | (?P<string>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|[uUL])?'(?:\\.|[^'\\\n])+')
  | (?P<line>//[^\n]*)
  | (?P<block>/\*.*?\*/)
  | (?P<number>(?<![\w.])\.?\d[\w.']*(?:[eEpP][+-][\w.']*)*)
""", re.S | re.X)
CONTAINER = re.compile(r"^(?:template\s*<[^{]*>\s*)?(?:(?:class|struct|union)\s+[\w:]+(?:\s+final)?\s*(?::[^{]*)?"
                       r"|(?:inline\s+)?namespace\b[\w:\s]*|extern\s*)$")
# What may stand between a parameter list and the body: qualifiers, a
# trailing return type, a constructor's member initialisers.
FUNCTION = re.compile(r"\(\)\s*(?:(?:const|volatile|noexcept(?:\(\))?|override|final|mutable|&&?)\s*)*"
                      r"(?:->[^;]*)?(?:(?<!:):(?!:)[^;]*[)}])?$")
LABEL = re.compile(r"^\s*(?:(?:(?:public|protected|private)(?:\s+(?:slots|Q_SLOTS))?|signals|Q_SIGNALS)\s*:"
                   r"|Q_[A-Z_]+\b(?:\s*\(\))?)\s*")


def blank(text):
    """The text with comments, literals and preprocessor lines turned into
    spaces, line ends kept, so that offsets still give line numbers."""
    out, at = [], 0
    while True:
        m = TOKEN.search(text, at)
        if not m:
            out.append(text[at:])
            break
        out.append(text[at:m.start()])
        end = m.end()
        if m.group("raw") is not None:
            close = text.find(")" + m.group("delim") + '"', end)
            end = len(text) if close < 0 else close + len(m.group("delim")) + 2
        if m.group("number") is not None:
            out.append(text[m.start():end])
        else:
            out.append(re.sub(r"[^\n]", " ", text[m.start():end]))
        at = end
    lines = "".join(out).split("\n")
    continued = False
    for i, line in enumerate(lines):
        if continued or line.lstrip().startswith("#"):
            continued = line.endswith("\\")
            lines[i] = " " * len(line)
    return "\n".join(lines)


def collapse(head):
    """The head with what is inside each pair of brackets dropped: f() : a(), b{}."""
    head = re.sub(r"\s+", " ", head)
    while True:
        # An emptied pair stands as one mark, so that the pair around it is innermost next time round.
        shorter = re.sub(r"\([^(){}]*\)", "\x00", re.sub(r"\{[^(){}]*\}", "\x01", head))
        if shorter == head:
            return head.replace("\x00", "()").replace("\x01", "{}")
        head = shorter


def functions(text):
    """(first line, last line, name) of every function body outside another
    function's body."""
    clean = blank(text)
    found, head_at, at = [], 0, 0

    def line_of(offset):
        return clean.count("\n", 0, offset) + 1

    while at < len(clean):
        c = clean[at]
        if c in ";}":
            head_at = at + 1
        elif c == "{":
            head = clean[head_at:at]
            label = LABEL.match(head)
            while label and label.end() > 0:
                head_at += label.end()
                head = clean[head_at:at]
                label = LABEL.match(head)
            shape = collapse(head).strip()
            close = closing(clean, at)
            if CONTAINER.match(shape):
                head_at = at + 1  # its members are read as they come
            elif FUNCTION.search(shape):
                start = head_at + len(head) - len(head.lstrip())
                name = re.sub(r"\s+", " ", shape.split("(")[0]).split(" ")[-1] or "lambda"
                found.append((line_of(start), line_of(close), name))
                at, head_at = close, close + 1
            else:
                at = close  # an initialiser or an enum: part of what it stands in
        at += 1
    return found


def closing(clean, at):
    """The offset of the brace that closes the one at `at`."""
    depth = 0
    for i in range(at, len(clean)):
        if clean[i] == "{":
            depth += 1
        elif clean[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    raise ValueError(f"the brace on line {clean.count(chr(10), 0, at) + 1} is never closed")


def measure(root):
    """(lines, path:line, name) of every function over LISTED lines, longest first, and the faults
    (a brace never closed, a file over FILE_LIMIT lines)."""
    rule, _ = read_rule(root)
    long, faults = [], []
    for where, text in sources(root, list(rule) + ["bench"]):
        lines = text.count("\n") + (0 if text.endswith("\n") or not text else 1)
        if lines > FILE_LIMIT:
            faults.append(f"{where}: {lines} lines, over {FILE_LIMIT}")
        if where.startswith("bench" + os.sep):
            continue
        try:
            for first, last, function in functions(text):
                if last - first + 1 > LISTED:
                    long.append((last - first + 1, f"{where}:{first}", function))
        except ValueError as error:
            faults.append(f"{where}: {error}")
    return sorted(long, key=lambda item: (-item[0], item[1])), faults


def self_test():
    """The counting on sources whose functions are known."""

    def body(lines):
        return "".join(f"    step({i});\n" for i in range(lines))

    cases = [
        # name, source, [(first, last, name)]
        ("plain", "int f(int a)\n{\n" + body(3) + "}\n", [(1, 6, "f")]),
        ("return type above, template",
         "template <typename T>\nstatic std::vector<T>\nmade(T t)\n{\n    return {t};\n}\n", [(1, 6, "made")]),
        ("member initialisers with braces",
         "A::A(int x)\n    : B(x), c_{x, 2}, d_(\"{\")\n{\n    go();\n}\n", [(1, 5, "A::A")]),
        ("class, namespace, labels, one-line members",
         "namespace n {\nclass K : public Q {\n    Q_OBJECT\npublic:\n    int v() const { return 1; }\n"
         "    explicit K(int);\n    int w() const\n    {\n        return 2;\n    }\nprivate:\n    int x_ = 0;\n};\n}\n",
         [(5, 5, "v"), (7, 10, "w")]),
        ("braces in comments, strings, characters, raw strings, preprocessor lines",
         "// {\n/* { */\n#define OPEN {\nvoid g()\n{\n    s = \"}\";\n    c = '}';\n    r = R\"x(})\")x\";\n"
         "    n = 1'000'000;\n}\n", [(4, 10, "g")]),
        ("lambdas count toward their function",
         "void h()\n{\n    auto f = [&](int i) {\n        use(i);\n    };\n    f(1);\n}\n", [(1, 7, "h")]),
        ("tables and enums are no functions",
         "enum class E { a, b };\nconst int t[] = {1, 2};\nstruct S {\n    int a{1};\n};\nint k()\n{\n    return 0;\n}\n",
         [(6, 9, "k")]),
        ("trailing return, operators, noexcept",
         "auto operator==(const A& a, const B& b) noexcept -> bool\n{\n    return a.x == b.x;\n}\n",
         [(1, 4, "operator==")]),
    ]
    failed = 0
    for name, source, expected in cases:
        got = functions(source)
        if got != expected:
            failed += 1
            print(f"FAIL: {name}: expected {expected}, got {got}")
    try:
        functions("void f()\n{\n")
        failed += 1
        print("FAIL: an unclosed brace went unnoticed")
    except ValueError:
        pass
    # Only the layers' folders count, and a function is long from 41 lines on.
    with tempfile.TemporaryDirectory() as root:
        files = {"cmake/layers.txt": "core includes core\n", "core/a.cpp": "void a()\n{\n" + body(58) + "}\n",
                 "core/b.h": "int b()\n{\n" + body(38) + "}\n", "bench/c.cpp": "int c()\n{\n" + body(99) + "}\n",
                 "core/d.cpp": "void d()\n{\n", "core/e.h": "int e;\n" * 401, "core/f.h": "int f;\n" * 400,
                 "bench/g.cpp": "int g;\n" * 401}
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        got = measure(root)
    expected = ([(61, "core/a.cpp:1", "a"), (41, "core/b.h:1", "b")],
                ["bench/g.cpp: 401 lines, over 400", "core/d.cpp: the brace on line 2 is never closed",
                 "core/e.h: 401 lines, over 400"])
    if got != expected:
        failed += 1
        print(f"FAIL: the tree: expected {expected}, got {got}")
    print(f"{len(cases) + 2 - failed} of {len(cases) + 2} cases pass")
    return 1 if failed else 0


def main():
    args = sys.argv[1:]
    if args == ["--self-test"]:
        return self_test()
    if len(args) != 1:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    long, faults = measure(args[0])
    for fault in faults:
        print(f"FAIL: {fault}")
    for lines, where, name in long:
        print(f"{where}: {name}: {lines} lines{'  OVER ' + str(LIMIT) if lines > LIMIT else ''}")
    over = [item for item in long if item[0] > LIMIT]
    if faults:
        return 1
    if over:
        print(f"{len(over)} function(s) over {LIMIT} lines")
        return 1
    print(f"No function is over {LIMIT} lines, {len(long)} over {LISTED}; no file is over {FILE_LIMIT} lines.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
