// The cost of one step of the page on the largest pages the tool writes,
// against the 16 ms of a frame at 60 frames a second, in headless Chromium.
//
//   node problems/page/step_bench.mjs COMPARE_BIN OUT_FOLDER [PROBLEM,...]
//
// It writes the pages of the sample instances with the longest traces
// (COMPARE_BIN holds the tools), and on each, in the trace with the most
// steps, measures:
//   - a step's script, style and layout: "next" clicked, then the current
//     mark's box read, which makes the browser restyle and lay out the page
//     then (median, 95th percentile and largest of 300 steps);
//   - the frames while it plays at 50 steps a second (about a step a
//     frame, painting included): how far apart they come, and how many
//     come later than a frame and a half (a frame missed).
// A benchmark, not a test: it prints its figures and fails only when it
// cannot measure.

import { spawnSync } from "node:child_process";
import { mkdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { pageDir, requireChromium, requirePackages } from "./tests/installed.mjs";

const FRAME_MS = 16;
const STEPS = 300;
const PLAY_SECONDS = 4;
const PAGES = [
    ["queens", "queens-trace-cost.txt"],
    ["knapsack", "knapsack-heap-drops.txt"],
    ["sort", "sort-random.txt"],
];

const [compareBin, out, only] = process.argv.slice(2);
if (!compareBin || !out) {
    console.error("usage: node problems/page/step_bench.mjs COMPARE_BIN OUT_FOLDER [PROBLEM,...]");
    process.exit(2);
}
requirePackages();
const executablePath = requireChromium();
const { chromium } = await import("playwright-core");
mkdirSync(out, { recursive: true });

const instances = join(pageDir, "..", "instances");
const pages = PAGES.filter(([problem]) => !only || only.split(",").includes(problem)).map(([problem, instance]) => {
    const file = join(out, `${problem}-${instance.replace(/\.txt$/, "")}.html`);
    const run = spawnSync(join(compareBin, `compare_${problem}`), [join(instances, instance), "--no-times", "--html", file], { encoding: "utf8" });
    if (run.status !== 0 && run.status !== 1) {
        console.error(`step_bench: compare ${problem} ${instance} failed (${run.status}): ${run.stderr}`);
        process.exit(1);
    }
    return { problem, instance, file, bytes: statSync(file).size };
}).sort((a, b) => b.bytes - a.bytes);

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const browser = await chromium.launch({
    executablePath,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync"],
});
let worst = 0;
try {
    for (const { problem, instance, file, bytes } of pages) {
        const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
        const page = await context.newPage();
        await page.goto(pathToFileURL(file).href);
        await page.waitForSelector("body[data-ready=true]", { timeout: 60000 });
        // The trace with the most steps.
        const row = await page.evaluate(() => {
            const documentData = JSON.parse(document.getElementById("document").textContent);
            const longest = [...documentData.traces].sort((a, b) => b.steps.length - a.steps.length)[0];
            return { row: longest.row, method: longest.method, steps: longest.steps.length, picture: longest.picture };
        });
        const section = page.locator(`section.trace[data-row="${row.row}"]`);
        await section.scrollIntoViewIfNeeded();
        const times = await section.evaluate(async (element, count) => {
            const next = element.querySelector("button.next");
            const costs = [];
            for (let k = 0; k < count; k++) {
                const start = performance.now();
                next.click();
                element.querySelector(".mark.current").getBoundingClientRect();
                costs.push(performance.now() - start);
                // Let the frame be drawn before the next step.
                await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
            }
            return costs;
        }, Math.min(STEPS, row.steps - 1));
        // Played at 50 steps a second, about one step a frame: the gaps
        // between frames (a frame that took longer than its 16.7 ms shows
        // as a gap of two).
        await section.locator("input.slider").fill("1");
        await section.locator("select.speed").selectOption("50");
        const gaps = await section.evaluate(async (element, seconds) => {
            element.querySelector("button.play").click();
            const stamps = [];
            await new Promise((resolve) => {
                const tick = (now) => {
                    stamps.push(now);
                    if (now - stamps[0] < seconds * 1000) {
                        requestAnimationFrame(tick);
                    } else {
                        resolve();
                    }
                };
                requestAnimationFrame(tick);
            });
            element.querySelector("button.play").click();
            return stamps.slice(1).map((stamp, k) => stamp - stamps[k]);
        }, PLAY_SECONDS);
        gaps.sort((a, b) => a - b);
        const late = gaps.filter((gap) => gap > 1.5 * FRAME_MS).length;
        times.sort((a, b) => a - b);
        const median = quantile(times, 0.5);
        const p95 = quantile(times, 0.95);
        worst = Math.max(worst, p95);
        console.log(`page step: ${problem} ${instance} (${(bytes / 1e6).toFixed(2)} MB, ${row.method}, ${row.steps} steps, ${row.picture}): `
            + `script, style and layout ${median.toFixed(2)} ms median, ${p95.toFixed(2)} ms 95th percentile, ${times[times.length - 1].toFixed(2)} ms largest `
            + `of ${times.length} steps, against ${FRAME_MS} ms a frame; played at 50 steps a second, frames ${quantile(gaps, 0.5).toFixed(1)} ms apart `
            + `(median), ${late} of ${gaps.length} later than a frame and a half`);
        await context.close();
    }
} finally {
    await browser.close();
}
console.log(`page step: a step's 95th percentile is at most ${worst.toFixed(2)} ms on these pages (the largest: ${pages[0].problem}), `
    + `${worst <= FRAME_MS ? "within" : "past"} the ${FRAME_MS} ms of a frame`);
