// The page of ./compare --html in headless Chromium (Debian's, driven by
// playwright-core over its DevTools protocol): the tools' pages of every
// problem's example, and pages around hand-made documents with every kind
// of picture (tests/fixtures/, and a large tree made here). Each page loads
// from a file:// URL with no console error and no request; every trace has
// one drawn mark per step; the controls and the arrow keys move the
// highlight; the trees of one instance are side by side at one scale and
// zoom together; the page is no wider than a phone's screen. A screenshot
// of each page is kept in PAGE_OUTPUT.
//
// Run by ctest (page.browser), which sets COMPARE_BIN (the tools),
// PAGE_FROM_DOCUMENT, PAGE_OUTPUT and COMPARE_PROBLEMS.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { pageDir, requireChromium, requirePackages } from "./installed.mjs";

requirePackages();
const executablePath = requireChromium();
const { chromium } = await import("playwright-core");

const output = process.env.PAGE_OUTPUT || join(pageDir, "..", "..", "build", "page-screens");
const compareBin = process.env.COMPARE_BIN;
const pageFromDocument = process.env.PAGE_FROM_DOCUMENT;
const problems = (process.env.COMPARE_PROBLEMS || "").split(",").filter(Boolean);
const fixtures = join(pageDir, "tests", "fixtures");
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
async function load(file, { width = 1280, height = 900, colorScheme = "light" } = {}) {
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
    return { page, context, errors, requests, data };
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
        const omitted = section.locator(".omitted");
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

async function checkPhoneWidth(file) {
    const { page, context, errors } = await load(file, { width: 390, height: 844 });
    const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(scroll <= client, `the page is ${scroll} px wide on a screen of ${client}`);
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
        assert.equal(await page.locator("table.results tbody tr").count(), lines.length - 6);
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
    assert.equal(before[0], before[1], "one scale");
    const svg = page.locator("svg.tree").first();
    await svg.scrollIntoViewIfNeeded();
    const box = await svg.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, -400);
    await page.waitForFunction((old) => document.querySelector("svg.tree g.canvas").getAttribute("transform") !== old, before[0]);
    const zoomed = await treeTransforms(page);
    assert.notEqual(zoomed[0], before[0], "the wheel zooms");
    assert.equal(zoomed[0], zoomed[1], "both trees zoom together");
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
        problem: "knapsack", heading: "knapsack: a large tree", instance: "", columns: ["method"],
        rows: [{ method: "knapsack_backtrack" }], summary: "summary", status: 0,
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
