// The page's arithmetic and words, apart from the drawing so that they can
// be tested without a browser: the tree that parent links describe (and a
// Huffman tree's leaves), the best path, the step a control moves to, the
// colour of a table cell, the grouping of pictures, the legend of each kind
// of picture, the line that relates the steps to the table's work figure,
// the steps a jump goes to, the queens on a board and the rows of a long
// sort. It defines one global, PageModel.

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

    // A Huffman trace's merges as a tree with its leaves: each merge names
    // its left and right child ("merge 3 (4)", or a byte or leaf weight such
    // as "'a' (5)" or "leaf 2"). A merge child is that merge's step; any
    // other child is a leaf, { leaf: text, weight, index: -1 }. Each child
    // knows its side (0 left, 1 right). Null when the steps do not name
    // their sides.
    function huffmanTree(steps) {
        if (!steps.length || !steps.every((step) => step.values
            && typeof step.values.left === "string" && typeof step.values.right === "string")) {
            return null;
        }
        const byNumber = new Map(steps.map((step, index) => [step.step, { step, index, children: [] }]));
        const taken = new Set();
        byNumber.forEach((node) => {
            ["left", "right"].forEach((name, side) => {
                const text = node.step.values[name];
                const merge = /^merge (\d+) \((\d+)\)$/.exec(text);
                const child = merge ? byNumber.get(Number(merge[1])) : undefined;
                if (child && !taken.has(child.step.step) && child !== node) {
                    taken.add(child.step.step);
                    child.side = side;
                    node.children.push(child);
                } else {
                    const leaf = /^(.*?) ?\((\d+)\)$/.exec(text);
                    const byte = leaf ? leaf[1] : "";
                    const weight = leaf ? leaf[2] : text.replace(/^leaf /, "");
                    node.children.push({ leaf: byte.startsWith("'") ? byte : "", weight, index: -1, side, children: [] });
                }
            });
        });
        const roots = [...byNumber.values()].filter((node) => !taken.has(node.step.step));
        if (roots.length === 1) {
            return roots[0];
        }
        return { step: null, index: -1, children: roots };
    }

    // The best a tree found and the way to it. "best" steps are a new best
    // when found; the last of them is the answer when the trace is whole
    // (every step drawn), else only the best so far. A best-first search
    // marks instead the node whose expansion raised the best (values.raised).
    // Returns { path: Set of step numbers from the root to it, last: its step
    // number or null, answer: whether it is the method's answer, kind: "best"
    // or "raised" }.
    function bestPath(steps, whole = true) {
        const byNumber = new Map(steps.map((step) => [step.step, step]));
        let last = null;
        let kind = "best";
        steps.forEach((step) => {
            if (step.values && step.values.outcome === "best") {
                last = step;
            }
        });
        if (!last) {
            kind = "raised";
            steps.forEach((step) => {
                if (step.values && step.values.raised !== undefined) {
                    last = step;
                }
            });
        }
        const path = new Set();
        for (let at = last; at && !path.has(at.step); at = byNumber.get(at.parent)) {
            path.add(at.step);
        }
        return { path, last: last ? last.step : null, answer: Boolean(last) && whole, kind };
    }

    // The step index a control asks for, kept within 0..count-1.
    function clampStep(index, count) {
        if (count <= 0) {
            return 0;
        }
        return Math.max(0, Math.min(count - 1, Math.trunc(index)));
    }

    // A value of the document as a number for drawing (a whole number past
    // 2^53 comes as a string of digits; its shade or height need no more
    // than a double's precision), or NaN.
    function amount(value) {
        if (typeof value === "number") {
            return value;
        }
        if (typeof value === "string" && /^-?\d+$/.test(value)) {
            return Number(value);
        }
        return NaN;
    }

    // How strongly a cell of value is coloured, 0.08 (the smallest value)
    // to 0.9 (the largest); values that are not numbers are not coloured.
    function cellShade(value, low, high) {
        const number = amount(value);
        if (!Number.isFinite(number)) {
            return 0;
        }
        if (!(high > low)) {
            return 0.5;
        }
        return 0.08 + (0.82 * (number - low)) / (high - low);
    }

    // The smallest and largest number of a table of rows.
    function valueRange(cells) {
        let low = Infinity;
        let high = -Infinity;
        (cells || []).forEach((row) => {
            (row || []).forEach((value) => {
                const number = amount(value);
                if (Number.isFinite(number)) {
                    low = Math.min(low, number);
                    high = Math.max(high, number);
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
        const together = {};
        traces.forEach((trace) => {
            // The search trees share a scale; the growth's methods one plot.
            if (trace.picture === "tree" || trace.picture === "growth") {
                const kind = trace.picture === "tree" ? "trees" : "growth";
                if (!together[kind]) {
                    together[kind] = { kind, traces: [] };
                    groups.push(together[kind]);
                }
                together[kind].traces.push(trace);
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

    // Whether every step of the trace is drawn.
    function isWhole(trace) {
        return trace.total !== null && Number(trace.omitted) === 0
            && Number(trace.total) === (trace.steps || []).length;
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

    // The whole numbers of a work figure with the words after each, such as
    // "27 multiplications in 40 calls" -> [[27, "multiplications"], [40, "calls"]].
    function workCounts(work) {
        const counts = [];
        const pattern = /(\d+) ([a-z][a-z ]*?)(?=,|\(| in |$)/g;
        let match;
        while ((match = pattern.exec(String(work || ""))) !== null) {
            counts.push([Number(match[1]), match[2].trim()]);
        }
        return counts;
    }

    // What the steps not visited were, in words: "6 branches cut", or
    // "5 branches not visited: 1 cut, 2 pruned, 2 dropped".
    const NOT_VISITED = { cut: "cut", pruned: "pruned by their bound", dropped: "dropped by the full heap" };

    function notVisitedWords(steps) {
        const byOutcome = new Map();
        steps.forEach((step) => {
            const outcome = (step.values && step.values.outcome) || "other";
            byOutcome.set(outcome, (byOutcome.get(outcome) || 0) + 1);
        });
        const total = steps.length;
        const noun = total === 1 ? "branch" : "branches";
        if (byOutcome.size === 1) {
            const [outcome] = byOutcome.keys();
            return `${total} ${noun} ${NOT_VISITED[outcome] || outcome}`;
        }
        const parts = [...byOutcome].map(([outcome, count]) => `${count} ${NOT_VISITED[outcome] || outcome}`);
        return `${total} ${noun} not visited: ${parts.join(", ")}`;
    }

    // How the steps relate to the row's work figure, checked against it:
    // "13 steps: 7 nodes visited and 6 branches cut" where the visited steps
    // are the figure, "894 steps: one for each of the 894 placements tried"
    // where each step is one unit of it, "38 steps: 35 cells filled and 3 of
    // the way back". "" where no such relation holds exactly (a sort's steps
    // are its partitions, its work its comparisons), or where the trace is
    // cut short and it cannot be checked.
    function stepRelation(trace, work) {
        const steps = trace.steps || [];
        const counts = workCounts(work);
        if (!steps.length || !counts.length || trace.total === null) {
            return "";
        }
        const total = Number(trace.total);
        const whole = isWhole(trace);
        const [first, unit] = counts[0];
        const visited = steps.filter((step) => step.values && step.values.visited === true);
        const notVisited = steps.filter((step) => step.values && step.values.visited === false);
        if (whole && notVisited.length && visited.length + notVisited.length === total && visited.length === first) {
            return `${plural(total, "step", "steps")}: ${first} ${unit} and ${notVisitedWords(notVisited)}`;
        }
        // A figure of depth ("5 calls deep") counts no steps.
        const each = counts.find(([count, words]) => count === total && !/ deep$/.test(words));
        if (each) {
            const drawn = whole ? "" : ` (the first ${steps.length} drawn)`;
            return `${plural(total, "step", "steps")}: one for each of the ${each[0]} ${each[1]}${drawn}`;
        }
        if (whole) {
            const cells = steps.filter((step) => step.kind === "cell").length;
            const path = steps.filter((step) => step.kind === "path").length;
            if (cells === first && path > 0 && cells + path === total) {
                return `${plural(total, "step", "steps")}: ${first} ${unit} and ${path} on the way back through the table`;
            }
        }
        return "";
    }

    // The words of a tree's outcomes, some of them the problem's own.
    function outcomeWords(problem, kind) {
        if (kind === "huffman") {
            return {
                deeper: "a merge that takes an earlier merge",
                leaf: "a merge of two leaves",
            };
        }
        if (kind === "recursion") {
            return {
                deeper: "a call that splits its work into smaller calls",
                leaf: "a base case, worked out directly",
            };
        }
        return {
            deeper: "visited, went deeper",
            best: problem === "queens" ? "a solution: every row has its queen" : "a new best when found",
            answer: "the best found: the answer",
            raised: "expanding it raised the best",
            cut: problem === "queens" ? "cut: the queen clashes with one above" : "cut: cannot fit, or cannot beat the best",
            pruned: "pruned: its bound cannot beat the best",
            dropped: "dropped: the full heap had no room",
            leaf: "a leaf: complete, not better",
        };
    }

    // The legend of each kind of picture: what every mark, colour and line
    // means. An entry is { swatch, text }: swatch names what page.js draws
    // as the sample (the same classes as the picture, so that the colours
    // match in both themes). outcomes are those of the trace's steps, so
    // that a tree lists only what it shows.
    const COMMON = [
        { swatch: "current", text: "the current step (its line is below the controls)" },
        { swatch: "later", text: "faded: the steps after it" },
    ];

    const LEGENDS = {
        tree(context) {
            const words = outcomeWords(context.problem, context.huffman ? "huffman" : "search");
            const entries = [{ swatch: "number", text: "the number of the step" }];
            if (context.huffman) {
                entries.push({ swatch: "node deeper", text: words.deeper });
                entries.push({ swatch: "node leaf", text: words.leaf });
                entries.push({ swatch: "byte", text: "a byte (or a leaf) and its count: the weight" });
                entries.push({ swatch: "edge-label", text: context.bits
                    ? "0 and 1 on the edges: the bit each adds to a code, left 0, right 1"
                    : "each merge's first child on the left; this method makes no codes" });
                return entries.concat(COMMON);
            }
            const order = ["deeper", "best", "leaf", "cut", "pruned", "dropped"];
            order.filter((outcome) => context.outcomes.has(outcome)).forEach((outcome) => {
                const beaten = outcome === "best" && context.best && context.best.kind === "best";
                entries.push({ swatch: `node ${outcome}${beaten ? " beaten" : ""}`, text: words[outcome] });
            });
            if (context.best && context.best.kind === "best" && context.best.last !== null) {
                entries.push({ swatch: "node best answer", text: context.best.answer ? words.answer : "the best so far" });
            }
            if (context.best && context.best.kind === "raised" && context.best.last !== null) {
                entries.push({ swatch: "node raised", text: words.raised });
            }
            if (context.best && context.best.last !== null) {
                entries.push({ swatch: "edge-best", text: "the way from the root to it" });
            }
            entries.push({ swatch: "edge-label", text: "above a node: the choice that leads to it" });
            return entries.concat(COMMON);
        },
        recursion(context) {
            if (context.calls) {
                // The calls of a learner's own functions.
                return [
                    { swatch: "number", text: "the number of the call, in the order made" },
                    { swatch: "node deeper", text: "a call that called the file's functions in turn" },
                    { swatch: "node leaf", text: "a call that called none of them" },
                    { swatch: "text", text: "below a call: the function, its arguments and, once returned, → its value" },
                ].concat(COMMON);
            }
            const words = outcomeWords(context.problem, "recursion");
            return [
                { swatch: "number", text: "the number of the call, in the order made" },
                { swatch: "node deeper", text: words.deeper },
                { swatch: "node leaf", text: words.leaf },
                { swatch: "text", text: "below a call: its operands and, once returned, its result as the method computed it" },
            ].concat(COMMON);
        },
        grid(context) {
            const entries = [
                { swatch: "shade", text: "each cell shaded by its value: the darker, the larger" },
                { swatch: "cell current", text: "the cell the current step fills" },
            ];
            if (context.hasPath) {
                entries.push({ swatch: "frame", text: "framed: the way back through the table that picks the answer" });
            }
            if (context.rowTitle || context.columnTitle) {
                entries.push({ swatch: "text", text: `rows: ${context.rowTitle || "as named"}; columns: ${context.columnTitle || "as named"}` });
            }
            if (context.problem === "multiply") {
                entries.push({ swatch: "text", text: "row by row, a digit of the first factor times each digit of the second, added into the column of its power of 10; the last row holds the digits the carries leave" });
            }
            entries.push({ swatch: "later", text: "faded: cells filled after the current step" });
            return entries;
        },
        choices() {
            return [
                { swatch: "taken", text: "taken" },
                { swatch: "refused", text: "refused, and why" },
                { swatch: "row current", text: "the current choice; the order is the greedy key's" },
            ];
        },
        partitions(context) {
            if (context.long) {
                const entries = [
                    { swatch: "range", text: "one row per depth of the calls: each partition a span of the positions it sorts" },
                    { swatch: "pivot", text: "where its pivot ends up, where the span is wide enough to show it" },
                ];
                if (context.list) {
                    entries.push({ swatch: "bar in-range", text: "above: the list after the current partition, its span in colour" });
                }
                return entries.concat(COMMON);
            }
            return [
                { swatch: "range", text: "a row per step: the span of positions it works on" },
                { swatch: "bar in-range", text: "the values in that span, as bars: the taller, the larger" },
                { swatch: "bar", text: "the values outside it" },
                { swatch: "pivot", text: "the pivot, where it ends up" },
            ].concat(COMMON);
        },
        probes() {
            return [
                { swatch: "text", text: "left: the key looked for; right: the position probed and the value there" },
                { swatch: "range", text: "the span still searched" },
                { swatch: "mid", text: "the position probed" },
                { swatch: "text", text: "top: the list's values, where a probe has read them" },
            ].concat(COMMON);
        },
        growth() {
            return [
                { swatch: "text", text: "both axes logarithmic: a cost n^k is a straight line of slope k, an exponential one bends upwards" },
                { swatch: "reference", text: "faint: the slopes of n, n log n, n^2, n^3 and 2^n, through the first point measured" },
                { swatch: "text", text: "a line a method, a dot a size: the median of the instances of that size" },
            ];
        },
        none: null,
    };

    // The legend of a kind of picture; an unknown kind is an error.
    function legendOf(kind, context) {
        if (!Object.prototype.hasOwnProperty.call(LEGENDS, kind)) {
            throw new Error(`no legend for the picture kind "${kind}"`);
        }
        const legend = LEGENDS[kind];
        return legend ? legend({ outcomes: new Set(), ...context }) : null;
    }

    // The jumps a tree offers, each { name, label, indexes } with the step
    // indexes it goes to, only those with somewhere to go.
    function jumpsOf(steps, problem) {
        const where = (test) => steps.map((step, index) => (test(step.values || {}) ? index : -1)).filter((index) => index >= 0);
        const jumps = [
            { name: "cut", label: "next cut", indexes: where((values) => ["cut", "pruned", "dropped"].includes(values.outcome)) },
            { name: "best", label: problem === "queens" ? "next solution" : "next new best",
                indexes: where((values) => values.outcome === "best" || values.raised !== undefined) },
            { name: "solution", label: "next solution", indexes: where((values) => values.outcome === "leaf" && values.visited === true) },
        ];
        return jumps.filter((jump) => jump.indexes.length > 0 && !(jump.name === "solution" && problem === "queens"));
    }

    // The first index in indexes after from, or -1.
    function nextOf(indexes, from) {
        let low = 0;
        let high = indexes.length;
        while (low < high) {
            const middle = (low + high) >> 1;
            if (indexes[middle] <= from) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low < indexes.length ? indexes[low] : -1;
    }

    // The board of a queens trace at step index: the size (the largest row
    // or column seen), the queens placed on the way to the step (its
    // ancestors' rows and columns, and the step's own when safe), the step's
    // square and outcome, and the queen it clashes with. Null when the steps
    // are no placements.
    function boardOf(steps, index, byNumber) {
        if (!steps.length || !steps.every((step) => step.values && Number.isInteger(step.values.row) && Number.isInteger(step.values.col))) {
            return null;
        }
        const numbers = byNumber || new Map(steps.map((step) => [step.step, step]));
        let size = 0;
        steps.forEach((step) => {
            size = Math.max(size, step.values.row, step.values.col);
        });
        const step = steps[index];
        const queens = [];
        const seen = new Set();
        for (let at = numbers.get(step.parent); at && !seen.has(at.step); at = numbers.get(at.parent)) {
            seen.add(at.step);
            queens.push([at.values.row, at.values.col]);
        }
        const values = step.values;
        const clash = Number.isInteger(values.clash_row) ? [values.clash_row, values.clash_col] : null;
        return { size, queens: queens.reverse(), square: [values.row, values.col], outcome: values.outcome, clash };
    }

    // The rows of a long sort's picture: each partition step at the row of
    // its depth (from 1), spanning low..high, with its pivot's position.
    function depthRows(steps) {
        let depth = 1;
        const spans = steps.map((step, index) => {
            const values = step.values || {};
            const row = Math.max(1, Number(values.depth) || 1);
            depth = Math.max(depth, row);
            const low = Number(values.low) || 0;
            const high = values.high === undefined ? low : Number(values.high);
            return { index, row, low, high, position: values.position === undefined ? null : Number(values.position) };
        });
        return { depth, spans };
    }

    global.PageModel = {
        buildTree,
        huffmanTree,
        bestPath,
        clampStep,
        amount,
        cellShade,
        valueRange,
        groupTraces,
        plural,
        isWhole,
        omittedLine,
        workCounts,
        stepRelation,
        outcomeWords,
        legendKinds: Object.keys(LEGENDS),
        legendOf,
        jumpsOf,
        nextOf,
        boardOf,
        depthRows,
    };
})(globalThis);
