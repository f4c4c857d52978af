#!/usr/bin/env python3
"""Checks of a learner's own function traced (--trace FILE, --html), with
real processes under gdb: a small recursive file's trace worked out by
hand, as text and as JSON, named every way a row is named; traces that
disagree with their run (a call more, a level deeper, another returned
value); and files that crash, throw, overflow the stack, recurse without
end or loop under the debugger.

Usage: learner_trace_test.py CASE COMPARE_BIN_DIR SOURCE_DIR
Each case runs in a temporary folder of its own, removed at the end, and
checks that no process is left.
"""

import json
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import learner_test  # noqa: E402
from learner_test import CASE, YOURS, fixture, run, tool  # noqa: E402
from processes import expect  # noqa: E402

# Capacity 6; items (weight 3, value 5), (3, 5) and (4, 7): the first two,
# value 10.
EXAMPLE = b"6\n3 5\n3 5\n4 7\n"

# traced.cpp on EXAMPLE, by hand: best(k, room) leaves item k out first
# (best(k - 1, room)), then takes it when it fits (its value plus
# best(k - 1, room - its weight)). Item 3 (weight 4) fits in 6 and leaves
# 2, where neither item of weight 3 fits; items 1 and 2 fit together.
TRACE = """
trace of traced.cpp (your knapsack()):
knapsack(weights = [3, 3, 4], values = [5, 5, 7], capacity = 6) \u2192 10
  best(k = 3, room = 6) \u2192 10
    best(k = 2, room = 6) \u2192 10
      best(k = 1, room = 6) \u2192 5
        best(k = 0, room = 6) \u2192 0
        best(k = 0, room = 3) \u2192 0
      best(k = 1, room = 3) \u2192 5
        best(k = 0, room = 3) \u2192 0
        best(k = 0, room = 0) \u2192 0
    best(k = 2, room = 2) \u2192 0
      best(k = 1, room = 2) \u2192 0
        best(k = 0, room = 2) \u2192 0
12 steps, none left out
"""
# Each call's parent, by the calls' order (0: none).
PARENTS = [0, 1, 2, 3, 4, 4, 3, 7, 7, 2, 10, 11]


def knapsack(args):
    return run([tool("knapsack"), "-", "--no-times"] + args, EXAMPLE)


def copy_fixture(name, first_line=""):
    with open(fixture(name)) as source, open(name, "w") as copy:
        copy.write(first_line + source.read())


def case_by_hand():
    copy_fixture("traced.cpp")
    code, table, err = knapsack(["--with", "traced.cpp"])
    expect(code == 0 and err == "", "the table alone: status %d, %s" % (code, err))
    expect("traced.cpp  your knapsack()  value 10  agrees  12 calls of traced.cpp's functions"
           in re.sub(r"  +", "  ", table), "the row: " + table)
    # The table stays as it is; the trace follows it. The file is named by
    # --trace alone, by its path given to --with, by its name, by its row.
    for args in (["--trace", "traced.cpp"], ["--with", "traced.cpp", "--trace", "traced.cpp"],
                 ["--with", "traced.cpp", "--trace", "7"]):
        code, out, err = knapsack(args)
        expect((code, out, err) == (0, table + TRACE, ""),
               "%s: status %d, stdout:\n%s\nstderr:\n%s" % (args, code, out, err))
    os.mkdir("sub")
    shutil.copy("traced.cpp", "sub/traced.cpp")
    code, out, err = knapsack(["--with", "sub/traced.cpp", "--trace", "traced.cpp"])
    expect(code == 0 and err == "" and out.endswith(TRACE.replace("of traced", "of sub/traced")),
           "by its name: status %d, %s%s" % (code, out, err))
    # Cut at the limit: the calls left out are the counted ones. The
    # debugger stops the program at 2 records a call and 8 more (18): the
    # 11th call; the returns of the 3rd to 5th calls were among them.
    code, out, err = knapsack(["--trace", "traced.cpp", "--trace-limit", "5"])
    lines = TRACE.splitlines()
    cut = "\n".join([lines[1], lines[2].replace(" \u2192 10", " (no return seen)"),
                     lines[3].replace(" \u2192 10", " (no return seen)")] + lines[4:7])
    cut += "\n5 steps shown; 7 left out (--trace-limit 5)\n"
    expect(code == 0 and out.endswith(cut), "cut: status %d, %s%s" % (code, out, err))
    # A file that is not there is refused.
    code, out, err = knapsack(["--trace", "missing.cpp"])
    expect((code, out) == (2, "") and
           err == "compare knapsack: cannot read missing.cpp: No such file or directory\n",
           "missing: status %d, %s%s" % (code, out, err))


def case_json():
    copy_fixture("traced.cpp")
    code, out, err = knapsack(["--trace", "traced.cpp", "--trace-format", "json"])
    expect(code == 0 and err == "", "status %d, %s" % (code, err))
    document = json.loads(out)
    traces = [trace for trace in document["traces"] if trace["method"] == "traced.cpp"]
    expect(len(traces) == 1, "no trace of traced.cpp in %s" % out)
    trace = traces[0]
    expect((trace["row"], trace["picture"], trace["note"], trace["total"], trace["omitted"]) ==
           (6, "recursion", "", 12, 0), "the trace's fields: %s" % trace)
    steps = trace["steps"]
    expect([step["parent"] or 0 for step in steps] == PARENTS, "parents: %s" % steps)
    texts = [line.strip() for line in TRACE.splitlines()[2:-1]]
    expect([step["text"] for step in steps] == texts, "texts: %s" % steps)
    expect([step["depth"] for step in steps] == [0, 1, 2, 3, 4, 4, 3, 4, 4, 2, 3, 4],
           "depths: %s" % steps)
    first, last = steps[0]["values"], steps[-1]["values"]
    expect(first == {"label": "knapsack(weights = [3, 3, 4], values = [5, 5, 7], capacity = 6)",
                     "function": "knapsack", "value": "10", "returned": True,
                     "outcome": "deeper", "visited": True}, "the first call: %s" % first)
    expect(last == {"label": "best(k = 0, room = 2)", "function": "best", "value": "0",
                    "returned": True, "outcome": "leaf", "visited": True},
           "the last call: %s" % last)


# Each way the trace build differs from the row's builds, and what the
# failed trace says (on capacity 6 and an item of weight 1 and value 5,
# whose optimum is the 5 that the file answers).
DISAGREEMENTS = [
    ("CALLS", "4 steps counted, the work figure says 3"),
    ("DEEPER", "its calls go 3 deep, the counting build's went 2 deep"),
    ("ANSWER", "its outermost call knapsack() \u2192 6, the answer says 5"),
]


def case_disagrees():
    for macro, why in DISAGREEMENTS:
        name = macro.lower() + ".cpp"
        copy_fixture("disagrees.cpp", "#define " + macro + "\n")
        os.rename("disagrees.cpp", name)
        code, out, err = run([tool("knapsack"), "-", "--no-times", "--trace", name], b"6\n1 5\n")
        said = "the trace does not match the run (" + why + "): the probes no longer fit the program"
        expect(code == 5, "%s: exit status %d" % (macro, code))
        expect(out.endswith("\ntrace of %s (your knapsack()):\n%s\n" % (name, said)),
               "%s: stdout %s" % (macro, out))
        expect(err == "compare knapsack: the trace of %s (row 7) failed: %s\n" % (name, said),
               "%s: stderr %s" % (macro, err))


# Files whose function does not end well, the options they run with, the
# end of their trace (a regular expression) and the run's exit status (3 a
# crash, 4 out of time).
ENDINGS = [
    ("crash.cpp", [], r"knapsack\(weights = \[3, 3, 4\]\) \(no return seen\)\n"
     r"the method crashed here: SIGSEGV, a bad memory access at depth 1\n"
     r"1 step, none left out\n", 3),
    ("thrower.cpp", [], r"knapsack\(\) \(no return seen\)\n"
     r"the method threw std::out_of_range: no room left here\n1 step, none left out\n", 3),
    ("big_frames.cpp", [], r"the method crashed here: the stack of [0-9.]+ [KMG]iB overflowed at "
     r"depth (?P<depth>[0-9]+)\n(?P<steps>[0-9]+) steps, none left out\n", 3),
    ("deep.cpp", ["--trace-limit", "30"], r" {58}down\(n = 34\) \(no return seen\)\n"
     r"30 steps shown; [0-9]+ more seen and the rest left out, the method went on "
     r"\(--trace-limit 30\)\n", 3),
    ("loop.cpp", ["--timeout", "0.5"], r"knapsack\(capacity = 6\) \(no return seen\)\n"
     r"the trace stopped here: the method ran out of time under the debugger\n"
     r"1 step shown; the rest left out, the time ran out \(--timeout 0.5\)\n", 4),
]


def case_endings():
    for name, options, ending, status in ENDINGS:
        copy_fixture(name)
        code, out, err = knapsack(["--trace", name] + options)
        found = re.search(ending + r"\Z", out)
        expect(found is not None, "%s: stdout ends\n%s" % (name, out[-600:]))
        expect(code == status and err == "", "%s: status %d, %s" % (name, code, err))
        if "depth" in found.groupdict():
            # Every call is one open call deeper: the depth is the calls'.
            expect(found.group("depth") == found.group("steps") and int(found.group("depth")) > 10,
                   "%s: depth %s of %s calls" % (name, found.group("depth"), found.group("steps")))


def case_library_templates():
    # Files that give a lambda of their own to the library's templates
    # (std::sort's helpers, instantiated with it, are local functions of the
    # file's object): the library's code is neither counted nor traced, so
    # the trace agrees with the work figure whatever the compiler inlined,
    # and a constructor's or destructor's arguments are the file's own.
    for problem, name in [("activity", "activity-right.cpp"), ("huffman", "huffman-right.cpp")]:
        code, out, err = run([tool(problem), "--example", "--no-times", "--with",
                              os.path.join(YOURS, name), "--trace", name])
        calls = [line.strip() for line in out.split("trace of ", 1)[-1].splitlines()[1:]
                 if "(" in line]
        expect(code == 0 and err == "" and "does not match" not in out and calls,
               "%s: status %d, %s\n%s" % (name, code, err, out[-800:]))
        expect(not any(call.startswith(("std::", "__gnu_cxx::")) or "__in_chrg" in call
                       for call in calls), "%s: calls not the file's own:\n%s" % (name, out))


if __name__ == "__main__":
    # Run as learner_test.py runs its own cases: in a temporary folder of
    # its own, removed at the end.
    setattr(learner_test, "case_" + CASE, globals()["case_" + CASE])
    learner_test.main()
