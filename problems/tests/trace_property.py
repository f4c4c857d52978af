#!/usr/bin/env python3
"""Checks the traces on generated instances: the node lines of the nodes a
search visits are as many as its work figure, and its last new-best line
holds the value it reports (0 when it finds none); the solution lines of a
queens search are its solutions, the first one first; the merges, cells,
groups and choices of the other methods are as many as their work figures,
and the merges link up into one tree. For the binary search and the
products: the probes, base cases and multiplications of the trace add up
to the work figure, and the binary search's last probe of each key gives
its answer. The knapsack's figures ("N nodes visited", "D dropped by the
full heap", "N cells filled") match its node, dropped and cell lines, and
best-first's nodes leave its heap in the order, and under the parents,
that a simulation of its heap gives; a quicksort's ("C comparisons, D
calls deep") goes one call deeper than its deepest partition line, and
compares at least every value of each partition's range but the pivot
with the pivot: exactly that for the scan behind a mark, which compares
each once; each partition's parent link names the partition whose range
holds it, beside its pivot; a recursion that overflows a small stack ends
its trace with the depth of the crash, past the steps shown too. An
activity choice's key is what its row orders by, the finish or the start;
a greedy knapsack's weightless item is said to be weightless, not a ratio
of nan."""

import json
import os
import random
import re
import struct
import subprocess
import sys
import tempfile


def cargo_instances(rng):
    for _ in range(5):
        capacity = rng.randint(0, 25)
        boxes = [rng.randint(0, 9) for _ in range(rng.randint(0, 7))]
        yield "%d\n%s\n" % (capacity, " ".join(map(str, boxes)))
    # Two choices that fill the container, and weightless boxes.
    yield "10\n4 6 10 0\n"
    yield "0\n0 0 3\n"


def tsp_instances(rng):
    for _ in range(5):
        n = rng.randint(1, 4)
        rows = [" ".join(str(rng.randint(0, 9)) for _ in range(n)) for _ in range(n)]
        yield "%d\n%s\n" % (n, "\n".join(rows))
    # Every tour equally long.
    yield "4\n0 1 1 1\n1 0 1 1\n1 1 0 1\n1 1 1 0\n"


def queens_instances(rng):
    del rng
    for n in range(1, 7):
        yield "%d\n" % n


def solutions_found(steps, answer):
    """The solution lines of a queens search against its answer: "2
    solutions, first 2 4 1 3", "1 solution: 1", "no solution", "a spaced
    board: 1"."""
    found = [step["values"] for step in steps if step["values"].get("outcome") == "best"]
    if answer.startswith("no "):
        count, first = 0, None
    else:
        count = leading_number(answer) or 1
        first = re.split(r": |first ", answer)[-1]
    if len(found) != count:
        return "%d solution lines" % len(found)
    if found and found[0]["board"] != first:
        return "the first solution line is %r" % found[0]["board"]
    return None


# problem: (instances, {method: how its new-best lines are checked against the
# answer: the value that the last one holds, a function of the steps and the
# answer, or None for no check})
CASES = {
    "cargo": (cargo_instances, {
        "cargo_fill_global": "load",
        "cargo_fill_param": "load",
    }),
    "tsp": (tsp_instances, {"tsp_backtrack": "tour_length"}),
    "queens": (queens_instances, {
        "queens_two_ways": solutions_found,
        "queens_spacing_scan": solutions_found,
    }),
}


def huffman_instances(rng):
    for _ in range(3):
        alphabet = "abcdefghij"[:rng.randint(2, 10)]
        yield "".join(rng.choice(alphabet) for _ in range(rng.randint(2, 60))) + "ab"
    # Every count equal: ties at every merge.
    yield "abcdabcd"


def segment_instances(rng):
    for _ in range(3):
        yield " ".join(str(rng.choice([0, 1, rng.randint(0, 255)])) for _ in range(rng.randint(1, 20))) + "\n"
    yield "0\n"


def change_instances(rng):
    for _ in range(3):
        notes = sorted(rng.sample(range(1, 40), rng.randint(1, 5)), reverse=True)
        yield "%d\n%s\n" % (rng.randint(0, 200), " ".join(map(str, notes)))


def activity_instances(rng):
    for _ in range(3):
        lines = []
        for _ in range(rng.randint(1, 12)):
            start = rng.randint(0, 20)
            lines.append("%d %d\n" % (start, start + rng.randint(0, 6)))
        yield "".join(lines)
    # In the same order by start as by finish: only the row tells the order.
    yield "0 1\n2 3\n"


# problem: (instances, the kind of step the work figure counts); every
# method of the problem is checked: its steps of that kind are as many as
# its work figure.
COUNTED = {
    "huffman": (huffman_instances, "node"),
    "segment": (segment_instances, None),  # the dynamic programme's cells, the fixed groups
    "change": (change_instances, "choice"),
    "activity": (activity_instances, "choice"),
}
SEGMENT_KINDS = {"gray_segment_dp": "cell", "gray_segment_fixed": "partition"}


def check_counted(folder, problem, instance, kind, failures):
    document, where = run_traced(folder, problem, instance, None, failures)
    if document is None:
        return
    for trace in document["traces"]:
        row = document["rows"][trace["row"]]
        if trace["note"]:
            continue
        counted = kind or SEGMENT_KINDS[trace["method"]]
        steps = [step for step in trace["steps"] if step["kind"] == counted]
        if leading_number(row["work"]) != len(steps) or trace["omitted"] != 0:
            failures.append("%s: %s: %d %s steps, work %r" % (where, trace["method"], len(steps),
                                                              counted, row["work"]))
        if problem == "activity":
            # Each choice's key is what its row orders by: the finish on
            # the first row, the start on the second.
            by = "finish" if trace["row"] == 0 else "start"
            keys = [(step["values"]["key"], step["values"][by]) for step in steps]
            if any(key != wanted for key, wanted in keys):
                failures.append("%s: %s (row %d): keys against the %s %r"
                                % (where, trace["method"], trace["row"] + 1, by, keys))
        if trace["picture"] == "tree":
            # The parent links make one tree, its root the last merge.
            roots = [step for step in steps if step["parent"] is None]
            if [step["step"] for step in roots] != [len(steps)]:
                failures.append("%s: %s: roots %r" % (where, trace["method"], roots))


def run_traced(folder, problem, instance, method, failures, limit=None, statuses=(0, 1)):
    """The tool's JSON document of the instance's traces (of method, or of
    every method), and where, for messages; None for the document when the
    tool fails (ends with a status not in statuses)."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write(instance)
        path = file.name
    try:
        run = subprocess.run(
            [os.path.join(folder, "compare_" + problem), path, "--no-times", "--trace"]
            + ([method] if method else []) + (["--trace-limit", str(limit)] if limit else [])
            + ["--trace-format", "json"],
            capture_output=True, text=True, timeout=120)
    finally:
        os.unlink(path)
    where = "%s %s on %r" % (problem, method or "every method", instance)
    if run.returncode not in statuses:
        failures.append("%s: exit status %d: %s" % (where, run.returncode, run.stderr))
        return None, where
    return json.loads(run.stdout), where


def leading_number(text):
    match = re.match(r"(\d+) ", text)
    return int(match.group(1)) if match else None


def answer_value(text):
    match = re.search(r"-?\d+", text)
    return int(match.group(0)) if match else None


def check(folder, problem, instance, method, best_check, failures):
    document, where = run_traced(folder, problem, instance, method, failures)
    if document is None:
        return
    for trace in document["traces"]:
        row = document["rows"][trace["row"]]
        if trace["note"]:
            continue
        visited = [step for step in trace["steps"] if step["values"].get("visited")]
        work = leading_number(row["work"])
        if work != len(visited) or trace["omitted"] != 0:
            failures.append("%s: %d node lines of visits, work %r" % (where, len(visited), row["work"]))
        if callable(best_check):
            wrong = best_check(trace["steps"], row["answer"])
            if wrong:
                failures.append("%s: %s, the answer is %r" % (where, wrong, row["answer"]))
            continue
        if best_check is None:
            continue
        best = [step for step in trace["steps"] if step["values"].get("outcome") == "best"]
        # No new best: the search ends with the value it starts from, 0.
        last = best[-1]["values"][best_check] if best else 0
        if last != answer_value(row["answer"]):
            failures.append("%s: the last new best is not the answer %r" % (where, row["answer"]))


def search_instances(rng):
    for _ in range(4):
        values = sorted(rng.randint(-5, 20) for _ in range(rng.randint(0, 12)))
        keys = [rng.randint(-7, 22) for _ in range(rng.randint(1, 5))]
        yield "%s\nkeys %s\n" % (" ".join(map(str, values)), " ".join(map(str, keys)))


def multiply_instances(rng):
    for _ in range(4):
        yield "%d %d\n" % (rng.randint(0, 10 ** rng.randint(1, 9)), rng.randint(0, 99999))


def matrix_instances(rng):
    for order in (2, 2, 3, 4):
        entries = [str(rng.randint(-9, 9)) for _ in range(2 * order * order)]
        yield "%d\n%s\n" % (order, " ".join(entries))


def halving_answer(steps):
    """The answer each key's last probe gives: its middle when found, else -1."""
    last = {}
    for step in steps:
        values = step["values"]
        last[values["key"]] = values["mid"] if values["outcome"] == "found" else -1
    return last


# problem: (instances, {method: the work one step stands for})
WEIGHED = {
    "search": (search_instances, {"bisect_halving": lambda step: 1,
                                  "bisect_neighbors": lambda step: 1}),
    "multiply": (multiply_instances, {
        "karatsuba_split": lambda step: step["values"]["outcome"] == "leaf",
        "decimal_string_product": lambda step: step["text"].startswith("row "),
    }),
    "matrix": (matrix_instances, {
        "strassen_blocks": lambda step: len(step["values"].get("products", [])),
        "naive_matmul_count": lambda step: 1,
    }),
}


def check_weighed(folder, problem, instance, method, weight, failures):
    """The steps' work adds up to the work figure; the halving search's last
    probe of each key gives its answer."""
    document, where = run_traced(folder, problem, instance, method, failures)
    if document is None:
        return
    for trace in document["traces"]:
        row = document["rows"][trace["row"]]
        if trace["note"]:
            continue
        work = sum(int(weight(step)) for step in trace["steps"])
        if work != leading_number(row["work"]) or trace["omitted"] != 0:
            failures.append("%s: steps worth %d, work %r" % (where, work, row["work"]))
        if method == "bisect_halving":
            answers = dict(tuple(map(int, part.split(":"))) for part in row["answer"].split())
            if any(answers[key] != index for key, index in halving_answer(trace["steps"]).items()):
                failures.append("%s: the last probes do not give %r" % (where, row["answer"]))


def knapsack_unit_instances(rng):
    for _ in range(5):
        n = rng.randint(1, 8)
        capacity = rng.randint(0, 25)
        items = [(rng.randint(1, 9), rng.randint(0, 12)) for _ in range(n)]
        yield "%d\n%s" % (capacity, "".join("%d %d\n" % item for item in items))
    # Ties everywhere, and an item with no value.
    yield "6\n3 5\n3 5\n3 5\n2 0\n"
    # Two equal items: best-first's heap holds two nodes of equal level,
    # value and weight, each with its own parent.
    yield "5\n2 2\n3 1\n3 4\n3 4\n1 2\n"
    # Within the table's 5 items and capacity 6, so that it runs too.
    for _ in range(2):
        items = [(rng.randint(0, 6), rng.randint(0, 12)) for _ in range(rng.randint(1, 5))]
        yield "%d\n%s" % (rng.randint(0, 6), "".join("%d %d\n" % item for item in items))
    # Fourteen items: the best-first heap of 6 drops nodes.
    yield open(os.path.join(SOURCE, "instances", "knapsack-heap-drops.txt")).read()


def check_ratios(folder, instance, method, failures):
    """A greedy step says a weightless item is weightless, never a ratio of
    nan or inf."""
    document, where = run_traced(folder, "knapsack", instance, method, failures)
    if document is None:
        return
    for trace in document["traces"]:
        for step in trace["steps"]:
            if re.search(r"\b(nan|inf)\b", step["text"]):
                failures.append("%s: step %d: %s" % (where, step["step"], step["text"]))


# Weightless items, of no value and of some value, for the ratio greedies.
WEIGHTLESS = ["2\n0 0\n1 3\n", "4\n0 5\n2 2\n0 0\n"]


def sort_instances(rng):
    for _ in range(3):
        n = rng.randint(2, 40)
        yield " ".join(str(rng.randint(-5, 5)) for _ in range(n)) + "\n"
    yield "sorted 30\n"
    yield "7\n"


SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The work units of the knapsack and the sort, against the whole trace:
# problem: (instances, {method: check its new-best lines against the answer})
UNITS = {
    "knapsack": (knapsack_unit_instances, {
        "knapsack_dp_table": False,
        "knapsack_backtrack": True,
        "knapsack_best_first": False,
        "knapsack_breadth_first": True,
    }),
    "sort": (sort_instances, {
        "quicksort_two_pointer": False,
        "quicksort_mark_scan": False,
        "quicksort_hole_fill": False,
    }),
}


def work_figures(text):
    """(unit, count, dropped or depth) of a work figure, or None when it has none."""
    match = re.fullmatch(r"(\d+) comparisons?, (\d+) calls? deep", text)
    if match:
        return "comparisons", int(match.group(1)), int(match.group(2))
    match = re.fullmatch(r"(\d+) (nodes? visited|cells? filled)(?:, (\d+) dropped by the full heap)?",
                         text)
    if not match:
        return None
    unit = "nodes" if match.group(2).startswith("node") else "cells"
    return unit, int(match.group(1)), int(match.group(3) or 0)


def check_partitions(where, method, steps, comparisons, deep, failures):
    depths = [step["values"]["depth"] for step in steps]
    if deep != (max(depths) + 1 if depths else 1):
        failures.append("%s: %d calls deep, the deepest partition at depth %s"
                        % (where, deep, max(depths) if depths else None))
    # Each partition hangs under the call that recursed into it: its range
    # lies inside its parent's, beside the parent's pivot.
    for step in steps:
        values = step["values"]
        if step["parent"] is None:
            if values["depth"] != 1:
                failures.append("%s: step %d at depth %d has no parent"
                                % (where, step["step"], values["depth"]))
            continue
        above = steps[step["parent"] - 1]["values"]
        inside = above["low"] <= values["low"] and values["high"] <= above["high"]
        if not inside or values["low"] <= above["position"] <= values["high"] or \
                values["depth"] != above["depth"] + 1:
            failures.append("%s: step %d (%d..%d) is not a part of its parent %d (%d..%d)"
                            % (where, step["step"], values["low"], values["high"],
                               step["parent"], above["low"], above["high"]))
    others = sum(step["values"]["high"] - step["values"]["low"] for step in steps)
    if comparisons < others or (method == "quicksort_mark_scan" and comparisons != others):
        failures.append("%s: %d comparisons, %d values beside the pivots of its partitions"
                        % (where, comparisons, others))


def f32(number):
    """A number rounded to a float, as the program's float arithmetic rounds it."""
    return struct.unpack("f", struct.pack("f", number))[0]


def best_first_pops(instance):
    """The nodes that the best-first branch and bound takes from its heap,
    in order, as (level from 1, value, weight, the index in this list of
    the node whose child it is, None for the root), simulated here from
    what the program says it does: the items sorted by value per unit of
    weight, float bounds, a max-heap of 6 slots that drops a node finding
    it full, sifting up past strictly smaller bounds and down to the
    strictly larger child, the left one of equal children. None when items
    of equal ratio differ (the order the sort gives them is not fixed)."""
    numbers = [line.split() for line in instance.splitlines()
               if line.strip() and not line.startswith("#")]
    capacity = int(numbers[0][0])
    items = [(int(weight), int(value)) for weight, value in numbers[1:]]

    def key(item):
        weight, value = item
        if weight == 0:
            return float("inf") if value > 0 else 0.0
        return f32(f32(value) / f32(weight))

    items.sort(key=key, reverse=True)
    if any(key(a) == key(b) and a != b for a in items for b in items):
        return None
    n = len(items)

    def bound(level, value, weight):
        if weight > capacity:
            return 0.0
        total, j = f32(value), level + 1
        while j < n and weight + items[j][0] <= capacity:
            weight += items[j][0]
            total = f32(total + f32(items[j][1]))
            j += 1
        if j < n:
            ratio = f32(f32(items[j][1]) / f32(items[j][0]))
            total = f32(total + f32(ratio * f32(capacity - weight)))
        return total

    heap = []  # (level, value, weight, bound, the pop index of its parent)

    def insert(node):
        if len(heap) == 6:
            return
        heap.append(node)
        i = len(heap) - 1
        while i > 0 and node[3] > heap[(i - 1) // 2][3]:
            heap[i] = heap[(i - 1) // 2]
            i = (i - 1) // 2
        heap[i] = node

    def remove_max():
        top = heap[0]
        heap[0] = heap[-1]
        heap.pop()
        i = 0
        while 2 * i + 1 < len(heap):
            largest = i
            for child in (2 * i + 1, 2 * i + 2):
                if child < len(heap) and heap[child][3] > heap[largest][3]:
                    largest = child
            if largest == i:
                break
            heap[i], heap[largest] = heap[largest], heap[i]
            i = largest
        return top

    insert((-1, 0, 0, bound(-1, 0, 0), None))
    best, pops = 0, []
    while heap:
        level, value, weight, top, parent = remove_max()
        pops.append((level + 1, value, weight, parent))
        here = len(pops) - 1
        k = level + 1
        if top <= f32(best) or k >= n:
            continue
        if weight + items[k][0] <= capacity:
            taken = (k, value + items[k][1], weight + items[k][0])
            best = max(best, taken[1])
            if bound(*taken) > f32(best):
                insert(taken + (bound(*taken), here))
        left = (k, value, weight)
        if bound(*left) > f32(best):
            insert(left + (bound(*left), here))
    return pops


def check_best_first_parents(where, instance, steps, failures):
    """Each node that best-first takes from its heap hangs under the node
    that made it, as a simulation of the heap finds it: two nodes of equal
    level, value and weight keep their own parents."""
    expected = best_first_pops(instance)
    if expected is None:
        return
    visited = [step for step in steps if step["values"].get("visited")]
    index = {step["step"]: k for k, step in enumerate(visited)}
    traced = [(step["values"]["level"], step["values"]["value"], step["values"]["weight"],
               index.get(step["parent"])) for step in visited]
    if traced != expected:
        failures.append("%s: the nodes taken and their parents %r, the heap makes them %r"
                        % (where, traced, expected))


def check_units(folder, problem, instance, method, best_check, failures):
    document, where = run_traced(folder, problem, instance, method, failures, limit=100000)
    if document is None:
        return
    for trace in document["traces"]:
        row = document["rows"][trace["row"]]
        if trace["note"]:
            continue
        figures = work_figures(row["work"])
        steps = trace["steps"]
        if figures is None or trace["omitted"] != 0:
            failures.append("%s: work %r, %s steps left out" % (where, row["work"], trace["omitted"]))
            continue
        unit, count, dropped = figures
        if unit == "comparisons":
            check_partitions(where, method, steps, count, dropped, failures)
            continue
        if unit == "cells":
            cells = [step for step in steps if step["kind"] == "cell"]
            if count != len(cells):
                failures.append("%s: %d cell lines, work %r" % (where, len(cells), row["work"]))
            continue
        if method == "knapsack_best_first":
            check_best_first_parents(where, instance, steps, failures)
        visited = [step for step in steps if step["values"].get("visited")]
        if count != len(visited):
            failures.append("%s: %d node lines of visits, work %r" % (where, len(visited), row["work"]))
        lost = [step for step in steps if step["values"].get("outcome") == "dropped"]
        if dropped != len(lost):
            failures.append("%s: %d node lines dropped, work %r" % (where, len(lost), row["work"]))
        best = [step for step in trace["steps"] if step["values"].get("outcome") == "best"]
        # No new best: the search ends with the value it starts from, 0.
        last = best[-1]["values"]["value"] if best else 0
        if best_check and last != answer_value(row["answer"]):
            failures.append("%s: the last new best is not the answer %r" % (where, row["answer"]))


OVERFLOWED = re.compile(r"the method crashed here: the stack of 256 KiB overflowed at depth (\d+)")


def check_overflow(folder, failures):
    """A quicksort whose recursion overflows a small stack: its trace ends
    with the crash and the depth it came at, one call deeper than its
    deepest partition (the call that faulted partitioned nothing); with
    three steps shown, the debugger goes on past them to the crash, when
    the method's row says it crashed."""
    instance = open(os.path.join(SOURCE, "instances", "sort-small-stack.txt")).read()
    for limit in (100000, 3):
        # Status 3: a method crashed.
        document, where = run_traced(folder, "sort", instance, "quicksort_two_pointer", failures,
                                     limit=limit, statuses=(3,))
        if document is None:
            continue
        trace = document["traces"][0]
        row = document["rows"][trace["row"]]
        crashed = OVERFLOWED.fullmatch(trace.get("ending", ""))
        deep = work_figures(row["work"])
        if not row["answer"].startswith("crashed: ") or crashed is None or deep is None:
            failures.append("%s (limit %d): the row %r, the trace's ending %r"
                            % (where, limit, row["answer"], trace.get("ending")))
            continue
        depth = int(crashed.group(1))
        deepest = max(step["values"]["depth"] for step in trace["steps"])
        shown = len(trace["steps"])
        whole = limit > shown
        if not deepest < depth <= deep[2] or (whole and depth != deepest + 1) or \
                (not whole and (shown != limit or trace["omitted"] is not None)):
            failures.append("%s (limit %d): crashed at depth %d, %d steps, the deepest at %d, "
                            "%r left out, the row %r"
                            % (where, limit, depth, shown, deepest, trace["omitted"], row["work"]))


def main():
    folder = sys.argv[1]
    rng = random.Random(20)
    failures = []
    runs = 0
    for problem, (instances, methods) in CASES.items():
        for instance in instances(rng):
            for method, best_check in methods.items():
                check(folder, problem, instance, method, best_check, failures)
                runs += 1
    for problem, (instances, kind) in COUNTED.items():
        for instance in instances(rng):
            check_counted(folder, problem, instance, kind, failures)
            runs += 1
    for problem, (instances, methods) in UNITS.items():
        for instance in instances(rng):
            for method, best_check in methods.items():
                check_units(folder, problem, instance, method, best_check, failures)
                runs += 1
    for problem, (instances, methods) in WEIGHED.items():
        for instance in instances(rng):
            for method, weight in methods.items():
                check_weighed(folder, problem, instance, method, weight, failures)
                runs += 1
    for instance in WEIGHTLESS:
        for method in ("ratio_pack_seven", "ratio_pack_five"):
            check_ratios(folder, instance, method, failures)
            runs += 1
    check_overflow(folder, failures)
    runs += 2
    for failure in failures:
        print(failure)
    print("%d traces checked, %d failures" % (runs, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
