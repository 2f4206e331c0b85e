// Draws one step of the walk-through (src/walkthrough.js) in the view "Jak
// działa sortowanie": the array as it stands in memory, each element's
// marks, the routine's variables, the sorted part, the step's sentence with
// its number and lines, the counts so far, and the source lines marked. It
// keeps nothing of the walk: the view hands it the step and the memory.
import { bilingual, element, english } from "./bilingual.js";
import { describeCounts, describeLines, describeSorted, describeStep, noSteps, shown } from "./sentences.js";
import { markLines, scrollToMarked } from "./source-view.js";
import { sortedPositions } from "./walkthrough.js";

const byId = (id) => document.getElementById(id);

// The cells of an array of count elements, and a slot before position 0
// where pozycjaSkanowania stands when it is -1.
function makeCells(count) {
    const slot = element("span", "cell outside");
    slot.setAttribute("aria-hidden", "true");
    slot.append(element("span", "cell-index", "−1"), element("span", "cell-value"), element("span", "cell-marks"));
    const cells = Array.from({ length: count }, (_, index) => {
        const item = element("li", "cell");
        const value = element("span", "cell-value");
        const marks = element("span", "cell-marks");
        const spoken = element("span", "visually-hidden");
        for (const part of [value, marks]) {
            part.setAttribute("aria-hidden", "true");
        }
        const position = element("span", "cell-index", String(index));
        position.setAttribute("aria-hidden", "true");
        item.append(position, value, marks, spoken);
        return { item, value, marks, spoken };
    });
    byId("cells").replaceChildren(...cells.map((cell) => cell.item));
    byId("cells").before(slot);
    return { slot, cells };
}

// sourceLines is the step view's source panel (source-view.js's showSource).
export function createStepView(walk, sourceLines) {
    const code = walk.code;
    const frame = document.querySelector(".cells-frame");
    frame.querySelector(".cell.outside")?.remove();
    const { slot, cells } = makeCells(walk.numbers.length);
    const widest = Math.max(...walk.numbers.map((value) => String(value).length), 1);
    frame.style.setProperty("--cell-characters", String(widest));
    const repeated = new Set(walk.numbers.filter((value, index) => walk.numbers.indexOf(value) !== index));

    // A value, with its first position beside it where equal values must be
    // told apart.
    function valueNodes(value, origin) {
        const nodes = [shown(value)];
        if (repeated.has(value) && origin !== null) {
            nodes.push(element("sub", "", String(origin)));
        }
        return nodes;
    }

    function drawVariables(step) {
        const target = byId("variables");
        if (step === undefined) {
            target.replaceChildren();
            return;
        }
        const { klucz, pozycjaWstawiania, pozycjaSkanowania } = step.variables;
        const variable = (className, symbol, name, value) => {
            const box = element("span", `variable ${className}`);
            if (symbol) {
                const mark = element("span", "variable-mark", symbol);
                mark.setAttribute("aria-hidden", "true");
                box.append(mark);
            }
            box.append(element("code", "", name));
            if (value === null) {
                const note = element("span", "variable-note", ": jeszcze bez wartości ");
                note.append(english("/ not set yet"));
                box.append(note);
            } else {
                box.append(` = ${shown(value)}`);
            }
            return box;
        };
        const key = variable("key-variable", "", code.key, klucz);
        if (repeated.has(klucz)) {
            key.append(element("span", "origin", ` (z pozycji ${step.key.origin}`), english(` / from position ${step.key.origin}`), ")");
        }
        target.replaceChildren(
            key,
            variable("insertion-variable", "▲", code.insertion, pozycjaWstawiania),
            variable("scan-variable", "●", code.scan, pozycjaSkanowania),
        );
    }

    function drawCells(step, memory) {
        const scan = step?.variables.pozycjaSkanowania ?? null;
        const sorted = new Set(step === undefined ? walk.numbers.map((_, index) => index) : sortedPositions(step));
        slot.classList.toggle("scan", scan === -1);
        slot.querySelector(".cell-marks").textContent = scan === -1 ? "●" : "";
        cells.forEach((cell, index) => {
            const value = memory.values[index];
            const origin = memory.origins[index];
            const insertion = step !== undefined && step.position === index;
            const scanned = scan === index;
            const touched = step !== undefined && step.index === index;
            const inSorted = sorted.has(index);
            const written = touched && step.write !== null;
            // A cell is drawn again only where something of it changed, a
            // few of a hundred at a step.
            const drawn = `${value} ${origin} ${insertion} ${scanned} ${touched} ${inSorted} ${written}`;
            if (cell.drawn === drawn) {
                return;
            }
            cell.drawn = drawn;
            cell.value.replaceChildren(...valueNodes(value, origin));
            cell.item.classList.toggle("insertion", insertion);
            cell.item.classList.toggle("scan", scanned);
            cell.item.classList.toggle("current", touched);
            cell.item.classList.toggle("sorted", inSorted);
            if (touched) {
                cell.item.setAttribute("aria-current", "true");
            } else {
                cell.item.removeAttribute("aria-current");
            }
            cell.marks.textContent = (insertion ? "▲" : "") + (scanned ? "●" : "") + (touched ? "◆" : "");
            const said = [`pozycja ${index}: element ${shown(value)}`];
            if (repeated.has(value) && origin !== null) {
                said.push(`z pozycji ${origin}`);
            }
            if (inSorted) {
                said.push("w części posortowanej");
            }
            if (insertion) {
                said.push(code.insertion);
            }
            if (scanned) {
                said.push(code.scan);
            }
            if (touched) {
                said.push(written ? "zapisany w tym kroku" : "odczytany w tym kroku");
            }
            cell.spoken.textContent = said.join(", ");
        });
    }

    // Where the row of cells scrolls in its frame (a phone), the cell of the
    // step comes into view, the frame alone moving.
    function bringIntoView(step) {
        if (frame.scrollWidth <= frame.clientWidth || step === undefined) {
            return;
        }
        const target = step.index === null ? slot : cells[step.index].item;
        const left = target.getBoundingClientRect().left - frame.getBoundingClientRect().left;
        if (left < 0 || left + target.offsetWidth > frame.clientWidth) {
            frame.scrollLeft += left - (frame.clientWidth - target.offsetWidth) / 2;
        }
    }

    // Shows step (undefined where there are none) on memory, the array
    // after it.
    function draw(step, memory) {
        drawCells(step, memory);
        drawVariables(step);
        if (step === undefined) {
            bilingual(byId("step-text"), noSteps.pl, noSteps.en);
            byId("sorted-part").replaceChildren();
            byId("step-counts").replaceChildren();
            markLines(sourceLines, null);
            return;
        }
        const sentence = describeStep(step, code);
        const number = memory.step + 1;
        const count = walk.steps.length;
        const lines = describeLines(step.lines);
        const where = element("strong", "", `Krok ${number} z ${count}, ${lines.pl}.`);
        const whereEnglish = english(`Step ${number} of ${count}, ${lines.en}. ${sentence.en}`);
        byId("step-text").replaceChildren(where, ` ${sentence.pl} `, whereEnglish);
        const sorted = describeSorted(step, walk.numbers.length);
        bilingual(byId("sorted-part"), sorted.pl, sorted.en);
        const counts = describeCounts(step);
        bilingual(byId("step-counts"), counts.pl, counts.en);
        const marked = markLines(sourceLines, step.lines);
        bringIntoView(step);
        scrollToMarked(byId("source-frame"), marked);
    }

    return { draw };
}
