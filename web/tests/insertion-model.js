// A plain model of straight insertion, the tests' oracle for the routine's
// trace and for what the view shows: the accesses that the algorithm makes,
// in order, and random arrays to run it on.

// The algorithm's reads and writes of numbers: { kind, index, value }, kind
// being "key", "comparison", "move" or "store".
export function modelAccesses(numbers) {
    const array = [...numbers];
    const accesses = [];
    for (let position = 1; position < array.length; position++) {
        const key = array[position];
        accesses.push({ kind: "key", index: position, value: key, position });
        let scan = position - 1;
        while (scan >= 0) {
            accesses.push({ kind: "comparison", index: scan, value: array[scan], position });
            if (!(key < array[scan])) {
                break;
            }
            array[scan + 1] = array[scan];
            accesses.push({ kind: "move", index: scan + 1, value: array[scan], position });
            scan -= 1;
        }
        array[scan + 1] = key;
        accesses.push({ kind: "store", index: scan + 1, value: key, position });
    }
    return accesses;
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

// The line of the source that makes each kind of access, found by its text.
export function linesOfKinds(sourceLines) {
    const lineOf = (pattern) => sourceLines.findIndex((text) => pattern.test(text)) + 1;
    return {
        key: lineOf(/klucz = tablica\[/),
        comparison: lineOf(/while \(/),
        move: lineOf(/tablica\[.*\] = tablica\[/),
        store: lineOf(/\] = klucz;/),
    };
}
