// The page's arithmetic and words (model.js) under Node.js, without a
// browser; the kinds of picture that page.js draws and explains against the
// document's schema; every golden JSON trace and fixture against the schema.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import vm from "node:vm";
import { packagesProblem, pageDir } from "./installed.mjs";

const context = {};
vm.createContext(context);
vm.runInContext(readFileSync(join(pageDir, "model.js"), "utf8"), context);
// page.js without a document draws nothing and only names its kinds.
vm.runInContext(readFileSync(join(pageDir, "page.js"), "utf8"), context);
const model = context.PageModel;
const noPackages = packagesProblem() || false;
const installed = !noPackages;
const { validate, pictureKinds, schema } = installed ? await import("./schema.mjs") : {};
// Arrays made in the script's context, as arrays of this one.
const plain = (value) => JSON.parse(JSON.stringify(value));

const node = (step, parent, outcome = "deeper") => ({ step, parent, values: { outcome } });

// The numbers of a tree's steps, depth first, as nested arrays.
function shape(tree) {
    const children = tree.children.map(shape);
    return children.length ? [tree.step ? tree.step.step : null, children] : tree.step.step;
}

test("parent links rebuild the tree, in the order of the visits", () => {
    const tree = model.buildTree([node(1, null), node(2, 1), node(3, 2), node(4, 1)]);
    assert.deepEqual(plain(shape(tree)), [1, [[2, [3]], 4]]);
});

test("a parent named after its child (merges) and roots without a parent", () => {
    // Huffman's merges: each names the later merge that takes it.
    const merges = model.buildTree([node(1, 2), node(2, 3), node(3, null)]);
    assert.equal(merges.step.step, 3);
    assert.equal(merges.children[0].children[0].step.step, 1);
    // A parent left out past the limit, and a second root: a virtual root.
    const forest = model.buildTree([node(1, null), node(5, 4), node(6, 1)]);
    assert.equal(forest.step, null);
    assert.equal(forest.index, -1);
    assert.deepEqual(plain(forest.children.map((child) => child.step.step)), [1, 5]);
    // A cycle of parent links cannot hang a step below itself.
    const cycle = model.buildTree([node(1, 2), node(2, 1)]);
    assert.equal(cycle.step.step, 2);
    assert.equal(cycle.children[0].step.step, 1);
});

test("the best path runs from the last best step up to the root; it is the answer only in a whole trace", () => {
    const steps = [node(1, null), node(2, 1, "best"), node(3, 1), node(4, 3, "best"), node(5, 3, "cut")];
    const best = model.bestPath(steps, true);
    assert.deepEqual([...best.path].sort(), [1, 3, 4]);
    assert.equal(best.last, 4);
    assert.equal(best.answer, true);
    assert.equal(best.kind, "best");
    assert.equal(model.bestPath(steps, false).answer, false, "a trace cut short has only a best so far");
    const none = model.bestPath([node(1, null)]);
    assert.equal(none.path.size, 0);
    assert.equal(none.last, null);
    // A best-first search: the last node that raised the best.
    const raised = [node(1, null), node(2, 1), node(3, 2), node(4, 1)];
    raised[0].values.raised = 7;
    raised[2].values.raised = 10;
    const found = model.bestPath(raised);
    assert.equal(found.kind, "raised");
    assert.deepEqual([...found.path].sort(), [1, 2, 3]);
});

test("a step asked for stays within the steps", () => {
    const cases = [[-1, 5, 0], [0, 5, 0], [4, 5, 4], [5, 5, 4], [2.7, 5, 2], [3, 0, 0], [0, 1, 0]];
    cases.forEach(([index, count, expected]) => assert.equal(model.clampStep(index, count), expected, `${index} of ${count}`));
});

test("cells are shaded by value, a table of one value evenly, digits past 2^53 too", () => {
    assert.equal(model.cellShade(0, 0, 10), 0.08);
    assert.ok(Math.abs(model.cellShade(10, 0, 10) - 0.9) < 1e-12);
    assert.equal(model.cellShade(7, 7, 7), 0.5);
    assert.equal(model.cellShade(null, 0, 10), 0);
    assert.equal(model.cellShade("word", 0, 10), 0);
    assert.deepEqual(plain(model.valueRange([[3, -2], [null, 9], []])), [-2, 9]);
    assert.deepEqual(plain(model.valueRange([])), [0, 0]);
    assert.deepEqual(plain(model.valueRange([["9007199254740993", 1]])), [1, 9007199254740992]);
    assert.equal(model.amount("-12"), -12);
    assert.ok(Number.isNaN(model.amount("inf")));
});

test("search trees go side by side in one group; other pictures alone", () => {
    const traces = ["grid", "tree", "tree", "choices", "tree"].map((picture, row) => ({ picture, row }));
    const groups = model.groupTraces(traces);
    assert.deepEqual(plain(groups.map((group) => [group.kind, group.traces.map((trace) => trace.row)])),
        [["grid", [0]], ["trees", [1, 2, 4]], ["choices", [3]]]);
});

test("a bounded picture says how many steps were left out", () => {
    assert.equal(model.omittedLine({ total: 10, omitted: 0 }), "");
    assert.match(model.omittedLine({ total: 10, omitted: 1 }), /^1 step left out \(of 10\)/);
    assert.match(model.omittedLine({ total: 3000, omitted: 1000 }), /^1000 steps left out \(of 3000\)/);
    assert.match(model.omittedLine({ total: null, omitted: null }), /^the method was stopped at the trace.s limit/);
});

test("each vendored library is its pinned package's own build", { skip: !existsSync(join(pageDir, "node_modules")) && "no node_modules (npm ci)" }, () => {
    const files = readFileSync(join(pageDir, "files.cmake"), "utf8");
    const libraries = files.match(/set\(COMPARE_PAGE_LIBRARIES([^)]*)\)/)[1].trim().split(/\s+/);
    const pinned = JSON.parse(readFileSync(join(pageDir, "package.json"), "utf8")).devDependencies;
    assert.ok(libraries.length > 0);
    for (const name of libraries) {
        const installed = join(pageDir, "node_modules", name);
        assert.equal(JSON.parse(readFileSync(join(installed, "package.json"), "utf8")).version, pinned[name], name);
        assert.ok(readFileSync(join(pageDir, "vendor", `${name}.min.js`)).equals(readFileSync(join(installed, "dist", `${name}.min.js`))), name);
        assert.ok(readFileSync(join(pageDir, "vendor", `LICENSE.${name}`)).equals(readFileSync(join(installed, "LICENSE"))), name);
    }
});

test("a Huffman tree: each merge's left and right child, merges by their number, the rest leaves", () => {
    const merge = (step, parent, left, right) => ({ step, parent, values: { left, right, outcome: "deeper" } });
    const tree = model.huffmanTree([
        merge(1, 2, "'a' (5)", "'b' (7)"),
        merge(2, 3, "'c' (10)", "merge 1 (12)"),
        merge(3, null, "merge 2 (22)", "leaf 15"),
    ]);
    assert.equal(tree.step.step, 3);
    const sides = (at) => at.children.map((child) => (child.step ? `merge ${child.step.step}` : `${child.leaf}|${child.weight}`) + `@${child.side}`);
    assert.deepEqual(plain(sides(tree)), ["merge 2@0", "|15@1"]);
    assert.deepEqual(plain(sides(tree.children[0])), ["'c'|10@0", "merge 1@1"]);
    assert.deepEqual(plain(sides(tree.children[0].children[1])), ["'a'|5@0", "'b'|7@1"]);
    // Steps that do not name their sides: no Huffman tree.
    assert.equal(model.huffmanTree([node(1, null)]), null);
});

test("the jumps of a tree and the step each goes to", () => {
    const steps = ["deeper", "cut", "best", "pruned", "leaf", "dropped", "best"].map((outcome, k) => ({ ...node(k + 1, k || null, outcome) }));
    steps[4].values.visited = true;
    const jumps = Object.fromEntries(model.jumpsOf(steps, "knapsack").map((jump) => [jump.name, [jump.label, plain(jump.indexes)]]));
    assert.deepEqual(jumps, { cut: ["next cut", [1, 3, 5]], best: ["next new best", [2, 6]], solution: ["next solution", [4]] });
    // Queens: a "best" step is a solution; no tree without cuts offers one.
    const queens = model.jumpsOf(steps, "queens").map((jump) => jump.label);
    assert.deepEqual(plain(queens), ["next cut", "next solution"]);
    assert.deepEqual(plain(model.jumpsOf([node(1, null)], "tsp")), []);
    const cases = [[[1, 3, 5], -1, 1], [[1, 3, 5], 1, 3], [[1, 3, 5], 4, 5], [[1, 3, 5], 5, -1], [[], 0, -1]];
    cases.forEach(([indexes, from, expected]) => assert.equal(model.nextOf(indexes, from), expected, `after ${from} in ${indexes}`));
});

test("a queens board: the queens above the step, its square and the queen it clashes with", () => {
    const place = (step, parent, row, col, outcome, clash) => ({ step, parent, values: { row, col, outcome, ...(clash ? { clash_row: clash[0], clash_col: clash[1] } : {}) } });
    const steps = [place(1, null, 1, 1, "deeper"), place(2, 1, 2, 1, "cut", [1, 1]), place(3, 1, 2, 3, "deeper"), place(4, 3, 3, 4, "cut", [2, 3])];
    assert.deepEqual(plain(model.boardOf(steps, 3)), { size: 4, queens: [[1, 1], [2, 3]], square: [3, 4], outcome: "cut", clash: [2, 3] });
    assert.deepEqual(plain(model.boardOf(steps, 0)), { size: 4, queens: [], square: [1, 1], outcome: "deeper", clash: null });
    assert.equal(model.boardOf([node(1, null)], 0), null, "no rows and columns: no board");
});

test("a long sort's partitions by depth", () => {
    const part = (depth, low, high, position) => ({ values: { depth, low, high, position } });
    const rows = model.depthRows([part(1, 0, 99, 40), part(2, 0, 39, 3), part(3, 41, 99, 99)]);
    assert.equal(rows.depth, 3);
    assert.deepEqual(plain(rows.spans[2]), { index: 2, row: 3, low: 41, high: 99, position: 99 });
});

// The step lines, checked against the work figure of the row. Each case:
// the trace's outcomes and visited flags (v visited, n not), its total,
// the row's work, and the line expected.
test("the steps related to the table's work figure, only where it holds exactly", () => {
    const tree = (nodes, extra = {}) => ({
        total: nodes.length,
        omitted: 0,
        steps: nodes.map(([outcome, visited], k) => ({ step: k + 1, kind: "node", values: { outcome, visited } })),
        ...extra,
    });
    const repeat = (count, item) => Array.from({ length: count }, () => item);
    const cases = [
        [tree([...repeat(7, ["deeper", true]), ...repeat(6, ["cut", false])]), "7 nodes visited", "13 steps: 7 nodes visited and 6 branches cut"],
        [tree([["deeper", true], ["cut", false]]), "1 node visited", "2 steps: 1 node visited and 1 branch cut"],
        [tree([...repeat(14, ["deeper", true]), ["cut", false], ...repeat(2, ["pruned", false]), ...repeat(2, ["dropped", false])]),
            "14 nodes visited, 2 dropped by the full heap",
            "19 steps: 14 nodes visited and 5 branches not visited: 1 cut, 2 pruned by their bound, 2 dropped by the full heap"],
        // Every step one unit of the figure, drawn in full or not.
        [tree(repeat(894, ["cut", true])), "894 placements tried", "894 steps: one for each of the 894 placements tried"],
        [tree(repeat(2000, ["cut", true]), { total: 15720, omitted: 13720 }), "15720 placements tried",
            "15720 steps: one for each of the 15720 placements tried (the first 2000 drawn)"],
        [tree(repeat(40, ["leaf"])), "27 multiplications in 40 calls (n = 10)", "40 steps: one for each of the 40 calls"],
        // A table's cells and the way back.
        [{ total: 38, omitted: 0, steps: [...repeat(35, { kind: "cell", values: {} }), ...repeat(3, { kind: "path", values: {} })] },
            "35 cells filled", "38 steps: 35 cells filled and 3 on the way back through the table"],
        // No relation: partitions against comparisons, a depth that equals
        // the count by chance, the visited count off, a trace cut short.
        [{ total: 5, omitted: 0, steps: repeat(5, { kind: "partition", values: {} }) }, "29 comparisons, 5 calls deep", ""],
        [tree([...repeat(6, ["deeper", true]), ...repeat(6, ["cut", false])]), "7 nodes visited", ""],
        [tree(repeat(20, ["deeper", true]), { total: null, omitted: null }), "295812 nodes visited", ""],
        [tree(repeat(3, ["deeper", true])), "-", ""],
    ];
    cases.forEach(([trace, work, expected]) => assert.equal(model.stepRelation(trace, work), expected, work));
    assert.deepEqual(plain(model.workCounts("14 nodes visited, 2 dropped by the full heap")), [[14, "nodes visited"], [2, "dropped by the full heap"]]);
});

test("page.js draws, and model.js explains, exactly the schema's kinds of picture", { skip: noPackages }, () => {
    assert.deepEqual(plain(context.PageDrawing.kinds).sort(), [...pictureKinds].sort());
    assert.deepEqual(plain(model.legendKinds).sort(), [...pictureKinds].sort());
    for (const kind of pictureKinds) {
        const legend = model.legendOf(kind, { problem: "knapsack", outcomes: new Set(["deeper", "cut", "best"]) });
        if (kind === "none") {
            assert.equal(legend, null, "a trace without a picture has no legend");
            continue;
        }
        assert.ok(legend.length >= 2, `the legend of ${kind}`);
        legend.forEach((entry) => assert.ok(entry.swatch && entry.text, `${kind}: ${JSON.stringify(entry)}`));
    }
    assert.throws(() => model.legendOf("trees", {}), /no legend for the picture kind "trees"/);
});

test("every golden JSON trace and every fixture is a valid document", { skip: noPackages }, () => {
    const expected = join(pageDir, "..", "expected");
    // A command line refused (status 2) prints no document.
    const refused = (name) => {
        const exit = join(expected, name.replace(/\.args$/, ".exit"));
        return existsSync(exit) && readFileSync(exit, "utf8").trim() === "2";
    };
    const golden = readdirSync(expected).filter((name) => name.endsWith(".args")
        && readFileSync(join(expected, name), "utf8").split("\n").join(" ").includes("--trace-format json")
        && !refused(name));
    assert.ok(golden.length >= 3, `golden JSON traces: ${golden}`);
    const documents = golden.map((name) => [name, join(expected, name.replace(/\.args$/, ".out"))]);
    const fixtures = join(pageDir, "tests", "fixtures");
    readdirSync(fixtures).filter((name) => name.endsWith(".json")).forEach((name) => documents.push([name, join(fixtures, name)]));
    for (const [name, file] of documents) {
        assert.deepEqual(validate(JSON.parse(readFileSync(file, "utf8"))), [], name);
    }
});

test("the schema refuses what the page could not show as printed", { skip: noPackages }, () => {
    const fixture = JSON.parse(readFileSync(join(pageDir, "tests", "fixtures", "multiply.json"), "utf8"));
    const values = (document) => document.traces[0].steps[0].values;
    const broken = [
        ["a whole number past 2^53", (document) => { values(document).result = 878652879824474496; }, /must be <= 9007199254740991/],
        ["an unknown picture kind", (document) => { document.traces[0].picture = "trees"; }, /must be equal to one of the allowed values/],
        ["an unknown step kind", (document) => { document.traces[0].steps[0].kind = "leaf"; }, /kind must be equal to one of the allowed values/],
        ["a step without its text", (document) => { delete document.traces[0].steps[0].text; }, /must have required property 'text'/],
        ["a field no reader knows", (document) => { document.extra = 1; }, /must NOT have additional properties/],
    ];
    for (const [what, change, message] of broken) {
        const document = structuredClone(fixture);
        change(document);
        const errors = validate(document);
        assert.ok(errors.some((error) => message.test(error)), `${what}: ${errors.join("; ")}`);
    }
    // The digits as a string are what the schema asks for.
    const exact = structuredClone(fixture);
    values(exact).result = "878652879824474496";
    assert.deepEqual(validate(exact), []);
    assert.equal(schema.$defs.exactInteger.maximum, Number.MAX_SAFE_INTEGER);
});
