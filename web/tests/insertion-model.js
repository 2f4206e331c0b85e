// A plain model of straight insertion, the tests' oracle for the routine's
// trace and for what the view shows: the steps that the algorithm makes, in
// order, with its variables, the array after each, and the positions of
// the sorted part; and random arrays to run it on.

const upTo = (last) => Array.from({ length: last + 1 }, (_, index) => index);

// The algorithm's steps on numbers: { kind, index, value, position, key,
// scan, memory, sorted }, kind being "key", "comparison", "move", "store", or
// "end" where the scan runs off the start of the array (no access: index
// and value null); position and key are the pass's pozycjaWstawiania and
// klucz; scan is pozycjaSkanowania (null before the pass sets
// it); memory the array after the step; sorted the positions that hold the
// elements sorted so far, around the one left for the key during a pass.
export function modelSteps(numbers) {
    const array = [...numbers];
    const steps = [];
    const add = (step, gap) => steps.push({ ...step, memory: [...array], sorted: upTo(step.position).filter((index) => index !== gap) });
    for (let position = 1; position < array.length; position++) {
        const key = array[position];
        add({ kind: "key", index: position, value: key, position, key, scan: null }, position);
        let scan = position - 1;
        for (;;) {
            if (scan < 0) {
                add({ kind: "end", index: null, value: null, position, key, scan }, 0);
                break;
            }
            add({ kind: "comparison", index: scan, value: array[scan], position, key, scan }, scan + 1);
            if (!(key < array[scan])) {
                break;
            }
            array[scan + 1] = array[scan];
            add({ kind: "move", index: scan + 1, value: array[scan], position, key, scan }, scan);
            scan -= 1;
        }
        array[scan + 1] = key;
        add({ kind: "store", index: scan + 1, value: key, position, key, scan }, null);
    }
    return steps;
}

// The algorithm's reads and writes of numbers: the steps but the loop's ends.
export const modelAccesses = (numbers) => modelSteps(numbers).filter((step) => step.kind !== "end");

export function modelCounts(numbers) {
    const accesses = modelAccesses(numbers);
    const count = (kind) => accesses.filter((access) => access.kind === kind).length;
    return { comparisons: count("comparison"), moves: count("move") };
}

// The rows of the pass table: the pass, its key, the elements moved, the
// array after it.
export function modelRows(numbers) {
    const rows = [];
    for (const step of modelSteps(numbers)) {
        if (step.kind === "key") {
            rows.push({ pass: step.position, key: step.value, moved: [] });
        } else if (step.kind === "move") {
            rows.at(-1).moved.push(step.value);
        } else if (step.kind === "store") {
            rows.at(-1).after = step.memory;
        }
    }
    return rows.map((row) => [String(row.pass), String(row.key), row.moved.length === 0 ? "—" : row.moved.join(", "), row.after.join(", ")]);
}

// count arrays of up to 40 numbers, from a seed, so that a failure can be
// run again: every third with many equal values, and now and then the
// signed 32-bit extremes.
export function randomArrays(count, seed) {
    let state = seed;
    const next = () => {
        state = (state * 1103515245 + 12345) % 2 ** 31;
        return state;
    };
    const extremes = [-2147483648, 2147483647, -1, 0, 1];
    return Array.from({ length: count }, (_, index) => {
        const length = next() % 41;
        const range = index % 3 === 0 ? 4 : 2 ** 31;
        return Array.from({ length }, () =>
            next() % 7 === 0 ? extremes[next() % extremes.length] : (next() % range) - Math.floor(range / 2),
        );
    });
}

// The line of the source that makes each kind of step, found by its text;
// the loop's end is the while line's; decrement is the line that lowers the
// scan position, which a move's step covers too.
export function linesOfKinds(sourceLines) {
    const lineOf = (pattern) => sourceLines.findIndex((text) => pattern.test(text)) + 1;
    const lines = {
        key: lineOf(/klucz = tablica\[/),
        comparison: lineOf(/while \(/),
        move: lineOf(/tablica\[.*\] = tablica\[/),
        store: lineOf(/\] = klucz;/),
        decrement: lineOf(/^\s*--pozycjaSkanowania;/),
    };
    return { ...lines, end: lines.comparison };
}
