#!/usr/bin/env python3
"""The hunt's finds and its "no instance found" against a brute force of
this test's own, one problem a case.

For every method of the problem the test runs the hunt, then:
- a find: its saved instance makes the method miss, judged here (the
  method's answer read from the tool's row, held against this test's own
  reference: a brute-force optimum or the library's answer); and where the
  hunt calls it the smallest of the order, no instance of a lower level
  makes the method miss;
- "no instance found" after searching the order up to some level: no
  instance up to that level (at most CAP, a small level, so that the test
  stays short) makes the method miss.

The orders are written out here from the problems' descriptions of them
(n parts whose largest number is m by n + m, texts by their length, boards
by their size, ...), not taken from the hunt's code; each instance is run
by the tool once, as a file, and every method's row of it judged here. An
instance whose numbers are all 0 is at n + 0 here, a level below the one
that the hunt takes it with (m = 1): a stricter check.

Usage: hunt_brute_test.py PROBLEM COMPARE_BIN_DIR
"""

import bisect
import concurrent.futures
import heapq
import itertools
import os
import re
import subprocess
import sys
import tempfile

PROBLEM, BIN = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                                "tests"))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from processes import expect  # noqa: E402

# Processor seconds for each hunt: its enumeration covers the small levels
# checked here in a tiny part of it on any machine.
BUDGET = "1"
WORKERS = 4


def tool():
    return BIN + "/compare_" + PROBLEM


def answers(text):
    """The answer column of each row of the tool's table on text, in row order."""
    result = subprocess.run([tool(), "-", "--no-times"], input=text.encode(), capture_output=True,
                            timeout=120)
    out = result.stdout.decode()
    expect(result.returncode in (0, 1), "exit %d on %r:\n%s%s" %
           (result.returncode, text, out, result.stderr.decode()))
    lines = out.splitlines()
    start = next(k for k, line in enumerate(lines) if line.startswith("method "))
    rows = []
    for line in lines[start + 1:]:
        if not line:
            break
        rows.append(re.split(r" {2,}", line)[2])
    return rows


# ---------------------------------------------------------------------------
# Each problem: its instances of one level of the order (key), the key of a
# text, the key the hunt's words say it searched up to, and a judge of one
# row's answer (True: the method misses).

def sum_levels(key, make):
    """Every instance of n + m == key, n from 1, m from 0."""
    for n in range(1, key + 1):
        yield from make(n, key - n)


def with_largest(values, m):
    return max(values) == m


def search_level(key):
    def make(n, m):
        keys = " ".join(str(k) for k in range(-1, m + 2))
        for values in itertools.combinations_with_replacement(range(m + 1), n):
            if values[-1] == m:
                yield " ".join(map(str, values)) + "\nkeys " + keys + "\n"
    return sum_levels(key, make)


def search_key(text):
    values = [int(v) for v in text.split("keys")[0].split()]
    return len(values) + max(values)


def search_judge(text, row, answer):
    values = [int(v) for v in text.split("keys")[0].split()]
    keys = [int(k) for k in text.split("keys")[1].split()]
    found = answer.split()
    if len(found) != len(keys):
        return True
    for key, said in zip(keys, found):
        low, high = bisect.bisect_left(values, key), bisect.bisect_right(values, key)
        if row == 3:
            # The recursive search: a position in the run, or -1 for none.
            position = int(said.split(":")[1])
            if not (low <= position < high if high > low else position == -1):
                return True
            continue
        if high - low >= 2:
            right = "%d:%d..%d" % (key, low, high - 1)
        elif high - low == 1:
            right = "%d:%d" % (key, low)
        else:
            right = "%d:(%d,%d)" % (key, low - 1, low if low < len(values) else -1)
        if said != right:
            return True
    return False


def queens_census(n):
    """(solutions, the first in row order) of n queens, by backtracking."""
    count, first, placed = 0, None, []

    def place(row):
        nonlocal count, first
        if row == n:
            count += 1
            first = first or " ".join(str(c + 1) for c in placed)
            return
        for column in range(n):
            if all(column != c and abs(column - c) != row - r for r, c in enumerate(placed)):
                placed.append(column)
                place(row + 1)
                placed.pop()
    place(0)
    return count, first


def queens_judge(text, row, answer):
    n = int(text)
    if row == 3:
        # Queens 2 apart in row and column: n queens on n rows fit on 1 only.
        return answer != ("a spaced board: 1" if n == 1 else "no spaced board")
    count, first = queens_census(n)
    right = ("no solution" if count == 0 else "1 solution: " + first if count == 1 else
             "%d solutions, first %s" % (count, first))
    return answer != right


def cargo_level(key):
    def make(n, m):
        for capacity in range(m + 1):
            for boxes in itertools.product(range(m + 1), repeat=n):
                if max(capacity, *boxes) == m:
                    yield "%d\n%s\n" % (capacity, " ".join(map(str, boxes)))
    return sum_levels(key, make)


def cargo_key(text):
    numbers = [int(v) for v in text.split()]
    return len(numbers) - 1 + max(numbers)


def chosen(listed, count):
    """The 1-based numbers of a list, or None if one is out of range or repeated."""
    numbers = [int(k) for k in listed.split()] if listed else []
    ok = len(set(numbers)) == len(numbers) and all(1 <= k <= count for k in numbers)
    return numbers if ok else None


def cargo_judge(text, row, answer):
    numbers = [int(v) for v in text.split()]
    capacity, boxes = numbers[0], numbers[1:]
    best = max(sum(subset) for r in range(len(boxes) + 1)
               for subset in itertools.combinations(boxes, r) if sum(subset) <= capacity)
    said = re.fullmatch(r"load (\d+), (?:no boxes|boxes? ([\d ]+))", answer)
    if said is None:
        return True
    taken = chosen(said.group(2), len(boxes))
    return (taken is None or int(said.group(1)) != best or
            sum(boxes[k - 1] for k in taken) != best)


def huffman_level(length):
    for letters in itertools.product("abcd", repeat=length):
        if len(set(letters)) >= 2:
            yield "".join(letters)


def least_bits(text):
    """The total length of an optimal prefix code for text's byte counts."""
    weights = [text.count(byte) for byte in sorted(set(text))]
    heapq.heapify(weights)
    total = 0
    while len(weights) > 1:
        merged = heapq.heappop(weights) + heapq.heappop(weights)
        total += merged
        heapq.heappush(weights, merged)
    return total


def huffman_judge(text, row, answer):
    said = re.match(r"(\d+) bits, ", answer)
    decoded = row != 1 or answer.endswith(", decodes to the text")
    return said is None or int(said.group(1)) != least_bits(text) or not decoded


def matrix_level(key):
    # Order 1 with entries -m..m (key m, 0 to 4), then order 2 with -1..1.
    n, m = (1, key) if key <= 4 else (2, 1)
    for entries in itertools.product(range(-m, m + 1), repeat=2 * n * n):
        if max(map(abs, entries)) == m or key in (0, 5):
            a, b = entries[:n * n], entries[n * n:]
            yield "%d\n%s" % (n, "".join(" ".join(map(str, matrix[i * n:i * n + n])) + "\n"
                                         for matrix in (a, b) for i in range(n)))


def matrix_key(text):
    numbers = [int(v) for v in text.split()]
    largest = max(map(abs, numbers[1:]))
    return largest if numbers[0] == 1 else 4 + largest


def matrix_judge(text, row, answer):
    numbers = [int(v) for v in text.split()]
    n, entries = numbers[0], numbers[1:]
    if answer.startswith("not run: written for orders that are a power of two") and n == 1:
        return False
    a, b = entries[:n * n], entries[n * n:]
    product = [[sum(a[i * n + k] * b[k * n + j] for k in range(n)) for j in range(n)]
               for i in range(n)]
    return answer != " / ".join(" ".join(map(str, line)) for line in product)


def change_level(largest):
    # Amounts 0..largest, notes a strictly descending set from 1..largest,
    # the largest number of the two being largest.
    for amount in range(largest + 1):
        for count in range(1, largest + 1):
            for notes in itertools.combinations(range(largest, 0, -1), count):
                if max(amount, notes[0]) == largest:
                    yield "%d\n%s\n" % (amount, " ".join(map(str, notes)))


def change_key(text):
    return max(int(v) for v in text.split())


def change_judge(text, row, answer):
    numbers = [int(v) for v in text.split()]
    amount, notes = numbers[0], numbers[1:]
    fewest = [0] + [None] * amount
    for total in range(1, amount + 1):
        counts = [fewest[total - note] for note in notes
                  if note <= total and fewest[total - note] is not None]
        fewest[total] = min(counts) + 1 if counts else None
    said = re.fullmatch(r"(\d+) notes?(?:: ([\d +]+))?(?:, (\d+) left unpaid)?", answer)
    if said is None:
        return True
    paid = [int(v) for v in (said.group(2) or "").replace("+", " ").split()]
    unpaid = int(said.group(3) or 0)
    if len(paid) != int(said.group(1)) or sum(paid) + unpaid != amount or \
            any(note not in notes for note in paid):
        return True
    return fewest[amount] is not None and (unpaid > 0 or len(paid) > fewest[amount])


def activity_level(key):
    def make(n, m):
        pairs = [(s, f) for f in range(m + 1) for s in range(f + 1)]
        for chosen_pairs in itertools.product(pairs, repeat=n):
            if max(f for _, f in chosen_pairs) == m:
                yield "".join("%d %d\n" % pair for pair in chosen_pairs)
    return sum_levels(key, make)


def activity_key(text):
    numbers = [int(v) for v in text.split()]
    return len(numbers) // 2 + max(numbers)


def activity_judge(text, row, answer):
    numbers = [int(v) for v in text.split()]
    spans = list(zip(numbers[0::2], numbers[1::2]))

    def compatible(group):
        return all(s1 >= f2 or s2 >= f1 for (s1, f1), (s2, f2) in itertools.combinations(group, 2))

    best = max(r for r in range(1, len(spans) + 1)
               for group in itertools.combinations(spans, r) if compatible(group))
    said = re.fullmatch(r"(\d+) activit(?:y|ies): ([\d ]+)", answer)
    taken = chosen(said.group(2), len(spans)) if said else None
    return (taken is None or len(taken) != int(said.group(1)) or
            not compatible([spans[k - 1] for k in taken]) or len(taken) != best)


def tsp_level(key):
    def make(n, m):
        if n == 1:
            if m == 0:
                yield "1\n0\n"
            return
        for distances in itertools.product(range(m + 1), repeat=n * (n - 1)):
            if max(distances) == m:
                rest = iter(distances)
                yield "%d\n%s" % (n, "".join(
                    " ".join("0" if i == j else str(next(rest)) for j in range(n)) + "\n"
                    for i in range(n)))
    return sum_levels(key, make)


def tsp_key(text):
    numbers = [int(v) for v in text.split()]
    n = numbers[0]
    off = [numbers[1 + i * n + j] for i in range(n) for j in range(n) if i != j]
    return n + max(off + [1 if n == 1 else 0])


def tsp_judge(text, row, answer):
    numbers = [int(v) for v in text.split()]
    n = numbers[0]

    def length(tour):
        return sum(numbers[1 + tour[k] * n + tour[k + 1]] for k in range(len(tour) - 1))

    best = min(length((0,) + order + (0,)) for order in itertools.permutations(range(1, n)))
    said = re.fullmatch(r"length (\d+), tour ([\d ]+)", answer)
    if said is None:
        return True
    tour = tuple(int(c) for c in said.group(2).split())
    valid = len(tour) == n + 1 and tour[0] == tour[-1] == 0 and sorted(tour[1:]) == list(range(n))
    return not valid or length(tour) != int(said.group(1)) or int(said.group(1)) != best


SUM = r"every instance of n \+ m up to (\d+)"
# problem: (rows, levels, key, what the words say was searched, judge,
# CAP: the highest level checked)
PROBLEMS = {
    "search": (3, search_level, search_key, SUM, search_judge, 6),
    "queens": (3, lambda n: iter(["%d\n" % n] if n >= 1 else []), lambda text: int(text),
               r"every board from 1 to (\d+)", queens_judge, 8),
    "cargo": (2, cargo_level, cargo_key, SUM, cargo_judge, 5),
    "huffman": (3, lambda length: huffman_level(length) if length >= 2 else iter([]), len,
                r"every text of 2 to (\d+) bytes over an alphabet of 4", huffman_judge, 3),
    "matrix": (2, matrix_level, matrix_key,
               r"every pair of 1 x 1 matrices with entries from -(\d+) to \d+(, and of 2 x 2)?",
               matrix_judge, 4),
    "change": (2, change_level, change_key, r"every amount and set of notes up to (\d+)",
               change_judge, 4),
    "activity": (2, activity_level, activity_key, SUM, activity_judge, 4),
    "tsp": (1, tsp_level, tsp_key, SUM, tsp_judge, 4),
}


# The block product takes no order 1: the hunt, which tries the order-1
# levels first, credits it with no level searched.
TAKE_NO_FIRST_LEVEL = {("matrix", 1)}


def searched_up_to(words, report):
    """The level up to which the report says the order was searched (0: none)."""
    said = re.search("searched " + words, report)
    if said is None:
        expect("searched not one level of the order" in report, "no levels searched:\n" + report)
        return 0
    level = int(said.group(1))
    return 5 if PROBLEM == "matrix" and said.group(2) else level


def main():
    rows, levels, key, words, judge, cap = PROBLEMS[PROBLEM]
    runs = {}  # text: the answers of its rows

    def run_all(texts):
        new = [text for text in dict.fromkeys(texts) if text not in runs]
        with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
            for text, found in zip(new, pool.map(answers, new)):
                runs[text] = found
        return texts

    def misses(row, texts):
        return [text for text in run_all(texts) if judge(text, row, runs[text][row - 1])]

    with tempfile.TemporaryDirectory() as folder:
        saved = os.path.join(folder, "found")
        for row in range(1, rows + 1):
            result = subprocess.run([tool(), "--hunt", str(row), "--budget", BUDGET, "--no-times",
                                     "--save", saved], capture_output=True, text=True,
                                    timeout=600)
            report = result.stdout
            what = "%s row %d" % (PROBLEM, row)
            expect(result.returncode in (0, 1) and result.stderr == "", "%s: exit %d\n%s%s" %
                   (what, result.returncode, report, result.stderr))
            if report.splitlines()[1].startswith("no instance found"):
                # Nothing found: nothing up to the level searched misses.
                top = searched_up_to(words, report)
                expect(top >= cap or "all that the enumeration holds" in report or
                       (PROBLEM, row) in TAKE_NO_FIRST_LEVEL,
                       "%s searched up to %d only:\n%s" % (what, top, report))
                top = min(top, cap)
            else:
                expect(report.splitlines()[1].startswith("found after "), what + ":\n" + report)
                with open(saved, encoding="latin-1") as file:
                    find = file.read()
                expect(misses(row, [find]) == [find], "%s: the find does not miss:\n%s" %
                       (what, find))
                if "the smallest of the order" in report:
                    top = key(find) - 1
                    expect(top <= cap, "%s: a find above level %d:\n%s" % (what, cap, report))
                else:
                    # A random find: the enumeration before it is said.
                    top = min(cap, searched_up_to(
                        words, report.split("; it may not be the smallest")[1]))
            lower = [text for level in range(top + 1) for text in levels(level)]
            wrong = misses(row, lower)
            expect(not wrong, "%s misses on %r, at or below level %d of the order:\n%s" %
                   (what, wrong[:3], top, report))
    print("passed: %s, %d instances run" % (PROBLEM, len(runs)))


main()
