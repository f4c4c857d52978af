// What the page's lint and browser tests need, and what to say when it is
// missing: the page's node packages (npm ci) and, for the browser tests,
// Chromium on PATH (or in COURSE_CHROMIUM). Missing, a test prints how to
// install it and exits 77, which ctest counts as skipped; with
// COURSE_BROWSER_REQUIRED=1 (./check browser, .ci/run) it fails instead.

import { existsSync, readFileSync } from "node:fs";
import { delimiter, join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

export const pageDir = dirname(dirname(fileURLToPath(import.meta.url)));
const INSTALL = "./check --install-deps browser installs it";

function missing(what, is = "is missing") {
    const required = process.env.COURSE_BROWSER_REQUIRED === "1";
    console.log(`${required ? "FAILED" : "skipped"}: ${what} ${is}; ${INSTALL}`);
    process.exit(required ? 1 : 77);
}

// What is wrong with the page's node packages, or "" when each package
// that package.json pins is installed at its pinned version: a checkout
// updated since the last npm ci may pin a package that node_modules holds
// at another version (or only as another package's dependency).
export function packagesProblem() {
    const pinned = JSON.parse(readFileSync(join(pageDir, "package.json"), "utf8")).devDependencies;
    const wrong = [];
    for (const [name, version] of Object.entries(pinned)) {
        const file = join(pageDir, "node_modules", name, "package.json");
        const installed = existsSync(file) ? JSON.parse(readFileSync(file, "utf8")).version : null;
        if (installed !== version) {
            wrong.push(installed === null ? `${name} ${version} missing` : `${name} ${installed} where ${version} is pinned`);
        }
    }
    if (wrong.length === 0) {
        return "";
    }
    return `the page's node packages are not as pinned (${wrong.slice(0, 3).join(", ")}${wrong.length > 3 ? ", ..." : ""}; npm ci in problems/page)`;
}

export function requirePackages() {
    const problem = packagesProblem();
    if (problem) {
        missing(problem.replace(/ are not as pinned/, ""), "are not as pinned");
    }
}

// node tests/installed.mjs packages: prints what is wrong with the page's
// node packages and exits 1, or exits 0 (for ./check, which leaves the
// tests that need them out).
if (process.argv[1] === fileURLToPath(import.meta.url) && process.argv[2] === "packages") {
    const problem = packagesProblem();
    if (problem) {
        console.log(problem);
    }
    process.exit(problem ? 1 : 0);
}

// The Chromium to drive: COURSE_CHROMIUM, or chromium (or
// chromium-browser) found on PATH.
export function requireChromium() {
    const named = process.env.COURSE_CHROMIUM;
    if (named) {
        if (!existsSync(named)) {
            missing(`Chromium (COURSE_CHROMIUM=${named})`);
        }
        return named;
    }
    for (const folder of (process.env.PATH || "").split(delimiter)) {
        for (const name of ["chromium", "chromium-browser"]) {
            const candidate = join(folder, name);
            if (folder && existsSync(candidate)) {
                return candidate;
            }
        }
    }
    return missing("Chromium (Debian's package chromium)");
}
