// The figure of how the work grows (src/growth.js), in Node.js: its counts
// are the built routine's, held to the model's at every n for each kind of
// input, and its labels name a form or a case only where the counts have it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { countGrowth, growthInputs, inputKinds, lineGroups } from "../src/growth.js";
import { siteRoutine } from "./built-routine.js";
import { modelCounts } from "./insertion-model.js";

const routine = siteRoutine();

test("the counts for n = 1 to 100 are the model's, for each kind of input, the same at every load", () => {
    const series = countGrowth(routine.count);
    const inputs = growthInputs();
    assert.equal(inputs.length, 4 * 100);
    for (const { kind, n, numbers } of inputs) {
        assert.equal(numbers.length, n);
        assert.ok(inputKinds.some((each) => each.id === kind));
        const expected = modelCounts(numbers);
        assert.deepEqual({ comparisons: series[kind].comparisons[n - 1], moves: series[kind].moves[n - 1] }, expected, `${kind}, n = ${n}`);
    }
    const n100 = (kind) => [series[kind].comparisons[99], series[kind].moves[99]];
    assert.deepEqual([n100("sorted"), n100("reversed"), n100("equal")], [[99, 0], [4950, 4950], [99, 0]]);
    assert.deepEqual(countGrowth(routine.count), series, "seeded: the same again");
    const sortedInputs = inputs.filter((input) => input.kind === "sorted").map((input) => input.numbers);
    assert.deepEqual(sortedInputs[3], [1, 2, 3, 4]);
    assert.deepEqual(inputs.find((input) => input.kind === "reversed" && input.n === 4).numbers, [4, 3, 2, 1]);
    assert.deepEqual(inputs.find((input) => input.kind === "equal" && input.n === 3).numbers, [5, 5, 5]);
});

test("lines that coincide share a label; the forms and cases named are the counts' own", () => {
    const series = countGrowth(routine.count);
    const named = (measure) => lineGroups(series, measure).map((group) => [group.kinds.map((kind) => kind.id).join("+"), group.form, group.best, group.worst]);
    assert.deepEqual(named("comparisons"), [
        ["sorted+equal", "n − 1", true, false],
        ["random", null, false, false],
        ["reversed", "n(n − 1)/2", false, true],
    ]);
    assert.deepEqual(named("moves"), [
        ["sorted+equal", "0", true, false],
        ["random", null, false, false],
        ["reversed", "n(n − 1)/2", false, true],
    ]);
    // A routine that also moves equal elements: its all-equal input is as
    // costly as the reversed one, and shares that line.
    const variant = structuredClone(series);
    variant.equal = structuredClone(series.reversed);
    assert.deepEqual(
        lineGroups(variant, "moves").map((group) => [group.kinds.map((kind) => kind.id).join("+"), group.form, group.worst]),
        [
            ["sorted", "0", false],
            ["random", null, false],
            ["reversed+equal", "n(n − 1)/2", true],
        ],
    );
});
