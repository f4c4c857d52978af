// A screenshot of a page that ./compare --html wrote, as the README shows
// one: every trace played to its last step, then the trees of the
// instance side by side (or the whole page).
//
//   node problems/page/screenshot.mjs PAGE.html OUT.png [trees|page]
//
// It drives the same headless Chromium as the page's tests (installed.mjs).

import { pathToFileURL } from "node:url";
import { requireChromium, requirePackages } from "./tests/installed.mjs";

const [file, out, part = "trees"] = process.argv.slice(2);
if (!file || !out || !["trees", "page"].includes(part)) {
    console.error("usage: node problems/page/screenshot.mjs PAGE.html OUT.png [trees|page]");
    process.exit(2);
}
requirePackages();
const executablePath = requireChromium();
const { chromium } = await import("playwright-core");
const browser = await chromium.launch({
    executablePath,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync"],
});
try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, colorScheme: "light" });
    const page = await context.newPage();
    await page.goto(pathToFileURL(file).href);
    await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
    for (const slider of await page.locator("input.slider").all()) {
        await slider.fill(await slider.getAttribute("max"));
    }
    const trees = page.locator("div.group.trees").first();
    if (part === "trees" && await trees.count() === 0) {
        console.error(`${file}: the page has no search trees to show`);
        process.exit(1);
    }
    await (part === "trees" ? trees.screenshot({ path: out }) : page.screenshot({ path: out, fullPage: true }));
} finally {
    await browser.close();
}
