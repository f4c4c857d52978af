#!/usr/bin/env python3
"""The hunt's claims against a brute force of this test's own over each
problem's order of instances: a find said to be "the smallest of the order"
misses where no instance of a lower level does; "searched every instance
of n + m up to S" is said only where the count tried of each size holds
every instance of those levels; --keep first enumerates second factors of
every length it says.

The orders are written out here from the hunt's description of them (n
parts whose largest number is m, by n + m), not taken from its code; each
instance is judged by the tool itself, run on it as a file.

Usage: hunt_claims_test.py CASE COMPARE_BIN_DIR
"""

import itertools
import os
import re
import subprocess
import sys

CASE, BIN = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                                "tests"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from processes import expect  # noqa: E402


def tool(problem):
    return BIN + "/compare_" + problem


def hunt(problem, *args):
    result = subprocess.run([tool(problem), "--hunt", *args, "--no-times"], capture_output=True,
                            text=True, timeout=600)
    return result.returncode, result.stdout


def row_misses(problem, text, method, miss):
    """Whether method's row of the tool's table on text shows a miss."""
    result = subprocess.run([tool(problem), "-", "--no-times"], input=text, capture_output=True,
                            text=True, timeout=120)
    rows = [line for line in result.stdout.splitlines() if line.startswith(method + " ")]
    expect(len(rows) == 1, "no row of %s for:\n%s\n%s" % (method, text, result.stdout))
    return re.search(miss, rows[0]) is not None


def tally(report):
    """{size: count} of the report's "tried N instances (48 of 1 item, ...)"."""
    listed = re.search(r"tried \d+ instances? \(([^)]*)\)", report)
    expect(listed is not None, "no count of what was tried:\n" + report)
    counts = {}
    for part in listed.group(1).split(", "):
        count, size = part.split(" of ", 1)
        counts[size] = counts.get(size, 0) + int(count)
    return counts


def knapsacks(n, m):
    """Every knapsack of n items whose largest number is m: the capacity 0
    to m, weights and values 0 to m (weightless items, of no value too);
    those whose numbers are all 0 go with m = 1."""
    items = [(w, v) for w in range(0, m + 1) for v in range(0, m + 1)]
    for capacity in range(0, m + 1):
        for chosen in itertools.product(items, repeat=n):
            if max([capacity] + [max(item) for item in chosen]) in (m, 0 if m == 1 else m):
                yield "%d\n" % capacity + "".join("%d %d\n" % item for item in chosen)


def lists(n, m):
    """Every list of n values 0 to m whose largest is m (all 0 with m = 1)."""
    return (values for values in itertools.product(range(m + 1), repeat=n)
            if max(values) in (m, 0 if m == 1 else m))


def case_smallest_of_the_order():
    # Each find the hunt calls the smallest of the order misses, and no
    # instance of n + m below its own does: the test tries them all.
    for method in ["ratio_pack_seven", "ratio_pack_five"]:
        status, report = hunt("knapsack", method, "--budget", "300")
        expect(status == 0 and "the smallest of the order" in report,
               "--hunt %s:\n%s" % (method, report))
        found = report.split("the instance (./compare knapsack FILE reads it):\n", 1)[1]
        found = found.split("\n\n", 1)[0] + "\n"
        numbers = [int(word) for word in found.split()]
        items = len(numbers) // 2
        level = items + max(numbers)
        expect(row_misses("knapsack", found, method, "short by"), "the find does not miss")
        for sum_ in range(2, level):
            for n in range(1, sum_):
                for text in knapsacks(n, sum_ - n):
                    expect(not row_misses("knapsack", text, method, "short by"),
                           "%s misses on\n%sbelow the find's n + m = %d" % (method, text, level))


def covered_sum(report, parts):
    searched = re.search(r"searched every instance of n \+ m up to (\d+) \(n %s, the largest "
                         r"number m\)" % parts, report)
    return int(searched.group(1)) if searched else None


def case_searched_levels_were_tried():
    # A short budget ends the enumeration part way: the levels it says it
    # searched are each held whole in the count tried by size.
    for problem, method, one, many in [("sort", "quicksort_two_pointer", "value", "values"),
                                       ("segment", "gray_segment_fixed", "value", "values")]:
        status, report = hunt(problem, method, "--budget", "0.3")
        counts = tally(report)
        top = covered_sum(report, many)
        expect(top is not None, "no levels searched in:\n" + report)
        for n in range(1, top):
            whole = sum(1 for m in range(1, top - n + 1) for _ in lists(n, m))
            size = "%d %s" % (n, one if n == 1 else many)
            expect(counts.get(size, 0) >= whole,
                   "%s: %d of %s tried, but n + m up to %d holds %d:\n%s" %
                   (problem, counts.get(size, 0), size, top, whole, report))


def case_keep_first_enumerates_every_second_factor():
    # With the first factor held, the second takes every length the report
    # says it searched (at least two): 10 of one digit, 90 of two, 900 of
    # three, 9000 of four.
    result = subprocess.run([tool("multiply"), "--hunt", "karatsuba_split", "--keep", "first", "-",
                             "--budget", "5", "--no-times"], input="3\n7\n", capture_output=True,
                            text=True, timeout=600)
    report = result.stdout
    searched = re.search(r"searched every second factor of 1 to (\d+) digits", report)
    expect(searched is not None and int(searched.group(1)) >= 2, report)
    counts = tally(report)
    for digits in range(1, int(searched.group(1)) + 1):
        size = "%d digits in all" % (digits + 1)
        whole = 10 if digits == 1 else 9 * 10 ** (digits - 1)
        expect(counts.get(size, 0) >= whole, "%d of %s:\n%s" % (counts.get(size, 0), size, report))


def case_random_find_is_not_called_smallest():
    # A random find is only a local minimum: its line says how far the
    # enumeration before it went, and never "the smallest of the order".
    status, report = hunt("knapsack", "knapsack_best_first", "--budget", "300")
    expect(status == 1, "exit status %d:\n%s" % (status, report))
    line = report.splitlines()[1]
    expect("a random one" in line and "the smallest of the order" not in line, line)
    expect(line.endswith("; it may not be the smallest: the enumeration before it searched every "
                         "instance of n + m up to 7 (n items, the largest number m), all that the "
                         "enumeration holds"), line)


def found_in(problem, report):
    """The instance a hunt's report found, as a file's text."""
    found = report.split("the instance (./compare %s FILE reads it):\n" % problem, 1)
    expect(len(found) == 2, "no instance found:\n" + report)
    return found[1].split("\n\n", 1)[0] + "\n"


def knapsack_level(text):
    """n + m of a knapsack's text: its items and its largest number."""
    numbers = [int(word) for word in text.split()]
    return (len(numbers) - 1) // 2 + max(numbers)


def case_enumeration_counts_weightless_items():
    # The greedy's find by the enumeration, at n + m = 4 with 2 items,
    # comes after every instance of the levels before it, weightless items
    # (of no value too) among them: every one of 1 item up to n + m = 4,
    # every one of 2 items of n + m = 3, then part of its own level.
    status, report = hunt("knapsack", "ratio_pack_seven", "--budget", "300")
    expect(status == 0 and found_in("knapsack", report) == "2\n1 1\n2 2\n", report)
    counts = tally(report.replace("found after", "tried", 1))
    one = sum(1 for m in range(1, 4) for _ in knapsacks(1, m))
    two = sum(1 for _ in knapsacks(2, 1))
    expect(counts.get("1 item") == one and two < counts.get("2 items", 0) <=
           two + sum(1 for _ in knapsacks(2, 2)),
           "%r against %d of 1 item, %d of 2 items before the find's level:\n%s" %
           (counts, one, two, report))


def case_shrinks_reach_small_finds():
    # Large finds of earlier hunts, each shrunk to within one level of the
    # smallest known miss (n + m = 10 for the knapsack; 16 digits in all for
    # the product, where 15 cannot reach 2^53); each result still misses.
    cases = [
        ("knapsack", "knapsack_best_first", "12\n6 3\n1 1\n1 2\n1 2\n1 2\n1 2\n2 3\n"),
        ("knapsack", "knapsack_best_first", "21\n8 4\n1 1\n7 4\n2 3\n5 3\n3 3\n5 3\n"),
        ("knapsack", "knapsack_best_first", "24\n5 5\n6 2\n2 2\n6 6\n3 3\n2 2\n1 1\n"),
        ("multiply", "karatsuba_split", "80000030 230000003\n"),
        ("multiply", "karatsuba_split", "10000001 1000000009\n"),
    ]
    for problem, method, text in cases:
        result = subprocess.run([tool(problem), "--hunt", method, "--shrink", "-", "--budget", "300",
                                 "--no-times"], input=text, capture_output=True, text=True,
                                timeout=600)
        found = found_in(problem, result.stdout)
        if problem == "knapsack":
            expect(knapsack_level(found) <= 11, "n + m = %d:\n%s" % (knapsack_level(found), found))
            expect(row_misses(problem, found, method, "differs"), "no miss on\n" + found)
        else:
            expect(len(found.replace(" ", "").strip()) == 16, "not 16 digits: " + found)
            expect(row_misses(problem, found, method, "too small|too large"), "no miss: " + found)


def case_seeds_find_small_instances():
    # The hunt of each seed stops at its first find, which the seed alone
    # decides once the budget reaches it.
    for seed in ["1", "2", "3", "4"]:
        status, report = hunt("knapsack", "knapsack_best_first", "--seed", seed, "--budget", "300")
        found = found_in("knapsack", report)
        expect(status == 1 and knapsack_level(found) <= 11,
               "seed %s: n + m = %d:\n%s" % (seed, knapsack_level(found), report))
        expect(row_misses("knapsack", found, "knapsack_best_first", "differs"), "no miss:\n" + found)
        status, report = hunt("multiply", "karatsuba_split", "--seed", seed, "--budget", "300")
        found = found_in("multiply", report)
        expect(status == 1 and len(found.replace(" ", "").strip()) == 16,
               "seed %s: %s\n%s" % (seed, found, report))


def case_keep_capacity_of_the_greedy_instance():
    # The capacity 50 held, the greedy's miss has 2 items (a light item of
    # the better ratio that leaves no room for the heavier one worth more;
    # one item never fools it) and reproduces.
    status, report = hunt("knapsack", "ratio_pack_seven", "--keep", "capacity", os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "instances", "knapsack-greedy-short.txt"),
        "--budget", "300")
    found = found_in("knapsack", report)
    numbers = [int(word) for word in found.split()]
    expect(status == 0 and numbers[0] == 50 and (len(numbers) - 1) // 2 == 2, report)
    expect(row_misses("knapsack", found, "ratio_pack_seven", "short by"), "no miss:\n" + found)


globals()["case_" + CASE]()
print("passed: " + CASE)
