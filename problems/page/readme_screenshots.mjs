// The README's screenshots of the page, one per chapter, made from real
// pages: each runs a tool on a sample instance with --html, moves one
// method's picture to a step and takes its group of pictures (the search
// trees of the instance side by side, or the picture alone) at 1280 x 900.
//
//   node problems/page/readme_screenshots.mjs COMPARE_BIN DOCS_FOLDER [growth]
//
// COMPARE_BIN holds the tools (build/default/compare-bin after ./check).
// With growth it takes instead the plots of the growth, one per chapter:
// each the page of ./compare PROBLEM --growth with the arguments of
// GROWTH_SHOTS (times included, so they differ from machine to machine).

import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { pageDir, requireChromium, requirePackages } from "./tests/installed.mjs";

// chapter, the tool's problem, its instance (a file of problems/instances/
// or --example), the method, the step to show (1 is the first, 0 the last).
const SHOTS = [
    ["ch2", "multiply", "multiply-above-2-53.txt", "karatsuba_split", 0],
    ["ch3", "knapsack", "--example", "knapsack_dp_table", 0],
    ["ch4", "huffman", "--example", "huffman_text_codec", 0],
    ["ch5", "queens", "queens-trace-cost.txt", "queens_two_ways", 11],
    ["ch6", "knapsack", "knapsack-heap-drops.txt", "knapsack_best_first", 0],
    ["final", "queens", "--example", "queens_spacing_scan", 5],
];

// A learner's own file traced: the chapter's name of the shot, the tool's
// problem, its instance, the file (from the source folder), the step.
const YOURS_SHOTS = [
    ["yours", "knapsack", "--example", "problems/tests/learner/traced.cpp", 4],
];

// chapter, the tool's problem, the arguments after --growth.
const GROWTH_SHOTS = [
    ["ch2", "sort", ["--family", "sorted", "--max-size", "4096"]],
    ["ch3", "segment", ["--max-size", "16384"]],
    ["ch4", "huffman", []],
    ["ch5", "knapsack", ["knapsack_backtrack", "--family", "equal-ratio", "--max-size", "22"]],
    ["ch6", "knapsack", ["knapsack_best_first", "--family", "equal-ratio", "--max-size", "30"]],
    ["final", "queens", ["--max-size", "11"]],
];

const [compareBin, docs, mode] = process.argv.slice(2);
if (!compareBin || !docs || (mode !== undefined && mode !== "growth")) {
    console.error("usage: node problems/page/readme_screenshots.mjs COMPARE_BIN DOCS_FOLDER [growth]");
    process.exit(2);
}
requirePackages();
const executablePath = requireChromium();
const { chromium } = await import("playwright-core");
const folder = mkdtempSync(join(tmpdir(), "page-shots-"));
const browser = await chromium.launch({
    executablePath,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync"],
});
try {
    for (const [chapter, problem, args] of mode === "growth" ? GROWTH_SHOTS : []) {
        const file = join(folder, `growth-${chapter}.html`);
        const run = spawnSync(join(compareBin, `compare_${problem}`), ["--growth", ...args, "--html", file], { encoding: "utf8" });
        if (run.status !== 0 && run.status !== 1) {
            throw new Error(`compare ${problem} --growth ${args.join(" ")}: exit ${run.status}: ${run.stderr}`);
        }
        const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, colorScheme: "light" });
        const page = await context.newPage();
        await page.goto(pathToFileURL(file).href);
        await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
        const out = join(docs, `growth-${chapter}-${problem}.png`);
        await page.locator("section.growth-section").screenshot({ path: out });
        console.log(`${out}: ./compare ${problem} --growth ${args.join(" ")}`);
        await context.close();
    }
    const shots = mode === "growth" ? [] : [...SHOTS.map((shot) => [...shot, null]),
        ...YOURS_SHOTS.map(([chapter, problem, instance, path, step]) => [chapter, problem, instance, path, step, path])];
    for (const [chapter, problem, instance, method, step, yours] of shots) {
        const file = join(folder, `${chapter}.html`);
        const input = instance === "--example" ? "--example" : join(pageDir, "..", "instances", instance);
        const traced = yours ? ["--trace", method] : [];
        // A learner's file is named from the source folder, as the README does.
        const run = spawnSync(join(compareBin, `compare_${problem}`), [input, "--no-times", ...traced, "--html", file],
            { encoding: "utf8", cwd: join(pageDir, "..", "..") });
        if (run.status !== 0 && run.status !== 1) {
            throw new Error(`compare ${problem} ${instance}: exit ${run.status}: ${run.stderr}`);
        }
        const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, colorScheme: "light" });
        const page = await context.newPage();
        await page.goto(pathToFileURL(file).href);
        await page.waitForSelector("body[data-ready=true]", { timeout: 30000 });
        const section = page.locator(`section.trace[data-method="${method}"]`).first();
        const slider = section.locator("input.slider");
        await slider.fill(step === 0 ? await slider.getAttribute("max") : String(step));
        await section.locator("h3").click();
        const name = yours ? yours.slice(yours.lastIndexOf("/") + 1, -".cpp".length) : method;
        const out = join(docs, `page-${chapter}-${name}.png`);
        // The section's group: the search trees of an instance side by side.
        await section.locator("xpath=..").screenshot({ path: out });
        console.log(`${out}: ${problem} ${instance}, ${method} at step ${step || "the last"}`);
        await context.close();
    }
} finally {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
}
