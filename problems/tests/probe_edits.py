#!/usr/bin/env python3
"""Edits of a course program that move what a trace's probes look for, made
on a copy in the build tree, never on the program: the trace build of each
copy (built by problems/CMakeLists.txt beside a copy of the tool) either
fails the trace loudly, with the tool's status 5 and the reason, or, where
the edit leaves the program's events where they were, gives the trace of
the program as it is.

    probe_edits.py write CASE FILE          writes the edited copy of CASE's program
    probe_edits.py check CASE EDITED ORIGINAL
                                             runs CASE's trace with the tool in the
                                             folder EDITED and, for an unchanged
                                             trace, with the one in ORIGINAL
"""

import os
import subprocess
import sys
import tempfile

# CASE: (problem, program, the edits (text, its replacement), the method
# traced, the instance, and either the note of the trace's failure, worked
# out from the edited copy, or None: the trace is the unedited program's).
CASES = {
    # A reformatted test: the probe's pattern is on no line any more.
    "reformatted": (
        "tsp", "ch6/tsp_backtrack.cpp",
        [("if (cost < bestCost) {", "if (cost<bestCost) {")],
        "tsp_backtrack", "2\n0 1\n1 0\n",
        "the trace cannot be made (the probe tour looks for 'if (cost < bestCost)' in "
        "tsp::backtrack, whose code (lines 31 to 51, outside comments and strings) has no "
        "such line): the probes no longer fit the program"),
    # A trace build out of step with the run it is checked against (here
    # the search never marks a city visited, so that it goes back to the
    # cities on its path): its 1 + 2 + 4 calls against the 5 counted.
    "out_of_step": (
        "tsp", "ch6/tsp_backtrack.cpp",
        [("        visited[i] = 1;\n", "        visited[i] = 0;\n")],
        "tsp_backtrack", "3\n0 1 2\n1 0 3\n2 3 0\n",
        "the trace does not match the run (7 steps counted, the work figure says 5): the probes "
        "no longer fit the program"),
    # A renamed loop variable: the probe reads a name the function lacks.
    "renamed_local": (
        "queens", "ch5/queens_two_ways.cpp",
        [("    for (int i = 1; i < j; i++) {\n        if (x[i] == x[j]) {",
          "    for (int k = 1; k < j; k++) {\n        if (x[k] == x[j]) {"),
         ("if (abs(j - i) == abs(x[j] - x[i])) {", "if (abs(j - k) == abs(x[j] - x[k])) {")],
        "1", "4\n",
        "the trace cannot be made (the probe 0 of two_ways::place reads i, which "
        "two_ways::place does not have there): the probes no longer fit the program"),
    # The two rejections joined: one return where two probes look for one each.
    "moved_return": (
        "queens", "ch5/queens_two_ways.cpp",
        [("        if (x[i] == x[j]) {\n            return 0;\n        }\n"
          "        if (abs(j - i) == abs(x[j] - x[i])) {",
          "        if (x[i] == x[j] || abs(j - i) == abs(x[j] - x[i])) {")],
        "1", "4\n",
        "the trace cannot be made ('return 0;' is on 1 line of two_ways::place (line 27), "
        "and 2 probes look for it): the probes no longer fit the program"),
    # A comment above the line a probe looks for that holds its pattern.
    "comment_holds_the_pattern": (
        "segment", "ch3/gray_segment_dp.cpp",
        [("        printf(\"组 %d: L = %d",
          "        // printf(\"...\") below reports each group.\n        printf(\"组 %d: L = %d")],
        "gray_segment_dp", "0 255 1 1\n", None),
    # The run's widening left by a break out of the loop instead of a
    # return: the search's end is still where its run is read.
    "return_made_a_break": (
        "search", "ch2/bisect_neighbors.cpp",
        [("                (*j)++;\n            }\n            return;",
          "                (*j)++;\n            }\n            break;")],
        "bisect_neighbors", "1 1\nkeys 1 0\n", None),
    # The base case's product through a helper: the probe in getResult reads
    # the depth of its caller, now the helper, whose depth no probe reads.
    "base_case_in_a_helper": (
        "matrix", "ch2/strassen_blocks.cpp",
        [("        getResult(a, b, result);\n        return;",
          "        baseCase(a, b, result);\n        return;"),
         ("// result = a * b for matrices of order length, a power of two of at least 2;",
          "static void baseCase(const int* a, const int* b, int* result) {\n"
          "    getResult(a, b, result);\n}\n\n"
          "// result = a * b for matrices of order length, a power of two of at least 2;")],
        "strassen_blocks", "2\n1 2\n3 4\n5 6\n7 8\n",
        "the trace cannot be made (the probe leaf of blocks::getResult reads the depth of its "
        "caller, whose probes read no depth): the probes no longer fit the program"),
}


def edited(name):
    _, program, edits, _, _, _ = CASES[name]
    with open(os.path.join(SOURCE, program), encoding="utf-8") as file:
        text = file.read()
    for old, new in edits:
        if text.count(old) != 1:
            raise SystemExit("%s: %r is not once in %s" % (name, old, program))
        text = text.replace(old, new)
    return text


def run(folder, problem, method, instance):
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "instance.txt")
        with open(path, "w", encoding="utf-8") as file:
            file.write(instance)
        done = subprocess.run(
            [os.path.join(folder, "compare_" + problem), path, "--no-times", "--trace", method],
            capture_output=True, text=True, timeout=300)
    return done.returncode, done.stdout, done.stderr


def check(name, edited_folder, original_folder):
    problem, _, _, method, instance, note = CASES[name]
    status, out, err = run(edited_folder, problem, method, instance)
    if note is None:
        expected = run(original_folder, problem, method, instance)
        if (status, out, err) != expected:
            print("the edited copy's trace differs from the program's:\n%s\n---\n%s"
                  % (out + err, expected[1] + expected[2]))
            return 1
        return 0
    failures = []
    if status != 5:
        failures.append("exit status %d, not 5" % status)
    if "\n" + note + "\n" not in out:
        failures.append("the trace's section does not say: " + note)
    said = [line for line in err.splitlines() if line.endswith("failed: " + note)]
    if len(said) != 1 or not said[0].startswith("compare %s: the trace of " % problem):
        failures.append("standard error does not say the trace failed")
    for failure in failures:
        print(failure)
    if failures:
        print("--- its output:\n" + out + err)
    return 1 if failures else 0


SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "write":
        os.makedirs(os.path.dirname(sys.argv[3]), exist_ok=True)
        with open(sys.argv[3] + ".new", "w", encoding="utf-8") as out_file:
            out_file.write(edited(sys.argv[2]))
        os.replace(sys.argv[3] + ".new", sys.argv[3])
        sys.exit(0)
    if len(sys.argv) == 5 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2], sys.argv[3], sys.argv[4]))
    sys.exit(__doc__)
