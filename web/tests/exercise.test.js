// "Posortuj sam" as the page judges it (src/exercise.js), and what it says
// of each move (src/sentences.js), in Node.js, on the built routine's
// walk-throughs (tests/built-routine.js) and on a variant's that also moves
// equal elements: the routine's own moves replayed are all right; each kind
// of wrong move is named, with its words; another cell is no mistake.
import assert from "node:assert/strict";
import { test } from "node:test";
import { decidedBy, gapAt, judgeMove, nextAction } from "../src/exercise.js";
import { describeExerciseMistake, describeExerciseOther, describeExerciseRight, describeHint } from "../src/sentences.js";
import { memoryAt, startingMemory, walkThrough } from "../src/walkthrough.js";
import { editedFolder, routineIn, siteRoutine, skippedEdit } from "./built-routine.js";
import { modelSteps } from "./insertion-model.js";

const routine = siteRoutine();
const walkOf = (numbers, traced = routine) => walkThrough(traced.trace(numbers));

// The cells that the routine's own moves activate, in order: a key's
// position, a move's source, a store's target, from the model.
const modelCells = (numbers) =>
    modelSteps(numbers)
        .filter((step) => ["key", "move", "store"].includes(step.kind))
        .map((step) => (step.kind === "move" ? step.index - 1 : step.index));

// Plays the cells on walk: each judgement, and the array after the moves
// made (the right ones alone change it).
function play(walk, cells) {
    let at = -1;
    let memory = startingMemory(walk.numbers);
    const judgements = [];
    for (const cell of cells) {
        const judgement = judgeMove(walk, at, cell);
        judgements.push(judgement);
        if (judgement.verdict === "right") {
            at = judgement.next.step;
            memory = memoryAt(walk, memory, at);
        }
    }
    return { judgements, at, values: memory.values };
}

test("the routine's own moves, replayed as cells, are each right, and leave the array sorted with nothing left to do", () => {
    for (const numbers of [[9, 7, 5, 2], [3, 1, 2, 3, 1, 2], [1, 2, 3, 4, 5], [6, 5, 4, 3, 2, 1], [42], [-5, 0, 2147483647, -2147483648]]) {
        const walk = walkOf(numbers);
        const cells = modelCells(numbers);
        const { judgements, at, values } = play(walk, cells);
        assert.deepEqual(judgements.map((judgement) => judgement.verdict), cells.map(() => "right"), JSON.stringify(numbers));
        assert.deepEqual(values, [...numbers].sort((a, b) => a - b), JSON.stringify(numbers));
        assert.equal(nextAction(walk, at), null);
        assert.deepEqual(judgeMove(walk, at, 0), { verdict: "done" });
    }
    assert.deepEqual(modelCells([9, 7, 5, 2]).slice(0, 4), [1, 0, 0, 2], "take position 1, move position 0, put the key at 0, take position 2");
});

test("the gap: where the key was taken, then where each moved element stood; none between passes", () => {
    const walk = walkOf([9, 7, 5, 2]);
    const gaps = [];
    let at = -1;
    for (let next = nextAction(walk, at); next !== null; next = nextAction(walk, at)) {
        at = next.step;
        gaps.push(gapAt(walk, at));
    }
    assert.deepEqual(gaps, [1, 0, null, 2, 1, 0, null, 3, 2, 1, 0, null]);
});

// 3 1 2 3 1 2 played up to a pass, as the model plays it.
function upToPass(numbers, pass) {
    const walk = walkOf(numbers);
    const keyStep = walk.passes[pass - 1].keyStep;
    const cells = modelCells(numbers);
    let at = -1;
    for (const cell of cells) {
        const judgement = judgeMove(walk, at, cell);
        if (judgement.next.step >= keyStep) {
            break;
        }
        at = judgement.next.step;
    }
    return { walk, at };
}

test("each kind of wrong move is a counted mistake, named with the values and positions concerned; another cell is no mistake", () => {
    const numbers = [3, 1, 2, 3, 1, 2];
    const cases = [
        // what is tried, the pass, the moves made in it first, the cell, the verdict and kind, the Polish, the English
        ["taking position 0 as the key in pass 5", 5, [], 0, "mistake key", "To nie jest klucz: kluczem jest następny element po części posortowanej, 2 na pozycji 5.", "That is not the key: the key is the next element after the sorted part, 2 at position 5."],
        ["moving the 3 equal to the key in pass 3", 3, [3], 2, "mistake stays", "3 = 3: element 3 na pozycji 2 jest równy kluczowi, więc nie jest przesuwany; dzięki temu równe wartości zachowują swoją kolejność, a sortowanie jest stabilne. Wstaw klucz w lukę na pozycji 3.", "3 = 3: the element 3 at position 2 equals the key, so it is not moved; that keeps equal values in their order, and the sort stable. Put the key in the gap at position 3."],
        ["moving the 1 smaller than the key in pass 2", 2, [2, 1], 0, "mistake stays", "1 < 2: element 1 na pozycji 0 zostaje na miejscu, więc skanowanie kończy się tutaj. Wstaw klucz w lukę na pozycji 1.", "1 < 2: the element 1 at position 0 stays where it is, so the scan ends here. Put the key in the gap at position 1."],
        ["putting the key 1 before any move in pass 4", 4, [4], 4, "mistake moves-first", "3 > 1: element 3 na pozycji 3 musi się najpierw przesunąć w prawo; dopiero potem klucz trafi na swoje miejsce.", "3 > 1: the element 3 at position 3 must move to the right first; only then does the key go to its place."],
        ["a cell far from the gap in pass 4", 4, [4], 0, "other", "Pozycja 0 nie bierze teraz udziału. Przesuń element tuż przed luką (pozycja 3) albo wstaw klucz w lukę (pozycja 4).", "Position 0 takes no part now. Move the element just before the gap (position 3), or put the key in the gap (position 4)."],
        ["a copy past the gap in pass 4", 4, [4, 3], 4, "other", "Pozycja 4 nie bierze teraz udziału. Przesuń element tuż przed luką (pozycja 2) albo wstaw klucz w lukę (pozycja 3).", "Position 4 takes no part now."],
    ];
    for (const [what, pass, made, cell, verdict, polish, english] of cases) {
        const { walk, at: before } = upToPass(numbers, pass);
        let at = before;
        let memory = memoryAt(walk, startingMemory(numbers), at);
        for (const each of made) {
            const first = judgeMove(walk, at, each);
            assert.equal(first.verdict, "right", `${what}: the move ${each} made first`);
            at = first.next.step;
            memory = memoryAt(walk, memory, at);
        }
        const current = memory.values;
        const judgement = judgeMove(walk, at, cell);
        assert.equal(`${judgement.verdict}${judgement.kind ? ` ${judgement.kind}` : ""}`, verdict, what);
        const said =
            judgement.verdict === "other"
                ? describeExerciseOther(cell, judgement.gap)
                : describeExerciseMistake(walk, judgement, decidedBy(walk, judgement.next), current);
        assert.equal(said.pl, polish, what);
        assert.ok(said.en.startsWith(english), `${what}: ${said.en}`);
    }
});

test("a right move says what it did with the comparison that decided it; a hint names the next right cell and why", () => {
    const walk = walkOf([9, 7, 5, 2]);
    const said = [];
    const hints = [];
    let at = -1;
    for (let next = nextAction(walk, at); next !== null && said.length < 5; next = nextAction(walk, at)) {
        hints.push(describeHint(walk, next, decidedBy(walk, next), memoryAt(walk, startingMemory(walk.numbers), at).values).pl);
        said.push(describeExerciseRight(walk, next, decidedBy(walk, next)).pl);
        at = next.step;
    }
    assert.deepEqual(said, [
        "Klucz 7 wzięty z pozycji 1; pozycja 1 to teraz luka.",
        "9 > 7, więc 9 przesuwa się w prawo, z pozycji 0 na pozycję 1; luka jest teraz na pozycji 0.",
        "Przed luką nie ma już elementów, więc klucz 7 trafia w lukę na pozycji 0. Koniec przebiegu 1.",
        "Klucz 5 wzięty z pozycji 2; pozycja 2 to teraz luka.",
        "9 > 5, więc 9 przesuwa się w prawo, z pozycji 1 na pozycję 2; luka jest teraz na pozycji 1.",
    ]);
    assert.deepEqual(hints.slice(0, 3), [
        "Podpowiedź: pozycja 1. Jej element 7 jest następny po części posortowanej, więc staje się kluczem.",
        "Podpowiedź: pozycja 0. 9 > 7, więc 9 przesuwa się w prawo.",
        "Podpowiedź: pozycja 0. Przed luką nie ma już elementów, więc klucz 7 trafia w lukę.",
    ]);
    const stops = walkOf([1, 2]);
    const take = nextAction(stops, -1);
    const store = nextAction(stops, take.step);
    assert.equal(describeExerciseRight(stops, store, decidedBy(stops, store)).pl, "1 < 2, więc 1 zostaje na miejscu, a klucz 2 trafia w lukę na pozycji 1. Koniec przebiegu 1.");
    assert.equal(describeExerciseRight(stops, store, decidedBy(stops, store)).en, "1 < 2, so 1 stays, and the key 2 goes into the gap, at position 1. Pass 1 ends.");
});

test("with the routine that also moves equal elements, moving the equal 3 in pass 3 is right, and putting the key first names the 3 as the one to move", { skip: skippedEdit("moves-equal") }, () => {
    const variant = routineIn(editedFolder("moves-equal"));
    const numbers = [3, 1, 2, 3, 1, 2];
    const walk = walkOf(numbers, variant);
    let at = -1;
    while (walk.steps[nextAction(walk, at).step].pass < 3) {
        at = nextAction(walk, at).step;
    }
    const take = judgeMove(walk, at, 3);
    assert.equal(take.verdict, "right");
    assert.equal(judgeMove(walk, take.next.step, 2).verdict, "right", "the equal 3 at position 2 moves");
    const keyFirst = judgeMove(walk, take.next.step, 3);
    assert.equal(`${keyFirst.verdict} ${keyFirst.kind}`, "mistake moves-first");
    assert.match(describeExerciseMistake(walk, keyFirst, decidedBy(walk, keyFirst.next), numbers).pl, /^3 = 3: element 3 na pozycji 2 musi się najpierw przesunąć w prawo/);
});
