"""The benchmark report generator turns a small recorded result into a
well-formed Markdown table and SVG picture."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
# Two recorded results: one plain, one with two repetitions of each case,
# whose median is the figure to report.
RECORDED = [os.path.join(HERE, "testdata", name)
            for name in ("huffman_text_codec.json", "cargo_loading.json")]
SVG = "{http://www.w3.org/2000/svg}"
HUFFMAN = "Huffman codec, encode + decode (text bytes)"
LOADING = "Container loading (boxes)"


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

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def tables(self):
        """{heading: [rows as lists of cells]} of the Markdown file."""
        tables, heading = {}, None
        for line in self.markdown.splitlines():
            if line.startswith("## "):
                heading = line[3:]
                tables[heading] = []
            elif line.startswith("|"):
                self.assertTrue(line.endswith("|"), line)
                tables[heading].append([cell.strip() for cell in line.strip("|").split("|")])
        return tables

    def test_markdown_has_one_well_formed_table_per_problem(self):
        tables = self.tables()
        self.assertEqual(list(tables), [HUFFMAN, LOADING])
        for heading, rows in tables.items():
            with self.subTest(heading=heading):
                width = len(rows[0])
                self.assertTrue(all(len(row) == width for row in rows))
                self.assertTrue(all(cell == "---:" for cell in rows[1]))
        huffman = tables[HUFFMAN]
        self.assertEqual(huffman[0], ["size", "huffman_text_codec"])
        self.assertEqual(huffman[2:], [["262144", "62.9 ms"], ["1048576", "164 ms"]])
        loading = tables[LOADING]
        self.assertEqual(loading[0], ["size", "cargo_fill_global", "cargo_fill_param",
                                      "cargo_fill_global calls", "cargo_fill_param calls"])
        # The medians of the repetitions, not each repetition or the mean.
        self.assertEqual(loading[2:], [["8", "1.27 µs", "928 ns", "138", "200"],
                                       ["16", "307 µs", "243 µs", "35040", "52558"]])

    def test_svg_has_one_panel_per_problem_and_a_line_per_method(self):
        root = ElementTree.parse(self.svg_path).getroot()
        self.assertEqual(root.tag, SVG + "svg")
        width, height = float(root.get("width")), float(root.get("height"))
        panels = [g for g in root.iter(SVG + "g") if g.get("class") == "panel"]
        self.assertEqual([p.get("data-problem") for p in panels], [HUFFMAN, LOADING])
        lines = {p.get("data-problem"): [(s.get("data-method"), s.get("points"))
                                         for s in p.iter(SVG + "polyline")] for p in panels}
        self.assertEqual([m for m, _ in lines[LOADING]],
                         ["cargo_fill_global", "cargo_fill_param"])
        for problem, series in lines.items():
            for method, points in series:
                with self.subTest(problem=problem, method=method):
                    coordinates = [tuple(map(float, p.split(","))) for p in points.split()]
                    self.assertEqual(len(coordinates), 2)
                    self.assertTrue(all(0 <= x <= width and 0 <= y <= height
                                        for x, y in coordinates))
                    # Larger input, larger x; longer time, smaller y.
                    (x1, y1), (x2, y2) = coordinates
                    self.assertLess(x1, x2)
                    self.assertGreater(y1, y2)


if __name__ == "__main__":
    unittest.main()
