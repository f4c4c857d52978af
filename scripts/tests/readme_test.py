#!/usr/bin/env python3
"""The README's examples and figures against the tools that print them.

- Every indented block of README.md that starts with "$ COMMAND" shows
  commands and what they print: each command runs (./compare PROBLEM ...
  as the tool compare_PROBLEM of the build under test, ./run NAME as the
  program NAME), and its standard output must be the lines under it, a line
  "..." standing for any number of lines; it must exit 0 and print nothing
  on standard error.
- Every command line of the other blocks that gives ./compare an instance
  file names one that is shipped, or one that an earlier line of its block
  writes.
- The figures of the table of sample instances and of the prose around the
  examples (nodes visited, comparisons, placements, steps, bits) are read
  from the README by the patterns of CLAIMS below and compared with the
  figures the tools print.

A failure names the README's line, the command and the difference, so that
a change of a tool's output that is not carried into the README shows what
to write there.

Usage: readme_test.py SOURCE_DIR COMPARE_BIN_DIR PROGRAM_BIN_DIR
"""

import concurrent.futures
import difflib
import math
import os
import re
import shlex
import subprocess
import sys

SOURCE, COMPARE_BIN, PROGRAM_BIN = map(os.path.abspath, sys.argv[1:4])
README = os.path.join(SOURCE, "README.md")
failures = []


def fail(message):
    failures.append(message)


# ---- running what the README shows


def argv_of(command):
    """The process a README command stands for: ./compare PROBLEM ... is the
    tool of the build under test, ./compare --list the script itself (it
    builds nothing), ./run NAME the program."""
    words = shlex.split(command)
    if words[0] == "./compare" and len(words) > 1 and not words[1].startswith("-"):
        return [os.path.join(COMPARE_BIN, "compare_" + words[1])] + words[2:]
    if words[0] == "./compare":
        return ["bash", os.path.join(SOURCE, "compare")] + words[1:]
    if words[0] == "./run" and len(words) == 2:
        return [os.path.join(PROGRAM_BIN, words[1])]
    raise ValueError("a command the README test cannot run: " + command)


def run(command):
    """(status, stdout, stderr) of a README command, run from the source
    folder as the README's commands are typed."""
    try:
        result = subprocess.run(argv_of(command), cwd=SOURCE, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=600)
    except OSError as error:
        return 127, "", "cannot run it: %s\n" % error
    return result.returncode, result.stdout.decode(), result.stderr.decode()


outputs = {}


def run_all(commands):
    """Runs every distinct command once, several at a time."""
    todo = sorted(set(commands) - set(outputs))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for command, result in zip(todo, pool.map(run, todo)):
            outputs[command] = result


# ---- the README's blocks


def blocks(lines):
    """The indented code blocks: (number of the first line, [lines without
    their indent]), trailing blank lines left out."""
    found, current, start = [], None, 0
    for number, line in enumerate(lines, 1):
        if line.startswith("    ") and (current is not None or lines[number - 2].strip() == ""):
            if current is None:
                current, start = [], number
            current.append(line[4:])
        elif current is not None and line.strip() == "":
            current.append("")
        else:
            if current is not None:
                while current and current[-1] == "":
                    current.pop()
                found.append((start, current))
            current = None
    if current:
        found.append((start, current))
    return found


def examples(all_blocks):
    """The commands shown with their output: (line, command, [expected])."""
    found = []
    for start, block in all_blocks:
        if not block[0].startswith("$ "):
            continue
        for offset, line in enumerate(block):
            if line.startswith("$ "):
                found.append([start + offset, line[2:], []])
            else:
                found[-1][2].append(line)
    for example in found:
        while example[2] and example[2][-1] == "":
            example[2].pop()
    return [tuple(example) for example in found]


def matches(expected, actual):
    """Whether the actual lines are the expected ones, each "..." line
    standing for any number of lines."""
    if not expected:
        return not actual
    if expected[0] == "...":
        return any(matches(expected[1:], actual[skip:]) for skip in range(len(actual) + 1))
    return bool(actual) and actual[0] == expected[0] and matches(expected[1:], actual[1:])


def check_examples(found):
    for line, command, expected in found:
        status, out, err = outputs[command]
        actual = out.rstrip("\n").split("\n") if out else []
        problems = []
        if status != 0:
            problems.append("it exits with status %d" % status)
        if err:
            problems.append("it prints on standard error:\n" + err)
        if not matches(expected, actual):
            diff = difflib.unified_diff(expected, actual, "README.md", "the output", lineterm="")
            problems.append("its output differs from the README (a '...' line stands for any "
                            "lines):\n" + "\n".join(diff))
        if problems:
            fail("README.md:%d: $ %s\n  %s" % (line, command, "\n  ".join(problems)))


def check_instance_files(all_blocks):
    """Instance files named by ./compare lines exist or are written first."""
    for start, block in all_blocks:
        if block[0].startswith("$ "):
            continue
        written = set()
        for offset, line in enumerate(block):
            text = line.split(" #", 1)[0].strip()
            try:
                words = shlex.split(text)
            except ValueError:
                continue
            for before, word in zip([""] + words, words):
                if before in (">", "--save", "--html"):
                    written.add(word)
                elif (word.endswith(".txt") and "./compare" in words and word not in written
                      and not os.path.exists(os.path.join(SOURCE, word))):
                    fail("README.md:%d: %s\n  names %s, which is not shipped and which no "
                         "earlier line of the block writes" % (start + offset, text, word))


# ---- the figures the README states

INSTANCES = "problems/instances/"


def row(text, method, nth=0):
    """The nth line of a table that starts with the method's name."""
    rows = [line for line in text.split("\n") if re.match(re.escape(method) + r" ", line)]
    if len(rows) <= nth:
        raise LookupError("no row of %s" % method)
    return rows[nth]


def find(text, pattern, group=1):
    match = re.search(pattern, text)
    if not match:
        raise LookupError("nothing matches %r in %r" % (pattern, text[:200]))
    return match.group(group)


def thousands(value):
    return str(round(value / 1000))


def same(values):
    """The one value they all have, or a note that they differ."""
    return str(values[0]) if len(set(values)) == 1 else "differing %s" % values


def trace(text, method):
    """The lines of one method's trace in a --trace output."""
    part = text.split("trace of %s " % method, 1)[1]
    return part.split("\n\n", 1)[0]


def knapsack_best_first_gap(out):
    answer = int(find(row(out, "knapsack_best_first"), r"value (\d+)"))
    optimum = int(find(row(out, "knapsack_best_first"), r"the optimum is (\d+)"))
    return str(optimum - answer)


def quicksorts(out):
    return [row(out, name) for name in ("quicksort_two_pointer", "quicksort_mark_scan",
                                        "quicksort_hole_fill")]


def sort_random(out):
    comparisons = [int(find(r, r"(\d+) comparisons")) for r in quicksorts(out)]
    depths = [int(find(r, r"(\d+) calls deep")) for r in quicksorts(out)]
    library = int(find(row(out, "std::sort"), r"(\d+) comparisons"))
    return [thousands(min(comparisons)), thousands(max(comparisons)), thousands(library),
            str(min(depths)), str(max(depths))]


def sort_sorted(out):
    comparisons = [int(find(r, r"(\d+) comparisons")) for r in quicksorts(out)]
    library = int(find(row(out, "std::sort"), r"(\d+) comparisons"))
    return [same([find(r, r"(\d+) calls deep") for r in quicksorts(out)]),
            same([str(round(c / 1e6)) for c in comparisons]),
            str(round(library / 1e4) * 10)]


def cargo_quarter(plain, heaviest):
    first = int(find(row(plain, "cargo_fill_global"), r"(\d+) nodes visited"))
    then = int(find(row(heaviest, "cargo_fill_global"), r"(\d+) nodes visited"))
    return ["millions" if first >= 2e6 else str(first),
            "a quarter" if 0.2 <= then / first <= 0.3 else "%.2f of them" % (then / first)]


def trace_lines(out, method):
    """The step lines of one method's trace, without its heading and its
    count."""
    return [line for line in trace(out, method).split("\n")[1:]
            if line.strip() and not re.match(r"\d+ steps", line)]


def visited(out, method):
    return find(row(out, method), r"(\d+) nodes visited")


def steps(out, method):
    return find(trace(out, method), r"\n(\d+) steps")


def not_entered(out, method):
    """The steps of the trace that are branches the method did not enter."""
    return str(int(steps(out, method)) - int(visited(out, method)))


def example_backtrack(out):
    lines = trace_lines(out, "knapsack_backtrack")
    entered = [line for line in lines if ": cut" not in line]
    fits = [line for line in lines if ": cut, does not fit" in line]
    ceiling = [line for line in lines if ": cut, the ceiling" in line]
    return [visited(out, "knapsack_backtrack"), str(len(entered)), visited(out, "knapsack_backtrack"),
            str(len(lines) - len(entered)), str(len(fits)), str(len(ceiling))]


def amount(out):
    """The amount of a change instance, from the table's heading."""
    return find(out, r"^change: (\d+) in")


def hunted_items(out):
    words = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
    return words[int(find(out, r"\nknapsack: (\d+) items")) - 1]


def hunted_numbers(out):
    """The found knapsack's weightless items of value 1 (in words), its
    other items (in words), its largest number and its n + m."""
    words = ["none", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
    numbers = [int(word) for word in find(out, r"reads it\):\n((?:\d+(?: \d+)?\n)+)").split()]
    items = list(zip(numbers[1::2], numbers[2::2]))
    weightless = sum(1 for item in items if item == (0, 1))
    return [words[weightless], words[len(items) - weightless], str(max(numbers)),
            str(len(items) + max(numbers))]


# Each figure the README states: a pattern that finds it in the README (its
# lines joined, so that a sentence may wrap anywhere; it must match once),
# the commands whose output holds it, and what their output gives for each
# group of the pattern.
GREEDY_SHORT = "./compare knapsack " + INSTANCES + "knapsack-greedy-short.txt --no-times"
TABLE = "./compare knapsack " + INSTANCES + "knapsack-table.txt --no-times"
BACKTRACK = "./compare knapsack --example --no-times --trace knapsack_backtrack"
BEST_FIRST = "./compare knapsack --example --no-times --trace knapsack_best_first"
CHANGE_HUNT = "./compare change --hunt change_making_85 --no-times"
BEST_FIRST_HUNT = "./compare knapsack --hunt knapsack_best_first --no-times"
CLAIMS = [
    # The prose after the tables of the examples.
    (r"visit: (\d+) nodes for the depth-first search \(a call each\), (\d+) taken from the "
     r"best-first heap, (\d+) from the breadth-first queue", [GREEDY_SHORT],
     lambda out: [visited(out, m) for m in ("knapsack_backtrack", "knapsack_best_first",
                                            "knapsack_breadth_first")]),
    (r"its work is the cells it fills: (\d+), the (\d+) item rows by capacities 0 to (\d+) ",
     [TABLE], lambda out: [find(row(out, "knapsack_dp_table"), r"(\d+) cells filled"),
                           find(out, r"^knapsack: (\d+) items"), find(out, r"capacity (\d+)")]),
    (r"it visits (\d+) nodes \(its (\d+) calls: the work column's \"(\d+) nodes visited\"\), and "
     r"of the (\d+) branches it does not enter, (\d+) do not fit and (\d+) are cut", [BACKTRACK],
     example_backtrack),
    (r"node: it visits (\d+) nodes \(its work figure\) and refuses the other (\d+) branches",
     [BEST_FIRST], lambda out: [visited(out, "knapsack_best_first"),
                                not_entered(out, "knapsack_best_first")]),
    # The page's trees of knapsack-table.txt.
    (r"backtracking visits (\d+) nodes of the decision tree and cuts (\d+) branches \((\d+) steps "
     r"on the page\), best-first branch and bound visits (\d+) nodes and refuses (\d+) branches "
     r"\((\d+) steps\)", [TABLE + " --trace knapsack_backtrack", TABLE + " --trace knapsack_best_first"],
     lambda back, best: [visited(back, "knapsack_backtrack"), not_entered(back, "knapsack_backtrack"),
                         steps(back, "knapsack_backtrack"), visited(best, "knapsack_best_first"),
                         not_entered(best, "knapsack_best_first"), steps(best, "knapsack_best_first")]),
    # The hunts'.
    (r"the smallest notes and amount of all: (\d+) in notes of (\d+) and (\d+),", [CHANGE_HUNT],
     lambda out: find(out, r"reads it\):\n(\d+\n\d+ \d+)\n").split()),
    (r"finds, from a random instance shrunk in (\d+) steps, (\w+) items on which its heap of 6 "
     r"drops (a node) and the search falls short by (\d+) \((\w+) weightless items of value 1 "
     r"and (\w+) of numbers up to (\d+): n \+ m = (\d+), where the enumeration before it "
     r"searched every instance up to (\d+)\);", [BEST_FIRST_HUNT],
     lambda out: [find(out, r"shrunk in (\d+) steps"), hunted_items(out),
                  "a node" if find(row(out, "knapsack_best_first"), r"(\d+) dropped by the full heap") == "1"
                  else "nodes", knapsack_best_first_gap(out)] + hunted_numbers(out) +
                 [find(out, r"searched every instance of n \+ m up to (\d+)")]),
    # The table of sample instances.
    (r"`knapsack-greedy-short\.txt` \| [^|]*falls (\d+) short", [GREEDY_SHORT],
     lambda out: [find(row(out, "ratio_pack_seven"), r"short by (\d+)")]),
    (r"`knapsack-heap-drops\.txt` \| [^|]*misses the optimum by (\d+) after visiting (\d+) nodes "
     r"\((\d+) dropped by the full heap\); backtracking finds it visiting (\d+)",
     ["./compare knapsack " + INSTANCES + "knapsack-heap-drops.txt --no-times"],
     lambda out: [knapsack_best_first_gap(out), visited(out, "knapsack_best_first"),
                  find(row(out, "knapsack_best_first"), r"(\d+) dropped by the full heap"),
                  visited(out, "knapsack_backtrack")]),
    # The backtracking is out of time here: a short limit keeps this
    # cheap, and the best-first search's figures do not depend on it.
    (r"`knapsack-large\.txt` \| [^|]*visits (\d+) nodes while its full heap drops (\d+)",
     ["./compare knapsack " + INSTANCES + "knapsack-large.txt --no-times --timeout 0.5"],
     lambda out: [visited(out, "knapsack_best_first"),
                  find(row(out, "knapsack_best_first"), r"(\d+) dropped by the full heap")]),
    (r"`sort-random\.txt` \| [^|]*with (\d+) to (\d+) thousand comparisons against its (\d+) "
     r"thousand, and recursions (\d+) to (\d+) calls deep",
     ["./compare sort " + INSTANCES + "sort-random.txt --no-times"], sort_random),
    (r"`sort-sorted\.txt` \| [^|]*the (\d+)-deep recursion and the (\d+) million comparisons of "
     r"the code as written, against about (\d+) thousand",
     ["./compare sort " + INSTANCES + "sort-sorted.txt --no-times"], sort_sorted),
    (r"`sort-small-stack\.txt` \| [^|]*the recursion goes (\d+) calls deep and overflows",
     ["./compare sort " + INSTANCES + "sort-small-stack.txt --no-times"],
     lambda out: [same([find(r, r"crashed: .*the recursion goes (\d+) calls deep")
                        for r in quicksorts(out)])]),
    (r"`queens-no-solution\.txt` \| [^|]*each search tries (\d+) placements",
     ["./compare queens " + INSTANCES + "queens-no-solution.txt --no-times"],
     lambda out: [same([find(row(out, "queens_two_ways", n), r"(\d+) placements") for n in (0, 1)])]),
    (r"`queens-trace-cost\.txt` \| [^|]*both searches try the same (\d+) placements",
     ["./compare queens " + INSTANCES + "queens-trace-cost.txt --no-times"],
     lambda out: [same([find(row(out, "queens_two_ways", n), r"(\d+) placements") for n in (0, 1)])]),
    (r"`queens-long-trace\.txt` \| [^|]*its trace would be (\d+) million lines\), the iterative "
     r"one lists (\d+) solutions", ["./compare queens " + INSTANCES + "queens-long-trace.txt --no-times"],
     lambda out: [str(round(int(find(row(out, "queens_two_ways", 0), r"would have (\d+) lines")) / 1e6)),
                  find(row(out, "queens_two_ways", 1), r"(\d+) solutions")]),
    (r"`cargo-built-in\.txt` \| [^|]*: (\d+) and (\d+) nodes visited",
     ["./compare cargo " + INSTANCES + "cargo-built-in.txt --no-times"],
     lambda out: [visited(out, "cargo_fill_global"), visited(out, "cargo_fill_param")]),
    (r"`cargo-four-boxes\.txt` \| [^|]*capacity 15 load (\d+)",
     ["./compare cargo " + INSTANCES + "cargo-four-boxes.txt --no-times"],
     lambda out: [same([find(row(out, m), r"load (\d+)") for m in ("cargo_fill_global",
                                                                    "cargo_fill_param")])]),
    (r"`cargo-25-heaviest-first\.txt` \| [^|]*(millions) of nodes visited, and about (a quarter) of",
     ["./compare cargo " + INSTANCES + "cargo-25-boxes.txt --no-times",
      "./compare cargo " + INSTANCES + "cargo-25-heaviest-first.txt --no-times"], cargo_quarter),
    (r"`huffman-english\.txt` \| [^|]*about (\d\.\d) bits a byte with a Huffman code",
     ["./compare huffman " + INSTANCES + "huffman-english.txt --no-times"],
     lambda out: ["%.1f" % float(find(row(out, "huffman_text_codec"), r"([\d.]+) per byte"))]),
    (r"`multiply-above-2-53\.txt` \| [^|]*comes out (\d+) too small",
     ["./compare multiply " + INSTANCES + "multiply-above-2-53.txt --no-times"],
     lambda out: [find(row(out, "karatsuba_split"), r"(\d+) too small")]),
    (r"`multiply-odd-square\.txt` \| [^|]*the split is off by (\d+)",
     ["./compare multiply " + INSTANCES + "multiply-odd-square.txt --no-times"],
     lambda out: [find(row(out, "karatsuba_split"), r"(\d+) too small")]),
    (r"`multiply-thousand-nines\.txt` \| [^|]*10\^(\d+) digit products",
     ["./compare multiply " + INSTANCES + "multiply-thousand-nines.txt --no-times"],
     lambda out: [str(round(math.log10(int(find(row(out, "decimal_string_product"),
                                                  r"(\d+) multiplications")))))]),
    (r"`matrix-course-3x3\.txt` \| [^|]*: (\d+) multiplications",
     ["./compare matrix " + INSTANCES + "matrix-course-3x3.txt --no-times"],
     lambda out: [find(row(out, "naive_matmul_count"), r"(\d+) multiplications")]),
    (r"`matrix-course-4x4\.txt` \| [^|]*: (\d+) multiplications in (\d+) base cases against the "
     r"loop's (\d+)", ["./compare matrix " + INSTANCES + "matrix-course-4x4.txt --no-times"],
     lambda out: [find(row(out, "strassen_blocks"), r"(\d+) multiplications"),
                  find(row(out, "strassen_blocks"), r"(\d+) base cases"),
                  find(out, r"triple loop in long long, (\d+) multiplications")]),
    (r"`matrix-16\.txt` \| [^|]*: (\d+) multiplications against (\d+)",
     ["./compare matrix " + INSTANCES + "matrix-16.txt --no-times"],
     lambda out: [find(row(out, "strassen_blocks"), r"(\d+) multiplications"),
                  find(out, r"triple loop in long long, (\d+) multiplications")]),
    (r"`segment-course\.txt` \| [^|]*: (\d+) bits optimal, (\d+) bits in fixed groups, though "
     r"`gray_segment_fixed` prints (\d+)",
     ["./compare segment " + INSTANCES + "segment-course.txt --no-times"],
     lambda out: [find(row(out, "gray_segment_dp"), r"(\d+) bits"),
                  find(row(out, "gray_segment_fixed"), r"(\d+) bits"),
                  find(row(out, "gray_segment_fixed"), r"it prints (\d+)")]),
    (r"`change-greedy-misses\.txt` \| [^|]*the amount (\d+): the greedy payout takes "
     r"(\d+ \+ \d+ \+ \d+), where (\d+ \+ \d+) would do",
     ["./compare change " + INSTANCES + "change-greedy-misses.txt --no-times"],
     lambda out: [amount(out),
                  find(row(out, "change_making_85"), r"notes: (\d+(?: \+ \d+)*)"),
                  find(out, r"notes: (\d+(?: \+ \d+)*)\n")]),
    (r"`change-no-one\.txt` \| [^|]*leaves (\d+) unpaid, though three (\d+)s pay (\d+) exactly",
     ["./compare change " + INSTANCES + "change-no-one.txt --no-times"],
     lambda out: [find(row(out, "change_making_85"), r"(\d+) left unpaid"),
                  find(out, r"3 notes: (\d+) \+"), amount(out)]),
    (r"`change-25-10-1\.txt` \| [^|]*the greedy payout of (\d+) takes (\d+) notes where (\d+) do",
     ["./compare change " + INSTANCES + "change-25-10-1.txt --no-times"],
     lambda out: [amount(out),
                  find(row(out, "change_making_85"), r"(\d+) notes:"),
                  find(out, r"reference: [^\n]*?(\d+) notes:")]),
    (r"`tsp-course\.txt` \| [^|]*four cities: (\d+)",
     ["./compare tsp " + INSTANCES + "tsp-course.txt --no-times"],
     lambda out: [find(row(out, "tsp_backtrack"), r"length (\d+)")]),
]


def check_claims(lines):
    # The README's lines joined by spaces, with where each line starts.
    text, starts = "", []
    for line in lines:
        starts.append(len(text))
        text += line.strip() + " "
    for pattern, commands, extract in CLAIMS:
        found = list(re.finditer(pattern, text))
        if len(found) != 1:
            fail("README.md: %d places say %r, where the test expects one: if the README's "
                 "words changed, change the pattern in scripts/tests/readme_test.py too"
                 % (len(found), pattern))
            continue
        match = found[0]
        number = sum(1 for start in starts if start <= match.start())
        said = list(match.groups())
        try:
            printed = [str(value) for value in extract(*[outputs[c][1] for c in commands])]
        except (LookupError, ValueError, IndexError, ZeroDivisionError) as error:
            fail("README.md:%d: `%s` no longer prints the figure: %s"
                 % (number, "` and `".join(commands), error))
            continue
        if said != printed:
            fail("README.md:%d: says %s where `%s` prints %s:\n  %s"
                 % (number, ", ".join(said), "` and `".join(commands), ", ".join(printed),
                    match.group(0)))


def main():
    with open(README, encoding="utf-8") as file:
        lines = file.read().split("\n")
    all_blocks = blocks(lines)
    found = examples(all_blocks)
    if not found:
        fail("README.md shows no command with its output")
    try:
        run_all([command for _, command, _ in found] +
                [command for _, commands, _ in CLAIMS for command in commands])
    except ValueError as error:
        fail(str(error))
    else:
        check_examples(found)
        check_claims(lines)
    check_instance_files(all_blocks)
    for message in failures:
        print("readme check failed: " + message + "\n")
    if failures:
        return 1
    print("readme: %d examples and %d figures of README.md agree with the tools"
          % (len(found), sum(re.compile(pattern).groups for pattern, _, _ in CLAIMS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
