// How "Posortuj sam / Sort it yourself" shows and takes the learner's
// moves (src/exercise.js judges them): the array's cells, each a button
// that names its position, its value, and whether it is the gap; the key's
// holder; where the learner is and what to do next; the counts of mistakes
// and hints; the routine's source with the lines of the last right move
// marked, as the step view marks them (src/source-view.js); and a live
// region that says what each move did, or why it was not made. It keeps its
// own state: the step view and "Sprawdź się" go on as they are.
import { bilingual, element, english } from "./bilingual.js";
import { decidedBy, gapAt, judgeMove, mostExerciseNumbers, nextAction } from "./exercise.js";
import { arrowsMoveFocus } from "./page-keys.js";
import {
    describeExerciseEnd,
    describeExerciseMistake,
    describeExerciseOther,
    describeExercisePlace,
    describeExerciseRight,
    describeHint,
    describeHints,
    describeMistakes,
    describeTooMany,
    positions,
    shown,
} from "./sentences.js";
import { markLines, scrollToMarked, showSource } from "./source-view.js";
import { memoryAt, sortedPositions, startingMemory } from "./walkthrough.js";

const byId = (id) => document.getElementById(id);

// Each cell's value, name and marks: the gap, the sorted part, the hint.
function drawCells(cells, values, gap, sorted, hinted) {
    cells.forEach((cell, index) => {
        const value = shown(values[index]);
        const isGap = index === gap;
        const isSorted = sorted.includes(index);
        cell.button.textContent = value;
        cell.button.setAttribute("aria-label", `pozycja ${index}: ${value}${isGap ? ", luka" : ""}${isSorted ? ", w części posortowanej" : ""}`);
        cell.item.classList.toggle("gap", isGap);
        cell.item.classList.toggle("sorted", isSorted);
        cell.item.classList.toggle("hinted", hinted === index);
        cell.marks.textContent = (isGap ? "luka" : "") + (hinted === index ? " ✱" : "");
    });
}

// Where the learner is: the pass, the sorted part and what to do now.
function drawPlace(place, sorted) {
    const part = positions(sorted);
    const lines = [
        [place.pass.pl, place.pass.en],
        [`Część posortowana: ${part.pl}`, `The sorted part: ${part.en}`],
        [`Teraz: ${place.task.pl}`, `Now: ${place.task.en}`],
    ].map(([polish, inEnglish]) => {
        const line = element("span", "place-line");
        bilingual(line, polish, `/ ${inEnglish}`);
        return line;
    });
    byId("exercise-place").replaceChildren(...lines);
}

// map is the routine's (routine.json); drawNew(fewest, most) sets new
// random numbers for the whole page.
export function createExerciseView(map, drawNew) {
    const sourceLines = showSource(byId("exercise-source"), map);
    const said = byId("exercise-said");
    const list = byId("exercise-cells");
    let state = null; // { walk, memory, at, moves, mistakes, hints, hinted, cells }

    // Says text in the live region, afresh even where it is what it said
    // last, so that a repeated mistake is announced again.
    function say(text) {
        const line = document.createElement("span");
        bilingual(line, text.pl, text.en);
        said.replaceChildren(...line.childNodes);
    }

    function makeCells(count) {
        const cells = Array.from({ length: count }, (_, index) => {
            const item = element("li", "cell");
            const position = element("span", "cell-index", String(index));
            const button = element("button", "cell-value");
            button.type = "button";
            button.tabIndex = index === 0 ? 0 : -1;
            const marks = element("span", "cell-marks");
            position.setAttribute("aria-hidden", "true");
            marks.setAttribute("aria-hidden", "true");
            button.addEventListener("click", () => act(index));
            button.addEventListener("focus", () => {
                for (const other of state.cells) {
                    other.button.tabIndex = other.button === button ? 0 : -1;
                }
            });
            item.append(position, button, marks);
            return { item, button, marks };
        });
        list.replaceChildren(...cells.map((cell) => cell.item));
        return cells;
    }

    arrowsMoveFocus(list, () => state?.cells.map((cell) => cell.button) ?? []);

    function draw() {
        const { walk, memory, at, cells } = state;
        const next = nextAction(walk, at);
        const gap = gapAt(walk, at);
        // Before the first move only the first element is sorted; then the
        // sorted part is the walk-through's at the last right move.
        const sorted = at < 0 ? [0] : sortedPositions(walk.steps[at]);
        drawCells(cells, memory.values, gap, sorted, state.hinted);
        const key = byId("exercise-key");
        key.replaceChildren(element("code", "", map.code.key), gap === null ? ": pusty " : ` = ${shown(walk.steps[at].variables.klucz)}`);
        if (gap === null) {
            key.append(english("/ empty"));
        }
        drawPlace(describeExercisePlace(walk, at, next, gap), sorted);
        const mistakes = describeMistakes(state.mistakes);
        const hints = describeHints(state.hints);
        bilingual(byId("exercise-mistakes"), mistakes.pl, `/ ${mistakes.en}`);
        bilingual(byId("exercise-hints"), hints.pl, `/ ${hints.en}`);
        const marked = markLines(sourceLines, walk.steps[at]?.lines ?? null);
        scrollToMarked(byId("exercise-source-frame"), marked);
    }

    // The learner activates cell: a right move is made with the
    // walk-through's own stepper; anything else leaves the array as it was.
    function act(cell) {
        const { walk } = state;
        const judgement = judgeMove(walk, state.at, cell);
        if (judgement.verdict === "done") {
            say(describeExerciseEnd(walk, state));
            return;
        }
        const decided = judgement.next === undefined ? null : decidedBy(walk, judgement.next);
        if (judgement.verdict === "right") {
            state.memory = memoryAt(walk, state.memory, judgement.next.step);
            state.at = judgement.next.step;
            state.moves += 1;
            state.hinted = null;
            const right = describeExerciseRight(walk, judgement.next, decided);
            const done = nextAction(walk, state.at) === null;
            if (done) {
                const end = describeExerciseEnd(walk, state);
                say({ pl: `${right.pl} ${end.pl}`, en: `${right.en} ${end.en}` });
            } else {
                say(right);
            }
        } else if (judgement.verdict === "mistake") {
            state.mistakes += 1;
            say(describeExerciseMistake(walk, judgement, decided, state.memory.values));
        } else {
            say(describeExerciseOther(cell, judgement.gap));
        }
        draw();
    }

    byId("exercise-hint").addEventListener("click", () => {
        if (state?.memory === undefined) {
            return;
        }
        const next = nextAction(state.walk, state.at);
        if (next === null) {
            say(describeExerciseEnd(state.walk, state));
            return;
        }
        state.hints += 1;
        state.hinted = next.cell;
        say(describeHint(state.walk, next, decidedBy(state.walk, next), state.memory.values));
        draw();
    });
    byId("exercise-restart").addEventListener("click", () => start(state.walk));
    byId("exercise-random").addEventListener("click", () => drawNew(6, 8));

    // Starts afresh on walk, the walk-through of the numbers that the page
    // shows: up to mostExerciseNumbers of them.
    function start(walk) {
        const tooMany = walk.numbers.length > mostExerciseNumbers;
        byId("exercise-board").hidden = tooMany;
        if (tooMany) {
            const text = describeTooMany(walk.numbers.length, mostExerciseNumbers);
            bilingual(byId("exercise-too-many"), text.pl, text.en);
            state = { walk, cells: [] };
            return;
        }
        byId("exercise-too-many").replaceChildren();
        said.replaceChildren();
        state = { walk, memory: startingMemory(walk.numbers), at: -1, moves: 0, mistakes: 0, hints: 0, hinted: null, cells: makeCells(walk.numbers.length) };
        draw();
        if (nextAction(walk, -1) === null) {
            say(describeExerciseEnd(walk, state));
        }
    }

    return { start };
}
