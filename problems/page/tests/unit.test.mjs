// The page's arithmetic (model.js) under Node.js, without a browser.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import vm from "node:vm";
import { pageDir } from "./installed.mjs";

const context = {};
vm.createContext(context);
vm.runInContext(readFileSync(join(pageDir, "model.js"), "utf8"), context);
const model = context.PageModel;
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

test("the best path runs from the last best step up to the root", () => {
    const steps = [node(1, null), node(2, 1, "best"), node(3, 1), node(4, 3, "best"), node(5, 3, "cut")];
    assert.deepEqual([...model.bestPath(steps)].sort(), [1, 3, 4]);
    assert.equal(model.bestPath([node(1, null)]).size, 0);
});

test("a step asked for stays within the steps", () => {
    const cases = [[-1, 5, 0], [0, 5, 0], [4, 5, 4], [5, 5, 4], [2.7, 5, 2], [3, 0, 0], [0, 1, 0]];
    cases.forEach(([index, count, expected]) => assert.equal(model.clampStep(index, count), expected, `${index} of ${count}`));
});

test("cells are shaded by value, a table of one value evenly", () => {
    assert.equal(model.cellShade(0, 0, 10), 0.08);
    assert.ok(Math.abs(model.cellShade(10, 0, 10) - 0.9) < 1e-12);
    assert.equal(model.cellShade(7, 7, 7), 0.5);
    assert.equal(model.cellShade(null, 0, 10), 0);
    assert.deepEqual(plain(model.valueRange([[3, -2], [null, 9], []])), [-2, 9]);
    assert.deepEqual(plain(model.valueRange([])), [0, 0]);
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
