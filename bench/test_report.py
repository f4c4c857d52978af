"""The benchmark report generator turns small recorded results into a
well-formed Markdown table and SVG picture: medians of repeated runs, a
stamp of the machine, compiler and date, axes fitted to each panel's data
and dashed reference costs through each panel's first point; it reads the
names that every benchmark of bench/CMakeLists.txt produces, from a
recorded result of each."""

import copy
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import report  # noqa: E402  (the module under test, beside this file)

# Three recorded results: the quicksorts and std::sort on random input, five
# repetitions of each case with their aggregates, from a build that records
# the CPU model, the compiler and the reference slopes in the context; the
# Huffman codec, one plain run each and the context of Google Benchmark
# alone; the container loading, two repetitions of each case and a counter.
QUICKSORT, HUFFMAN_FILE, LOADING_FILE = (
    os.path.join(HERE, "testdata", name)
    for name in ("quicksort_partitions.json", "huffman_text_codec.json", "cargo_loading.json"))
RECORDED = [QUICKSORT, HUFFMAN_FILE, LOADING_FILE]
SVG = "{http://www.w3.org/2000/svg}"
SORTS = "Quicksort, random input (values)"
TRACE = "compare knapsack (items)"
WRAPPER = "The compare and run scripts against their binaries, nothing to build"
HUNT = "The hunt's candidates against a plain loop of the same work"
LEARNER = "The hunt of a learner's file against the course method it imitates"
COUNTING = "The counting run against the plain call"
HUFFMAN = "Huffman codec, encode + decode (text bytes)"
LOADING = "Container loading (boxes)"


def tables(markdown):
    """{heading: [rows as lists of cells]} of a Markdown report."""
    found, heading = {}, None
    for line in markdown.splitlines():
        if line.startswith("## "):
            heading = line[3:]
            found[heading] = []
        elif line.startswith("|"):
            found[heading].append([cell.strip() for cell in line.strip("|").split("|")])
    return found


def coordinates(points):
    return [tuple(map(float, point.split(","))) for point in points.split()]


def report_of(paths):
    panels, contexts = report.load(paths)
    return report.markdown(panels, contexts), report.svg(panels, contexts)


class ReportTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.markdown_path = os.path.join(cls.folder.name, "benchmarks.md")
        cls.svg_path = os.path.join(cls.folder.name, "benchmarks.svg")
        subprocess.run([sys.executable, os.path.join(HERE, "report.py"), *RECORDED,
                        "--markdown", cls.markdown_path, "--svg", cls.svg_path], check=True)
        with open(cls.markdown_path, encoding="utf-8") as file:
            cls.markdown = file.read()
        cls.root = ElementTree.parse(cls.svg_path).getroot()
        cls.panels = {g.get("data-problem"): g for g in cls.root.iter(SVG + "g")
                      if g.get("class") == "panel"}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_markdown_has_one_well_formed_table_per_problem(self):
        found = tables(self.markdown)
        self.assertEqual(list(found), [SORTS, HUFFMAN, LOADING])
        for heading, rows in found.items():
            with self.subTest(heading=heading):
                width = len(rows[0])
                self.assertTrue(all(len(row) == width for row in rows))
                self.assertTrue(all(cell == "---:" for cell in rows[1]))
        # std::sort is a column beside the quicksorts, on the same inputs.
        # Each figure is the median aggregate of five repetitions, not their
        # mean (two_pointer at 64: median 579 ns, mean 645 ns).
        self.assertEqual(found[SORTS][0], ["size", "quicksort_two_pointer", "quicksort_mark_scan",
                                           "quicksort_hole_fill", "std::sort"])
        self.assertEqual(found[SORTS][2:], [["64", "579 ns", "416 ns", "578 ns", "299 ns"],
                                            ["512", "8.06 µs", "5.54 µs", "6.91 µs", "4.38 µs"],
                                            ["4096", "109 µs", "87.7 µs", "76.9 µs", "48.9 µs"]])
        self.assertEqual(found[HUFFMAN][0], ["size", "huffman_text_codec"])
        self.assertEqual(found[HUFFMAN][2:], [["262144", "62.9 ms"], ["1048576", "164 ms"]])
        self.assertEqual(found[LOADING][0], ["size", "cargo_fill_global", "cargo_fill_param",
                                             "cargo_fill_global calls", "cargo_fill_param calls"])
        self.assertEqual(found[LOADING][2:], [["8", "1.27 µs", "928 ns", "138", "200"],
                                              ["16", "307 µs", "243 µs", "35040", "52558"]])

    def test_without_a_median_aggregate_the_median_of_the_runs_counts(self):
        with open(QUICKSORT, encoding="utf-8") as file:
            results = json.load(file)
        runs_only = copy.deepcopy(results)
        runs_only["benchmarks"] = [e for e in results["benchmarks"]
                                   if e["run_type"] == "iteration"]
        self.assertEqual(len(runs_only["benchmarks"]), 4 * 3 * 5)
        with tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8") as file:
            json.dump(runs_only, file)
            file.flush()
            markdown, _ = report_of([file.name])
        self.assertEqual(tables(markdown)[SORTS], tables(self.markdown)[SORTS])

    def test_the_report_is_stamped_with_machine_compiler_date_and_runs(self):
        cases = [
            # results, Markdown lines, then the two lines under the picture's title
            ([QUICKSORT],
             ["each figure is the median of 5 timed runs.",
              "Measured on AMD EPYC, 15 CPUs, built with GNU 12.2.0, on 2026-12-20."],
             ["Measured on AMD EPYC, 15 CPUs, built with GNU 12.2.0, on 2026-12-20",
              "Each point is the median of 5 timed runs. Dashed: how a cost of n log n or "
              "n\u00b2 would grow from the first point of the panel."]),
            ([HUFFMAN_FILE],
             ["each figure is a single timed run.",
              "Measured on an unknown CPU, 15 CPUs, built with an unknown compiler, "
              "on 2026-12-20."],
             ["Measured on an unknown CPU, 15 CPUs, built with an unknown compiler, "
              "on 2026-12-20", "Each point is a single timed run."]),
            (RECORDED,
             ["each figure is the median of 1 to 5 timed runs.",
              "Measured on AMD EPYC, 15 CPUs / an unknown CPU, 15 CPUs, built with "
              "GNU 12.2.0, on 2026-12-20."],
             ["Measured on AMD EPYC, 15 CPUs / an unknown CPU, 15 CPUs, built with "
              "GNU 12.2.0, on 2026-12-20", "Each point is the median of 1 to 5 timed runs. "
              "Dashed: how a cost of n log n or n\u00b2 would grow from the first point of "
              "the panel."]),
        ]
        for paths, markdown_lines, svg_lines in cases:
            with self.subTest(results=[os.path.basename(p) for p in paths]):
                markdown, picture = report_of(paths)
                for line in markdown_lines:
                    self.assertIn(line, markdown)
                texts = [t.text for t in ElementTree.fromstring(picture).iter(SVG + "text")]
                stamp = next(i for i, t in enumerate(texts) if t.startswith("Measured on"))
                self.assertEqual(texts[stamp], svg_lines[0])
                self.assertEqual(texts[stamp + 1], svg_lines[1])

    def test_svg_has_one_panel_per_problem_and_a_line_per_method(self):
        self.assertEqual(self.root.tag, SVG + "svg")
        width, height = float(self.root.get("width")), float(self.root.get("height"))
        self.assertEqual(list(self.panels), [SORTS, HUFFMAN, LOADING])
        lines = {problem: [(s.get("data-method"), s.get("points"))
                           for s in panel.iter(SVG + "polyline") if s.get("class") == "series"]
                 for problem, panel in self.panels.items()}
        self.assertEqual([m for m, _ in lines[SORTS]], ["quicksort_two_pointer",
                                                        "quicksort_mark_scan",
                                                        "quicksort_hole_fill", "std::sort"])
        self.assertEqual([m for m, _ in lines[LOADING]],
                         ["cargo_fill_global", "cargo_fill_param"])
        for problem, series in lines.items():
            for method, points in series:
                with self.subTest(problem=problem, method=method):
                    points = coordinates(points)
                    self.assertEqual(len(points), 3 if problem == SORTS else 2)
                    self.assertTrue(all(0 <= x <= width and 0 <= y <= height
                                        for x, y in points))
                    # Larger input, larger x; longer time, smaller y.
                    for (x1, y1), (x2, y2) in zip(points, points[1:]):
                        self.assertLess(x1, x2)
                        self.assertGreater(y1, y2)

    def plot_of(self, problem):
        """The plot area of a panel: its pixel rectangle and the data range of
        each axis."""
        rect = next(r for r in self.panels[problem].iter(SVG + "rect")
                    if r.get("class") == "plot")
        left, top = float(rect.get("x")), float(rect.get("y"))
        return {"left": left, "top": top, "right": left + float(rect.get("width")),
                "bottom": top + float(rect.get("height")),
                "sizes": tuple(map(float, rect.get("data-sizes").split())),
                "seconds": tuple(map(float, rect.get("data-seconds").split()))}

    def test_each_panel_axes_fit_its_data(self):
        panels, _ = report.load(RECORDED)
        for panel in panels:
            problem = panel["problem"]
            with self.subTest(problem=problem):
                plot = self.plot_of(problem)
                points = [(size, point["seconds"]) for points in panel["methods"].values()
                          for size, point in points.items()]
                for axis, values in (("sizes", [s for s, _ in points]),
                                     ("seconds", [t for _, t in points])):
                    low, high = plot[axis]
                    # Just around the data, by no more than a tenth of its
                    # span (or a twentieth of a decade): the Huffman sizes,
                    # 256k to 1M, once ran on an axis to 2M.
                    margin = max(math.log10(max(values) / min(values)) / 10, 0.05)
                    self.assertTrue(0 < math.log10(min(values) / low) <= margin)
                    self.assertTrue(0 < math.log10(high / max(values)) <= margin)
                series = [coordinates(s.get("points"))
                          for s in self.panels[problem].iter(SVG + "polyline")
                          if s.get("class") == "series"]
                xs = [x for line in series for x, _ in line]
                ys = [y for line in series for _, y in line]
                self.assertTrue(plot["left"] < min(xs) < plot["left"] + 20)
                self.assertTrue(plot["right"] - 20 < max(xs) < plot["right"])
                self.assertTrue(plot["top"] < min(ys) < plot["top"] + 20)
                self.assertTrue(plot["bottom"] - 20 < max(ys) < plot["bottom"])

    def test_reference_slopes_run_from_the_first_point_to_the_edge(self):
        grow = {"n log n": lambda n: n * math.log2(n), "n^2": lambda n: n * n}
        labels = [t.text for t in self.panels[SORTS].iter(SVG + "text")
                  if t.get("class") == "reference-label"]
        self.assertEqual(labels, ["n log n", "n\u00b2"])
        # Only the quicksorts' results ask for reference slopes.
        for problem in (HUFFMAN, LOADING):
            self.assertFalse([s for s in self.panels[problem].iter(SVG + "polyline")
                              if s.get("class") == "reference"])
        plot = self.plot_of(SORTS)

        def data_at(x, y):
            (n_low, n_high), (t_low, t_high) = plot["sizes"], plot["seconds"]
            n = n_low * (n_high / n_low) ** ((x - plot["left"]) / (plot["right"] - plot["left"]))
            t = t_low * (t_high / t_low) ** ((plot["bottom"] - y) / (plot["bottom"] - plot["top"]))
            return n, t

        first = next(s for s in self.panels[SORTS].iter(SVG + "polyline")
                     if s.get("class") == "series")
        references = [s for s in self.panels[SORTS].iter(SVG + "polyline")
                      if s.get("class") == "reference"]
        self.assertEqual([s.get("data-slope") for s in references], ["n log n", "n^2"])
        for reference in references:
            slope = reference.get("data-slope")
            with self.subTest(slope=slope):
                points = coordinates(reference.get("points"))
                # Through the first point of the panel's first series.
                self.assertEqual(points[0], coordinates(first.get("points"))[0])
                n0, t0 = data_at(*points[0])
                self.assertAlmostEqual(n0 / 64, 1, delta=0.01)
                self.assertAlmostEqual(t0 / 579.2e-9, 1, delta=0.01)
                for x, y in points:
                    self.assertTrue(plot["left"] - 0.1 <= x <= plot["right"] + 0.1)
                    self.assertTrue(plot["top"] - 0.1 <= y <= plot["bottom"] + 0.1)
                    n, t = data_at(x, y)
                    self.assertAlmostEqual(math.log10(t / t0),
                                           math.log10(grow[slope](n) / grow[slope](n0)),
                                           delta=0.005)
                # Drawn on until it leaves the plot, at the right or at the top.
                x, y = points[-1]
                self.assertTrue(abs(x - plot["right"]) < 0.2 or abs(y - plot["top"]) < 0.2)

    def test_every_benchmark_has_recorded_results_that_the_report_reads(self):
        # bench/run passes every benchmark's results to the report: each
        # benchmark of bench/CMakeLists.txt has a recorded result here,
        # with the names it really produces (a trace benchmark's end in
        # "/real_time", the wrapper's are cases of a table).
        with open(os.path.join(HERE, "CMakeLists.txt"), encoding="utf-8") as file:
            benchmarks = re.findall(r"^course_benchmark\(([a-z0-9_]+)", file.read(), re.M)
        paths = [os.path.join(HERE, "testdata", name + ".json") for name in benchmarks]
        missing = [os.path.basename(path) for path in paths if not os.path.exists(path)]
        self.assertEqual(missing, [], "recorded results missing in bench/testdata")
        with tempfile.TemporaryDirectory() as folder:
            markdown_path = os.path.join(folder, "benchmarks.md")
            svg_path = os.path.join(folder, "benchmarks.svg")
            subprocess.run([sys.executable, os.path.join(HERE, "report.py"), *paths,
                            "--markdown", markdown_path, "--svg", svg_path], check=True)
            with open(markdown_path, encoding="utf-8") as file:
                found = tables(file.read())
            root = ElementTree.parse(svg_path).getroot()
        drawn = [g.get("data-problem") for g in root.iter(SVG + "g") if g.get("class") == "panel"]
        self.assertIn(TRACE, found)
        self.assertEqual(found[TRACE][0], ["size", "no trace", "knapsack_backtrack traced",
                                           "knapsack_backtrack traced steps",
                                           "knapsack_backtrack traced steps per second"])
        self.assertEqual(found[TRACE][2:], [["4", "13 ms", "737 ms", "25", "33.9"],
                                            ["6", "12.2 ms", "714 ms", "85", "119"]])
        # The wrapper's cases are a table of their own, with no picture.
        self.assertEqual(found[WRAPPER], [
            ["case", "time per run", "binary alone", "ratio"], ["---", "---:", "---:", "---:"],
            ["`compare knapsack --example --no-times`", "23.9 ms", "18.2 ms", "1.26"],
            ["`compare sort --example --no-times`", "22.3 ms", "18 ms", "1.26"]])
        # So are the hunt's, each with its rate beside the yardstick's.
        self.assertEqual(found[HUNT][0], ["case", "time per run", "hunt per second", "ratio",
                                          "yardstick per second"])
        self.assertEqual(len(found[HUNT]), 2 + 4)
        # So are the hunts of a learner's file against a course method's.
        self.assertEqual(found[LEARNER][0], ["case", "time per run", "course per second",
                                             "learner per second", "ratio"])
        # So is the counting run against the plain call, a ratio a method.
        self.assertEqual(found[COUNTING][0], ["case", "time per run", "counting run",
                                              "plain call", "ratio"])
        self.assertEqual([row[0] for row in found[COUNTING][2:]], [
            "`compare sort 'random 200000': quicksort_two_pointer`",
            "`compare sort 'random 200000': quicksort_mark_scan`",
            "`compare sort 'random 200000': quicksort_hole_fill`",
            "`compare sort 'random 200000': std::sort`",
            "`compare queens queens-long-trace.txt: queens_two_ways`",
            "`compare matrix matrix-64-extremes.txt: strassen_blocks`"])
        self.assertIn(TRACE, drawn)
        self.assertNotIn(WRAPPER, drawn)
        self.assertNotIn(HUNT, drawn)
        self.assertNotIn(LEARNER, drawn)
        self.assertNotIn(COUNTING, drawn)
        self.assertEqual(len(drawn), len(found) - 4)

    def test_names_the_report_cannot_read_are_refused(self):
        with open(HUFFMAN_FILE, encoding="utf-8") as file:
            results = json.load(file)
        for names, error in (
                (["Huffman/codec/big"], r"'Huffman/codec/big' is not named problem/method/size"),
                (["Huffman/7"], r"'Huffman/7' is not named"),
                (["Huffman/codec/64", "Huffman/table row"], r"mixes sizes and cases in 'Huffman'")):
            with self.subTest(names=names):
                entry = next(e for e in results["benchmarks"] if e["run_type"] == "iteration")
                changed = copy.deepcopy(results)
                changed["benchmarks"] = []
                for name in names:
                    changed["benchmarks"].append(dict(entry, name=name, run_name=name))
                with tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8") as file:
                    json.dump(changed, file)
                    file.flush()
                    with self.assertRaisesRegex(ValueError, error):
                        report.load([file.name])

    def test_a_time_takes_the_unit_of_its_rounded_figure(self):
        cases = [(999.4e-6, "999 µs"), (999.6e-6, "1 ms"), (1e-3, "1 ms"), (0.0012345, "1.23 ms"),
                 (5e-10, "0.5 ns"), (2.5, "2.5 s")]
        self.assertEqual([report.format_seconds(seconds) for seconds, _ in cases],
                         [text for _, text in cases])

    def test_an_unknown_reference_slope_is_refused(self):
        with open(HUFFMAN_FILE, encoding="utf-8") as file:
            results = json.load(file)
        results["context"]["reference_slopes"] = "n, 2^n"
        with tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8") as file:
            json.dump(results, file)
            file.flush()
            with self.assertRaisesRegex(ValueError, r"unknown reference slope '2\^n'"):
                report.load([file.name])


if __name__ == "__main__":
    unittest.main()
