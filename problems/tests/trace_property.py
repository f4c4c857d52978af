#!/usr/bin/env python3
"""Checks the traces of the searches on generated instances: the node lines
of the nodes a search visits are as many as its work figure ("N nodes
visited"), those of the nodes its heap dropped as many as the figure's
"D dropped", and its last new-best line holds the value it reports (0 when
it finds none); the cell lines of a table are as many as its "N cells
filled". A quicksort's work figure ("C comparisons, D calls deep") goes
one call deeper than its deepest partition line (the calls on ranges of
fewer than two values), and compares at least every value of each
partition's range but the pivot with the pivot: exactly that for the scan
behind a mark, which compares each once.

Run as: trace_property.py COMPARE_BIN_FOLDER. Each instance goes through
the real tool, ./compare's compare_<problem>, with --trace-format json.
"""

import json
import os
import random
import re
import subprocess
import sys
import tempfile


def knapsack_instances(rng):
    for _ in range(5):
        n = rng.randint(1, 8)
        capacity = rng.randint(0, 25)
        items = [(rng.randint(1, 9), rng.randint(0, 12)) for _ in range(n)]
        yield "%d\n%s" % (capacity, "".join("%d %d\n" % item for item in items))
    # Ties everywhere, and an item with no value.
    yield "6\n3 5\n3 5\n3 5\n2 0\n"
    # Within the table's 5 items and capacity 6, so that it runs too.
    for _ in range(2):
        items = [(rng.randint(0, 6), rng.randint(0, 12)) for _ in range(rng.randint(1, 5))]
        yield "%d\n%s" % (rng.randint(0, 6), "".join("%d %d\n" % item for item in items))
    # Fourteen items: the best-first heap of 6 drops nodes.
    yield open(os.path.join(SOURCE, "instances", "knapsack-heap-drops.txt")).read()


def sort_instances(rng):
    for _ in range(3):
        n = rng.randint(2, 40)
        yield " ".join(str(rng.randint(-5, 5)) for _ in range(n)) + "\n"
    yield "sorted 30\n"
    yield "7\n"


SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# problem: (instances, {method: check its new-best lines against the answer})
CASES = {
    "knapsack": (knapsack_instances, {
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


def answer_value(text):
    match = re.search(r"-?\d+", text)
    return int(match.group(0)) if match else None


def check_partitions(where, method, steps, comparisons, deep, failures):
    depths = [step["values"]["depth"] for step in steps]
    if deep != (max(depths) + 1 if depths else 1):
        failures.append("%s: %d calls deep, the deepest partition at depth %s"
                        % (where, deep, max(depths) if depths else None))
    others = sum(step["values"]["high"] - step["values"]["low"] for step in steps)
    if comparisons < others or (method == "quicksort_mark_scan" and comparisons != others):
        failures.append("%s: %d comparisons, %d values beside the pivots of its partitions"
                        % (where, comparisons, others))


def check(folder, problem, instance, method, best_check, failures):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write(instance)
        path = file.name
    try:
        run = subprocess.run(
            [os.path.join(folder, "compare_" + problem), path, "--no-times", "--trace", method,
             "--trace-limit", "100000",
             "--trace-format", "json"],
            capture_output=True, text=True, timeout=120)
    finally:
        os.unlink(path)
    where = "%s %s on %r" % (problem, method, instance)
    if run.returncode not in (0, 1):
        failures.append("%s: exit status %d: %s" % (where, run.returncode, run.stderr))
        return
    document = json.loads(run.stdout)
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
    for failure in failures:
        print(failure)
    print("%d traces checked, %d failures" % (runs, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
