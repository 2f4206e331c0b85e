// The view of the sort, "Jak to sortuje / How it sorts": the program's own
// sort routine run on the learner's numbers (src/routine.js), its passes in
// a table with the totals, and its reads and writes one step at a time, with
// the array as it stands in memory, the key held aside, a sentence on what
// the step did, and the source line that did it marked. The array of each
// step is the trace replayed, each write done or undone, never a copy kept.
import { bilingual } from "./bilingual.js";
import { readNumbers } from "./numbers.js";
import { fetchRoutine } from "./routine.js";
import { describeStep, walkThrough } from "./walkthrough.js";

const byId = (id) => document.getElementById(id);
const section = byId("how");
const numbersForm = byId("numbers-form");
const numbersField = byId("numbers");
const numbersError = byId("numbers-error");
const passRows = byId("passes").tBodies[0];
const totalComparisons = byId("total-comparisons");
const totalMoves = byId("total-moves");
const stepNumber = byId("step-number");
const cellList = byId("cells");
const keyAside = byId("key-aside");
const stepText = byId("step-text");
const stepCounts = byId("step-counts");
const sourceLines = byId("source-lines");
const controls = {
    first: byId("step-first"),
    back: byId("step-back"),
    next: byId("step-next"),
    last: byId("step-last"),
};

const join = (values) => values.join(", ");

let walk = null; // the walk-through of the numbers shown
let values = []; // the array as it stands in memory after the current step
let origins = []; // each element's first position
let repeated = new Set(); // the values that occur more than once
let current = -1; // the index of the current step
let cells = [];
let lineOf = new Map(); // a source line's number → its text element
let markedLine = null;

// A value, with its first position beside it where equal values must be told apart.
function valueNode(value, origin) {
    const node = document.createDocumentFragment();
    node.append(String(value));
    if (repeated.has(value) && origin !== null && origin !== undefined) {
        const sub = document.createElement("sub");
        sub.textContent = String(origin);
        sub.title = `z pozycji ${origin} / from position ${origin}`;
        node.append(sub);
    }
    return node;
}

function showSource(map) {
    const lines = map.lines.map((text, offset) => {
        const number = map.firstLine + offset;
        const line = document.createElement("span");
        line.className = "source-line";
        const numberSpan = document.createElement("span");
        numberSpan.className = "line-number";
        numberSpan.textContent = String(number);
        const textSpan = document.createElement("span");
        textSpan.className = "line-text";
        textSpan.textContent = text;
        line.append(numberSpan, textSpan);
        lineOf.set(number, textSpan);
        return line;
    });
    sourceLines.replaceChildren(...lines);
}

function markLine(number) {
    if (markedLine !== null) {
        markedLine.replaceChildren(markedLine.textContent);
        markedLine.parentElement.classList.remove("marked");
        markedLine = null;
    }
    const textSpan = lineOf.get(number);
    if (textSpan !== undefined) {
        const mark = document.createElement("mark");
        mark.textContent = textSpan.textContent;
        textSpan.replaceChildren(mark);
        textSpan.parentElement.classList.add("marked");
        markedLine = textSpan;
    }
}

function showPasses() {
    const rows = walk.passes.map((pass) => {
        const row = document.createElement("tr");
        for (const text of [String(pass.position), String(pass.key), pass.moved.length === 0 ? "—" : join(pass.moved), join(pass.after)]) {
            const cell = document.createElement("td");
            cell.textContent = text;
            row.append(cell);
        }
        return row;
    });
    passRows.replaceChildren(...rows);
    bilingual(totalComparisons, `Porównania: ${walk.comparisons}`, `/ Comparisons: ${walk.comparisons}`);
    bilingual(totalMoves, `Przesunięcia: ${walk.moves}`, `/ Moves: ${walk.moves}`);
}

function apply(step) {
    if (step.kind === "move" || step.kind === "store") {
        values[step.index] = step.value;
        origins[step.index] = step.origin;
    }
}

function undo(step) {
    if (step.kind === "move" || step.kind === "store") {
        values[step.index] = step.previous;
        origins[step.index] = step.previousOrigin;
    }
}

function showStep() {
    const steps = walk.steps;
    const step = steps[current];
    for (const [name, button] of Object.entries(controls)) {
        const atStart = current <= 0;
        const atEnd = current >= steps.length - 1;
        button.setAttribute("aria-disabled", String(name === "first" || name === "back" ? atStart : atEnd));
    }
    if (step === undefined) {
        bilingual(stepNumber, "Brak kroków: funkcja nie odczytała ani nie zapisała tablicy.", "No steps: the function neither read nor wrote the array.");
        stepText.textContent = "";
        stepCounts.textContent = "";
        showKey(null);
        markLine(null);
        cells.forEach((cell, index) => updateCell(cell, index, null));
        return;
    }
    bilingual(stepNumber, `Krok ${current + 1} z ${steps.length}`, `/ Step ${current + 1} of ${steps.length}`);
    cells.forEach((cell, index) => updateCell(cell, index, step));
    showKey(step.kind === "store" ? null : step.key);
    const sentence = describeStep(step);
    bilingual(stepText, sentence.pl, sentence.en);
    bilingual(
        stepCounts,
        `Do tej pory porównania: ${step.comparisons}, przesunięcia: ${step.moves}.`,
        `So far, comparisons: ${step.comparisons}, moves: ${step.moves}.`,
    );
    markLine(step.line);
}

// The key held aside, or a dash while none is.
function showKey(held) {
    if (held === null) {
        bilingual(keyAside, "Klucz", "/ Key: —");
        return;
    }
    const english = document.createElement("span");
    english.lang = "en";
    english.textContent = "/ Key";
    keyAside.replaceChildren("Klucz ", english, ": ", valueNode(held.value, held.origin));
}

function updateCell(cell, index, step) {
    cell.value.replaceChildren(valueNode(values[index], origins[index]));
    const insertion = step !== null && step.position === index;
    const touched = step !== null && step.index === index;
    cell.item.classList.toggle("insertion", insertion);
    cell.item.classList.toggle("current", touched);
    cell.mark.textContent = (insertion ? "▲" : "") + (touched ? "◆" : "");
}

function goTo(target) {
    const steps = walk.steps;
    const clamped = Math.min(Math.max(target, 0), steps.length - 1);
    while (current < clamped) {
        current += 1;
        apply(steps[current]);
    }
    while (current > clamped) {
        undo(steps[current]);
        current -= 1;
    }
    showStep();
}

function show(numbers, trace) {
    walk = walkThrough(trace);
    values = [...numbers];
    origins = numbers.map((_, index) => index);
    repeated = new Set(numbers.filter((value, index) => numbers.indexOf(value) !== index));
    current = -1;
    cells = numbers.map((_, index) => {
        const item = document.createElement("li");
        const position = document.createElement("span");
        position.className = "cell-index";
        position.textContent = String(index);
        const value = document.createElement("span");
        value.className = "cell-value";
        const mark = document.createElement("span");
        mark.className = "cell-mark";
        mark.setAttribute("aria-hidden", "true");
        item.append(position, value, mark);
        return { item, value, mark };
    });
    cellList.replaceChildren(...cells.map((cell) => cell.item));
    showPasses();
    goTo(0);
}

// Loads the routine and its map, shows the numbers that the field holds, and
// takes the learner's own from then on.
export async function startView(moduleUrl, mapUrl) {
    const routine = await fetchRoutine(moduleUrl, mapUrl);
    showSource(routine.map);

    function sortTyped() {
        const read = readNumbers(numbersField.value);
        if (read.error !== undefined) {
            bilingual(numbersError, read.error.pl, read.error.en);
            numbersField.setAttribute("aria-invalid", "true");
            return;
        }
        numbersError.textContent = "";
        numbersField.removeAttribute("aria-invalid");
        show(read.numbers, routine.trace(read.numbers));
    }
    numbersForm.addEventListener("submit", (event) => {
        event.preventDefault();
        sortTyped();
    });
    for (const example of section.querySelectorAll("[data-numbers]")) {
        example.addEventListener("click", () => {
            numbersField.value = example.dataset.numbers;
            sortTyped();
        });
    }
    const moves = { first: () => 0, back: () => current - 1, next: () => current + 1, last: () => Infinity };
    for (const [name, button] of Object.entries(controls)) {
        button.addEventListener("click", () => goTo(moves[name]()));
    }
    sortTyped();
    section.hidden = false;
}
