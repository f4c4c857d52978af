#!/usr/bin/env python3
"""Turns Google Benchmark results into a Markdown table and an SVG picture.

Each benchmark is named "<problem>/<method>/<size>": one panel per problem,
one line per method, the input size on the x axis and the time per call on
the y axis, both logarithmic and fitted to the panel's data. A benchmark
named "<table>/<case>" is a row of a table of its own, in the Markdown
only. Google Benchmark's suffixes for a benchmark's options ("/real_time",
...) are left out. A case timed in
several repetitions counts by the median of its runs. User counters (such as
"calls") become extra columns of the table. Both outputs are stamped with
the machine, compiler and date of the results' context ("cpu_model" and
"compiler" are custom context the benchmarks add); a custom context
"reference_slopes" (such as "n log n, n^2") draws those costs as dashed
lines through the first point of each of that file's panels.

Usage: report.py RESULT.json [RESULT.json ...] --markdown OUT.md --svg OUT.svg
"""

import argparse
import json
import math
import re
import sys
from xml.sax.saxutils import escape

TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# What Google Benchmark appends to a name for the options of a benchmark.
RUN_OPTION = re.compile(r"(real_time|manual_time|process_time|threads:\d+|iterations:\d+"
                        r"|repeats:\d+|min_time:[0-9.e+-]+s?|min_warmup_time:[0-9.e+-]+s?)")
# Keys of a benchmark entry that are not user counters.
STANDARD_KEYS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type",
    "repetitions", "repetition_index", "threads", "iterations", "real_time",
    "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "error_occurred",
    "error_message", "label", "big_o", "rms",
}
# The rates Google Benchmark adds itself (SetBytesProcessed, SetItemsProcessed).
LIBRARY_RATES = {"bytes_per_second", "items_per_second"}
# The costs a panel can be compared with, as functions of the size, and how
# the picture labels them.
SLOPES = {
    "n": (lambda n: n, "n"),
    "n log n": (lambda n: n * math.log2(n), "n log n"),
    "n^2": (lambda n: n ** 2, "n\u00b2"),
    "n^3": (lambda n: n ** 3, "n\u00b3"),
}
COLOURS = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b",
           "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"]


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    if len(ordered) % 2:
        return ordered[middle]
    return (ordered[middle - 1] + ordered[middle]) / 2


def counters_of(entry):
    return {key: value for key, value in entry.items()
            if key not in STANDARD_KEYS and key not in LIBRARY_RATES
            and isinstance(value, (int, float)) and not isinstance(value, bool)}


def point_of(median_entry, runs):
    """The figure of one case: its median aggregate when the results hold
    one, else the median of its timed runs (a single run is its own)."""
    if median_entry is not None:
        return {"seconds": median_entry["real_time"] * TIME_UNITS[median_entry["time_unit"]],
                "runs": int(median_entry.get("repetitions", 1)),
                "counters": counters_of(median_entry)}
    seconds = [e["real_time"] * TIME_UNITS[e["time_unit"]] for e in runs]
    counters = {}
    for key in counters_of(runs[0]):
        counters[key] = median([e[key] for e in runs if key in e])
    return {"seconds": median(seconds), "runs": len(runs), "counters": counters}


def reference_slopes(path, context):
    """The reference slopes a results file asks for in its context."""
    text = context.get("reference_slopes", "")
    slopes = [slope.strip() for slope in text.split(",") if slope.strip()]
    for slope in slopes:
        if slope not in SLOPES:
            raise ValueError(f"{path}: unknown reference slope '{slope}' "
                             f"(known: {', '.join(SLOPES)})")
    return slopes


def load(paths):
    """Returns the panels in order of appearance and the results' contexts:
    ([{"problem": p, "methods": {method: {size: point}}, "slopes": [s]}],
     [context]), a point being {"seconds": s, "runs": r, "counters": {c: v}}."""
    panels = {}
    contexts = []
    for path in paths:
        with open(path, encoding="utf-8") as file:
            results = json.load(file)
        context = results.get("context", {})
        contexts.append(context)
        slopes = reference_slopes(path, context)
        medians, runs = {}, {}
        for entry in results.get("benchmarks", []):
            if entry.get("error_occurred"):
                continue
            name = entry.get("run_name", entry["name"])
            kind = entry.get("run_type", "iteration")
            if kind == "aggregate" and entry.get("aggregate_name") == "median":
                medians[name] = entry
                runs.setdefault(name, [])
            elif kind == "iteration":
                runs.setdefault(name, []).append(entry)
        for name, timed in runs.items():
            parts = name.split("/")
            # Google Benchmark appends the options of a benchmark to its
            # name: "/real_time", "/manual_time", "/threads:2", ...
            while parts and RUN_OPTION.fullmatch(parts[-1]):
                parts.pop()
            if len(parts) >= 3 and parts[-1].isdigit():
                problem, method, size = "/".join(parts[:-2]), parts[-2], int(parts[-1])
            elif len(parts) == 2 and not parts[-1].isdigit():
                problem, method, size = parts[0], parts[1], None
            else:
                raise ValueError(f"{path}: benchmark '{name}' is not named problem/method/size "
                                 "or table/case")
            panel = panels.setdefault(problem, {"problem": problem, "methods": {}, "slopes": [],
                                                "table": size is None})
            if panel["table"] != (size is None):
                raise ValueError(f"{path}: benchmark '{name}' mixes sizes and cases in "
                                 f"'{problem}'")
            panel["slopes"] += [slope for slope in slopes if slope not in panel["slopes"]]
            panel["methods"].setdefault(method, {})[size] = point_of(medians.get(name), timed)
    return list(panels.values()), contexts


def distinct(values):
    return list(dict.fromkeys(values))


def stamp(panels, contexts):
    """What was measured where: {"machine", "compiler", "date", "runs"}, each
    a short text; differing values of several results files are joined."""
    machines = distinct(f"{c.get('cpu_model', 'an unknown CPU')}, {c['num_cpus']} CPUs"
                        if "num_cpus" in c else c.get("cpu_model", "an unknown CPU")
                        for c in contexts)
    compilers = distinct(c["compiler"] for c in contexts if c.get("compiler"))
    dates = sorted({c["date"][:10] for c in contexts if c.get("date")})
    runs = sorted({point["runs"] for panel in panels for points in panel["methods"].values()
                   for point in points.values()})
    if runs == [1]:
        runs_text = "a single timed run"
    elif len(runs) == 1:
        runs_text = f"the median of {runs[0]} timed runs"
    else:
        runs_text = f"the median of {runs[0]} to {runs[-1]} timed runs"
    if not dates:
        date_text = "an unknown date"
    elif len(dates) == 1:
        date_text = dates[0]
    else:
        date_text = f"{dates[0]} to {dates[-1]}"
    return {"machine": " / ".join(machines) or "an unknown machine",
            "compiler": " / ".join(compilers) or "an unknown compiler",
            "date": date_text, "runs": runs_text}


def measured_on(facts):
    return (f"Measured on {facts['machine']}, built with {facts['compiler']}, "
            f"on {facts['date']}")


def format_seconds(seconds):
    # A unit is chosen for the figure as rounded: 999.7 µs is 1 ms.
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if seconds >= scale * 0.9995 or unit == "ns":
            value = seconds / scale
            return f"{value:.3g} {unit}"
    raise AssertionError("unreachable")


def format_count(value):
    return f"{value:.0f}" if float(value).is_integer() or value >= 100 else f"{value:.3g}"


def counter_heading(counter):
    """A counter's column heading: "binary_alone_seconds" is "binary alone"."""
    return counter.removesuffix("_seconds").replace("_", " ")


def format_counter(counter, value):
    return format_seconds(value) if counter.endswith("_seconds") else format_count(value)


def table_panel(panel):
    """The lines of a panel of cases without sizes: one row per case, its
    time and its counters."""
    cases = panel["methods"]
    counters = sorted({key for points in cases.values() for key in points[None]["counters"]})
    header = ["case", "time per run"] + [counter_heading(counter) for counter in counters]
    lines = [f"## {panel['problem']}", "", "| " + " | ".join(header) + " |",
             "|---|" + "---:|" * (len(header) - 1)]
    for case, points in cases.items():
        point = points[None]
        row = [f"`{case}`", format_seconds(point["seconds"])]
        row += ["" if point["counters"].get(counter) is None
                else format_counter(counter, point["counters"][counter]) for counter in counters]
        lines.append("| " + " | ".join(row) + " |")
    return lines + [""]


def markdown(panels, contexts, title="Benchmarks"):
    facts = stamp(panels, contexts)
    lines = [f"# {title}", "",
             "Time per call of each method, by input size (written by `bench/run`); "
             f"each figure is {facts['runs']}.", "",
             f"{measured_on(facts)}.", ""]
    for panel in panels:
        if panel["table"]:
            lines += table_panel(panel)
            continue
        methods = panel["methods"]
        counters = sorted({key for points in methods.values() for point in points.values()
                           for key in point["counters"]})
        # A counter's column for each method that has it.
        columns = [(counter, method) for counter in counters for method, points in methods.items()
                   if any(counter in point["counters"] for point in points.values())]
        header = ["size"] + list(methods)
        header += [f"{method} {counter_heading(counter)}" for counter, method in columns]
        lines += [f"## {panel['problem']}", "",
                  "| " + " | ".join(header) + " |",
                  "|" + "---:|" * len(header)]
        sizes = sorted({size for points in methods.values() for size in points})
        for size in sizes:
            row = [str(size)]
            for points in methods.values():
                row.append(format_seconds(points[size]["seconds"]) if size in points else "")
            for counter, method in columns:
                value = methods[method].get(size, {}).get("counters", {}).get(counter)
                row.append("" if value is None else format_counter(counter, value))
            lines.append("| " + " | ".join(row) + " |")
        lines.append("")
    return "\n".join(lines)


# Candidate ticks of a logarithmic axis, by rank: the powers of ten, then
# their 2 and 5 multiples, then 3, then the other single digits.
TICK_MANTISSAS = [(1,), (2, 5), (3,), (1.5, 4, 6, 7, 8, 9)]


def log_axis(low, high):
    """Bounds and ticks of a logarithmic axis fitted to the values from low
    to high: the bounds lie a twenty-fifth of the span outside them (a
    twentieth of a decade for a single value); the ticks are the powers of
    ten inside, and when fewer than three, the ranks of TICK_MANTISSAS in
    turn, each tick at least a twelfth of the axis away from the others."""
    pad = math.log10(high / low) / 25 or 0.05
    bottom, top = low / 10.0 ** pad, high * 10.0 ** pad
    span = math.log10(top / bottom)
    ticks = []
    for mantissas in TICK_MANTISSAS:
        if len(ticks) >= 3:
            break
        for k in range(math.floor(math.log10(bottom)), math.ceil(math.log10(top)) + 1):
            for mantissa in mantissas:
                value = mantissa * 10.0 ** k
                if bottom <= value <= top and all(
                        abs(math.log10(value / tick)) >= span / 12 for tick in ticks):
                    ticks.append(value)
    if len(ticks) < 2:
        ticks = list(set(ticks) | {low, high})
    return bottom, top, sorted(ticks)


def size_ticks(sizes, bottom, top, ticks, pixels):
    """The ticks of a size axis of the given length in pixels: the measured
    sizes themselves when there are at most nine, leaving out any whose label
    would come too close to the one before; else the generic ticks."""
    sizes = sorted(set(sizes))
    if len(sizes) > 9:
        return ticks
    per_decade = pixels / math.log10(top / bottom)
    chosen = []
    for size in sizes:
        if chosen:
            gap = math.log10(size / chosen[-1]) * per_decade
            if gap < 3.5 * (len(size_label(size)) + len(size_label(chosen[-1]))) + 8:
                continue
        chosen.append(size)
    return chosen


def size_label(value):
    for suffix, scale in (("M", 1e6), ("k", 1e3)):
        if value >= scale:
            return f"{value / scale:.3g}{suffix}"
    return f"{value:.3g}"


def reference_curve(slope, anchor, x_top, y_top, samples=32):
    """Points (size, seconds) of a cost growing as slope from the anchor
    point (size, seconds) to where it leaves the axes at x_top or y_top."""
    grow = SLOPES[slope][0]
    size0, seconds0 = anchor

    def seconds_at(size):
        return seconds0 * grow(size) / grow(size0)

    end = x_top
    if seconds_at(end) > y_top:
        low, high = math.log(size0), math.log(x_top)
        for _ in range(60):
            middle = (low + high) / 2
            if seconds_at(math.exp(middle)) > y_top:
                high = middle
            else:
                low = middle
        end = math.exp(low)
    sizes = [size0 * (end / size0) ** (i / (samples - 1)) for i in range(samples)]
    return [(size, seconds_at(size)) for size in sizes]


def svg(panels, contexts, columns=2, width=460, height=330):
    # The panels of cases without sizes are tables only.
    panels = [panel for panel in panels if not panel["table"]]
    margin_left, margin_right, margin_top, margin_bottom = 70, 50, 40, 45
    header = 62
    rows = max(1, math.ceil(len(panels) / columns))
    total_width = width * min(columns, max(1, len(panels)))
    total_height = header + height * rows
    facts = stamp(panels, contexts)
    slopes = [slope for slope in SLOPES if any(slope in panel["slopes"] for panel in panels)]
    dashed = ""
    if slopes:
        costs = [SLOPES[slope][1] for slope in slopes]
        costs = ", ".join(costs[:-1]) + " or " + costs[-1] if len(costs) > 1 else costs[0]
        dashed = (f" Dashed: how a cost of {costs} would grow from the first point"
                  " of the panel.")
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{total_width}" '
           f'height="{total_height}" viewBox="0 0 {total_width} {total_height}" '
           'font-family="sans-serif" font-size="11">',
           f'<rect width="{total_width}" height="{total_height}" fill="white"/>',
           f'<text x="{total_width / 2:.1f}" y="20" text-anchor="middle" font-size="14" '
           'font-weight="bold">Time per call by input size, both axes logarithmic</text>',
           f'<text class="stamp" x="{total_width / 2:.1f}" y="37" text-anchor="middle" '
           f'fill="#444">{escape(measured_on(facts))}</text>',
           f'<text x="{total_width / 2:.1f}" y="53" text-anchor="middle" fill="#444">'
           f'Each point is {escape(facts["runs"])}.{dashed}</text>']
    for index, panel in enumerate(panels):
        problem, methods = panel["problem"], panel["methods"]
        left = (index % columns) * width
        top = header + (index // columns) * height
        plot_left, plot_top = left + margin_left, top + margin_top
        plot_width = width - margin_left - margin_right
        plot_height = height - margin_top - margin_bottom
        sizes = [s for points in methods.values() for s in points]
        times = [p["seconds"] for points in methods.values() for p in points.values()]
        x_bottom, x_top, x_ticks = log_axis(min(sizes), max(sizes))
        x_ticks = size_ticks(sizes, x_bottom, x_top, x_ticks, plot_width)
        y_bottom, y_top, y_ticks = log_axis(min(times), max(times))
        x_low, x_high = math.log10(x_bottom), math.log10(x_top)
        y_low, y_high = math.log10(y_bottom), math.log10(y_top)

        def x_at(size):
            return plot_left + (math.log10(size) - x_low) / (x_high - x_low) * plot_width

        def y_at(seconds):
            return plot_top + plot_height - (math.log10(seconds) - y_low) / (
                y_high - y_low) * plot_height

        out.append(f'<g class="panel" data-problem="{escape(problem)}">')
        out.append(f'<text x="{left + width / 2:.1f}" y="{top + 22}" text-anchor="middle" '
                   f'font-size="13" font-weight="bold">{escape(problem)}</text>')
        out.append(f'<rect class="plot" x="{plot_left}" y="{plot_top}" width="{plot_width}" '
                   f'height="{plot_height}" fill="none" stroke="#444" '
                   f'data-sizes="{x_bottom:.6g} {x_top:.6g}" '
                   f'data-seconds="{y_bottom:.6g} {y_top:.6g}"/>')
        for tick in x_ticks:
            x = x_at(tick)
            out.append(f'<line x1="{x:.1f}" y1="{plot_top}" x2="{x:.1f}" '
                       f'y2="{plot_top + plot_height}" stroke="#ddd"/>')
            out.append(f'<text x="{x:.1f}" y="{plot_top + plot_height + 15}" '
                       f'text-anchor="middle">{size_label(tick)}</text>')
        for tick in y_ticks:
            y = y_at(tick)
            out.append(f'<line x1="{plot_left}" y1="{y:.1f}" x2="{plot_left + plot_width}" '
                       f'y2="{y:.1f}" stroke="#ddd"/>')
            out.append(f'<text x="{plot_left - 6}" y="{y + 4:.1f}" '
                       f'text-anchor="end">{format_seconds(tick)}</text>')
        out.append(f'<text x="{plot_left + plot_width / 2:.1f}" y="{top + height - 8}" '
                   'text-anchor="middle">input size</text>')
        out.append(f'<text x="{left + 14}" y="{plot_top + plot_height / 2:.1f}" '
                   f'text-anchor="middle" transform="rotate(-90 {left + 14} '
                   f'{plot_top + plot_height / 2:.1f})">time per call</text>')
        first = next(iter(methods.values()))
        labels = []
        for slope in panel["slopes"]:
            grows = [size for size in sorted(first) if SLOPES[slope][0](size) > 0]
            if not grows:
                continue
            curve = reference_curve(slope, (grows[0], first[grows[0]]["seconds"]), x_top, y_top)
            coordinates = " ".join(f"{x_at(n):.1f},{y_at(t):.1f}" for n, t in curve)
            out.append(f'<polyline class="reference" data-slope="{escape(slope)}" '
                       f'points="{coordinates}" fill="none" stroke="#999" '
                       'stroke-width="1" stroke-dasharray="5,4"/>')
            end_x, end_y = x_at(curve[-1][0]), y_at(curve[-1][1])
            # Beside the plot where the line leaves it, clear of the data.
            if curve[-1][0] < x_top * 0.999:
                label_x, label_y, anchor = end_x, plot_top - 4, "middle"
            else:
                label_x, label_y, anchor = end_x + 4, end_y + 4, "start"
            labels.append(f'<text class="reference-label" x="{label_x:.1f}" y="{label_y:.1f}" '
                       f'text-anchor="{anchor}" fill="#666" font-style="italic" stroke="white" '
                       'stroke-width="3" paint-order="stroke">'
                       f'{escape(SLOPES[slope][1])}</text>')
        for number, (method, points) in enumerate(methods.items()):
            colour = COLOURS[number % len(COLOURS)]
            coordinates = " ".join(f"{x_at(size):.1f},{y_at(points[size]['seconds']):.1f}"
                                   for size in sorted(points))
            out.append(f'<polyline class="series" data-method="{escape(method)}" '
                       f'points="{coordinates}" fill="none" stroke="{colour}" '
                       'stroke-width="2"/>')
            for size in sorted(points):
                out.append(f'<circle cx="{x_at(size):.1f}" '
                           f'cy="{y_at(points[size]["seconds"]):.1f}" r="2.5" '
                           f'fill="{colour}"/>')
        out += labels
        legend_width = 30 + 6.5 * max(len(method) for method in methods)
        out.append(f'<rect x="{plot_left + 3}" y="{plot_top + 3}" width="{legend_width:.0f}" '
                   f'height="{14 * len(methods) + 6}" fill="white" fill-opacity="0.85"/>')
        for number, method in enumerate(methods):
            colour = COLOURS[number % len(COLOURS)]
            legend_y = plot_top + 14 + 14 * number
            out.append(f'<line x1="{plot_left + 8}" y1="{legend_y - 4}" '
                       f'x2="{plot_left + 26}" y2="{legend_y - 4}" stroke="{colour}" '
                       'stroke-width="2"/>')
            out.append(f'<text x="{plot_left + 30}" y="{legend_y}">{escape(method)}</text>')
        out.append("</g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("results", nargs="+", help="Google Benchmark JSON output files")
    parser.add_argument("--markdown", required=True, help="the table to write")
    parser.add_argument("--svg", required=True, help="the picture to write")
    args = parser.parse_args(argv)
    panels, contexts = load(args.results)
    if not panels:
        print("report.py: no benchmark results in the input", file=sys.stderr)
        return 1
    with open(args.markdown, "w", encoding="utf-8") as file:
        file.write(markdown(panels, contexts))
    with open(args.svg, "w", encoding="utf-8") as file:
        file.write(svg(panels, contexts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
