#!/usr/bin/env python3
"""Turns Google Benchmark results into a Markdown table and an SVG picture.

Each benchmark is named "<problem>/<method>/<size>": one panel per problem,
one line per method, the input size on the x axis and the time per call on
the y axis, both logarithmic. User counters (such as "calls") become extra
columns of the table.

Usage: report.py RESULT.json [RESULT.json ...] --markdown OUT.md --svg OUT.svg
"""

import argparse
import json
import math
import sys
from xml.sax.saxutils import escape

TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# Keys of a benchmark entry that are not user counters.
STANDARD_KEYS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type",
    "repetitions", "repetition_index", "threads", "iterations", "real_time",
    "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "error_occurred",
    "error_message", "label", "big_o", "rms",
}
COLOURS = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b",
           "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"]


def load(paths):
    """Returns the panels in order of appearance:
    [(problem, {method: {size: {"seconds": s, counter: value}}})]."""
    panels = {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            results = json.load(file)
        entries = results.get("benchmarks", [])
        has_median = any(e.get("aggregate_name") == "median" for e in entries)
        for entry in entries:
            if entry.get("error_occurred"):
                continue
            if has_median:
                if entry.get("aggregate_name") != "median":
                    continue
                name = entry["run_name"]
            else:
                if entry.get("run_type", "iteration") != "iteration":
                    continue
                name = entry["name"]
            parts = name.split("/")
            if len(parts) < 3:
                raise ValueError(f"{path}: benchmark '{name}' is not named problem/method/size")
            problem = "/".join(parts[:-2])
            method = parts[-2]
            size = int(parts[-1])
            point = {"seconds": entry["real_time"] * TIME_UNITS[entry["time_unit"]]}
            for key, value in entry.items():
                if (key not in STANDARD_KEYS and not key.endswith("_per_second")
                        and isinstance(value, (int, float))):
                    point[key] = value
            panels.setdefault(problem, {}).setdefault(method, {})[size] = point
    return list(panels.items())


def format_seconds(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if seconds >= scale or unit == "ns":
            value = seconds / scale
            return f"{value:.3g} {unit}"
    raise AssertionError("unreachable")


def format_count(value):
    return f"{value:.0f}" if float(value).is_integer() or value >= 100 else f"{value:.3g}"


def markdown(panels, title="Benchmarks"):
    lines = [f"# {title}", "",
             "Time per call of each method, by input size (written by `bench/run`).", ""]
    for problem, methods in panels:
        counters = sorted({key for points in methods.values() for point in points.values()
                           for key in point if key != "seconds"})
        header = ["size"] + list(methods)
        header += [f"{method} {counter}" for counter in counters for method in methods]
        lines += [f"## {problem}", "",
                  "| " + " | ".join(header) + " |",
                  "|" + "---:|" * len(header)]
        sizes = sorted({size for points in methods.values() for size in points})
        for size in sizes:
            row = [str(size)]
            for points in methods.values():
                row.append(format_seconds(points[size]["seconds"]) if size in points else "")
            for counter in counters:
                for points in methods.values():
                    value = points.get(size, {}).get(counter)
                    row.append("" if value is None else format_count(value))
            lines.append("| " + " | ".join(row) + " |")
        lines.append("")
    return "\n".join(lines)


def log_axis(low, high):
    """Bounds and ticks of a logarithmic axis that shows the values from low
    to high: the bounds are the nearest powers of ten around them when they
    span several decades, else the nearest 1-2-5 steps; the ticks are the
    powers of ten between, or the 1-2-5 steps when fewer than three powers
    of ten fall inside."""
    steps = [m * 10.0 ** k for k in range(math.floor(math.log10(low)) - 1,
                                          math.ceil(math.log10(high)) + 2) for m in (1, 2, 5)]
    decades = [10.0 ** k for k in range(math.floor(math.log10(low)),
                                        math.ceil(math.log10(high)) + 1)]
    inside = [v for v in decades if low <= v <= high]
    if len(inside) >= 3:
        return decades[0], decades[-1], decades
    bottom = max(v for v in steps if v <= low)
    top = min(v for v in steps if v >= high)
    if bottom == top:
        top = min(v for v in steps if v > high)
    return bottom, top, [v for v in steps if bottom <= v <= top]


def size_label(value):
    for suffix, scale in (("M", 1e6), ("k", 1e3)):
        if value >= scale:
            return f"{value / scale:g}{suffix}"
    return f"{value:g}"


def svg(panels, columns=2, width=460, height=330):
    margin_left, margin_right, margin_top, margin_bottom = 70, 20, 40, 45
    rows = max(1, math.ceil(len(panels) / columns))
    total_width = width * min(columns, max(1, len(panels)))
    total_height = height * rows
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{total_width}" '
           f'height="{total_height}" viewBox="0 0 {total_width} {total_height}" '
           'font-family="sans-serif" font-size="11">',
           f'<rect width="{total_width}" height="{total_height}" fill="white"/>']
    for index, (problem, methods) in enumerate(panels):
        left = (index % columns) * width
        top = (index // columns) * height
        plot_left, plot_top = left + margin_left, top + margin_top
        plot_width = width - margin_left - margin_right
        plot_height = height - margin_top - margin_bottom
        sizes = [s for points in methods.values() for s in points]
        times = [p["seconds"] for points in methods.values() for p in points.values()]
        x_bottom, x_top, x_ticks = log_axis(min(sizes), max(sizes))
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
        out.append(f'<rect x="{plot_left}" y="{plot_top}" width="{plot_width}" '
                   f'height="{plot_height}" fill="none" stroke="#444"/>')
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
    panels = load(args.results)
    if not panels:
        print("report.py: no benchmark results in the input", file=sys.stderr)
        return 1
    with open(args.markdown, "w", encoding="utf-8") as file:
        file.write(markdown(panels))
    with open(args.svg, "w", encoding="utf-8") as file:
        file.write(svg(panels))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
