#!/usr/bin/env python3
"""Checks of a learner's own file beside the course's methods (--with FILE,
--hunt FILE, --with-template FILE), with real processes: the rows of files
that crash, overflow the stack, loop, take all the memory, throw, print,
write files and fork, with and without --sanitize; the sanitizer's faults
in the row's words; wrong answers of every kind; files that do not
compile or define no function of the documented signature; the starter
files; the shipped right and wrong examples of every problem, with the
smallest instance of each wrong one worked out by hand; the hunt of files
that keep state from call to call, or crash, throw, loop or take all the
memory on a call well into their program's run; and the cache of compiled
files.

Usage: learner_test.py CASE COMPARE_BIN_DIR SOURCE_DIR
Each case runs in a temporary folder of its own, removed at the end, and
checks that no process of the learner's is left.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

CASE, BIN, SOURCE = sys.argv[1], sys.argv[2], sys.argv[3]
sys.path.insert(0, os.path.join(SOURCE, "scripts", "tests"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from processes import descendants, expect, fail  # noqa: E402

FIXTURES = os.path.join(SOURCE, "problems", "tests", "learner")
YOURS = os.path.join(SOURCE, "problems", "yours")
INSTANCES = os.path.join(SOURCE, "problems", "instances")
PROBLEMS = ["knapsack", "sort", "search", "queens", "cargo", "huffman", "multiply", "matrix",
            "segment", "change", "activity", "tsp"]
# Capacity 3, items (weight 1, value 2) and (2, 3): both fit, value 5.
KNAPSACK = b"3\n1 2\n2 3\n"


def tool(problem):
    return os.path.join(BIN, "compare_" + problem)


def run(args, stdin=None, seconds=600, env=None):
    """Runs a tool to its end; no process it started may outlive it."""
    process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, env=env)
    try:
        out, err = process.communicate(stdin, timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        fail("%s did not end within %d s" % (" ".join(args), seconds))
    left = descendants(os.getpid())
    expect(not left, "processes left behind by %s: %s" % (" ".join(args), left))
    return process.returncode, out.decode(errors="replace"), err.decode(errors="replace")


def row_of(out, name):
    """The table's row of the method or file name, without its padding."""
    for line in out.splitlines():
        if line.startswith(name + " "):
            return re.sub(r"  +", "  ", line.strip())
    fail("no row for %s in:\n%s" % (name, out))


def fixture(name):
    return os.path.join(FIXTURES, name)


# What each file's row says, on KNAPSACK: its answer and verdict (a regular
# expression), and the run's exit status (0 all agree, 1 a wrong answer, 3
# a crash, 4 out of time).
ROWS = [
    ("crash.cpp", [], r"crashed: SIGSEGV, a bad memory access  -", 3),
    ("deep.cpp", [], r"crashed: the stack( of [0-9.]+ [KMG]iB)? overflowed  -", 3),
    ("loop.cpp", ["--timeout", "1"],
     r"ran out of time \(1 s of processor time; --timeout S gives more\)  -", 4),
    # Asleep, it uses no processor time: the clock ends it, 10 x 0.5 + 10 s
    # of it while the tool runs.
    ("sleeper.cpp", ["--timeout", "0.5"],
     r"ran out of time: it waited \(asleep or blocked\) for 15 s of the clock, under 0.5 s of "
     r"processor time  -", 4),
    ("hog.cpp", ["--memory", "128"], r"ran out of memory \(128 MiB; --memory MiB gives more\)  -",
     3),
    ("big_block.cpp", ["--memory", "128"],
     r"ran out of memory \(128 MiB; --memory MiB gives more\)  -", 3),
    ("thrower.cpp", [], r"threw std::out_of_range: no room left  -", 3),
    ("noisy.cpp", [], r"value 5  agrees", 0),
    ("out_of_range.cpp", [],
     r"value 5  wrong: item 2 \(from 0\) does not exist: there are 2 items", 1),
    ("twice.cpp", [], r"value 4  wrong: item 0 \(from 0\) is chosen twice", 1),
    ("too_much.cpp", [], r"value 1000  differs: the optimum is 5", 1),
    ("with_main.cpp", [], r"value 5  agrees  1 call of with_main.cpp's functions", 0),
]


# The same files' rows with --sanitize, where they differ: the limits and
# the rows of the plain build hold in the sanitized one.
SANITIZED_ROWS = {
    # g++'s UBSan checks a load through a null pointer; clang++'s leaves a
    # volatile one to crash.
    "crash.cpp": (r"(reads through a null pointer, such as an empty vector's storage "
                  r"\(crash.cpp:6\)  the sanitizer stopped it|crashed: SIGSEGV, a bad memory "
                  r"access  -)", 3),
}


def check_rows(rows, options_before):
    for name, options, expected, status in rows:
        code, out, err = run([tool("knapsack"), "-", "--no-times"] + options_before +
                             ["--with", fixture(name)] + options, KNAPSACK)
        row = row_of(out, fixture(name))
        expect(re.fullmatch(re.escape(fixture(name)) + "  your knapsack\\(\\)  " + expected +
                            "(  -|  [0-9]+ calls? of %s's functions)?" % re.escape(name), row),
               "%s: row %r" % (name, row))
        expect(code == status, "%s: exit status %d, expected %d" % (name, code, status))
        # The course's rows are all there, and nothing the file printed.
        expect(row_of(out, "knapsack_dp_table").endswith("value 5, items 1 2  agrees  "
                                                         "35 cells filled"),
               "%s: the course's row %r" % (name, row_of(out, "knapsack_dp_table")))
        expect("PRINTED-BY-MINE" not in out + err,
               "%s: its printing reached the tool's output" % name)
        expect(not os.path.exists("written-by-the-learner.txt"), "%s: wrote a file" % name)


def case_rows():
    check_rows(ROWS, [])


def case_sanitized_rows():
    check_rows([(name, options, *SANITIZED_ROWS.get(name, (expected, status)))
                for name, options, expected, status in ROWS], ["--sanitize"])


# Each file's fault under --sanitize, worked out from its lines: what it
# did and the line of the fixture where it did it (on KNAPSACK, or on the
# travelling salesman's example of 4 cities); the answer without
# --sanitize is the plain build's, whatever the fault made of it.
SANITIZED = [
    ("past_the_end.cpp", "reads past the end of weights (past_the_end.cpp:10)"),
    ("before_start.cpp", "reads before the start of values (before_start.cpp:9)"),
    ("row_past_the_end.cpp", "reads past the end of dist[0] (row_past_the_end.cpp:9)"),
    ("local_array.cpp", "writes past the end of a local array (local_array.cpp:10)"),
    ("freed.cpp", "reads a block after freeing it (freed.cpp:13)"),
    ("overflow.cpp", "signed overflow: 2147483647 + 1 does not fit an int (overflow.cpp:10)"),
    ("zero_divisor.cpp", "division by zero (zero_divisor.cpp:8)"),
    ("wide_shift.cpp", "shift out of range: by 33, and an int has 32 bits (wide_shift.cpp:7)"),
]


def case_sanitized_faults():
    for name, answer in SANITIZED:
        tsp = name.startswith("row_")
        problem, how, instance, stdin = (("tsp", "your bestTour()", ["--example"], None) if tsp
                                         else ("knapsack", "your knapsack()", ["-"], KNAPSACK))
        code, out, err = run([tool(problem)] + instance + ["--no-times", "--sanitize",
                                                           "--with", fixture(name)], stdin)
        expected = "%s  %s  %s  the sanitizer stopped it  -" % (fixture(name), how, answer)
        row = row_of(out, fixture(name))
        expect((row, code, err) == (expected, 3, ""),
               "%s: row %r, exit %d, stderr %r" % (name, row, code, err))
        course = ("tsp_backtrack  exhaustive backtracking  length 25, tour 0 2 1 3 0  agrees  "
                  "16 nodes visited" if tsp else
                  "knapsack_dp_table  dynamic-programming table  value 5, items 1 2  agrees  "
                  "35 cells filled")
        expect(row_of(out, course.split()[0]) == course, "%s: the course's row in %s" % (name, out))
        expect(out.endswith("\nsummary: %s exact methods agree%s with the reference; crashed: %s\n"
                            % ("1 of 2" if tsp else "4 of 5", "s" if tsp else "", fixture(name))),
               "%s: summary of %s" % (name, out))
        # Timed, the row has no time: the sanitized build's would be the
        # sanitizers'.
        code, out, err = run([tool(problem)] + instance + ["--sanitize", "--with", fixture(name)],
                             stdin)
        expect(row_of(out, fixture(name)) == expected + "  -",
               "%s timed: row %r" % (name, row_of(out, fixture(name))))
        code, out, err = run([tool(problem)] + instance + ["--no-times", "--with", fixture(name)],
                             stdin)
        row = row_of(out, fixture(name))
        expect(answer not in row and "sanitizer" not in row + err, "%s plain: row %r" % (name, row))


def case_sanitized_options_are_the_tools():
    # The user's own sanitizer options (go on after a fault, report to a
    # file, exit 0) change nothing of the rows.
    env = dict(os.environ, ASAN_OPTIONS="halt_on_error=0:log_path=asan:exitcode=0:symbolize=1",
               UBSAN_OPTIONS="halt_on_error=0:log_path=ubsan:exitcode=0:print_stacktrace=0")
    for name, answer in [SANITIZED[0], SANITIZED[5]]:
        code, out, err = run([tool("knapsack"), "-", "--no-times", "--sanitize", "--with",
                              fixture(name)], KNAPSACK, env=env)
        row = row_of(out, fixture(name))
        expect((row, code, err) == ("%s  your knapsack()  %s  the sanitizer stopped it  -"
                                    % (fixture(name), answer), 3, ""),
               "%s: row %r, exit %d, stderr %r" % (name, row, code, err))
    expect(os.listdir(".") == [], "files written: %s" % os.listdir("."))


def case_sanitized_examples_unchanged():
    # The shipped files have no fault: sanitized, every table is the same,
    # to the byte, as the plain build's.
    for problem in PROBLEMS:
        for name in sorted(os.listdir(YOURS)):
            if name.startswith(problem + "-") and name.endswith(".cpp"):
                args = [tool(problem), "--example", "--no-times", "--with",
                        os.path.join(YOURS, name)]
                plain = run(args)
                sanitized = run(args + ["--sanitize"])
                expect(sanitized == plain, "%s: plain %r, sanitized %r" % (name, plain, sanitized))


def case_sanitized_hunt():
    # The smallest instance, no item at all: weights[0] of an empty vector.
    code, out, err = run([tool("knapsack"), "--hunt", fixture("past_the_end.cpp"), "--sanitize",
                          "--no-times"])
    expect(code == 3 and err == "", "exit %d, stderr %r" % (code, err))
    expect("\nthe instance (./compare knapsack FILE reads it):\n0\n\n" in out, out)
    # clang++ merges the calls of its UBSan handlers, and the place of this
    # one loses the line it was inlined into: the row then says less.
    expect(re.fullmatch(re.escape(
        "%s  your knapsack()  takes an element through a null pointer, such as an empty "
        "vector's storage" % fixture("past_the_end.cpp")) +
        r"( \(past_the_end.cpp:10\))?  the sanitizer stopped it  -",
        row_of(out, fixture("past_the_end.cpp"))), out)
    expect(out.endswith("\nhow far %s is from the reference: the sanitizer stopped it\n"
                        % fixture("past_the_end.cpp")), out)


def case_wrong_answers():
    # A sorted list shorter than the one given is no prefix that agrees.
    code, out, _ = run([tool("sort"), "-", "--no-times", "--with", fixture("short_sort.cpp")],
                       b"2 1\n")
    expect(row_of(out, fixture("short_sort.cpp")).endswith(
        "1  differs: 1 value, not 2  1 call of short_sort.cpp's functions"),
           "sort: row %r" % row_of(out, fixture("short_sort.cpp")))
    expect(code == 1, "sort: exit status %d" % code)


def case_does_not_compile():
    code, out, err = run([tool("knapsack"), "--example", "--with", fixture("broken.cpp")])
    expect(code == 2, "exit status %d, expected 2" % code)
    expect(out == "", "a table was printed: " + out)
    # The compiler's own messages, naming the file as given, with its line.
    expect(re.search(re.escape(fixture("broken.cpp")) + r":8:1?[0-9]*:? ?(error|.*error)", err),
           "stderr " + err)


def case_other_signature():
    code, out, err = run([tool("knapsack"), "--example", "--with", fixture("other_signature.cpp")])
    expect(code == 2, "exit status %d, expected 2" % code)
    expect(out == "", "a table was printed: " + out)
    expect(err == "compare knapsack: %s has no function int knapsack(const std::vector<int>& "
           "weights, const std::vector<int>& values, int capacity, std::vector<int>& chosen): "
           "write it with that signature\n" % fixture("other_signature.cpp"), "stderr " + err)


def case_bad_command_lines():
    missing = os.path.join(os.getcwd(), "missing.cpp")
    for args, message in [
        (["--with"], "compare knapsack: command line: --with needs a C++ file with your own "
                     "function\n"),
        (["--with", missing], "compare knapsack: cannot read %s: No such file or directory\n"
                              % missing),
        (["--with", fixture("crash.cpp"), "--with", fixture("crash.cpp")],
         "compare knapsack: command line: --with %s is given twice: give each file once\n"
         % fixture("crash.cpp")),
        (["--memory", "100"], "compare knapsack: command line: --memory goes with --with FILE or "
                              "--hunt FILE (your own C++ file)\n"),
        (["--with", fixture("crash.cpp"), "--memory", "10"],
         "compare knapsack: command line: --memory needs a whole number from 64 to 1048576\n"),
        (["--with-template"], "compare knapsack: command line: --with-template needs the path of "
                              "the file to write\n"),
        (["--sanitize"], "compare knapsack: command line: --sanitize goes with --with FILE or "
                         "--hunt FILE (your own C++ file)\n"),
        (["--hunt", "knapsack_dp_table", "--sanitize"],
         "compare knapsack: command line: --sanitize goes with --with FILE or --hunt FILE (your "
         "own C++ file)\n"),
    ]:
        code, out, err = run([tool("knapsack"), "--example"] + args)
        expect((code, out, err) == (2, "", message),
               "%s: exit %d, stdout %r, stderr %r" % (args, code, out, err))


def case_starters():
    for problem in PROBLEMS:
        path = os.path.join(os.getcwd(), problem + ".cpp")
        code, out, err = run([tool(problem), "--with-template", path])
        expect(code == 0 and err == "", "%s: exit %d, stderr %r" % (problem, code, err))
        with open(path, "rb") as written, \
                open(os.path.join(YOURS, "templates", problem + ".cpp"), "rb") as starter:
            expect(written.read() == starter.read(), "%s: the starter file differs" % problem)
        # A file that exists is left alone.
        code, out, err = run([tool(problem), "--with-template", path])
        expect(code == 2 and "the file exists" in err, "%s: rewrote %s: %r" % (problem, path, err))
        # The starter compiles and is plainly wrong: its row does not agree,
        # and the hunt finds a miss at once.
        code, out, err = run([tool(problem), "--example", "--no-times", "--with", path])
        expect(code == 1, "%s: the starter's table exits %d: %s%s" % (problem, code, out, err))
        code, out, err = run([tool(problem), "--hunt", path, "--no-times"])
        expect(code == 1 and "after 1 instance" in out,
               "%s: the starter's hunt: %d %s%s" % (problem, code, out, err))


def case_right_examples():
    for problem in PROBLEMS:
        right = os.path.join(YOURS, problem + "-right.cpp")
        for name in sorted(os.listdir(INSTANCES)):
            if not name.startswith(problem + "-"):
                continue
            code, out, err = run([tool(problem), os.path.join(INSTANCES, name), "--no-times",
                                  "--with", right])
            row = row_of(out, right)
            expect(re.search(r"  (agrees|the fewest|not checked: more than 20 \w+)( \(.*\))?  "
                             r"[0-9]+ calls? of %s's functions$" % re.escape(os.path.basename(right)),
                             row), "%s on %s: %s" % (right, name, row))


def case_wrong_examples():
    for problem in PROBLEMS:
        wrong = [name for name in os.listdir(YOURS)
                 if name.startswith(problem + "-") and name.endswith(".cpp") and
                 name != problem + "-right.cpp"]
        expect(len(wrong) == 1, "%s: wrong files %s" % (problem, wrong))
        saved = os.path.join(os.getcwd(), problem + ".found.txt")
        code, out, err = run([tool(problem), "--hunt", os.path.join(YOURS, wrong[0]),
                              "--no-times", "--save", saved])
        expect(code == 1, "%s: hunt exits %d: %s%s" % (wrong[0], code, out, err))
        with open(saved, "rb") as found, \
                open(os.path.join(YOURS, "expected", wrong[0][:-4] + ".smallest.txt"),
                     "rb") as expected:
            expect(found.read() == expected.read(), "%s: found another instance:\n%s" %
                   (wrong[0], out))
        expect("by the enumeration in order of size" in out, "%s: %s" % (wrong[0], out))


# The hunt of a file answers many candidates in one run of its program; a
# miss must be one that a run of its own gives. Each fixture's hunt and the
# exit status of its find's table, and the row of its file in that table.
# The greedy knapsack's smallest miss, by the enumeration's order (the
# capacity, weights and values from 0 to m, the largest m; all 0 with m 1):
# the 64 instances of 1 item (levels n 1, m 1, 2, 3: 8 + 19 + 37), then the
# 32 of 2 items of m 1, then capacity 2, items (1 1) and (2 2), the 207th of
# m 2 (81 - 16 = 65 for capacity 0, 65 for 1, and code 4 + 8 x 9 = 76, the
# 77th, of capacity 2).
GREEDY_FIND = ("found after 303 instances (64 of 1 item, 239 of 2 items), by the enumeration in "
               "order of size (no instance before it in that order misses: the smallest of the "
               "order)\n", b"2\n1 1\n2 2\n")
HUNTS = [
    # Wrong after its program's first call too: those misses are not a run's
    # own, and the greedy's is found all the same.
    ("greedy_after_first.cpp", [], GREEDY_FIND, 1, r"value 1, items 1  differs: the optimum is 2"),
    # Crashes, throws, loops or takes all the memory where the greedy misses,
    # on a call well into a run: the run ends, and the find is that call's.
    ("greedy_crashes.cpp", [], GREEDY_FIND, 3, r"crashed: SIGSEGV, a bad memory access  -"),
    ("greedy_throws.cpp", [], GREEDY_FIND, 3, r"threw std::runtime_error: the greedy one misses  -"),
    ("greedy_loops.cpp", ["--timeout", "0.5"], GREEDY_FIND, 4,
     r"ran out of time \(0.5 s of processor time; --timeout S gives more\)  -"),
    ("greedy_hogs.cpp", ["--memory", "128"], GREEDY_FIND, 3,
     r"ran out of memory \(128 MiB; --memory MiB gives more\)  -"),
    # Wrong on its program's first call only, as every run of its own is: the
    # first instance (capacity 0, an item of weight 0 and value 0) misses,
    # and so does the one step smaller, with no item.
    ("greedy_first_call.cpp", [],
     ("found after 1 instance (1 of 1 item), by the enumeration in order of size, shrunk in 1 "
      "step: no single shrinking step gives one that still misses\n", b"0\n"), 1,
     r"value 1  differs: the optimum is 0"),
]


def case_hunt_runs():
    for name, options, (found, instance), status, row in HUNTS:
        saved = os.path.join(os.getcwd(), name + ".txt")
        code, out, err = run([tool("knapsack"), "--hunt", fixture(name), "--no-times", "--save",
                              saved] + options)
        head = ("hunt: %s (your knapsack()), an exact method, seed 1\n%s\nthe instance "
                "(./compare knapsack FILE reads it):\n%s\nsaved in %s\n\n" %
                (fixture(name), found, instance.decode(), saved))
        expect(out.startswith(head) and err == "" and code == status,
               "%s: exit %d, stderr %r, stdout:\n%s" % (name, code, err, out))
        with open(saved, "rb") as find:
            expect(find.read() == instance, "%s: saved another instance" % name)
        expect(re.fullmatch(re.escape(fixture(name)) + "  your knapsack\\(\\)  " + row +
                            "(  -|  [0-9]+ calls? of %s's functions)" % re.escape(name),
                            row_of(out, fixture(name))),
               "%s: row %r" % (name, row_of(out, fixture(name))))


def case_cache():
    # The tool copied into the case's folder keeps its cache beside it,
    # where no other test's runs write.
    knapsack = os.path.join(os.getcwd(), "compare_knapsack")
    shutil.copy(tool("knapsack"), knapsack)
    cache = os.path.join(os.getcwd(), "learners")
    mine = os.path.join(os.getcwd(), "mine.cpp")
    shutil.copy(fixture("with_main.cpp"), mine)

    def programs():
        return sorted(name for name in os.listdir(cache) if "." not in name and
                      not name.startswith("driver-"))

    # Two runs at once compile the same file; each gets a whole program.
    runs = [subprocess.Popen([knapsack, "-", "--no-times", "--with", mine],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE) for _ in range(2)]
    for process in runs:
        out, err = process.communicate(KNAPSACK, timeout=600)
        expect(process.returncode == 0 and b"with_main.cpp" not in err,
               "a run at once: %s%s" % (out, err))
    expect(len(programs()) == 1, "programs made: %s" % programs())
    left = [name for name in os.listdir(cache) if ".tmp-" in name]
    expect(not left, "temporary files left in the cache: %s" % left)
    program = os.path.join(cache, programs()[0])
    stamp = os.stat(program).st_mtime_ns
    code, out, _ = run([knapsack, "-", "--no-times", "--with", mine], KNAPSACK)
    expect(code == 0 and os.stat(program).st_mtime_ns == stamp, "the file was compiled again")
    # Another content is another program.
    with open(mine, "a") as copy:
        copy.write("// changed\n")
    code, out, _ = run([knapsack, "-", "--no-times", "--with", mine], KNAPSACK)
    expect(code == 0 and len(programs()) == 2, "the changed file was not compiled anew: " + out)


def main():
    folder = tempfile.mkdtemp(prefix="learner-test-")
    os.chdir(folder)
    try:
        globals()["case_" + CASE]()
    finally:
        os.chdir("/")
        shutil.rmtree(folder)
    print("passed: " + CASE)


if __name__ == "__main__":
    main()
