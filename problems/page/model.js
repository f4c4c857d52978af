// The page's arithmetic, apart from the drawing so that it can be tested
// without a browser: the tree that parent links describe, the step a
// control moves to, the colour of a table cell and the pairing of pictures.
// It defines one global, PageModel.

"use strict";

(function defineModel(global) {
    // The forest of a trace's steps as one tree for d3.hierarchy: every step
    // a node under the step its parent names. A step whose parent is null,
    // or names no step of the trace (left out past the limit), is a root;
    // with more than one root they hang from a virtual node (step null),
    // which is not drawn as a step.
    function buildTree(steps) {
        const nodes = new Map();
        steps.forEach((step, index) => {
            nodes.set(step.step, { step, index, children: [] });
        });
        const roots = [];
        steps.forEach((step) => {
            const node = nodes.get(step.step);
            const parent = step.parent === null || step.parent === undefined
                ? undefined
                : nodes.get(step.parent);
            if (parent && !isAncestor(node, parent)) {
                parent.children.push(node);
                node.up = parent;
            } else {
                roots.push(node);
            }
        });
        if (roots.length === 1) {
            return roots[0];
        }
        return { step: null, index: -1, children: roots };
    }

    // True when node is candidate or above it already (through the links
    // made so far): hanging node under candidate would make a cycle.
    function isAncestor(node, candidate) {
        for (let at = candidate; at; at = at.up) {
            if (at === node) {
                return true;
            }
        }
        return false;
    }

    // The steps on the way from the root to every step whose outcome is
    // "best" and that is the last such step: the best path found.
    function bestPath(steps) {
        const byNumber = new Map(steps.map((step) => [step.step, step]));
        let last = null;
        steps.forEach((step) => {
            if (step.values && step.values.outcome === "best") {
                last = step;
            }
        });
        const path = new Set();
        const seen = new Set();
        for (let at = last; at && !seen.has(at.step); at = byNumber.get(at.parent)) {
            seen.add(at.step);
            path.add(at.step);
        }
        return path;
    }

    // The step index a control asks for, kept within 0..count-1.
    function clampStep(index, count) {
        if (count <= 0) {
            return 0;
        }
        return Math.max(0, Math.min(count - 1, Math.trunc(index)));
    }

    // How strongly a cell of value is coloured, 0.08 (the smallest value)
    // to 0.9 (the largest); values that are not numbers are not coloured.
    function cellShade(value, low, high) {
        if (typeof value !== "number" || !Number.isFinite(value)) {
            return 0;
        }
        if (!(high > low)) {
            return 0.5;
        }
        return 0.08 + (0.82 * (value - low)) / (high - low);
    }

    // The smallest and largest number of a table of rows.
    function valueRange(cells) {
        let low = Infinity;
        let high = -Infinity;
        (cells || []).forEach((row) => {
            (row || []).forEach((value) => {
                if (typeof value === "number" && Number.isFinite(value)) {
                    low = Math.min(low, value);
                    high = Math.max(high, value);
                }
            });
        });
        return low <= high ? [low, high] : [0, 0];
    }

    // The traces in groups to draw side by side: the traces whose picture
    // is a tree of search steps form one group, so that their trees are
    // seen at one scale; every other trace is a group of its own.
    function groupTraces(traces) {
        const groups = [];
        let trees = null;
        traces.forEach((trace) => {
            if (trace.picture === "tree") {
                if (!trees) {
                    trees = { kind: "trees", traces: [] };
                    groups.push(trees);
                }
                trees.traces.push(trace);
            } else {
                groups.push({ kind: trace.picture, traces: [trace] });
            }
        });
        return groups;
    }

    // "1 step", "3 steps".
    function plural(count, one, many) {
        return `${count} ${count === 1 ? one : many}`;
    }

    // The line under a bounded picture, or "" when nothing was left out.
    function omittedLine(trace) {
        if (trace.total === null) {
            return "the method was stopped at the trace's limit, and the steps after it "
                + "were not counted (--trace-limit N draws more)";
        }
        const omitted = Number(trace.omitted) || 0;
        if (omitted <= 0) {
            return "";
        }
        return `${plural(omitted, "step", "steps")} left out (of ${trace.total}): `
            + "the trace stops at its limit (--trace-limit N draws more)";
    }

    global.PageModel = {
        buildTree,
        bestPath,
        clampStep,
        cellShade,
        valueRange,
        groupTraces,
        plural,
        omittedLine,
    };
})(globalThis);
