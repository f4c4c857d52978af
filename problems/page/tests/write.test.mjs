// The files the tools write (the page of --html, the instance of --save),
// with real processes: a run ended by SIGINT, SIGTERM or SIGKILL while it
// traces, or one that fails (its temporary folder missing, a write cut off
// by the file size limit), leaves the old file byte for byte; a finished
// run replaces it whole, with its mode kept, through a symbolic link too,
// and leaves no temporary file beside it.
//
// Run by ctest (page.write), which sets COMPARE_BIN (the tools) and
// COMPARE_SOURCE (the project's root).

import { test, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { chmodSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const compareBin = process.env.COMPARE_BIN;
const source = process.env.COMPARE_SOURCE;
if (!compareBin || !source) {
    console.log("skipped: COMPARE_BIN and COMPARE_SOURCE name the tools and the project (ctest sets them)");
    process.exit(77);
}
const folder = mkdtempSync(join(tmpdir(), "compare-write-"));
after(() => rmSync(folder, { recursive: true, force: true }));

const OLD = "the page that was here before the run\n";
const tool = (problem) => join(compareBin, `compare_${problem}`);
// A long trace: the queens of a board of 8 under the debugger.
const longRun = [join(source, "problems", "instances", "queens-trace-cost.txt"), "--no-times"];

// Nothing but the files named is left in the folder (no temporary file).
function assertOnly(names) {
    assert.deepEqual(readdirSync(folder).sort(), [...names].sort());
}

// Starts the tool in a process group of its own and resolves, once its
// table is out (the traces under the debugger have begun), with the child.
function startTracing(args, env = process.env) {
    const child = spawn(tool("queens"), args, { detached: true, env, stdio: ["ignore", "pipe", "pipe"] });
    let out = "";
    let err = "";
    child.stderr.on("data", (chunk) => {
        err += chunk;
    });
    const ended = new Promise((resolve) => child.on("close", (code, signal) => resolve({ code, signal, err })));
    const tracing = new Promise((resolve, reject) => {
        child.stdout.on("data", (chunk) => {
            out += chunk;
            if (out.includes("\nsummary: ")) {
                resolve();
            }
        });
        ended.then(() => reject(new Error(`the run ended before it traced: ${out}${err}`)));
    });
    return { child, tracing, ended };
}

// Whether any process of the group is left (the debugger, the trace build).
function groupAlive(pid) {
    try {
        process.kill(-pid, 0);
        return true;
    } catch {
        return false;
    }
}

async function waitGroupGone(pid) {
    for (let k = 0; k < 200 && groupAlive(pid); k++) {
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const left = groupAlive(pid);
    if (left) {
        process.kill(-pid, "SIGKILL");
    }
    return !left;
}

for (const signal of ["SIGINT", "SIGTERM", "SIGKILL"]) {
    test(`${signal} while the page is made leaves the old page whole`, async () => {
        const page = join(folder, `${signal}.html`);
        writeFileSync(page, OLD);
        const run = startTracing([...longRun, "--html", page]);
        try {
            await run.tracing;
            process.kill(run.child.pid, signal);
            const ended = await run.ended;
            assert.equal(ended.signal, signal, `the tool ended by ${signal}: ${ended.err}`);
        } finally {
            assert.ok(await waitGroupGone(run.child.pid), "the tool's debugger and method ended with it");
        }
        assert.equal(readFileSync(page, "utf8"), OLD);
        assertOnly([`${signal}.html`]);
        rmSync(page);
    });
}

test("a failing run leaves the old page whole: no temporary folder, a write past the file size limit", () => {
    const page = join(folder, "failed.html");
    writeFileSync(page, OLD);
    const noTemporary = spawnSync(tool("knapsack"), ["--example", "--html", page],
        { env: { ...process.env, TMPDIR: join(folder, "missing") }, encoding: "utf8" });
    assert.equal(noTemporary.status, 5, noTemporary.stderr);
    assert.match(noTemporary.stderr, /temporary file in .*missing/);
    assert.equal(readFileSync(page, "utf8"), OLD);
    // 64 blocks of 512 bytes: the run's own files fit, the page of about
    // 140 KB does not.
    const limited = spawnSync("sh", ["-c", 'ulimit -f 64 && exec "$0" "$@"', tool("knapsack"), "--example", "--no-times", "--html", page],
        { encoding: "utf8" });
    assert.equal(limited.status, 5, limited.stderr);
    assert.match(limited.stderr, /^compare knapsack: cannot write the page .*failed\.html: File too large\n$/);
    assert.equal(readFileSync(page, "utf8"), OLD);
    assertOnly(["failed.html"]);
    rmSync(page);
});

test("a finished run replaces the page whole, keeps its mode and writes through a link", () => {
    const page = join(folder, "page.html");
    writeFileSync(page, OLD);
    chmodSync(page, 0o640);
    const link = join(folder, "link.html");
    symlinkSync("page.html", link);
    const run = spawnSync(tool("knapsack"), ["--example", "--no-times", "--html", link], { encoding: "utf8" });
    assert.equal(run.status, 0, run.stderr);
    assert.equal(run.stderr, "", "a small page is not reported");
    const written = readFileSync(page, "utf8");
    assert.match(written, /^<!DOCTYPE html>/);
    assert.match(written, /<\/html>\n$/);
    assert.equal(statSync(page).mode & 0o777, 0o640);
    assert.ok(statSync(link, { throwIfNoEntry: false }) && readdirSync(folder).includes("link.html"));
    assertOnly(["link.html", "page.html"]);
    rmSync(page);
    rmSync(link);
});

test("a large page is said with its size and the time it took", () => {
    const page = join(folder, "large.html");
    const run = spawnSync(tool("queens"), [...longRun, "--html", page], { encoding: "utf8" });
    assert.equal(run.status, 0, run.stderr);
    const size = statSync(page).size;
    assert.ok(size >= 1 << 20, `the page of a board of 8 is ${size} bytes`);
    const megabytes = (size / 1e6).toFixed(1);
    assert.match(run.stderr, new RegExp(`^compare queens: wrote .*large\\.html: a large page, ${megabytes.replace(".", "\\.")} MB, made in \\d+ s\\n$`));
    assertOnly(["large.html"]);
    rmSync(page);
});

test("--save: the instance found replaces the old file; a failing write leaves it whole", () => {
    const saved = join(folder, "found.txt");
    writeFileSync(saved, OLD);
    const limited = spawnSync("sh", ["-c", 'ulimit -f 0 && exec "$0" "$@"', tool("change"), "--hunt", "change_making_85", "--save", saved],
        { encoding: "utf8" });
    assert.notEqual(limited.status, 0, "a run that cannot write fails");
    assert.equal(readFileSync(saved, "utf8"), OLD);
    assertOnly(["found.txt"]);
    const run = spawnSync(tool("change"), ["--hunt", "change_making_85", "--save", saved, "--no-times"], { encoding: "utf8" });
    // A heuristic that misses is no failure: status 0. The smallest amount
    // that largest-note-first misses with two notes: 4 from 3 and 2 (3, then
    // 1 unpaid, where 2 + 2 pays it).
    assert.equal(run.status, 0, run.stderr);
    assert.equal(readFileSync(saved, "utf8"), "4\n3 2\n");
    assertOnly(["found.txt"]);
});
