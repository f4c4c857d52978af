// What the page's lint and browser tests need, and what to say when it is
// missing: the page's node packages (npm ci) and, for the browser tests,
// Chromium on PATH (or in COURSE_CHROMIUM). Missing, a test prints how to
// install it and exits 77, which ctest counts as skipped; with
// COURSE_BROWSER_REQUIRED=1 (./check browser, .ci/run) it fails instead.

import { existsSync } from "node:fs";
import { delimiter, join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

export const pageDir = dirname(dirname(fileURLToPath(import.meta.url)));
const INSTALL = "./check --install-deps browser installs it";

function missing(what) {
    const required = process.env.COURSE_BROWSER_REQUIRED === "1";
    console.log(`${required ? "FAILED" : "skipped"}: ${what} is missing; ${INSTALL}`);
    process.exit(required ? 1 : 77);
}

export function requirePackages() {
    if (["playwright-core", "eslint", "ajv"].some((name) => !existsSync(join(pageDir, "node_modules", name)))) {
        missing("the page's node packages (npm ci in problems/page)");
    }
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
