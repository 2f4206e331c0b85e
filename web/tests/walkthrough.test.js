// The walk-through that the view draws (src/walkthrough.js) and what it
// says of each step (src/sentences.js), in Node.js, from the built routine's
// traces and from traces written here, held to the model
// (tests/insertion-model.js). Each test's name says what it checks.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { describeSorted, describeStep } from "../src/sentences.js";
import { memoryAt, passStart, sortedPositions, startingMemory, walkThrough } from "../src/walkthrough.js";
import { siteRoutine } from "./built-routine.js";
import { modelSteps, randomArrays } from "./insertion-model.js";

const routine = siteRoutine();
const walkOf = (numbers) => walkThrough(routine.trace(numbers));

// A seeded order of steps to jump between, forwards and back.
function jumps(count, seed) {
    let state = seed;
    return Array.from({ length: 40 }, () => {
        state = (state * 1103515245 + 12345) % 2 ** 31;
        return state % Math.max(count, 1);
    });
}

describe("the steps", () => {
    test("are the model's, loop ends included: each with its kind, element, variables and sorted part", () => {
        for (const numbers of [[9, 7, 5, 2], [1], [2, 1], [3, 3], [5, 3, 8, 1], ...randomArrays(150, 43)]) {
            const walk = walkOf(numbers);
            const shown = walk.steps.map((step) => ({
                kind: step.kind,
                index: step.index,
                value: step.value,
                position: step.variables.pozycjaWstawiania,
                key: step.variables.klucz,
                scan: step.variables.pozycjaSkanowania,
                sorted: sortedPositions(step),
            }));
            const expected = modelSteps(numbers).map(({ kind, index, value, position, key, scan, sorted }) => ({ kind, index, value, position, key, scan, sorted }));
            assert.deepEqual(shown, expected, JSON.stringify(numbers));
        }
    });

    test("9 7 5 2 has 21: its three loop ends at steps 4, 11 and 20, on the while line", () => {
        const walk = walkOf([9, 7, 5, 2]);
        assert.equal(walk.steps.length, 21);
        const ends = walk.steps.flatMap((step, index) => (step.kind === "end" ? [index + 1] : []));
        assert.deepEqual(ends, [4, 11, 20]);
        const whileLine = walk.steps.find((step) => step.kind === "comparison").line;
        for (const number of ends) {
            const step = walk.steps[number - 1];
            assert.equal(step.line, whileLine);
            assert.equal(step.variables.pozycjaSkanowania, -1);
            assert.equal(step.write, null);
        }
        assert.deepEqual([walk.comparisons, walk.moves], [6, 6]);
        assert.deepEqual(
            walk.passes.map((pass) => [pass.keyStep, pass.storedAt]),
            [[0, 0], [5, 0], [12, 0]],
        );
    });

    test("the stepper reaches the model's memory from any step to any other, and changes nothing it is given", () => {
        for (const numbers of [[9, 7, 5, 2], ...randomArrays(60, 5)]) {
            const walk = walkOf(numbers);
            const expected = modelSteps(numbers);
            let memory = startingMemory(numbers);
            for (const target of jumps(walk.steps.length, numbers.length + 1)) {
                const before = structuredClone(memory);
                const next = memoryAt(walk, memory, target);
                assert.deepEqual(memory, before, "the memory given is left as it was");
                if (walk.steps.length > 0) {
                    assert.equal(next.step, target);
                    assert.deepEqual(next.values, expected[target].memory, `${JSON.stringify(numbers)} at step ${target + 1}`);
                }
                memory = next;
            }
            const back = memoryAt(walk, memory, -5);
            assert.deepEqual(back.values, walk.steps.length === 0 ? numbers : expected[0].memory, "a step before the first is the first");
        }
    });

    test("equal values keep their order: each element's first position travels with it", () => {
        for (const numbers of randomArrays(100, 7)) {
            const walk = walkOf(numbers);
            const end = memoryAt(walk, startingMemory(numbers), walk.steps.length - 1);
            const sorted = end.origins.map((origin) => ({ value: numbers[origin], origin }));
            const stable = numbers.map((value, origin) => ({ value, origin })).sort((a, b) => a.value - b.value);
            assert.deepEqual(sorted, stable, JSON.stringify(numbers));
        }
    });

    test("the pass jumps go to the latest key read before a step, and to the next one after it", () => {
        const walk = walkOf([9, 7, 5, 2]);
        const cases = [
            // step, the previous pass's key read, the next one's (0-based; -1 and 21 where there is none)
            [0, -1, 5],
            [3, 0, 5],
            [5, 0, 12],
            [7, 5, 12],
            [12, 5, 21],
            [20, 12, 21],
        ];
        for (const [step, previous, next] of cases) {
            assert.deepEqual([passStart(walk, step, -1), passStart(walk, step, 1)], [previous, next], `step ${step}`);
        }
    });
});

describe("what the view says", () => {
    test("9 7 5 2's sorted part: position 0 at the start, 0–1 from pass 1's store, 0–2 at pass 3's key read, 0–3 at the end", () => {
        const walk = walkOf([9, 7, 5, 2]);
        const said = (number) => describeSorted(walk.steps[number - 1], 4).pl;
        assert.equal(said(1), "Posortowane przed tym przebiegiem: pozycja 0.");
        assert.equal(said(3), "Posortowane przed tym przebiegiem: pozycja 0. Stoi teraz na pozycji 1.");
        assert.equal(said(5), "Część posortowana: pozycje 0–1.");
        assert.equal(said(6), "Posortowane przed tym przebiegiem: pozycje 0–1.");
        assert.equal(said(13), "Posortowane przed tym przebiegiem: pozycje 0–2.");
        assert.equal(said(15), "Posortowane przed tym przebiegiem: pozycje 0–2. Stoją teraz na pozycjach 0–1 i 3.");
        assert.equal(said(21), "Część posortowana: pozycje 0–3, cała tablica.");
        assert.equal(describeSorted(walk.steps[14], 4).en, "Sorted before this pass: positions 0–2. They now stand at positions 0–1 and 3.");
    });

    // Traces written here: the routine's, and a variant's that also moves
    // the elements equal to the key, which the sentences must tell as truly.
    const access = (kind, index, value, previous) => ({ kind, line: { key: 17, comparison: 22, move: 23, store: 26 }[kind], index, value, previous });
    const traces = {
        "greater, then the start": {
            numbers: [9, 7],
            accesses: [access("key", 1, 7), access("comparison", 0, 9), access("move", 1, 9, 7), access("store", 0, 7, 9)],
        },
        "equal, which stays": { numbers: [2, 2], accesses: [access("key", 1, 2), access("comparison", 0, 2), access("store", 1, 2, 2)] },
        "less, which stays": { numbers: [1, 2], accesses: [access("key", 1, 2), access("comparison", 0, 1), access("store", 1, 2, 2)] },
        "equal, moved by a variant": {
            numbers: [5, 5],
            accesses: [access("key", 1, 5), access("comparison", 0, 5), access("move", 1, 5, 5), access("store", 0, 5, 5)],
        },
    };

    test("a comparison says how the element compares, and, from the trace, whether it moves or ends the loop", () => {
        const cases = [
            [
                "greater, then the start",
                1,
                "Klucz 7 porównany z elementem 9 na pozycji 0: element jest większy od klucza (9 > 7), więc zostanie przesunięty o jedną pozycję w prawo.",
                "The key 7 is compared with the element 9 at position 0: the element is greater than the key (9 > 7), so it will be moved one position to the right.",
            ],
            [
                "equal, which stays",
                1,
                "Klucz 2 porównany z elementem 2 na pozycji 0: element jest równy kluczowi (2 = 2). Element równy kluczowi nie jest przesuwany: zostaje na miejscu i na tym pętla się kończy.",
                "The key 2 is compared with the element 2 at position 0: the element equals the key (2 = 2). An element equal to the key is not moved: it stays where it is, and the loop ends here.",
            ],
            [
                "less, which stays",
                1,
                "Klucz 2 porównany z elementem 1 na pozycji 0: element jest mniejszy od klucza (1 < 2). Zostaje na miejscu i na tym pętla się kończy.",
                "The key 2 is compared with the element 1 at position 0: the element is less than the key (1 < 2). It stays where it is, and the loop ends here.",
            ],
            [
                "equal, moved by a variant",
                1,
                "Klucz 5 porównany z elementem 5 na pozycji 0: element jest równy kluczowi (5 = 5), więc zostanie przesunięty o jedną pozycję w prawo.",
                "The key 5 is compared with the element 5 at position 0: the element equals the key (5 = 5), so it will be moved one position to the right.",
            ],
        ];
        for (const [name, index, polish, english] of cases) {
            const sentence = describeStep(walkThrough(traces[name]).steps[index]);
            assert.deepEqual(sentence, { pl: polish, en: english }, name);
        }
    });

    test("every other kind of step is told in Polish and English, with its numbers", () => {
        const steps = walkThrough(traces["greater, then the start"]).steps;
        assert.deepEqual(
            steps.filter((step) => step.kind !== "comparison").map((step) => describeStep(step).pl),
            [
                "Przebieg 1: klucz 7 odczytany z pozycji 1 i odłożony na bok.",
                "Element 9 przesunięty o jedną pozycję w prawo, z pozycji 0 na pozycję 1. Na pozycji 0 zostaje na razie jego kopia; w dalszych krokach zostanie nadpisana.",
                "Skanowanie doszło do początku tablicy: pozycjaSkanowania ma wartość -1, więc warunek pozycjaSkanowania >= 0 jest fałszywy i pętla while kończy się bez odczytu tablicy. Druga część warunku nie jest już sprawdzana, bo pozycji -1 nie ma.",
                "Klucz 7 wstawiony na pozycję 0. Koniec przebiegu 1.",
            ],
        );
        assert.equal(describeStep(steps[3]).en.startsWith("The scan has reached the start of the array: pozycjaSkanowania is -1, so the condition pozycjaSkanowania >= 0 is false"), true);
        assert.equal(describeStep(steps[4]).en, "The key 7 is inserted at position 0. Pass 1 ends.");
        const stays = walkThrough(traces["less, which stays"]).steps;
        assert.deepEqual(describeStep(stays[2]), {
            pl: "Klucz 2 wstawiony z powrotem na pozycję 1: żaden element nie został przesunięty. Koniec przebiegu 1.",
            en: "The key 2 is put back at position 1: no element was moved. Pass 1 ends.",
        });
    });

    test("the variant's equal element is moved in its walk-through, and no loop end comes before a store above 0", () => {
        const moved = walkThrough(traces["equal, moved by a variant"]);
        assert.deepEqual(moved.steps.map((step) => step.kind), ["key", "comparison", "move", "end", "store"]);
        assert.deepEqual(moved.passes[0].moved, [5]);
        const stays = walkThrough(traces["equal, which stays"]);
        assert.deepEqual(stays.steps.map((step) => step.kind), ["key", "comparison", "store"]);
    });
});
