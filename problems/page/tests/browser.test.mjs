// The page of ./compare --html in headless Chromium (Debian's, driven by
// playwright-core over its DevTools protocol): the tools' pages of every
// problem's example and of instances at real sizes, and pages around
// hand-made documents with every kind of picture (tests/fixtures/, and a
// large tree and a long sort made here). Each page loads from a file:// URL
// with no console error and no request, and its document is valid by the
// schema; every trace has one drawn mark per step and a legend for its kind
// of picture; the controls, the speed, the jumps and the arrow keys move
// the highlight; a tree follows its current step; the trees of one
// instance are side by side at one scale and zoom together; numbers past
// 2^53 are shown as printed; at 390 px nothing is cut off. A screenshot of
// each page is kept in PAGE_OUTPUT.
//
// Run by ctest (page.browser), which sets COMPARE_BIN (the tools),
// PAGE_FROM_DOCUMENT, PAGE_OUTPUT and COMPARE_PROBLEMS.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { pageDir, requireChromium, requirePackages } from "./installed.mjs";

requirePackages();
const { validate, pictureKinds } = await import("./schema.mjs");
const executablePath = requireChromium();
const { chromium } = await import("playwright-core");

const output = process.env.PAGE_OUTPUT || join(pageDir, "..", "..", "build", "page-screens");
const compareBin = process.env.COMPARE_BIN;
const pageFromDocument = process.env.PAGE_FROM_DOCUMENT;
const problems = (process.env.COMPARE_PROBLEMS || "").split(",").filter(Boolean);
const source = process.env.COMPARE_SOURCE || join(pageDir, "..", "..");
const instances = join(source, "problems", "instances");
const fixtures = join(pageDir, "tests", "fixtures");
// The kinds of picture drawn with a legend by the tests so far.
const legendsSeen = new Set();
mkdirSync(output, { recursive: true });

let browser;

before(async () => {
    // The flags keep Chromium from reaching for the network by itself;
    // playwright adds --headless and, for every user, --no-sandbox.
    browser = await chromium.launch({
        executablePath,
        args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync"],
    });
});

after(async () => {
    await browser?.close();
});

// Loads a page file; returns the page with the console errors, page errors
// and requests seen while it loaded.
async function load(file, { width = 1280, height = 900, colorScheme = "light", allowInvalid = false } = {}) {
    const context = await browser.newContext({ viewport: { width, height }, colorScheme });
    const page = await context.newPage();
    const errors = [];
    const requests = [];
    const url = pathToFileURL(file).href;
    page.on("console", (message) => {
        if (message.type() === "error") {
            errors.push(message.text());
        }
    });
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("request", (request) => {
        if (request.url() !== url) {
            requests.push(request.url());
        }
    });
    await page.goto(url);
    await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
    const data = await page.evaluate(() => JSON.parse(document.getElementById("document").textContent));
    if (!allowInvalid) {
        assert.deepEqual(validate(data), [], `the document of ${file} by the schema`);
    }
    return { page, context, errors, requests, data };
}

// The page of a real run of a tool: its file and its standard output.
function toolPage(problem, args, name) {
    const file = join(output, `${name}.html`);
    const result = spawnSync(join(compareBin, `compare_${problem}`), [...args, "--no-times", "--html", file], { encoding: "utf8" });
    assert.ok(result.status === 0 || result.status === 1, `${problem}: exit ${result.status}: ${result.stderr}`);
    return { file, stdout: result.stdout };
}

function pageOf(documentFile, name) {
    const file = join(output, `${name}.html`);
    const result = spawnSync(pageFromDocument, [documentFile, file], { encoding: "utf8" });
    assert.equal(result.status, 0, result.stderr);
    return file;
}

// One mark per step in every trace, and the line of the first step shown.
async function checkDrawn(page, data) {
    for (const trace of data.traces) {
        const section = page.locator(`section.trace[data-row="${trace.row}"]`);
        assert.equal(await section.count(), 1, `one section for ${trace.method}`);
        const steps = trace.steps || [];
        assert.equal(await section.locator(".mark").count(), steps.length, `marks of ${trace.method}`);
        if (steps.length) {
            assert.equal(await section.locator(".line").textContent(), steps[0].text);
            assert.equal(await section.locator(".mark.current").getAttribute("data-step"), "0");
        }
        if (trace.picture !== "none" && steps.length) {
            const legend = section.locator(`ul.legend[data-kind="${trace.picture}"]`);
            assert.equal(await legend.count(), 1, `a legend for the ${trace.picture} of ${trace.method}`);
            assert.ok(await legend.locator("li").count() >= 3, `the legend of ${trace.method} explains its marks`);
            assert.ok(await legend.locator("li svg.swatch").count() >= 3, `the legend of ${trace.method} shows its marks`);
            legendsSeen.add(trace.picture);
        }
        const omitted = section.locator(".omitted").filter({ hasText: "left out" });
        if (trace.omitted > 0) {
            assert.match(await omitted.textContent(), new RegExp(`^${trace.omitted} steps? left out \\(of ${trace.total}\\)`));
        } else {
            assert.equal(await omitted.count(), 0);
        }
    }
}

async function currentOf(section) {
    const step = await section.locator(".mark.current").getAttribute("data-step");
    assert.equal(await section.getAttribute("data-current"), step);
    return Number(step);
}

// next, previous, the slider and the arrow keys move the highlight.
async function checkControls(page, data) {
    for (const trace of data.traces) {
        const steps = trace.steps || [];
        if (steps.length < 2) {
            continue;
        }
        const section = page.locator(`section.trace[data-row="${trace.row}"]`);
        await section.locator("button.next").click();
        assert.equal(await currentOf(section), 1, `next in ${trace.method}`);
        assert.equal(await section.locator(".line").textContent(), steps[1].text);
        await section.locator("button.previous").click();
        assert.equal(await currentOf(section), 0, `previous in ${trace.method}`);
        await section.locator("button.previous").click();
        assert.equal(await currentOf(section), 0, "previous stays at the first step");
        const last = steps.length;
        await section.locator("input.slider").fill(String(last));
        assert.equal(await currentOf(section), last - 1, `slider in ${trace.method}`);
        assert.equal(await section.locator(".line").textContent(), steps[last - 1].text);
        await section.locator("button.next").click();
        assert.equal(await currentOf(section), last - 1, "next stays at the last step");
        assert.equal(await section.locator(".mark.later").count(), 0, "nothing after the last step");
        await section.locator("h3").click();
        await page.keyboard.press("ArrowLeft");
        assert.equal(await currentOf(section), last - 2, `ArrowLeft in ${trace.method}`);
        await page.keyboard.press("ArrowRight");
        assert.equal(await currentOf(section), last - 1, `ArrowRight in ${trace.method}`);
        await page.keyboard.press("Home");
        assert.equal(await currentOf(section), 0);
    }
}

// At 390 px: the page no wider than the screen; every cell of the table
// whole (each row a card); the instance wrapped; each tree readable (its
// labels shown) and filling its box, or whole in it; a grid of digits
// shows its digits.
async function checkPhoneWidth(file) {
    const { page, context, errors } = await load(file, { width: 390, height: 844 });
    const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(scroll <= client, `the page is ${scroll} px wide on a screen of ${client}`);
    const cut = await page.evaluate(() => [...document.querySelectorAll("table.results td, pre.instance")]
        .filter((cell) => cell.scrollWidth > cell.clientWidth + 1 || cell.getBoundingClientRect().right > document.documentElement.clientWidth)
        .map((cell) => cell.textContent.slice(0, 40)));
    assert.deepEqual(cut, [], "cells and instance lines cut off at 390 px");
    const trees = await page.evaluate(() => [...document.querySelectorAll("svg.tree")].map((svg) => {
        const box = svg.getBoundingClientRect();
        const drawn = svg.querySelector("g.canvas").getBoundingClientRect();
        const across = Math.min(box.right, drawn.right) - Math.max(box.left, drawn.left);
        return { labelsHidden: svg.classList.contains("labels-hidden"), fills: across >= 0.6 * box.width || drawn.width <= box.width + 1, method: svg.getAttribute("aria-label") };
    }));
    trees.forEach((tree) => {
        assert.equal(tree.labelsHidden, false, `${tree.method}: labels shown at 390 px`);
        assert.ok(tree.fills, `${tree.method}: the tree fills its box or is whole in it`);
    });
    const grids = await page.evaluate(() => [...document.querySelectorAll("svg.grid")].map((svg) => {
        const text = svg.querySelector(".cell text");
        return text ? Number.parseFloat(getComputedStyle(text).fontSize) : 0;
    }));
    grids.forEach((size) => assert.ok(size >= 11, `a grid's values at ${size} px`));
    assert.deepEqual(errors, []);
    await page.screenshot({ path: file.replace(/\.html$/, ".phone.png"), fullPage: true });
    await context.close();
}

test("the tools' pages: every problem's example", async () => {
    assert.ok(problems.length > 0, "COMPARE_PROBLEMS names the problems");
    for (const problem of problems) {
        const file = join(output, `compare-${problem}.html`);
        const result = spawnSync(join(compareBin, `compare_${problem}`), ["--example", "--no-times", "--html", file], { encoding: "utf8" });
        assert.ok(result.status === 0 || result.status === 1, `${problem}: exit ${result.status}: ${result.stderr}`);
        const { page, context, errors, requests, data } = await load(file);
        assert.deepEqual(errors, [], `${problem}: console errors`);
        assert.deepEqual(requests, [], `${problem}: requests`);
        assert.equal(data.problem, problem);
        assert.equal(data.status, result.status);
        // The table's heading and summary are the terminal's lines.
        const lines = result.stdout.split("\n");
        assert.equal(data.heading, lines[0]);
        assert.equal(data.summary, lines[lines.length - 2]);
        assert.equal(await page.locator("table.results tbody tr").count(), data.rows.length);
        // The terminal's table: its rows run from under the column heads to
        // the first blank line (details of a verdict may follow, then the
        // summary).
        assert.equal(await page.locator("table.results tbody tr").count(), lines.indexOf("", 2) - 3);
        assert.equal(await page.locator("#title").textContent(), data.heading);
        assert.equal(await page.locator(".summary").textContent(), data.summary);
        await checkDrawn(page, data);
        await checkControls(page, data);
        await page.screenshot({ path: join(output, `compare-${problem}.png`), fullPage: true });
        await context.close();
        await checkPhoneWidth(file);
        // Reported, not bounded: the libraries and the script make most of it.
        console.log(`# the page of ${problem}'s example: ${statSync(file).size} bytes`);
    }
});

const fixtureNames = readdirSync(fixtures).filter((name) => name.endsWith(".json")).map((name) => name.slice(0, -5));

for (const name of fixtureNames) {
    test(`the pictures of ${name}.json`, async () => {
        const file = pageOf(join(fixtures, `${name}.json`), name);
        for (const colorScheme of ["light", "dark"]) {
            const { page, context, errors, requests, data } = await load(file, { colorScheme });
            assert.deepEqual(errors, []);
            assert.deepEqual(requests, []);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), colorScheme);
            await checkDrawn(page, data);
            await page.screenshot({ path: join(output, `${name}.${colorScheme}.png`), fullPage: true });
            if (colorScheme === "light") {
                await checkControls(page, data);
            }
            await context.close();
        }
        await checkPhoneWidth(file);
    });
}

const scaleOf = (transform) => Number(/scale\(([^)]+)\)/.exec(transform)[1]);

// The transform of each tree's canvas.
async function treeTransforms(page) {
    return page.locator("svg.tree g.canvas").evaluateAll((canvases) => canvases.map((canvas) => canvas.getAttribute("transform")));
}

test("two search trees of one instance: side by side, one scale, one zoom", async () => {
    const file = pageOf(join(fixtures, "knapsack.json"), "knapsack");
    const { page, context } = await load(file);
    const boxes = await page.locator("section.trace[data-picture=tree]").evaluateAll((sections) => sections.map((section) => section.getBoundingClientRect().toJSON()));
    assert.equal(boxes.length, 2);
    assert.equal(boxes[0].top, boxes[1].top, "the trees are side by side");
    assert.ok(boxes[0].right <= boxes[1].left, "the trees do not overlap");
    const before = await treeTransforms(page);
    assert.equal(scaleOf(before[0]), scaleOf(before[1]), "one scale");
    const svg = page.locator("svg.tree").first();
    await svg.scrollIntoViewIfNeeded();
    const box = await svg.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, -400);
    await page.waitForFunction((old) => document.querySelector("svg.tree g.canvas").getAttribute("transform") !== old, before[0]);
    const zoomed = await treeTransforms(page);
    assert.notEqual(scaleOf(zoomed[0]), scaleOf(before[0]), "the wheel zooms");
    assert.equal(scaleOf(zoomed[0]), scaleOf(zoomed[1]), "both trees zoom together");
    // The button switches to dark and back.
    await page.locator("#theme").click();
    assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), "dark");
    // Both trees with every step shown.
    for (const slider of await page.locator("section.trace[data-picture=tree] input.slider").all()) {
        await slider.fill(await slider.getAttribute("max"));
    }
    await page.locator("div.group.trees").screenshot({ path: join(output, "knapsack.trees-side-by-side.png") });
    await context.close();
});

test("a large tree: bounded, drawn in full, panned, zoomed and played", async () => {
    // A complete binary tree of 2047 steps, of which the first 1500 are kept.
    const steps = [];
    for (let k = 1; k <= 1500; k++) {
        const parent = k === 1 ? null : Math.floor(k / 2);
        const outcome = k % 7 === 0 ? "cut" : k % 11 === 0 ? "dropped" : k === 1499 ? "best" : "deeper";
        steps.push({ step: k, kind: "node", depth: Math.floor(Math.log2(k)), parent, text: `node ${k}: ${outcome}`,
            values: { label: k % 2 ? "leave" : "take", outcome } });
    }
    const data = {
        problem: "knapsack", heading: "knapsack: a large tree", instance: "", columns: ["method", "how", "answer", "reference", "work"],
        rows: [{ method: "knapsack_backtrack", how: "backtracking", answer: "value 1", reference: "agrees", work: "2047 nodes visited" }],
        summary: "summary", status: 0,
        traces: [{ row: 0, method: "knapsack_backtrack", how: "backtracking", picture: "tree", note: "",
            total: 2047, omitted: 547, steps }],
    };
    const documentFile = join(output, "large-tree.json");
    writeFileSync(documentFile, JSON.stringify(data));
    const file = pageOf(documentFile, "large-tree");
    const { page, context, errors } = await load(file);
    assert.deepEqual(errors, []);
    await checkDrawn(page, data);
    const before = (await treeTransforms(page))[0];
    const svg = page.locator("svg.tree");
    await svg.scrollIntoViewIfNeeded();
    const box = await svg.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 + 80, box.y + box.height / 2 + 40, { steps: 4 });
    await page.mouse.up();
    const panned = (await treeTransforms(page))[0];
    assert.notEqual(panned, before, "dragging pans");
    const section = page.locator("section.trace");
    await section.locator("button.play").click();
    await page.waitForFunction(() => Number(document.querySelector("section.trace").dataset.current) >= 2);
    await section.locator("button.play").click();
    const stopped = await currentOf(section);
    await page.waitForTimeout(1000);
    assert.equal(await currentOf(section), stopped, "pause stops the play");
    await page.screenshot({ path: join(output, "large-tree.png") });
    await context.close();
});

// Whether the current step's node of a tree section is inside its picture.
async function currentInside(section) {
    return section.evaluate((element) => {
        const box = element.querySelector("svg.tree").getBoundingClientRect();
        const node = element.querySelector(".node.mark.current").getBoundingClientRect();
        return node.left >= box.left && node.right <= box.right && node.top >= box.top && node.bottom <= box.bottom;
    });
}

test("a tree follows its current step at every next: queens of 8, a knapsack of 20 items", async () => {
    const pages = [
        toolPage("queens", [join(instances, "queens-trace-cost.txt")], "follow-queens-8"),
        toolPage("knapsack", [join(fixtures, "knapsack-20.txt")], "follow-knapsack-20"),
    ];
    for (const { file } of pages) {
        const { page, context, errors, data } = await load(file);
        assert.deepEqual(errors, []);
        for (const trace of data.traces.filter((candidate) => candidate.picture === "tree" && candidate.steps.length > 1)) {
            const section = page.locator(`section.trace[data-row="${trace.row}"]`);
            await section.scrollIntoViewIfNeeded();
            const nexts = Math.min(40, trace.steps.length - 1);
            for (let k = 1; k <= nexts; k++) {
                await section.locator("button.next").click();
                assert.equal(await currentOf(section), k);
                assert.ok(await currentInside(section), `${trace.method}: step ${k + 1} inside the picture`);
            }
            // Far along (the slider), it still follows.
            await section.locator("input.slider").fill(String(trace.steps.length));
            assert.ok(await currentInside(section), `${trace.method}: the last step inside the picture`);
            // "fit" shows the whole tree and stops following; the box again follows.
            await section.locator("button.fit").click();
            assert.equal(await section.locator("input.follow").isChecked(), false);
            const fitted = await section.evaluate((element) => {
                const box = element.querySelector("svg.tree").getBoundingClientRect();
                const drawn = element.querySelector("g.canvas").getBoundingClientRect();
                return drawn.left >= box.left - 1 && drawn.right <= box.right + 1 && drawn.top >= box.top - 1 && drawn.bottom <= box.bottom + 1;
            });
            assert.ok(fitted, `${trace.method}: fit shows the whole tree`);
            await section.locator("input.follow").check();
            await section.locator("input.slider").fill("1");
            assert.ok(await currentInside(section), `${trace.method}: following again`);
        }
        if (data.problem === "queens") {
            // The board: the queen of the current cut and the one it clashes with.
            const section = page.locator('section.trace[data-row="2"]');
            await section.locator("input.slider").fill("2");
            assert.equal(data.traces[2].steps[1].values.outcome, "cut");
            assert.match(await section.locator(".board-caption").textContent(), /^row 2, column 1: clashes with the queen of row 1$/);
            assert.equal(await section.locator("svg.board .board-clash").count(), 1);
            assert.equal(await section.locator("svg.board .board-queen").count(), 1);
        }
        await page.screenshot({ path: file.replace(/\.html$/, ".png") });
        await context.close();
        await checkPhoneWidth(file);
    }
});

test("a number past 2^53 is shown as the method printed it: the split's root is its answer", async () => {
    const { file, stdout } = toolPage("multiply", [join(instances, "multiply-above-2-53.txt")], "multiply-above-2-53");
    const { page, context, errors, data } = await load(file);
    assert.deepEqual(errors, []);
    const row = data.rows.find((candidate) => candidate.method === "karatsuba_split");
    // The table's answer: the split's doubles round the true product
    // 878652879824474573 to a multiple of 128 below it.
    assert.equal(row.answer, "878652879824474496");
    assert.ok(stdout.includes(` ${row.answer} `), "the terminal's table says the same");
    const section = page.locator(`section.trace[data-method="karatsuba_split"]`);
    assert.equal(await section.locator('.node.mark[data-step="0"] text.below').textContent(), `730651103 x 1202561491 = ${row.answer}`);
    assert.ok((await section.locator(".line").textContent()).startsWith(`730651103 x 1202561491 = ${row.answer}:`));
    await context.close();
    await checkPhoneWidth(file);
});

test("the jumps, the speed, the answer told apart from a new best, the steps beside the work", async () => {
    const { file } = toolPage("tsp", ["--example"], "jumps-tsp");
    const { page, context, data } = await load(file);
    const trace = data.traces[0];
    const section = page.locator("section.trace").first();
    // The tour of 59 is a new best that a later one beats; the last is the answer.
    const bests = trace.steps.filter((step) => step.values.outcome === "best");
    assert.equal(bests[0].values.tour_length, 59);
    assert.equal(await section.locator(".node.mark.best.beaten").count(), bests.length - 1);
    const answer = section.locator(".node.mark.answer");
    assert.equal(await answer.count(), 1);
    assert.equal(await answer.getAttribute("data-step"), String(trace.steps.indexOf(bests[bests.length - 1])));
    assert.match(data.rows[0].answer, new RegExp(`^length ${bests[bests.length - 1].values.tour_length},`));
    assert.equal(await section.locator(".status").textContent(), "16 steps: one for each of the 16 nodes visited");
    // next new best, then the jump past the last one is disabled.
    const jump = section.locator("button.jump.best");
    for (const best of bests) {
        await jump.click();
        assert.equal(await currentOf(section), trace.steps.indexOf(best));
    }
    assert.equal(await jump.isDisabled(), true);
    // At the fastest speed, play reaches the last step and stops there.
    await section.locator("select.speed").selectOption("250");
    await section.locator("input.slider").fill("1");
    await section.locator("button.play").click();
    await page.waitForFunction((last) => document.querySelector("section.trace").dataset.current === String(last), trace.steps.length - 1);
    assert.equal(await section.locator("button.play").textContent(), "play");
    await context.close();
    // The knapsack's backtracking: visited and cut, and the next cut.
    const knapsack = await load(toolPage("knapsack", ["--example"], "jumps-knapsack").file);
    const backtrack = knapsack.page.locator('section.trace[data-method="knapsack_backtrack"]');
    assert.equal(await backtrack.locator(".status").textContent(), "13 steps: 7 nodes visited and 6 branches cut");
    const steps = knapsack.data.traces.find((candidate) => candidate.method === "knapsack_backtrack").steps;
    await backtrack.locator("button.jump.cut").click();
    assert.equal(await currentOf(backtrack), steps.findIndex((step) => step.values.outcome === "cut"));
    const bestFirst = knapsack.page.locator('section.trace[data-method="knapsack_best_first"]');
    assert.equal(await bestFirst.locator(".status").textContent(), "11 steps: 5 nodes visited and 6 branches not visited: 2 cut, 4 pruned by their bound");
    assert.equal(await bestFirst.locator(".node.mark.raised").count(), 2, "the two nodes whose expansion raised the best");
    await knapsack.context.close();
});

test("Huffman trees: their leaves, their weights, 0 and 1 where the method codes", async () => {
    const { file } = toolPage("huffman", ["--example"], "huffman-leaves");
    const { page, context, data } = await load(file);
    for (const trace of data.traces) {
        const section = page.locator(`section.trace[data-row="${trace.row}"]`);
        const merges = trace.steps.length;
        assert.equal(await section.locator("g.byte").count(), merges + 1, `${trace.method}: a leaf more than merges`);
        const bits = await section.locator("text.edge-label.bit").allTextContents();
        if (trace.steps[0].values.bits) {
            assert.equal(bits.length, 2 * merges);
            assert.equal(bits.filter((bit) => bit === "0").length, merges);
        } else {
            assert.deepEqual(bits, [], `${trace.method} makes no codes`);
        }
        // Every merge node carries its weight.
        const weights = await section.locator(".node.mark text.below").allTextContents();
        assert.deepEqual(weights.map(Number).sort((a, b) => a - b), trace.steps.map((step) => step.values.weight).sort((a, b) => a - b));
    }
    // The instance "abracadabra\n": five a, two b and r, one c, d and newline.
    const codec = page.locator('section.trace[data-method="huffman_text_codec"]');
    assert.deepEqual((await codec.locator("g.byte text").allTextContents()).sort(), ["'\\n' 1", "'a' 5", "'b' 2", "'c' 1", "'d' 1", "'r' 2"]);
    await context.close();
});

test("a long sort: partitions by depth, its picture bounded", async () => {
    // 1000 positions split in halves down to ranges of 2: 511 partitions.
    const steps = [];
    const split = (low, high, depth) => {
        if (high - low < 1) {
            return;
        }
        const middle = (low + high) >> 1;
        steps.push({ step: steps.length + 1, kind: "partition", depth: depth - 1, parent: null,
            text: `arr[${low}..${high}]: pivot ends at ${middle} (depth ${depth})`,
            values: { low, high, pivot: middle, position: middle, depth, array: Array.from({ length: 1000 }, (_, k) => (k * 7919) % 1000) } });
        split(low, middle - 1, depth + 1);
        split(middle + 1, high, depth + 1);
    };
    split(0, 999, 1);
    const data = {
        problem: "sort", heading: "sort: a long list", instance: "random 1000", columns: ["method", "how", "answer", "reference", "work"],
        rows: [{ method: "quicksort_two_pointer", how: "first pivot, two pointers", answer: "sorted", reference: "agrees", work: "9000 comparisons, 10 calls deep" }],
        summary: "summary", status: 0,
        traces: [{ row: 0, method: "quicksort_two_pointer", how: "first pivot, two pointers", picture: "partitions", note: "", total: steps.length, omitted: 0, steps }],
    };
    assert.deepEqual(validate(data), []);
    const documentFile = join(output, "long-sort.json");
    writeFileSync(documentFile, JSON.stringify(data));
    const file = pageOf(documentFile, "long-sort");
    const { page, context, errors } = await load(file);
    assert.deepEqual(errors, []);
    await checkDrawn(page, data);
    assert.equal(await page.locator("svg.partitions.long").count(), 1);
    assert.equal(await page.locator("canvas.strip").count(), 1);
    const height = await page.locator("section.trace").evaluate((section) => section.getBoundingClientRect().height);
    assert.ok(height < 900, `the section of ${steps.length} partitions is ${height} px tall`);
    await checkControls(page, data);
    await page.screenshot({ path: join(output, "long-sort.png"), fullPage: true });
    await context.close();
});

test("the growth: work (and time) against the size on log-log axes, a line a method, the reference slopes", async () => {
    // Sizes doubling (the sort's sorted lists) and growing by one (queens),
    // with and without the time per call.
    const runs = [
        { problem: "sort", args: ["--growth", "--family", "sorted", "--max-size", "256"], times: false, methods: 4 },
        { problem: "queens", args: ["--growth", "--max-size", "7", "--budget", "600"], times: true, methods: 3 },
    ];
    for (const run of runs) {
        const file = join(output, `growth-${run.problem}.html`);
        const args = [...run.args, ...(run.times ? [] : ["--no-times"]), "--html", file];
        const result = spawnSync(join(compareBin, `compare_${run.problem}`), args, { encoding: "utf8" });
        assert.equal(result.status, 0, `${run.problem}: ${result.stderr}`);
        const { page, context, errors, requests, data } = await load(file);
        assert.deepEqual(errors, [], `${run.problem}: console errors`);
        assert.deepEqual(requests, []);
        assert.equal(data.mode, "growth");
        assert.equal(data.traces.length, run.methods);
        const plots = page.locator("figure.growth-plot");
        assert.equal(await plots.count(), run.times ? 2 : 1, "a plot of the work, and of the time where timed");
        for (let k = 0; k < await plots.count(); k++) {
            const plot = plots.nth(k);
            assert.equal(await plot.locator("g.series").count(), run.methods, "a line a method");
            assert.equal(await plot.locator("path.reference").count(), 5, "n, n log n, n^2, n^3, 2^n");
            assert.equal(await plot.locator("g.axis").count(), 2);
            assert.ok(await plot.locator("g.axis .tick").count() >= 4, "ticks on the log axes");
        }
        // A dot a size measured, on the work plot.
        const work = page.locator('figure.growth-plot[data-figure="work"]');
        for (const trace of data.traces) {
            const series = work.locator(`g.series[data-row="${trace.row}"]`);
            assert.equal(await series.locator("circle").count(), trace.steps.filter((step) => step.values.work > 0).length, trace.method);
        }
        // A line that grows faster is higher at its last size than one that
        // grows slower from the same first point: the sort's std::sort
        // (n log n) ends below the quicksorts' n^2 on sorted lists.
        if (run.problem === "sort") {
            const lastY = async (row) => Number(await work.locator(`g.series[data-row="${row}"] circle`).last().getAttribute("cy"));
            assert.ok(await lastY(0) > await lastY(1), "std::sort below quicksort_two_pointer on sorted lists");
        }
        assert.equal(await page.locator("ul.growth-methods li").count(), run.methods);
        const legend = page.locator('ul.legend[data-kind="growth"]');
        assert.ok(await legend.locator("li").count() >= 3);
        assert.ok(await legend.locator("li svg.swatch").count() >= 3);
        legendsSeen.add("growth");
        await page.screenshot({ path: join(output, `growth-${run.problem}.png`), fullPage: true });
        await context.close();
        await checkPhoneWidth(file);
    }
});

test("a learner's own calls: a call tree, each call labelled with its arguments and value", async () => {
    // problems/tests/learner/traced.cpp on the knapsack's example, by
    // hand: best(k, room) leaves item k out, then takes it where it fits.
    const traced = join(source, "problems", "tests", "learner", "traced.cpp");
    const { file } = toolPage("knapsack", ["--example", "--with", traced], "learner-calls");
    const { page, context, errors, requests, data } = await load(file);
    assert.deepEqual(errors, []);
    assert.deepEqual(requests, []);
    await checkDrawn(page, data);
    await checkControls(page, data);
    const trace = data.traces.find((one) => one.method === traced);
    assert.equal(trace.picture, "recursion");
    const section = page.locator(`section.trace[data-row="${trace.row}"]`);
    const calls = [["knapsack(weights = [3, 3, 4], values = [5, 5, 7], capacity = 6)", 10],
        [3, 6, 10], [2, 6, 10], [1, 6, 5], [0, 6, 0], [0, 3, 0], [1, 3, 5], [0, 3, 0], [0, 0, 0],
        [2, 2, 0], [1, 2, 0], [0, 2, 0]].map((call) => (call.length === 2
        ? `${call[0]} → ${call[1]}`
        : `best(k = ${call[0]}, room = ${call[1]}) → ${call[2]}`));
    // Each call's node (drawn in the tree's order) by its step.
    const labels = await section.locator("g.mark").evaluateAll((marks) => marks
        .filter((mark) => mark.querySelector("text.below"))
        .map((mark) => [Number(mark.dataset.step), mark.querySelector("text.below").textContent]));
    assert.deepEqual(labels.sort((a, b) => a[0] - b[0]).map((pair) => pair[1]), calls);
    // A call that made calls is drawn apart from one that made none: the
    // five calls of best(k = 0).
    assert.equal(await section.locator("g.mark.leaf").count(), 5);
    assert.equal(await section.locator("g.mark.deeper").count(), 7);
    const legend = section.locator("ul.legend[data-kind=recursion]");
    assert.match(await legend.textContent(), /a call that called the file's functions in turn/);
    assert.match(await legend.textContent(), /a call that called none of them/);
    await section.locator("input.slider").fill("4");
    assert.equal(await section.locator(".line").textContent(), calls[3]);
    await page.screenshot({ path: join(output, "learner-calls.png"), fullPage: true });
    await context.close();
    await checkPhoneWidth(file);
});

test("a picture kind the page does not know fails loudly", async () => {
    const data = JSON.parse(readFileSync(join(fixtures, "search.json"), "utf8"));
    data.traces[0].picture = "bars";
    assert.notDeepEqual(validate(data), [], "the schema refuses it too");
    const documentFile = join(output, "unknown-kind.json");
    writeFileSync(documentFile, JSON.stringify(data));
    const { page, context, errors } = await load(pageOf(documentFile, "unknown-kind"), { allowInvalid: true });
    assert.ok(errors.some((error) => /unknown picture kind "bars"/.test(error)), errors.join("; "));
    assert.match(await page.locator("section.trace.error p.error").textContent(), /cannot draw a picture of the kind "bars"/);
    assert.equal(await page.locator("section.trace .mark").count(), 0, "not drawn as another kind");
    await context.close();
});

test("every kind of picture was drawn with its legend", () => {
    assert.deepEqual([...legendsSeen].sort(), pictureKinds.filter((kind) => kind !== "none").sort());
});
