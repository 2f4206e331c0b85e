// "Jak rośnie liczba operacji / How the number of operations grows": the
// comparisons and moves of the traced routine (src/routine.js's count) for
// every n from 1 to largestN, on four kinds of input, drawn as one picture
// for each measure and given in a table too, with the learner's own numbers
// marked, and the growth from half of largestN to the whole read from the
// counts in a sentence. Counted by running the routine, never by formulas:
// a routine that works otherwise draws otherwise. Where a line matches
// n − 1, n(n − 1)/2 or 0, the label says so, having checked it; each label
// gives its line's value at largestN, so that a line on another, or on the
// axis, is read too.
import { bilingual, english } from "./bilingual.js";
import { mostNumbers } from "./numbers.js";
import { counted, describeDoubling, whatIsCounted } from "./sentences.js";

// As many numbers as the page takes.
export const largestN = mostNumbers;

// A small seeded generator (mulberry32), so that the random input, and so
// the figure, is the same at every load.
function seeded(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
}

export const inputKinds = [
    { id: "sorted", pl: "posortowane", en: "sorted", input: (n) => Array.from({ length: n }, (_, index) => index + 1) },
    { id: "random", pl: "losowe", en: "random", input: (n, random) => Array.from({ length: n }, () => Math.floor(random() * 1000)) },
    { id: "reversed", pl: "w odwrotnej kolejności", en: "reversed", input: (n) => Array.from({ length: n }, (_, index) => n - index) },
    { id: "equal", pl: "wszystkie równe", en: "all equal", input: (n) => Array(n).fill(5) },
];

export const measures = [
    { id: "comparisons", pl: "porównania", en: "comparisons", axisPl: "liczba porównań", axisEn: "comparisons", titlePl: "Liczba porównań", titleEn: "Comparisons" },
    { id: "moves", pl: "przesunięcia", en: "moves", axisPl: "liczba przesunięć", axisEn: "moves", titlePl: "Liczba przesunięć", titleEn: "Moves" },
];

// The figure's introduction and its table's name, which say its range.
export function writeIntro(code) {
    const what = whatIsCounted(code);
    bilingual(
        document.getElementById("growth-intro"),
        `Ile porównań i przesunięć wykonuje ta sama funkcja dla tablic od 1 do ${largestN} elementów (n), na czterech rodzajach danych. Strona nie bierze tych liczb ze wzorów, tylko zlicza je, uruchamiając funkcję. ${what.pl}`,
        `How many comparisons and moves the same function makes for arrays of 1 to ${largestN} elements (n), on four kinds of input. The page does not take these figures from formulas: it counts them by running the function. ${what.en}`,
    );
    document
        .querySelector(".growth-frame")
        .setAttribute("aria-label", `Porównania i przesunięcia dla n od 1 do ${largestN} / Comparisons and moves for n from 1 to ${largestN}`);
}

// The inputs that the figure counts: for each kind, for n = 1 ... 100,
// { kind, n, numbers }, the random ones from the same seed at every call.
export function growthInputs() {
    const random = seeded(2026);
    return inputKinds.flatMap((kind) => Array.from({ length: largestN }, (_, index) => ({ kind: kind.id, n: index + 1, numbers: kind.input(index + 1, random) })));
}

// { [kind]: { comparisons: [...], moves: [...] } }, the counts for n = 1 ... 100 at index n − 1.
export function countGrowth(count) {
    const series = Object.fromEntries(inputKinds.map((kind) => [kind.id, { comparisons: [], moves: [] }]));
    for (const { kind, numbers } of growthInputs()) {
        const counts = count(numbers);
        series[kind].comparisons.push(counts.comparisons);
        series[kind].moves.push(counts.moves);
    }
    return series;
}

// What a series is, where it is one of the forms a learner meets.
const forms = [
    { text: "0", at: () => 0 },
    { text: "n − 1", at: (n) => n - 1 },
    { text: "n(n − 1)/2", at: (n) => (n * (n - 1)) / 2 },
];
const formOf = (values) => forms.find((form) => values.every((value, index) => value === form.at(index + 1)))?.text ?? null;

// The kinds that share a line in a measure, each group with its form, and
// which group is the best and which the worst case (the least and the most
// work in all, both measures counted).
export function lineGroups(series, measure) {
    const total = (kind) => [...series[kind].comparisons, ...series[kind].moves].reduce((sum, value) => sum + value, 0);
    const least = Math.min(...inputKinds.map((kind) => total(kind.id)));
    const most = Math.max(...inputKinds.map((kind) => total(kind.id)));
    const groups = [];
    for (const kind of inputKinds) {
        const values = series[kind.id][measure];
        const same = groups.find((group) => group.values.every((value, index) => value === values[index]));
        if (same) {
            same.kinds.push(kind);
        } else {
            groups.push({ kinds: [kind], values, form: formOf(values) });
        }
    }
    for (const group of groups) {
        group.best = group.kinds.some((kind) => total(kind.id) === least);
        group.worst = group.kinds.some((kind) => total(kind.id) === most);
    }
    return groups;
}

const svgNamespace = "http://www.w3.org/2000/svg";
function svg(tag, attributes = {}, text) {
    const made = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) {
        made.setAttribute(name, String(value));
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

// A step for the count axis's ticks: 1, 2 or 5 times a power of ten.
function tickStep(largest) {
    const rough = largest / 5;
    const power = 10 ** Math.floor(Math.log10(Math.max(rough, 1)));
    return [1, 2, 5, 10].map((factor) => factor * power).find((candidate) => candidate >= rough);
}

const width = 340;
const height = 270;
const plot = { left: 50, right: 330, top: 12, bottom: 212 };

// One measure's picture: a line for each group of kinds, their labels, the
// axes, and a place for the learner's numbers.
function panel(series, measure, top) {
    const groups = lineGroups(series, measure.id);
    const x = (n) => plot.left + ((n - 1) / (largestN - 1)) * (plot.right - plot.left);
    const y = (value) => plot.bottom - (value / top) * (plot.bottom - plot.top);
    const id = `growth-${measure.id}`;
    const root = svg("svg", { viewBox: `0 0 ${width} ${height}`, role: "img", "aria-labelledby": `${id}-title`, class: "growth-panel" });
    root.append(
        svg("title", { id: `${id}-title` }, `${measure.titlePl} dla n od 1 do ${largestN} i czterech rodzajów danych / ${measure.titleEn} for n from 1 to ${largestN}, on four kinds of input`),
    );
    const axes = svg("g", { class: "axes" });
    axes.append(svg("line", { x1: plot.left, y1: plot.bottom, x2: plot.right, y2: plot.bottom }));
    axes.append(svg("line", { x1: plot.left, y1: plot.bottom, x2: plot.left, y2: plot.top }));
    const fifth = Math.max(1, Math.round(largestN / 5));
    for (const n of [1, ...Array.from({ length: 5 }, (_, index) => (index + 1) * fifth).filter((n) => n <= largestN)]) {
        axes.append(svg("line", { x1: x(n), y1: plot.bottom, x2: x(n), y2: plot.bottom + 4 }));
        axes.append(svg("text", { x: x(n), y: plot.bottom + 16, "text-anchor": "middle", class: "tick" }, String(n)));
    }
    const step = tickStep(top);
    for (let value = 0; value <= top; value += step) {
        axes.append(svg("line", { x1: plot.left - 4, y1: y(value), x2: plot.left, y2: y(value) }));
        axes.append(svg("line", { x1: plot.left, y1: y(value), x2: plot.right, y2: y(value), class: "grid" }));
        axes.append(svg("text", { x: plot.left - 6, y: y(value) + 4, "text-anchor": "end", class: "tick" }, String(value)));
    }
    axes.append(svg("text", { x: (plot.left + plot.right) / 2, y: height - 22, "text-anchor": "middle", class: "axis-label" }, "n: liczba elementów / number of elements"));
    const axisLabel = svg("text", { x: 14, y: (plot.top + plot.bottom) / 2, "text-anchor": "middle", class: "axis-label", transform: `rotate(-90 14 ${(plot.top + plot.bottom) / 2})` });
    axisLabel.append(`${measure.axisPl} / ${measure.axisEn}`);
    axes.append(axisLabel);
    root.append(axes);

    const lines = svg("g", { class: "lines" });
    for (const group of groups) {
        const kind = group.kinds[0].id;
        const points = group.values.map((value, index) => `${x(index + 1).toFixed(1)},${y(value).toFixed(1)}`).join(" ");
        const line = svg("g", { class: `line line-${kind}` });
        line.append(svg("polyline", { points }));
        for (let n = 10; n <= largestN; n += 15) {
            line.append(svg("use", { href: `#marker-${kind}`, x: x(n), y: y(group.values[n - 1]) }));
        }
        lines.append(line);
    }
    root.append(lines);
    root.append(labels(groups, x, y));
    root.append(svg("g", { class: "own" }));
    return { root, x, y };
}

// Each group's label beside its line, right-aligned at its end: its kinds
// (their English below) and its form, with its value at largestN, then
// which case it is; above the line where it lies low, below it where it is
// near the top, and clear of the labels before it.
function labels(groups, x, y) {
    const layer = svg("g", { class: "line-labels" });
    const placed = [];
    const lineHeight = 12;
    for (const group of [...groups].sort((a, b) => a.values.at(-1) - b.values.at(-1))) {
        const which = group.best ? ["najlepszy przypadek", "the best case"] : group.worst ? ["najgorszy przypadek", "the worst case"] : null;
        const rows = which === null ? 2 : 3;
        const end = y(group.values.at(-1));
        let top = end - 6 - rows * lineHeight;
        if (top < plot.top) {
            top = end + 8;
        }
        while (placed.some((other) => top < other.top + other.height + 2 && other.top < top + rows * lineHeight + 2)) {
            top -= lineHeight;
        }
        placed.push({ top, height: rows * lineHeight });
        const text = svg("text", { x: plot.right - 2, y: top + 10, "text-anchor": "end", class: "line-label" });
        const value = group.values.at(-1);
        const formula = group.form !== null && group.form !== String(value) ? `${group.form} = ` : "";
        text.append(`${group.kinds.map((kind) => kind.pl).join(", ")}: ${formula}${value}`);
        text.append(svg("tspan", { x: plot.right - 2, dy: lineHeight, lang: "en" }, `/ ${group.kinds.map((kind) => kind.en).join(", ")}`));
        if (which !== null) {
            const third = svg("tspan", { x: plot.right - 2, dy: lineHeight }, `${which[0]} `);
            third.append(svg("tspan", { lang: "en" }, `/ ${which[1]}`));
            text.append(third);
        }
        layer.append(text);
    }
    return layer;
}

// The markers that tell the lines apart besides their dashes, one shape for
// each kind, and the learner's point.
function markerDefinitions() {
    const defs = svg("svg", { class: "growth-defs", "aria-hidden": "true", width: 0, height: 0 });
    const inner = svg("defs");
    inner.append(
        svg("circle", { id: "marker-sorted", r: 4 }),
        svg("rect", { id: "marker-random", x: -4, y: -4, width: 8, height: 8 }),
        svg("path", { id: "marker-reversed", d: "M0,-5 L5,4 L-5,4 Z" }),
        svg("path", { id: "marker-equal", d: "M0,-5 L5,0 L0,5 L-5,0 Z" }),
    );
    defs.append(inner);
    return defs;
}

// Draws the figure into its elements; returns show(point), which marks the
// learner's numbers: { n, comparisons, moves }.
export function drawGrowth(series) {
    const top = Math.max(...inputKinds.flatMap((kind) => [...series[kind.id].comparisons, ...series[kind.id].moves]));
    const rounded = Math.ceil(top / tickStep(top)) * tickStep(top);
    const panels = measures.map((measure) => ({ measure, ...panel(series, measure, rounded) }));
    document.getElementById("growth-panels").replaceChildren(markerDefinitions(), ...panels.map((each) => each.root));
    const half = Math.floor(largestN / 2);
    const doubling = describeDoubling(series.reversed.comparisons[half - 1], series.reversed.comparisons[largestN - 1], half, largestN);
    bilingual(document.getElementById("growth-doubling"), doubling.pl, doubling.en);
    drawLegend();
    drawTable(series);

    return function show(point) {
        for (const { measure, root, x, y } of panels) {
            const layer = root.querySelector(".own");
            if (point === null || point.n > largestN) {
                layer.replaceChildren();
                continue;
            }
            const value = point[measure.id];
            const group = svg("g", { class: "own-point" });
            group.append(
                svg("title", {}, `Twoje liczby: n = ${point.n}, porównań: ${point.comparisons}, przesunięć: ${point.moves} / Your numbers: n = ${point.n}, comparisons: ${point.comparisons}, moves: ${point.moves}`),
                svg("circle", { cx: x(point.n), cy: y(value), r: 7 }),
                svg("circle", { cx: x(point.n), cy: y(value), r: 2.5, class: "own-centre" }),
            );
            const left = x(point.n) > (plot.left + plot.right) / 2;
            const at = x(point.n) + (left ? -10 : 10);
            const said = counted[measure.id](value);
            const label = svg("text", { x: at, y: y(value) - 22, "text-anchor": left ? "end" : "start", class: "own-label" }, `Twoje liczby: ${said.pl}`);
            label.append(svg("tspan", { x: at, dy: 12, lang: "en" }, `Your numbers: ${said.en}`));
            group.append(label);
            layer.replaceChildren(group);
            // Above its point, or below it where above would leave the
            // picture; then further that way until it is clear of the lines'
            // labels, never out of the picture.
            const moveBy = (shift) => label.setAttribute("y", String(Number(label.getAttribute("y")) + shift));
            const below = label.getBBox().y < 0;
            if (below) {
                moveBy(44);
            }
            const others = [...root.querySelectorAll(".line-label")].map((text) => text.getBBox());
            const overlaps = (box) => others.some((other) => box.x < other.x + other.width && other.x < box.x + box.width && box.y < other.y + other.height && other.y < box.y + box.height);
            const shift = below ? 6 : -6;
            for (let tries = 0; tries < 30 && overlaps(label.getBBox()); tries++) {
                const box = label.getBBox();
                if (box.y + shift < 0 || box.y + box.height + shift > plot.bottom) {
                    break;
                }
                moveBy(shift);
            }
        }
    };
}

function drawLegend() {
    const items = inputKinds.map((kind) => {
        const item = document.createElement("li");
        const sample = svg("svg", { viewBox: "0 0 40 12", width: 40, height: 12, "aria-hidden": "true", class: `line-${kind.id}` });
        sample.append(svg("polyline", { points: "0,6 40,6" }), svg("use", { href: `#marker-${kind.id}`, x: 20, y: 6 }));
        item.append(sample, ` ${kind.pl} `, english(`/ ${kind.en}`));
        return item;
    });
    const own = document.createElement("li");
    const sample = svg("svg", { viewBox: "0 0 40 16", width: 40, height: 16, "aria-hidden": "true", class: "own-point" });
    sample.append(svg("circle", { cx: 20, cy: 8, r: 7 }), svg("circle", { cx: 20, cy: 8, r: 2.5, class: "own-centre" }));
    own.append(sample, " Twoje liczby ", english("/ Your numbers"));
    document.getElementById("growth-legend").replaceChildren(...items, own);
}

// The same figures as a table: a row for each n, a column for each kind and
// measure, the kind's header over its two measures.
function drawTable(series) {
    const cell = (tag, text, attributes = {}) => {
        const made = document.createElement(tag);
        made.textContent = text;
        for (const [name, value] of Object.entries(attributes)) {
            made.setAttribute(name, String(value));
        }
        return made;
    };
    const bilingualCell = (tag, polish, englishText, attributes) => {
        const made = cell(tag, "", attributes);
        bilingual(made, polish, `/ ${englishText}`);
        return made;
    };
    const head = document.createElement("thead");
    const kinds = document.createElement("tr");
    kinds.append(cell("th", "n", { scope: "col", rowspan: 2 }));
    for (const kind of inputKinds) {
        kinds.append(bilingualCell("th", kind.pl, kind.en, { scope: "colgroup", colspan: 2 }));
    }
    const measureRow = document.createElement("tr");
    for (const kind of inputKinds) {
        for (const measure of measures) {
            measureRow.append(bilingualCell("th", measure.pl, measure.en, { scope: "col" }));
        }
    }
    head.append(kinds, measureRow);
    const body = document.createElement("tbody");
    for (let n = 1; n <= largestN; n++) {
        const row = document.createElement("tr");
        row.append(cell("th", String(n), { scope: "row" }));
        for (const kind of inputKinds) {
            for (const measure of measures) {
                row.append(cell("td", String(series[kind.id][measure.id][n - 1])));
            }
        }
        body.append(row);
    }
    const columns = [document.createElement("colgroup")];
    for (const kind of inputKinds) {
        const group = document.createElement("colgroup");
        group.span = 2;
        group.className = `columns-${kind.id}`;
        columns.push(group);
    }
    document.getElementById("growth-table").replaceChildren(...columns, head, body);
}
