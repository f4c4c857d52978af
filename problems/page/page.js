// Draws the document of ./compare --html: the instance, the table, the
// summary, and each method's traced steps as a picture with step controls
// (previous, next, play, a slider, the arrow keys). The current step is
// highlighted and its line of the text trace shown; the steps after it are
// faded. Trees are laid out by d3-hierarchy and panned and zoomed with
// d3-zoom; the search trees of one instance share one scale and one zoom.
//
// Every drawn step is an element of class "mark" with data-step set to its
// index, so that what is drawn can be counted against the document.

"use strict";

(function drawPage(global) {
    const d3 = global.d3;
    const model = global.PageModel;
    const SVG = "http://www.w3.org/2000/svg";
    const NODE_WIDTH = 58; // horizontal room of a tree node
    const LEVEL_HEIGHT = 64; // vertical room of a tree level
    const PLAY_INTERVAL_MS = 450;

    // A new element of the page (HTML, or SVG when namespace is given).
    function make(namespace, tag, attributes, parent, text) {
        const node = namespace ? document.createElementNS(namespace, tag) : document.createElement(tag);
        setAttributes(node, attributes);
        if (text !== undefined) {
            node.textContent = text;
        }
        if (parent) {
            parent.appendChild(node);
        }
        return node;
    }

    function element(tag, attributes, parent, text) {
        return make(null, tag, attributes, parent, text);
    }

    function svgElement(tag, attributes, parent, text) {
        return make(SVG, tag, attributes, parent, text);
    }

    function setAttributes(node, attributes) {
        Object.entries(attributes || {}).forEach(([name, value]) => {
            if (value !== undefined && value !== null) {
                node.setAttribute(name, String(value));
            }
        });
    }

    function tooltip(node, text) {
        svgElement("title", {}, node, text);
    }

    // ---- step controls ------------------------------------------------

    const players = [];
    let activePlayer = null;

    // The controls of one trace: marks[k] are the elements of step k
    // (a step may have more than one, such as a node and its edge).
    function makePlayer(section, trace, marks) {
        const steps = trace.steps || [];
        const count = steps.length;
        const controls = element("div", { class: "controls" }, section);
        const previous = element("button", { type: "button", class: "previous", title: "Previous step (←)" }, controls, "◀");
        const play = element("button", { type: "button", class: "play", title: "Play the steps" }, controls, "play");
        const next = element("button", { type: "button", class: "next", title: "Next step (→)" }, controls, "▶");
        const slider = element("input", {
            type: "range",
            class: "slider",
            min: 1,
            max: Math.max(1, count),
            value: 1,
            "aria-label": `step of ${trace.method}`,
        }, controls);
        const position = element("span", { class: "position" }, controls);
        const line = element("p", { class: "line", "aria-live": "polite" }, section);
        const player = { section, trace, marks, index: 0, count, timer: null };

        player.show = (index) => {
            const wanted = model.clampStep(index, count);
            player.index = wanted;
            marks.forEach((elements, k) => {
                elements.forEach((node) => {
                    node.classList.toggle("current", k === wanted);
                    node.classList.toggle("later", k > wanted);
                });
            });
            slider.value = String(wanted + 1);
            const step = steps[wanted];
            position.textContent = count === 0 ? "no steps" : `step ${wanted + 1} of ${count}`;
            line.textContent = step ? step.text : "";
            section.dataset.current = String(wanted);
        };
        player.stop = () => {
            if (player.timer !== null) {
                clearInterval(player.timer);
                player.timer = null;
                play.textContent = "play";
            }
        };
        player.move = (delta) => {
            player.stop();
            player.show(player.index + delta);
        };
        previous.addEventListener("click", () => player.move(-1));
        next.addEventListener("click", () => player.move(1));
        slider.addEventListener("input", () => {
            player.stop();
            player.show(Number(slider.value) - 1);
        });
        play.addEventListener("click", () => {
            if (player.timer !== null) {
                player.stop();
                return;
            }
            if (player.index >= count - 1) {
                player.show(0);
            }
            play.textContent = "pause";
            player.timer = setInterval(() => {
                if (player.index >= count - 1) {
                    player.stop();
                } else {
                    player.show(player.index + 1);
                }
            }, PLAY_INTERVAL_MS);
        });
        section.addEventListener("pointerdown", () => activate(player));
        section.addEventListener("focusin", () => activate(player));
        if (count === 0) {
            [previous, play, next, slider].forEach((control) => {
                control.disabled = true;
            });
        }
        players.push(player);
        player.show(0);
        return player;
    }

    function activate(player) {
        if (activePlayer === player) {
            return;
        }
        if (activePlayer) {
            activePlayer.section.classList.remove("active");
        }
        activePlayer = player;
        player.section.classList.add("active");
    }

    document.addEventListener("keydown", (event) => {
        const target = event.target;
        if (!activePlayer || (target && target.tagName === "INPUT")) {
            return; // a slider moves itself with the arrows
        }
        const moves = { ArrowRight: 1, ArrowLeft: -1 };
        if (event.key in moves) {
            activePlayer.move(moves[event.key]);
            event.preventDefault();
        } else if (event.key === "Home") {
            activePlayer.move(-activePlayer.count);
            event.preventDefault();
        } else if (event.key === "End") {
            activePlayer.move(activePlayer.count);
            event.preventDefault();
        }
    });

    // ---- trees --------------------------------------------------------

    // The trees of one group share a zoom: panning or zooming one moves the
    // others the same way, so that they stay at one scale.
    function drawTrees(group, traces, recursion) {
        const shared = { views: [], scale: 1, applying: false };
        const laid = traces.map((trace) => layTree(trace));
        // One scale for all: the largest tree fits its box where it can,
        // and the others are drawn at that scale too.
        const widest = Math.max(...laid.map((tree) => tree.width), 1);
        const deepest = Math.max(...laid.map((tree) => tree.height), 1);
        traces.forEach((trace, k) => {
            const section = traceSection(group, trace);
            if (!(trace.steps || []).length) {
                element("p", { class: "note" }, section, "no steps");
                return;
            }
            const box = element("div", { class: "picture" }, section);
            const svg = svgElement("svg", { class: "zoomable tree", role: "img", "aria-label": `${trace.method}: tree` }, box);
            const canvas = svgElement("g", { class: "canvas" }, svg);
            const marks = drawTree(canvas, laid[k], trace, recursion);
            shared.views.push({ svg, canvas, width: laid[k].width });
            legend(section, recursion);
            omitted(section, trace);
            makePlayer(section, trace, marks);
        });
        if (!shared.views.length) {
            return;
        }
        const zoom = d3.zoom().scaleExtent([0.05, 4]).on("zoom", (event) => {
            if (shared.applying) {
                return;
            }
            shared.applying = true;
            shared.views.forEach((view) => {
                view.canvas.setAttribute("transform", event.transform.toString());
                view.svg.classList.toggle("labels-hidden", event.transform.k < 0.6);
                // d3-zoom keeps each element's state in __zoom: the next
                // gesture on any tree starts from where this one left all.
                view.svg.__zoom = event.transform;
            });
            shared.applying = false;
        });
        shared.views.forEach((view) => d3.select(view.svg).call(zoom));
        // The first view: fit the widest and deepest tree.
        const first = shared.views[0].svg;
        const box = first.getBoundingClientRect();
        const width = box.width || 600;
        const height = box.height || 420;
        // A tree too large to fit readably starts at its root, at a scale
        // where its nodes can still be told apart; zooming out shows all.
        const scale = Math.max(0.3, Math.min(1, (width - 40) / widest, (height - 50) / deepest));
        const start = d3.zoomIdentity.translate(width / 2, 30).scale(scale);
        shared.views.forEach((view) => {
            d3.select(view.svg).call(zoom.transform, start);
        });
    }

    function layTree(trace) {
        const steps = trace.steps || [];
        const root = d3.hierarchy(model.buildTree(steps));
        d3.tree().nodeSize([NODE_WIDTH, LEVEL_HEIGHT])(root);
        let low = 0;
        let high = 0;
        let deep = 0;
        root.each((node) => {
            low = Math.min(low, node.x);
            high = Math.max(high, node.x);
            deep = Math.max(deep, node.y);
        });
        return { root, width: high - low + NODE_WIDTH, height: deep + LEVEL_HEIGHT, low, high };
    }

    function drawTree(canvas, laid, trace, recursion) {
        const steps = trace.steps;
        const best = model.bestPath(steps);
        const marks = steps.map(() => []);
        const edges = svgElement("g", { class: "edges" }, canvas);
        const nodes = svgElement("g", { class: "nodes" }, canvas);
        laid.root.links().forEach((link) => {
            const child = link.target.data;
            const from = link.source;
            const to = link.target;
            const middle = (from.y + to.y) / 2;
            const path = svgElement("path", {
                class: "edge",
                d: `M${from.x},${from.y} C${from.x},${middle} ${to.x},${middle} ${to.x},${to.y}`,
            }, edges);
            if (child.step && best.has(child.step.step)) {
                path.classList.add("on-best");
            }
            if (child.index >= 0) {
                marks[child.index].push(path);
                const label = child.step.values && child.step.values.label;
                if (label !== undefined && !recursion) {
                    // Above the child, where the edge comes in.
                    const text = svgElement("text", {
                        class: "edge-label muted",
                        x: to.x,
                        y: to.y - 13,
                        "text-anchor": "middle",
                    }, edges, String(label));
                    marks[child.index].push(text);
                }
            }
        });
        laid.root.each((node) => {
            const data = node.data;
            const group = svgElement("g", { class: "node", transform: `translate(${node.x},${node.y})` }, nodes);
            svgElement("circle", { r: 9 }, group);
            if (data.index < 0) {
                group.classList.add("virtual");
                return;
            }
            const values = data.step.values || {};
            const outcome = values.outcome || "";
            group.classList.add("mark");
            if (outcome) {
                group.classList.add(outcome);
            }
            group.dataset.step = String(data.index);
            svgElement("text", { y: 4, "text-anchor": "middle", class: "order" }, group, String(data.index + 1)).style.fontSize = "8px";
            if (recursion) {
                const below = [values.label, values.result === undefined ? undefined : `= ${values.result}`]
                    .filter((part) => part !== undefined).join(" ");
                svgElement("text", { y: 22, "text-anchor": "middle", class: "muted" }, group, below);
            }
            tooltip(group, data.step.text);
            marks[data.index].unshift(group);
        });
        return marks;
    }

    function legend(section, recursion) {
        if (recursion) {
            return;
        }
        const list = element("ul", { class: "legend" }, section);
        [["deeper", "var(--accent)"], ["best", "var(--best)"], ["cut or pruned", "var(--cut)"],
            ["dropped", "var(--dropped)"], ["leaf", "var(--leaf)"]].forEach(([name, colour]) => {
            const item = element("li", {}, list);
            element("span", { style: `background:${colour}` }, item);
            item.appendChild(document.createTextNode(name));
        });
    }

    // ---- dynamic programmes: the grid ----------------------------------

    function drawGrid(group, trace) {
        const section = traceSection(group, trace);
        const grid = trace.grid || { rows: [], columns: [], cells: [] };
        const steps = trace.steps || [];
        const rows = grid.rows.length;
        const columns = grid.columns.length;
        const box = element("div", { class: "picture" }, section);
        const available = Math.max(200, (box.clientWidth || 600) - 70);
        const size = Math.max(8, Math.min(30, Math.floor(available / Math.max(1, columns))));
        const left = 64;
        const top = 20;
        const svg = svgElement("svg", {
            class: "grid",
            width: left + columns * size + 4,
            height: top + rows * size + 4,
            role: "img",
            "aria-label": `${trace.method}: table`,
        }, box);
        const [low, high] = model.valueRange(grid.cells);
        const showValues = size >= 22;
        grid.columns.forEach((name, c) => {
            if (size >= 16 || c % Math.ceil(16 / size) === 0) {
                svgElement("text", { x: left + c * size + size / 2, y: 14, "text-anchor": "middle", class: "muted" }, svg, name);
            }
        });
        grid.rows.forEach((name, r) => {
            svgElement("text", { x: left - 6, y: top + r * size + size / 2 + 4, "text-anchor": "end", class: "muted" }, svg, name);
        });
        const cellAt = [];
        for (let r = 0; r < rows; r++) {
            cellAt.push([]);
            for (let c = 0; c < columns; c++) {
                const value = (grid.cells[r] || [])[c];
                const cell = svgElement("g", { class: "cell", transform: `translate(${left + c * size},${top + r * size})` }, svg);
                svgElement("rect", {
                    class: "shape",
                    width: size,
                    height: size,
                    style: `fill: rgba(var(--cell), ${model.cellShade(value, low, high).toFixed(3)})`,
                }, cell);
                if (showValues && value !== undefined && value !== null) {
                    svgElement("text", { x: size / 2, y: size / 2 + 4, "text-anchor": "middle" }, cell, String(value));
                }
                cellAt[r].push(cell);
            }
        }
        // A cell step is its cell; a path step is a frame over its cell.
        const marks = steps.map((step, k) => {
            const values = step.values || {};
            const r = values.row;
            const c = values.col;
            const inside = r >= 0 && r < rows && c >= 0 && c < columns;
            let node;
            if (step.kind === "path") {
                node = svgElement("g", { class: "path", transform: `translate(${left + c * size},${top + r * size})` }, svg);
                svgElement("rect", { class: "shape", x: 1, y: 1, width: size - 2, height: size - 2 }, node);
            } else if (inside && !cellAt[r][c].classList.contains("mark")) {
                node = cellAt[r][c];
            } else {
                // A cell outside the table, or filled a second time: a dot.
                node = svgElement("g", { class: "cell" }, svg);
                svgElement("rect", { class: "shape", x: left + (c || 0) * size + size / 3, y: top + (r || 0) * size + size / 3, width: size / 3, height: size / 3 }, node);
            }
            node.classList.add("mark");
            node.dataset.step = String(k);
            tooltip(node, step.text);
            return [node];
        });
        omitted(section, trace);
        makePlayer(section, trace, marks);
    }

    // ---- greedy choices -----------------------------------------------

    function drawChoices(group, trace) {
        const section = traceSection(group, trace);
        const box = element("div", { class: "picture scroll" }, section);
        const table = element("table", { class: "choices" }, box);
        const head = element("tr", {}, element("thead", {}, table));
        ["order", "item", "key", "", "why"].forEach((name) => element("th", {}, head, name));
        const body = element("tbody", {}, table);
        const marks = (trace.steps || []).map((step, k) => {
            const values = step.values || {};
            const row = element("tr", { class: `mark ${values.taken ? "taken" : "refused"}` }, body);
            row.dataset.step = String(k);
            element("td", {}, row, String(k + 1));
            element("td", {}, row, values.item === undefined ? "" : String(values.item));
            element("td", {}, row, values.key === undefined ? "" : String(values.key));
            element("td", {}, row, values.taken ? "taken" : "refused");
            element("td", {}, row, values.why === undefined ? "" : String(values.why));
            return [row];
        });
        omitted(section, trace);
        makePlayer(section, trace, marks);
    }

    // ---- quicksort partitions and binary-search probes ----------------

    // One row per step over the positions 0..n-1: the step's range shaded,
    // and the array's values as bars where the step carries them.
    function drawRows(group, trace, kind) {
        const section = traceSection(group, trace);
        const steps = trace.steps || [];
        let n = 1;
        let low = Infinity;
        let high = -Infinity;
        steps.forEach((step) => {
            const values = step.values || {};
            n = Math.max(n, Number(values.n) || 0, (Number(values.high) || 0) + 1,
                (values.array || []).length);
            (values.array || []).forEach((value) => {
                low = Math.min(low, value);
                high = Math.max(high, value);
            });
        });
        const box = element("div", { class: "picture" }, section);
        const width = Math.max(240, (box.clientWidth || 600) - 4);
        const left = 70;
        const slot = (width - left - 8) / n;
        const withBars = kind === "partitions" && Number.isFinite(low);
        const rowHeight = withBars ? 38 : 20;
        const svg = svgElement("svg", {
            class: kind,
            width,
            height: steps.length * rowHeight + 8,
            role: "img",
            "aria-label": `${trace.method}: ${kind}`,
        }, box);
        const marks = steps.map((step, k) => {
            const values = step.values || {};
            const row = svgElement("g", { class: "mark row", transform: `translate(0,${k * rowHeight + 4})` }, svg);
            row.dataset.step = String(k);
            const a = Number(values.low) || 0;
            const b = values.high === undefined ? n - 1 : Number(values.high);
            const label = kind === "partitions" ? `depth ${values.depth === undefined ? "?" : values.depth}` : `probe ${k + 1}`;
            svgElement("text", { x: 4, y: rowHeight / 2 + 4, class: "muted" }, row, label);
            svgElement("rect", {
                class: "range shape",
                x: left + a * slot,
                y: 1,
                width: Math.max(1, (b - a + 1) * slot),
                height: rowHeight - 2,
            }, row);
            if (withBars && values.array) {
                values.array.forEach((value, p) => {
                    const span = high > low ? (value - low) / (high - low) : 0.5;
                    const tall = 3 + span * (rowHeight - 8);
                    const bar = svgElement("rect", {
                        class: "bar",
                        x: left + p * slot + slot * 0.1,
                        y: rowHeight - 2 - tall,
                        width: Math.max(0.5, slot * 0.8),
                        height: tall,
                    }, row);
                    bar.classList.toggle("in-range", p >= a && p <= b);
                    bar.classList.toggle("pivot", p === values.position);
                });
            } else {
                const at = kind === "probes" ? values.mid : values.position;
                if (at !== undefined) {
                    svgElement("rect", { class: "mid", x: left + at * slot, y: 0, width: Math.max(2, slot), height: rowHeight }, row);
                }
            }
            tooltip(row, step.text);
            return [row];
        });
        omitted(section, trace);
        makePlayer(section, trace, marks);
    }

    // ---- the page ------------------------------------------------------

    function traceSection(group, trace) {
        const section = element("section", { class: "trace", tabindex: 0 }, group);
        section.dataset.method = trace.method;
        section.dataset.row = String(trace.row);
        section.dataset.picture = trace.picture;
        element("h3", {}, section, `${trace.method}: ${trace.how || ""}`);
        if (trace.note) {
            element("p", { class: "note" }, section, trace.note);
        }
        // A trace the debugger stopped at its limit never counted the rest.
        const status = trace.total === null
            ? `${model.plural((trace.steps || []).length, "step", "steps")} shown; the method was stopped there, so the rest were not counted`
            : model.plural(Number(trace.total) || 0, "step", "steps");
        element("p", { class: "status" }, section, status);
        return section;
    }

    function omitted(section, trace) {
        const line = model.omittedLine(trace);
        if (line) {
            element("p", { class: "omitted" }, section, line);
        }
    }

    function drawTable(main, documentData) {
        const box = element("div", { class: "scroll" }, main);
        const table = element("table", { class: "results" }, box);
        const head = element("tr", {}, element("thead", {}, table));
        const columns = documentData.columns || [];
        columns.forEach((name) => element("th", {}, head, name));
        const keys = ["method", "how", "answer", "reference", "work", "time"];
        const body = element("tbody", {}, table);
        (documentData.rows || []).forEach((row) => {
            const line = element("tr", {}, body);
            columns.forEach((name, k) => element("td", {}, line, row[keys[k]] === undefined ? "-" : String(row[keys[k]])));
        });
    }

    function drawTraces(main, traces) {
        model.groupTraces(traces).forEach((group) => {
            const box = element("div", { class: `group ${group.kind}` }, main);
            if (group.kind === "trees") {
                drawTrees(box, group.traces, false);
                return;
            }
            group.traces.forEach((trace) => {
                if (trace.picture === "grid") {
                    drawGrid(box, trace);
                } else if (trace.picture === "choices") {
                    drawChoices(box, trace);
                } else if (trace.picture === "partitions" || trace.picture === "probes") {
                    drawRows(box, trace, trace.picture);
                } else if (trace.picture === "recursion") {
                    drawTrees(box, [trace], true);
                } else {
                    traceSection(box, trace);
                }
            });
        });
    }

    function setTheme(theme) {
        document.documentElement.dataset.theme = theme;
        document.getElementById("theme").textContent = theme === "dark" ? "light" : "dark";
    }

    function start() {
        const documentData = JSON.parse(document.getElementById("document").textContent);
        const dark = global.matchMedia && global.matchMedia("(prefers-color-scheme: dark)").matches;
        setTheme(dark ? "dark" : "light");
        document.getElementById("theme").addEventListener("click", () => {
            setTheme(document.documentElement.dataset.theme === "dark" ? "light" : "dark");
        });
        document.title = documentData.heading || "compare";
        document.getElementById("title").textContent = documentData.heading || "compare";
        const main = document.getElementById("page");
        element("h2", {}, main, "Instance");
        element("pre", { class: "instance" }, main, documentData.instance || "");
        element("h2", {}, main, "Methods");
        drawTable(main, documentData);
        element("p", { class: "summary" }, main, documentData.summary || "");
        element("p", { class: "status" }, main, `exit status ${documentData.status}`);
        const traces = documentData.traces || [];
        if (traces.length) {
            element("h2", {}, main, "Steps");
            drawTraces(main, traces);
            if (players.length) {
                activate(players[0]);
            }
        }
        document.body.dataset.ready = "true";
    }

    start();
})(globalThis);
