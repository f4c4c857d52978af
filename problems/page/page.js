// Draws the document of ./compare --html: the instance, the table, the
// summary, and each method's traced steps as a picture with step controls
// (previous, play at a chosen speed, next, a slider, jumps to the next cut
// or best, the arrow keys). The current step is highlighted and its line of
// the text trace shown; the steps after it are faded. Each kind of picture
// is drawn by its entry in DRAWINGS, and explained by its legend
// (PageModel.legendOf). Trees are laid out by d3-hierarchy and panned and
// zoomed with d3-zoom; the search trees of one instance share one scale,
// and each follows its current step unless told not to.
//
// Every drawn step is an element of class "mark" with data-step set to its
// index, so that what is drawn can be counted against the document. A step
// moves the highlight by changing the classes of the marks between the old
// step and the new one only, so that a step costs the same on any tree.

"use strict";

(function drawPage(global) {
    const d3 = global.d3;
    const model = global.PageModel;
    const SVG = "http://www.w3.org/2000/svg";
    const NODE_WIDTH = 72; // horizontal room of a tree node
    const LEVEL_HEIGHT = 76; // vertical room of a tree level
    const NODE_RADIUS = 13;
    // Below this zoom the labels are too small to read: they are hidden
    // (but the current step's), and following a step never zooms out past it.
    const READABLE_SCALE = 0.72;
    const SPEEDS = [1, 2, 5, 10, 25, 50, 100, 250]; // steps a second
    const DEFAULT_SPEED = 5;
    const LONG_LIST = 48; // a sort of more positions is drawn by depth
    const GRID_VALUES_COLUMNS = 40; // up to this many columns a grid shows its values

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

    // A value of the document as the method printed it: numbers past 2^53
    // come as strings of digits and are shown as they are.
    function shown(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    // ---- step controls ------------------------------------------------

    const players = [];
    let activePlayer = null;

    // The controls of one trace: marks[k] are the elements of step k (a
    // step may have more than one, such as a node and its edge); onShow,
    // when given, is told the new step after each move; jumps are the
    // buttons to the next step of a sort (PageModel.jumpsOf).
    function makePlayer(section, trace, marks, { onShow, jumps = [] } = {}) {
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
        const more = element("div", { class: "controls more" }, section);
        const speedLabel = element("label", { class: "speed" }, more, "speed ");
        const speed = element("select", { class: "speed", "aria-label": `steps a second for ${trace.method}` }, speedLabel);
        SPEEDS.forEach((rate) => {
            const option = element("option", { value: rate }, speed, `${rate} a second`);
            option.selected = rate === DEFAULT_SPEED;
        });
        const jumpButtons = jumps.map((jump) => {
            const button = element("button", { type: "button", class: `jump ${jump.name}`, title: `${jump.label} (${jump.indexes.length} in all)` }, more, `${jump.label} ▸`);
            button.addEventListener("click", () => {
                const to = model.nextOf(jump.indexes, player.index);
                if (to >= 0) {
                    player.stop();
                    player.show(to);
                }
            });
            return { jump, button };
        });
        const line = element("p", { class: "line", "aria-live": "polite" }, section);
        const player = { section, trace, marks, index: 0, count, playing: false };
        let shownIndex = -1;

        function setClasses(k, name, on) {
            (marks[k] || []).forEach((node) => node.classList.toggle(name, on));
        }

        player.show = (index) => {
            const wanted = model.clampStep(index, count);
            if (shownIndex < 0) {
                for (let k = 1; k < count; k++) {
                    setClasses(k, "later", true);
                }
            } else {
                setClasses(shownIndex, "current", false);
                for (let k = shownIndex + 1; k <= wanted; k++) {
                    setClasses(k, "later", false);
                }
                for (let k = wanted + 1; k <= shownIndex; k++) {
                    setClasses(k, "later", true);
                }
            }
            setClasses(wanted, "current", true);
            shownIndex = wanted;
            player.index = wanted;
            slider.value = String(wanted + 1);
            const step = steps[wanted];
            position.textContent = count === 0 ? "no steps" : `step ${wanted + 1} of ${count}`;
            line.textContent = step ? step.text : "";
            section.dataset.current = String(wanted);
            jumpButtons.forEach(({ jump, button }) => {
                button.disabled = model.nextOf(jump.indexes, wanted) < 0;
            });
            if (onShow && count > 0) {
                onShow(wanted);
            }
        };
        player.stop = () => {
            player.playing = false;
            play.textContent = "play";
        };
        player.move = (delta) => {
            player.stop();
            player.show(player.index + delta);
        };
        // Plays at the chosen speed, a frame at a time: at more steps a
        // second than frames, a frame moves on by several steps.
        function frame(last, owed) {
            if (!player.playing) {
                return;
            }
            global.requestAnimationFrame((now) => {
                if (!player.playing) {
                    return;
                }
                const due = owed + ((now - last) / 1000) * Number(speed.value);
                const moves = Math.floor(due);
                if (moves > 0) {
                    player.show(player.index + moves);
                }
                if (player.index >= count - 1) {
                    player.stop();
                    return;
                }
                frame(now, due - moves);
            });
        }
        previous.addEventListener("click", () => player.move(-1));
        next.addEventListener("click", () => player.move(1));
        slider.addEventListener("input", () => {
            player.stop();
            player.show(Number(slider.value) - 1);
        });
        play.addEventListener("click", () => {
            if (player.playing) {
                player.stop();
                return;
            }
            if (player.index >= count - 1) {
                player.show(0);
            }
            player.playing = true;
            play.textContent = "pause";
            // The first step at once, then at the speed.
            player.show(player.index + 1);
            frame(global.performance.now(), 0);
        });
        section.addEventListener("pointerdown", () => activate(player));
        section.addEventListener("focusin", () => activate(player));
        if (count === 0) {
            [previous, play, next, slider, speed].forEach((control) => {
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

    // Keeps child, an element inside box, in view by scrolling box: for
    // the pictures that scroll rather than zoom.
    function scrollInto(box, child) {
        if (!child || (box.scrollHeight <= box.clientHeight && box.scrollWidth <= box.clientWidth)) {
            return;
        }
        const outer = box.getBoundingClientRect();
        const inner = child.getBoundingClientRect();
        if (inner.top < outer.top || inner.bottom > outer.bottom) {
            box.scrollTop += inner.top - outer.top - (box.clientHeight - inner.height) / 2;
        }
        if (inner.left < outer.left || inner.right > outer.right) {
            box.scrollLeft += inner.left - outer.left - (box.clientWidth - inner.width) / 2;
        }
    }

    // Says under a picture that scrolls sideways that it does.
    function scrollHint(box, section) {
        if (box.scrollWidth > box.clientWidth + 1) {
            element("p", { class: "hint" }, section, "the picture is wider than its box: scroll it sideways");
        }
    }

    // ---- legends -------------------------------------------------------

    // A sample of what a legend entry names, drawn with the picture's own
    // classes so that its colours are those of the picture in both themes.
    function swatch(name, parent) {
        const svg = svgElement("svg", { class: "swatch", width: 22, height: 18, viewBox: "-11 -9 22 18", "aria-hidden": "true" }, parent);
        const [what, ...classes] = name.split(" ");
        if (what === "node") {
            const group = svgElement("g", { class: `node sample ${classes.join(" ")}` }, svg);
            svgElement("circle", { r: 6.5 }, group);
        } else if (what === "current") {
            const group = svgElement("g", { class: "node sample current" }, svg);
            svgElement("circle", { r: 5.5 }, group);
        } else if (what === "later") {
            const group = svgElement("g", { class: "node sample later" }, svg);
            svgElement("circle", { r: 6.5 }, group);
        } else if (what === "number") {
            const group = svgElement("g", { class: "node sample" }, svg);
            svgElement("circle", { r: 8.5 }, group);
            svgElement("text", { class: "order", y: 3.5, "text-anchor": "middle" }, group, "7");
        } else if (what === "byte") {
            svgElement("rect", { class: "byte-leaf", x: -9, y: -7, width: 18, height: 14, rx: 3 }, svg);
        } else if (what === "edge-best") {
            svgElement("path", { class: "edge on-best", d: "M-10,6 C-4,6 4,-6 10,-6" }, svg);
        } else if (what === "edge-label") {
            svgElement("text", { class: "edge-label", y: 4, "text-anchor": "middle" }, svg, "ab");
        } else if (what === "reference") {
            svgElement("path", { class: "reference", d: "M-10,7 L10,-7" }, svg);
        } else if (what === "text") {
            svgElement("text", { class: "muted", y: 4, "text-anchor": "middle" }, svg, "12");
        } else if (what === "shade") {
            [0.15, 0.5, 0.9].forEach((shade, k) => {
                svgElement("rect", { x: -10 + k * 7, y: -7, width: 6, height: 14, style: `fill: rgba(var(--cell), ${shade})` }, svg);
            });
        } else if (what === "cell") {
            const group = svgElement("g", { class: "cell sample current" }, svg);
            svgElement("rect", { class: "shape", x: -7, y: -7, width: 14, height: 14 }, group);
        } else if (what === "frame") {
            const group = svgElement("g", { class: "path" }, svg);
            svgElement("rect", { class: "shape", x: -7, y: -7, width: 14, height: 14 }, group);
        } else if (what === "taken" || what === "refused") {
            svgElement("text", { class: what, y: 5, "text-anchor": "middle" }, svg, what === "taken" ? "✓" : "✗");
        } else if (what === "row") {
            svgElement("rect", { class: "row-current", x: -10, y: -6, width: 20, height: 12 }, svg);
        } else if (what === "range") {
            svgElement("rect", { class: "range", x: -10, y: -6, width: 20, height: 12 }, svg);
        } else if (what === "pivot" || what === "mid") {
            svgElement("rect", { class: what === "pivot" ? "bar pivot" : "mid", x: -2, y: -8, width: 4, height: 16 }, svg);
        } else if (what === "bar") {
            svgElement("rect", { class: `bar ${classes.join(" ")}`, x: -3, y: -6, width: 6, height: 14 }, svg);
        } else if (what === "queen" || what === "clash") {
            svgElement("text", { class: `board-${what}`, y: 6, "text-anchor": "middle" }, svg, "♛");
        }
        return svg;
    }

    function drawLegend(section, kind, context) {
        const entries = model.legendOf(kind, context);
        if (!entries) {
            return;
        }
        const list = element("ul", { class: "legend", "data-kind": kind }, section);
        entries.forEach((entry) => {
            const item = element("li", {}, list);
            swatch(entry.swatch, item);
            item.appendChild(document.createTextNode(entry.text));
        });
    }

    // ---- trees --------------------------------------------------------

    // The trees of one group share a scale: zooming or panning one moves
    // the others the same way. Each follows its own current step (a pan,
    // never a zoom) unless its "follow" box is cleared; "fit" shows the
    // whole trees at one scale.
    function drawTrees(group, traces, documentData, recursion) {
        const shared = { views: [], applying: false };
        const zoom = d3.zoom().scaleExtent([0.03, 4]).on("zoom", function zoomed(event) {
            const view = shared.views.find((candidate) => candidate.svg === this);
            if (!view) {
                return;
            }
            const before = view.transform;
            setTransform(view, event.transform);
            if (shared.applying || !event.sourceEvent) {
                return;
            }
            // A gesture: the same change of the screen for the others.
            const ratio = event.transform.k / before.k;
            const dx = event.transform.x - ratio * before.x;
            const dy = event.transform.y - ratio * before.y;
            shared.applying = true;
            shared.views.forEach((other) => {
                if (other !== view) {
                    const t = other.transform;
                    d3.select(other.svg).call(zoom.transform, d3.zoomIdentity.translate(ratio * t.x + dx, ratio * t.y + dy).scale(ratio * t.k));
                }
            });
            shared.applying = false;
        });

        function setTransform(view, transform) {
            view.transform = transform;
            view.canvas.setAttribute("transform", transform.toString());
            view.svg.classList.toggle("labels-hidden", transform.k < READABLE_SCALE - 1e-9);
        }

        function place(view, transform) {
            shared.applying = true;
            d3.select(view.svg).call(zoom.transform, transform);
            shared.applying = false;
        }

        function size(view) {
            if (!view.width) {
                const box = view.svg.getBoundingClientRect();
                view.width = box.width || 600;
                view.height = box.height || 420;
            }
            return view;
        }

        // The scale at which every tree of the group fits its box.
        function fitScale() {
            return Math.min(...shared.views.map((view) => {
                size(view);
                return Math.min((view.width - 30) / view.laid.width, (view.height - 30) / view.laid.height);
            }));
        }

        function centred(view, scale) {
            const laid = view.laid;
            const x = view.width / 2 - scale * (laid.low + laid.high) / 2;
            const y = Math.max(NODE_RADIUS + 18, (view.height - scale * laid.height) / 2 + 20 * scale);
            return d3.zoomIdentity.translate(x, y).scale(scale);
        }

        function fitAll() {
            const scale = Math.min(1.2, fitScale());
            shared.views.forEach((view) => place(view, centred(view, scale)));
        }

        // Pans view so that the node of step index is inside it, with room
        // around it; nothing moves while it is already.
        function follow(view, index) {
            if (!view.follow.checked || !view.svg.isConnected) {
                return;
            }
            const point = view.laid.at[index];
            if (!point) {
                return;
            }
            size(view);
            const t = view.transform;
            const [x, y] = t.apply([point.x, point.y]);
            // Inside: the whole node in the box, its label too.
            const margin = Math.min(NODE_RADIUS + 10, view.width / 6, view.height / 6);
            if (x >= margin && x <= view.width - margin && y >= margin && y <= view.height - margin) {
                return;
            }
            // Across, to the middle; down, to a third of the height, since
            // the tree goes on below the step.
            const nx = x < margin || x > view.width - margin ? view.width / 2 - t.k * point.x : t.x;
            const ny = y < margin || y > view.height - margin ? view.height / 3 - t.k * point.y : t.y;
            place(view, d3.zoomIdentity.translate(nx, ny).scale(t.k));
        }

        traces.forEach((trace) => {
            const section = traceSection(group, trace, documentData);
            if (!(trace.steps || []).length) {
                element("p", { class: "note" }, section, "no steps");
                return;
            }
            const steps = trace.steps;
            const huffman = recursion ? null : model.huffmanTree(steps);
            const laid = layTree(steps, huffman, recursion);
            const board = recursion ? null : model.boardOf(steps, 0);
            const boardView = board ? drawBoard(section, trace, board.size) : null;
            const toolbar = element("div", { class: "view" }, section);
            const fit = element("button", { type: "button", class: "fit", title: "Show the whole tree" }, toolbar, "fit");
            const followLabel = element("label", { class: "follow" }, toolbar);
            const followBox = element("input", { type: "checkbox", class: "follow" }, followLabel);
            followBox.checked = true;
            followLabel.appendChild(document.createTextNode(" follow the step"));
            element("span", { class: "hint" }, toolbar, "drag to pan, wheel or pinch to zoom");
            const box = element("div", { class: "picture tree-box" }, section);
            const svg = svgElement("svg", { class: "zoomable tree", role: "img", "aria-label": `${trace.method}: tree` }, box);
            const canvas = svgElement("g", { class: "canvas" }, svg);
            // Every solution of the queens is as good as another: no answer
            // among them, no new best beaten.
            const equals = documentData.problem === "queens";
            const best = recursion || huffman || equals ? null : model.bestPath(steps, model.isWhole(trace));
            const marks = drawTree(canvas, laid, steps, { recursion, huffman, best, bits: huffman && steps[0].values.bits });
            const view = { svg, canvas, laid, transform: d3.zoomIdentity, follow: followBox, width: 0, height: 0 };
            shared.views.push(view);
            const outcomes = new Set(steps.map((step) => (step.values || {}).outcome).filter(Boolean));
            drawLegend(section, recursion ? "recursion" : "tree", {
                problem: documentData.problem, outcomes, best, huffman: Boolean(huffman), bits: Boolean(huffman && steps[0].values.bits),
                calls: steps.some((step) => (step.values || {}).function !== undefined),
            });
            omitted(section, trace);
            const byNumber = new Map(steps.map((step) => [step.step, step]));
            const player = makePlayer(section, trace, marks, {
                jumps: recursion || huffman ? [] : model.jumpsOf(steps, documentData.problem),
                onShow: (index) => {
                    follow(view, index);
                    if (boardView) {
                        boardView.show(model.boardOf(steps, index, byNumber));
                    }
                },
            });
            view.player = player;
            fit.addEventListener("click", () => {
                followBox.checked = false;
                fitAll();
            });
            followBox.addEventListener("change", () => follow(view, player.index));
        });
        if (!shared.views.length) {
            return;
        }
        shared.views.forEach((view) => {
            // Measured once the group holds all its trees, side by side.
            view.width = 0;
            d3.select(view.svg).call(zoom).on("dblclick.zoom", null);
        });
        // The first view: the whole trees where that keeps them readable,
        // otherwise the readable scale from the root, following the step.
        const scale = fitScale();
        shared.views.forEach((view) => {
            if (scale >= READABLE_SCALE) {
                place(view, centred(view, Math.min(1.2, scale)));
            } else {
                // The tree's middle where the root stays in the box.
                const laid = view.laid;
                const reach = (view.width / 2 - 40) / READABLE_SCALE;
                const middle = Math.max(laid.root.x - reach, Math.min(laid.root.x + reach, (laid.low + laid.high) / 2));
                place(view, d3.zoomIdentity.translate(view.width / 2 - READABLE_SCALE * middle, 48).scale(READABLE_SCALE));
            }
            follow(view, view.player.index);
        });
        // A box that changes size (the window, the phone turned) is measured
        // anew at its next use.
        if (global.ResizeObserver) {
            const observer = new global.ResizeObserver((entries) => entries.forEach((entry) => {
                const view = shared.views.find((candidate) => candidate.svg === entry.target);
                if (view) {
                    view.width = 0;
                }
            }));
            shared.views.forEach((view) => observer.observe(view.svg));
        }
    }

    // The tree's layout: d3.tree over the steps (or the Huffman tree with
    // its leaves), and where each step's node is.
    function layTree(steps, huffman, recursion) {
        const root = d3.hierarchy(huffman || model.buildTree(steps));
        let width = NODE_WIDTH;
        if (!recursion && !huffman) {
            // Room for the longest choice written above a node.
            const longest = Math.max(0, ...steps.map((step) => shown((step.values || {}).label).length));
            width = Math.max(NODE_WIDTH, Math.min(150, longest * 7.2 + 10));
        }
        if (recursion) {
            // Room for the longest label of a call under its node.
            const longest = Math.max(...steps.map((step) => recursionLabel(step).length));
            width = Math.max(NODE_WIDTH, Math.min(320, longest * 6.6 + 12));
        }
        d3.tree().nodeSize([width, LEVEL_HEIGHT]).separation((a, b) => (a.parent === b.parent ? 1 : 1.15))(root);
        let low = Infinity;
        let high = -Infinity;
        let deep = 0;
        const at = [];
        root.each((node) => {
            low = Math.min(low, node.x);
            high = Math.max(high, node.x);
            deep = Math.max(deep, node.y);
            if (node.data.index >= 0) {
                at[node.data.index] = { x: node.x, y: node.y };
            }
        });
        return { root, width: high - low + width, height: deep + LEVEL_HEIGHT, low, high, at, nodeWidth: width };
    }

    function recursionLabel(step) {
        const values = step.values || {};
        if (values.function !== undefined) {
            // A call of a learner's function: the call, then what it returned.
            return values.value === undefined ? values.label : `${values.label} → ${values.value}`;
        }
        return [values.label, values.result === undefined ? undefined : `= ${shown(values.result)}`]
            .filter((part) => part !== undefined).join(" ");
    }

    function drawTree(canvas, laid, steps, { recursion, huffman, best, bits }) {
        const marks = steps.map(() => []);
        const edges = svgElement("g", { class: "edges" }, canvas);
        const labels = svgElement("g", { class: "labels" }, canvas);
        const nodes = svgElement("g", { class: "nodes" }, canvas);
        const onBest = best ? best.path : new Set();
        // The step that a leaf of a Huffman tree belongs to: its merge.
        const ownerOf = (node) => (node.data.index >= 0 ? node.data.index : node.parent ? node.parent.data.index : -1);
        laid.root.links().forEach((link) => {
            const child = link.target.data;
            const from = link.source;
            const to = link.target;
            const middle = (from.y + to.y) / 2;
            const path = svgElement("path", {
                class: "edge",
                d: `M${from.x},${from.y} C${from.x},${middle} ${to.x},${middle} ${to.x},${to.y}`,
            }, edges);
            if (child.step && onBest.has(child.step.step)) {
                path.classList.add("on-best");
            }
            const owner = huffman ? link.source.data.index : child.index;
            if (owner >= 0) {
                marks[owner].push(path);
            }
            let label;
            if (huffman) {
                label = bits ? String(child.side) : undefined;
            } else if (!recursion && child.step) {
                label = (child.step.values || {}).label;
            }
            if (label !== undefined && owner >= 0) {
                const text = svgElement("text", {
                    class: huffman ? "edge-label bit" : "edge-label",
                    x: huffman ? (from.x + to.x) / 2 + (child.side ? 7 : -7) : to.x,
                    y: huffman ? middle + 4 : to.y - NODE_RADIUS - 5,
                    "text-anchor": "middle",
                }, labels, shown(label));
                marks[owner].push(text);
            }
        });
        laid.root.each((node) => {
            const data = node.data;
            if (data.leaf !== undefined) {
                // A byte (or a leaf weight) of a Huffman tree.
                const leaf = svgElement("g", { class: "byte" }, nodes);
                const text = data.leaf ? `${data.leaf} ${data.weight}` : String(data.weight);
                svgElement("rect", { class: "byte-leaf", x: node.x - (text.length * 3.6 + 6), y: node.y - 10, width: text.length * 7.2 + 12, height: 20, rx: 4 }, leaf);
                svgElement("text", { x: node.x, y: node.y + 4, "text-anchor": "middle" }, leaf, text);
                const owner = ownerOf(node);
                if (owner >= 0) {
                    marks[owner].push(leaf);
                }
                return;
            }
            // Placed by coordinates, not by a transform of the group: a
            // transform on each of thousands of nodes makes painting slow.
            const group = svgElement("g", { class: "node" }, nodes);
            svgElement("circle", { cx: node.x, cy: node.y, r: NODE_RADIUS }, group);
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
            if (best && best.last === data.step.step) {
                group.classList.add(best.kind === "best" ? "answer" : "raised");
            } else if (outcome === "best" && best) {
                group.classList.add("beaten");
            } else if (values.raised !== undefined) {
                group.classList.add("raised");
            }
            group.dataset.step = String(data.index);
            const number = String(data.index + 1);
            svgElement("text", { x: node.x, y: node.y + 4, "text-anchor": "middle", class: number.length > 3 ? "order small" : "order" }, group, number);
            if (recursion) {
                svgElement("text", { x: node.x, y: node.y + NODE_RADIUS + 13, "text-anchor": "middle", class: "below muted" }, group, recursionLabel(data.step));
            } else if (huffman) {
                svgElement("text", { x: node.x, y: node.y - NODE_RADIUS - 5, "text-anchor": "middle", class: "below" }, group, shown(values.weight));
            }
            tooltip(group, data.step.text);
            marks[data.index].unshift(group);
        });
        return marks;
    }

    // A queens board beside the tree: the queens placed on the way to the
    // current step, its square (safe or cut) and the queen it clashes with.
    function drawBoard(section, trace, size) {
        const cell = Math.max(14, Math.min(26, Math.floor(260 / size)));
        const box = element("div", { class: "picture board-box" }, section);
        const svg = svgElement("svg", {
            class: "board",
            width: size * cell + 2,
            height: size * cell + 2,
            role: "img",
            "aria-label": `${trace.method}: the board at the current step`,
        }, box);
        for (let r = 0; r < size; r++) {
            for (let c = 0; c < size; c++) {
                svgElement("rect", { class: (r + c) % 2 ? "square dark" : "square", x: 1 + c * cell, y: 1 + r * cell, width: cell, height: cell }, svg);
            }
        }
        const pieces = svgElement("g", { class: "pieces" }, svg);
        const caption = element("p", { class: "board-caption" }, box);
        const centre = (row, col) => [1 + (col - 1) * cell + cell / 2, 1 + (row - 1) * cell + cell / 2];
        function queen(row, col, kind) {
            const [x, y] = centre(row, col);
            svgElement("text", { class: `board-${kind}`, x, y: y + cell * 0.3, "text-anchor": "middle", style: `font-size: ${cell * 0.8}px` }, pieces, "♛");
        }
        return {
            show(board) {
                pieces.replaceChildren();
                if (!board) {
                    return;
                }
                board.queens.forEach(([row, col]) => queen(row, col, "queen"));
                const [row, col] = board.square;
                const safe = board.outcome !== "cut";
                const [x, y] = centre(row, col);
                svgElement("rect", { class: safe ? "board-square safe" : "board-square clash", x: x - cell / 2, y: y - cell / 2, width: cell, height: cell }, pieces);
                queen(row, col, safe ? "placed" : "clash");
                if (board.clash) {
                    const [cx, cy] = centre(board.clash[0], board.clash[1]);
                    svgElement("line", { class: "board-line", x1: cx, y1: cy, x2: x, y2: y }, pieces);
                    svgElement("rect", { class: "board-square clash", x: cx - cell / 2, y: cy - cell / 2, width: cell, height: cell }, pieces);
                }
                caption.textContent = safe
                    ? `row ${row}, column ${col}: safe (${model.plural(board.queens.length + 1, "queen", "queens")} placed)`
                    : `row ${row}, column ${col}: clashes with the queen of row ${board.clash ? board.clash[0] : "?"}`;
            },
        };
    }

    // ---- dynamic programmes: the grid ----------------------------------

    function drawGrid(group, trace, documentData) {
        const section = traceSection(group, trace, documentData);
        const grid = trace.grid || { rowTitle: "", columnTitle: "", rows: [], columns: [], cells: [] };
        const steps = trace.steps || [];
        const rows = grid.rows.length;
        const columns = grid.columns.length;
        const box = element("div", { class: "picture scroll-box" }, section);
        const available = Math.max(200, (box.clientWidth || 600) - 90);
        const showValues = columns <= GRID_VALUES_COLUMNS;
        // With values, cells large enough to read (the box scrolls sideways
        // where they are wider than it); without, as many as fit.
        const size = showValues
            ? Math.max(24, Math.min(32, Math.floor(available / Math.max(1, columns))))
            : Math.max(6, Math.min(24, Math.floor(available / Math.max(1, columns))));
        // Room on the left for the rows' names and the rows' title, which
        // stands above them, level with the columns' title.
        const longest = Math.max(4, grid.rowTitle.length + 2, ...grid.rows.map((name) => name.length));
        const left = Math.min(180, longest * 6.6 + 12);
        const top = grid.columnTitle || grid.rowTitle ? 36 : 20;
        const svg = svgElement("svg", {
            class: "grid",
            width: left + columns * size + 4,
            height: top + rows * size + 4,
            role: "img",
            "aria-label": `${trace.method}: table`,
        }, box);
        const [low, high] = model.valueRange(grid.cells);
        if (grid.columnTitle) {
            svgElement("text", { x: left, y: 12, class: "axis" }, svg, `${grid.columnTitle} →`);
        }
        if (grid.rowTitle) {
            svgElement("text", { x: 4, y: 12, class: "axis" }, svg, `${grid.rowTitle} ↓`);
        }
        const every = Math.ceil(16 / size);
        grid.columns.forEach((name, c) => {
            if (c % every === 0) {
                svgElement("text", { x: left + c * size + size / 2, y: top - 6, "text-anchor": "middle", class: "muted" }, svg, name);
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
                    svgElement("text", { x: size / 2, y: size / 2 + 4, "text-anchor": "middle" }, cell, shown(value));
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
                node = svgElement("g", { class: "path", transform: `translate(${left + (c || 0) * size},${top + (r || 0) * size})` }, svg);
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
        scrollHint(box, section);
        drawLegend(section, "grid", {
            problem: documentData.problem,
            hasPath: steps.some((step) => step.kind === "path"),
            rowTitle: grid.rowTitle,
            columnTitle: grid.columnTitle,
        });
        omitted(section, trace);
        makePlayer(section, trace, marks, { onShow: (index) => scrollInto(box, marks[index][0]) });
    }

    // ---- greedy choices -----------------------------------------------

    function drawChoices(group, trace, documentData) {
        const section = traceSection(group, trace, documentData);
        const box = element("div", { class: "picture scroll-box" }, section);
        const table = element("table", { class: "choices" }, box);
        const head = element("tr", {}, element("thead", {}, table));
        ["order", "item", "key", "", "why"].forEach((name) => element("th", {}, head, name));
        const body = element("tbody", {}, table);
        const marks = (trace.steps || []).map((step, k) => {
            const values = step.values || {};
            const row = element("tr", { class: `mark ${values.taken ? "taken" : "refused"}` }, body);
            row.dataset.step = String(k);
            element("td", {}, row, String(k + 1));
            element("td", {}, row, shown(values.item));
            element("td", {}, row, shown(values.key));
            element("td", {}, row, values.taken ? "taken" : "refused");
            element("td", {}, row, shown(values.why));
            return [row];
        });
        drawLegend(section, "choices", { problem: documentData.problem });
        omitted(section, trace);
        makePlayer(section, trace, marks, { onShow: (index) => scrollInto(box, marks[index][0]) });
    }

    // ---- quicksort partitions and binary-search probes ----------------

    // The positions 0..n-1 of a trace's steps, and the range of the values
    // of their arrays.
    function positionsOf(steps) {
        let n = 1;
        let low = Infinity;
        let high = -Infinity;
        steps.forEach((step) => {
            const values = step.values || {};
            n = Math.max(n, Number(values.n) || 0, (Number(values.high) || 0) + 1, (values.array || []).length);
            (values.array || []).forEach((value) => {
                const number = model.amount(value);
                if (Number.isFinite(number)) {
                    low = Math.min(low, number);
                    high = Math.max(high, number);
                }
            });
        });
        return { n, low, high };
    }

    function drawPartitions(group, trace, documentData) {
        const steps = trace.steps || [];
        const { n } = positionsOf(steps);
        if (n > LONG_LIST) {
            drawLongPartitions(group, trace, documentData);
        } else {
            drawRows(group, trace, "partitions", documentData);
        }
    }

    // One row per step over the positions 0..n-1: the step's range shaded,
    // and the array's values as bars where the step carries them (a sort);
    // the key and the value probed at either end (a search).
    function drawRows(group, trace, kind, documentData) {
        const section = traceSection(group, trace, documentData);
        const steps = trace.steps || [];
        const { n, low, high } = positionsOf(steps);
        const box = element("div", { class: "picture scroll-box" }, section);
        const width = Math.max(300, (box.clientWidth || 600) - 4);
        const probes = kind === "probes";
        const left = probes ? 64 : 70;
        const right = probes ? 104 : 8;
        const slot = Math.max(probes ? 2 : 4, (width - left - right) / n);
        const withBars = kind === "partitions" && Number.isFinite(low);
        const rowHeight = withBars ? 38 : 22;
        // The values the probes read, along the top where there is room.
        const known = new Map();
        if (probes) {
            steps.forEach((step) => {
                const values = step.values || {};
                if (values.mid !== undefined && values.value !== undefined) {
                    known.set(Number(values.mid), values.value);
                }
            });
        }
        const header = probes && slot >= 16 ? 20 : 0;
        const svg = svgElement("svg", {
            class: kind,
            width: left + n * slot + right,
            height: header + steps.length * rowHeight + 8,
            role: "img",
            "aria-label": `${trace.method}: ${kind}`,
        }, box);
        if (header) {
            known.forEach((value, at) => {
                svgElement("text", { x: left + at * slot + slot / 2, y: 14, "text-anchor": "middle", class: "muted" }, svg, shown(value));
            });
        }
        const marks = steps.map((step, k) => {
            const values = step.values || {};
            const top = header + k * rowHeight + 4;
            const row = svgElement("g", { class: "mark row" }, svg);
            row.dataset.step = String(k);
            const a = Number(values.low) || 0;
            const b = values.high === undefined ? n - 1 : Number(values.high);
            const label = probes ? `key ${shown(values.key)}` : `depth ${values.depth === undefined ? "?" : values.depth}`;
            svgElement("text", { x: 4, y: top + rowHeight / 2 + 4, class: "muted" }, row, label);
            svgElement("rect", {
                class: "range shape",
                x: left + a * slot,
                y: top + 1,
                width: Math.max(1, (b - a + 1) * slot),
                height: rowHeight - 2,
            }, row);
            if (withBars && values.array) {
                values.array.forEach((value, p) => {
                    const span = high > low ? (model.amount(value) - low) / (high - low) : 0.5;
                    const tall = 3 + span * (rowHeight - 8);
                    const bar = svgElement("rect", {
                        class: "bar",
                        x: left + p * slot + slot * 0.1,
                        y: top + rowHeight - 2 - tall,
                        width: Math.max(0.5, slot * 0.8),
                        height: tall,
                    }, row);
                    bar.classList.toggle("in-range", p >= a && p <= b);
                    bar.classList.toggle("pivot", p === values.position);
                });
            } else {
                const at = probes ? values.mid : values.position;
                if (at !== undefined) {
                    svgElement("rect", { class: "mid", x: left + at * slot, y: top, width: Math.max(2, slot), height: rowHeight }, row);
                }
            }
            if (probes) {
                svgElement("text", { x: left + n * slot + 6, y: top + rowHeight / 2 + 4, class: "muted" }, row,
                    `at ${shown(values.mid)}: ${shown(values.value)}`);
            }
            tooltip(row, step.text);
            return [row];
        });
        scrollHint(box, section);
        drawLegend(section, kind, { problem: documentData.problem, long: false });
        omitted(section, trace);
        makePlayer(section, trace, marks, { onShow: (index) => scrollInto(box, marks[index][0]) });
    }

    // A long list's partitions: one row per depth of the calls, each
    // partition a span of its range with its pivot's place, and above them
    // the list after the current partition as bars on a canvas (one draw a
    // step, however long the list).
    function drawLongPartitions(group, trace, documentData) {
        const section = traceSection(group, trace, documentData);
        const steps = trace.steps || [];
        const { n, low, high } = positionsOf(steps);
        const { depth, spans } = model.depthRows(steps);
        const box = element("div", { class: "picture scroll-box" }, section);
        const width = Math.max(300, (box.clientWidth || 600) - 4);
        const left = 64;
        const slot = (width - left - 8) / n;
        const rowHeight = 12;
        // The list as bars, where the steps carry it.
        const withList = steps.some((step) => (step.values || {}).array);
        const strip = withList ? element("canvas", { class: "strip", "aria-hidden": "true" }, box) : null;
        const ratio = global.devicePixelRatio || 1;
        const stripHeight = 56;
        if (strip) {
            strip.width = Math.round(width * ratio);
            strip.height = Math.round(stripHeight * ratio);
            strip.style.width = `${width}px`;
            strip.style.height = `${stripHeight}px`;
        }
        const svg = svgElement("svg", {
            class: "partitions long",
            width,
            height: depth * rowHeight + 8,
            role: "img",
            "aria-label": `${trace.method}: partitions by depth`,
        }, box);
        for (let d = 1; d <= depth; d++) {
            if (d === 1 || d % 5 === 0) {
                svgElement("text", { x: 4, y: (d - 1) * rowHeight + 14, class: "muted" }, svg, `depth ${d}`);
            }
        }
        const marks = spans.map((span) => {
            const row = svgElement("g", { class: "mark span" }, svg);
            row.dataset.step = String(span.index);
            svgElement("rect", {
                class: "range shape",
                x: left + span.low * slot,
                y: (span.row - 1) * rowHeight + 4,
                width: Math.max(1, (span.high - span.low + 1) * slot),
                height: rowHeight - 2,
            }, row);
            // A pivot where its span is wide enough to show it apart.
            if (span.position !== null && (span.high - span.low + 1) * slot >= 4) {
                svgElement("rect", { class: "bar pivot", x: left + span.position * slot, y: (span.row - 1) * rowHeight + 4, width: Math.max(1, slot), height: rowHeight - 2 }, row);
            }
            tooltip(row, steps[span.index].text);
            return [row];
        });
        const styles = global.getComputedStyle(section);
        const colours = {
            out: styles.getPropertyValue("--leaf").trim() || "#888",
            inside: styles.getPropertyValue("--accent").trim() || "#36c",
            pivot: styles.getPropertyValue("--current").trim() || "#e60",
        };
        function drawStrip(index) {
            const values = steps[index].values || {};
            if (!strip) {
                return;
            }
            const context = strip.getContext("2d");
            context.setTransform(ratio, 0, 0, ratio, 0, 0);
            context.clearRect(0, 0, width, stripHeight);
            const a = Number(values.low) || 0;
            const b = values.high === undefined ? n - 1 : Number(values.high);
            (values.array || []).forEach((value, p) => {
                const span = high > low ? (model.amount(value) - low) / (high - low) : 0.5;
                const tall = 2 + span * (stripHeight - 6);
                context.fillStyle = p === values.position ? colours.pivot : p >= a && p <= b ? colours.inside : colours.out;
                context.fillRect(left + p * slot, stripHeight - 2 - tall, Math.max(0.6, slot * 0.85), tall);
            });
        }
        drawLegend(section, "partitions", { problem: documentData.problem, long: true, list: withList });
        omitted(section, trace);
        makePlayer(section, trace, marks, { onShow: drawStrip });
    }

    // ---- the growth of the cost ------------------------------------------

    // The reference slopes drawn faintly behind the measured lines: each
    // passes through the first point of the figure, so that a line
    // parallel to one grows as that cost does.
    const REFERENCE_SLOPES = [
        { name: "n", at: (n) => n },
        { name: "n log n", at: (n) => n * (Math.log2(n) + 1) },
        { name: "n^2", at: (n) => n * n },
        { name: "n^3", at: (n) => n * n * n },
        { name: "2^n", at: (n) => 2 ** n },
    ];

    // One log-log plot of a figure ("work" or "seconds") against the size,
    // a line a method, with the reference slopes.
    function growthPlot(parent, traces, figure, title) {
        const series = traces.map((trace, k) => ({
            trace,
            k,
            points: (trace.steps || [])
                .map((step) => ({ size: Number(step.values.size), value: Number(step.values[figure]) }))
                .filter((point) => point.size > 0 && point.value > 0),
        })).filter((line) => line.points.length);
        const figureBox = element("figure", { class: "growth-plot", "data-figure": figure }, parent);
        element("figcaption", {}, figureBox, title);
        if (!series.length) {
            element("p", { class: "muted" }, figureBox, "nothing measured");
            return;
        }
        const all = series.flatMap((line) => line.points);
        const sizes = d3.extent(all, (point) => point.size);
        const values = d3.extent(all, (point) => point.value);
        const width = 560;
        const height = 340;
        const margin = { top: 12, right: 110, bottom: 40, left: 70 };
        const x = d3.scaleLog().domain(sizes[0] === sizes[1] ? [sizes[0] / 2, sizes[1] * 2] : sizes)
            .range([margin.left, width - margin.right]).nice();
        const y = d3.scaleLog().domain(values[0] === values[1] ? [values[0] / 2, values[1] * 2] : values)
            .range([height - margin.bottom, margin.top]).nice();
        const svg = d3.select(figureBox).append("svg")
            .attr("viewBox", `0 0 ${width} ${height}`).attr("class", "growth").attr("role", "img")
            .attr("aria-label", `${title}, on log-log axes`);
        svg.append("defs").append("clipPath").attr("id", `clip-${figure}`)
            .append("rect").attr("x", margin.left).attr("y", margin.top)
            .attr("width", width - margin.left - margin.right).attr("height", height - margin.top - margin.bottom);
        svg.append("g").attr("class", "axis").attr("transform", `translate(0,${height - margin.bottom})`)
            .call(d3.axisBottom(x).ticks(6, "~s"));
        svg.append("g").attr("class", "axis").attr("transform", `translate(${margin.left},0)`)
            .call(d3.axisLeft(y).ticks(6, "~s"));
        const axisName = (traces[0].growth && traces[0].growth.axis) || "size";
        svg.append("text").attr("class", "axis-name").attr("x", (margin.left + width - margin.right) / 2)
            .attr("y", height - 6).attr("text-anchor", "middle").text(axisName);
        const first = series[0].points[0];
        const grid = d3.range(0, 41).map((k) => sizes[0] * ((sizes[1] / sizes[0]) ** (k / 40)));
        const references = svg.append("g").attr("class", "references").attr("clip-path", `url(#clip-${figure})`);
        REFERENCE_SLOPES.forEach((slope) => {
            const scale = first.value / slope.at(first.size);
            const line = d3.line().x((n) => x(n)).y((n) => y(scale * slope.at(n)))
                .defined((n) => Number.isFinite(scale * slope.at(n)) && scale * slope.at(n) > 0);
            references.append("path").attr("class", "reference").attr("data-slope", slope.name)
                .attr("d", line(grid));
            const last = grid.filter((n) => {
                const value = scale * slope.at(n);
                return value >= y.domain()[0] && value <= y.domain()[1];
            }).pop();
            if (last !== undefined) {
                svg.append("text").attr("class", "reference-name").attr("x", x(last) + 4)
                    .attr("y", y(scale * slope.at(last))).text(slope.name);
            }
        });
        const line = d3.line().x((point) => x(point.size)).y((point) => y(point.value));
        series.forEach(({ trace, k, points }) => {
            const group = svg.append("g").attr("class", `series series-${k % 6}`)
                .attr("data-method", trace.method).attr("data-row", trace.row);
            group.append("path").attr("class", "measured").attr("d", line(points));
            group.selectAll("circle").data(points).join("circle").attr("r", 3)
                .attr("cx", (point) => x(point.size)).attr("cy", (point) => y(point.value))
                .append("title").text((point) => `${trace.method}: ${point.size}, ${point.value}`);
        });
    }

    // The growth of every method: its work and its time against the size,
    // each on log-log axes, then per method what was measured against
    // what its program states.
    function drawGrowth(group, traces, documentData) {
        const section = element("section", { class: "trace growth-section", tabindex: 0 }, group);
        section.dataset.picture = "growth";
        element("h3", {}, section, "How the cost grows with the size");
        const plots = element("div", { class: "growth-plots" }, section);
        growthPlot(plots, traces, "work", "work (the problem's unit)");
        if (documentData.columns && documentData.columns.includes("time per call")) {
            growthPlot(plots, traces, "seconds", "time per call (seconds)");
        }
        const keys = element("ul", { class: "growth-methods" }, section);
        traces.forEach((trace, k) => {
            const item = element("li", { class: `series-${k % 6}` }, keys);
            svgElement("line", { x1: 0, y1: 9, x2: 22, y2: 9, class: "measured" },
                svgElement("svg", { class: "swatch", width: 22, height: 18, "aria-hidden": "true" }, item));
            element("strong", {}, item, `${trace.method} (${trace.how}): `);
            item.appendChild(document.createTextNode((trace.footer || []).join("; ")));
        });
        drawLegend(section, "growth", { problem: documentData.problem });
    }

    // ---- a trace without a picture -------------------------------------

    function drawNone(group, trace, documentData) {
        traceSection(group, trace, documentData);
    }

    // ---- the page ------------------------------------------------------

    // How each kind of picture is drawn (the kinds of the document's
    // schema, checked by the unit tests): draw(group box, traces, document).
    // The search trees of an instance come as one group; every other kind
    // one trace at a time.
    const DRAWINGS = {
        tree: { together: true, draw: (box, traces, documentData) => drawTrees(box, traces, documentData, false) },
        recursion: { draw: (box, traces, documentData) => drawTrees(box, traces, documentData, true) },
        grid: { draw: (box, traces, documentData) => traces.forEach((trace) => drawGrid(box, trace, documentData)) },
        choices: { draw: (box, traces, documentData) => traces.forEach((trace) => drawChoices(box, trace, documentData)) },
        partitions: { draw: (box, traces, documentData) => traces.forEach((trace) => drawPartitions(box, trace, documentData)) },
        probes: { draw: (box, traces, documentData) => traces.forEach((trace) => drawRows(box, trace, "probes", documentData)) },
        none: { draw: (box, traces, documentData) => traces.forEach((trace) => drawNone(box, trace, documentData)) },
        growth: { together: true, draw: drawGrowth },
    };

    function traceSection(group, trace, documentData) {
        const section = element("section", { class: "trace", tabindex: 0 }, group);
        section.dataset.method = trace.method;
        section.dataset.row = String(trace.row);
        section.dataset.picture = trace.picture;
        element("h3", {}, section, `${trace.method}: ${trace.how || ""}`);
        if (trace.note) {
            element("p", { class: "note" }, section, trace.note);
        }
        if (trace.ending) {
            element("p", { class: "omitted" }, section, trace.ending);
        }
        const steps = (trace.steps || []).length;
        const row = (documentData.rows || [])[trace.row] || {};
        let status;
        if (trace.total === null) {
            // A trace the debugger stopped at its limit never counted the rest.
            status = `${model.plural(steps, "step", "steps")} shown; the method was stopped there, so the rest were not counted`;
        } else {
            status = model.stepRelation(trace, row.work) || model.plural(Number(trace.total) || 0, "step", "steps");
        }
        if (steps || trace.total) {
            element("p", { class: "status" }, section, status);
        }
        return section;
    }

    function omitted(section, trace) {
        const line = model.omittedLine(trace);
        if (line) {
            element("p", { class: "omitted" }, section, line);
        }
    }

    // The table of the methods: a table on a wide screen; on a narrow one
    // each row is a card of its cells, each named by its column (CSS).
    function drawTable(main, documentData) {
        const box = element("div", { class: "scroll table-box" }, main);
        const table = element("table", { class: "results" }, box);
        const head = element("tr", {}, element("thead", {}, table));
        const columns = documentData.columns || [];
        columns.forEach((name) => element("th", {}, head, name));
        const keys = ["method", "how", "answer", "reference", "work", "time"];
        const body = element("tbody", {}, table);
        (documentData.rows || []).forEach((row) => {
            const line = element("tr", {}, body);
            columns.forEach((name, k) => element("td", { "data-column": name }, line, row[keys[k]] === undefined ? "-" : String(row[keys[k]])));
        });
    }

    // Draws every trace by its kind's entry in DRAWINGS. An unknown kind is
    // an error of the document: said in its place on the page and thrown
    // on, never drawn as some other kind.
    function drawTraces(main, documentData) {
        const errors = [];
        model.groupTraces(documentData.traces || []).forEach((group) => {
            const kind = group.kind === "trees" ? "tree" : group.kind;
            const box = element("div", { class: `group ${group.kind}` }, main);
            if (!Object.prototype.hasOwnProperty.call(DRAWINGS, kind)) {
                group.traces.forEach((trace) => {
                    const section = element("section", { class: "trace error", "data-row": trace.row, "data-picture": kind }, box);
                    element("h3", {}, section, `${trace.method}: ${trace.how || ""}`);
                    element("p", { class: "error" }, section, `this page cannot draw a picture of the kind "${kind}": it knows ${Object.keys(DRAWINGS).join(", ")}`);
                });
                errors.push(`unknown picture kind "${kind}" (${group.traces.map((trace) => trace.method).join(", ")})`);
                return;
            }
            DRAWINGS[kind].draw(box, group.traces, documentData);
        });
        return errors;
    }

    // The arrow keys, Home and End move the active picture's step.
    function onKey(event) {
        const target = event.target;
        const moving = target && ((target.tagName === "INPUT" && target.type === "range") || target.tagName === "SELECT");
        if (!activePlayer || moving) {
            return; // a slider or a list moves itself with the arrows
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
    }

    function setTheme(theme) {
        document.documentElement.dataset.theme = theme;
        document.getElementById("theme").textContent = theme === "dark" ? "light" : "dark";
    }

    function start() {
        document.addEventListener("keydown", onKey);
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
        let errors = [];
        if ((documentData.traces || []).length) {
            element("h2", {}, main, "Steps");
            element("p", { class: "hint" }, main, "Each picture has its own controls: ◀ ▶ step, play at the chosen speed, "
                + "the slider, or the arrow keys once a picture is clicked. The trees pan and zoom, and follow the current step.");
            errors = drawTraces(main, documentData);
            if (players.length) {
                activate(players[0]);
            }
        }
        document.body.dataset.ready = "true";
        if (errors.length) {
            document.body.dataset.error = errors.join("; ");
            throw new Error(`the page's document: ${errors.join("; ")}`);
        }
    }

    // The kinds this page draws, for its unit test against the schema.
    global.PageDrawing = Object.freeze({ kinds: Object.freeze(Object.keys(DRAWINGS)) });
    if (global.document && document.getElementById("document")) {
        start();
    }
})(globalThis);
