// The walk-through that the view draws (src/walkthrough.js), in Node.js,
// from the built routine's traces and from traces written here, held to the
// model (tests/insertion-model.js); what the view says of it is
// tests/sentences.test.js's. Each test's name says what it checks.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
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

describe("what each step covers", () => {
    test("a move covers its own line and the decrement's, which the routine's words name; every other step its statement's lines", () => {
        const walk = walkOf([9, 7, 5, 2]);
        const decrement = routine.map.code.decrement;
        for (const step of walk.steps) {
            const statement = [step.line, step.line];
            assert.deepEqual(step.lines, step.kind === "move" ? [statement, decrement] : [statement], `${step.kind} at step ${walk.steps.indexOf(step) + 1}`);
        }
        assert.ok(decrement[0] > walk.steps.find((step) => step.kind === "move").line);
    });

    // Traces written here: the routine's, and a variant's that also moves
    // the elements equal to the key, which the walk-through must follow.
    const access = (kind, index, value, previous) => ({ kind, line: { key: 17, comparison: 22, move: 23, store: 26 }[kind], lines: [1, 1], index, value, previous });
    test("the variant's equal element is moved in its walk-through, and no loop end comes before a store above 0", () => {
        const moved = walkThrough({ numbers: [5, 5], accesses: [access("key", 1, 5), access("comparison", 0, 5), access("move", 1, 5, 5), access("store", 0, 5, 5)] });
        assert.deepEqual(moved.steps.map((step) => step.kind), ["key", "comparison", "move", "end", "store"]);
        assert.deepEqual(moved.passes[0].moved, [5]);
        assert.deepEqual(moved.passes[0].movedOrigins, [0]);
        const stays = walkThrough({ numbers: [2, 2], accesses: [access("key", 1, 2), access("comparison", 0, 2), access("store", 1, 2, 2)] });
        assert.deepEqual(stays.steps.map((step) => step.kind), ["key", "comparison", "store"]);
        assert.deepEqual([stays.steps.map((step) => step.final), stays.steps[2].sortedValues], [[false, false, true], [2, 2]]);
    });
});
