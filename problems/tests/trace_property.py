#!/usr/bin/env python3
"""Checks the traces of the searches on generated instances: the node lines
of the nodes a search visits are as many as its work figure, and its last
new-best line holds the value it reports (0 when it finds none). For the
binary search and the products: the probes, base cases and multiplications
of the trace add up to the work figure, and the binary search's last probe
of each key gives its answer.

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


# problem: (instances, {method: check its new-best lines against the answer})
CASES = {
    "knapsack": (knapsack_instances, {
        "knapsack_backtrack": True,
        "knapsack_best_first": False,
        "knapsack_breadth_first": True,
    }),
}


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
COUNTED = {
    "search": (search_instances, {"bisect_halving": lambda step: 1}),
    "multiply": (multiply_instances, {
        "karatsuba_split": lambda step: step["values"]["outcome"] == "leaf",
        "decimal_string_product": lambda step: step["text"].startswith("row "),
    }),
    "matrix": (matrix_instances, {
        "strassen_blocks": lambda step: len(step["values"].get("products", [])),
        "naive_matmul_count": lambda step: 1,
    }),
}


def check_counted(folder, problem, instance, method, weight, failures):
    """The steps' work adds up to the work figure; the halving search's last
    probe of each key gives its answer."""
    document = run_json(folder, problem, instance, method, failures)
    if document is None:
        return
    where = "%s %s on %r" % (problem, method, instance)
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


def leading_number(text):
    match = re.match(r"(\d+) ", text)
    return int(match.group(1)) if match else None


def answer_value(text):
    match = re.search(r"-?\d+", text)
    return int(match.group(0)) if match else None


def run_json(folder, problem, instance, method, failures):
    """The tool's JSON document of one method's trace, or None."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write(instance)
        path = file.name
    try:
        run = subprocess.run(
            [os.path.join(folder, "compare_" + problem), path, "--no-times", "--trace", method,
             "--trace-format", "json"],
            capture_output=True, text=True, timeout=120)
    finally:
        os.unlink(path)
    if run.returncode not in (0, 1):
        failures.append("%s %s on %r: exit status %d: %s"
                        % (problem, method, instance, run.returncode, run.stderr))
        return None
    return json.loads(run.stdout)


def check(folder, problem, instance, method, best_check, failures):
    document = run_json(folder, problem, instance, method, failures)
    if document is None:
        return
    where = "%s %s on %r" % (problem, method, instance)
    for trace in document["traces"]:
        row = document["rows"][trace["row"]]
        if trace["note"]:
            continue
        visited = [step for step in trace["steps"] if step["values"].get("visited")]
        work = leading_number(row["work"])
        if work != len(visited) or trace["omitted"] != 0:
            failures.append("%s: %d node lines of visits, work %r" % (where, len(visited), row["work"]))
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
    for problem, (instances, methods) in COUNTED.items():
        for instance in instances(rng):
            for method, weight in methods.items():
                check_counted(folder, problem, instance, method, weight, failures)
                runs += 1
    for failure in failures:
        print(failure)
    print("%d traces checked, %d failures" % (runs, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
