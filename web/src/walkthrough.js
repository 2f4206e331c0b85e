// Turns a trace of the sort routine (src/routine.js) into what the view
// shows, and steps through it. Everything comes from the trace's accesses:
// there is no sort of its own. Runs in the browser and in Node.js alike.
//
// A walk-through has one row for each pass (the key's position and value,
// the elements moved one position to the right, the array after the pass,
// each value with the position where its element stood at the start),
// the totals, and the steps: each read or write of the array, and, where a
// pass's scan ran off the start of the array, the loop's end between its
// last move and the key's store. The routine keeps its loop there without
// touching memory, so that step is inferred: the key stored at position 0
// means that pozycjaSkanowania fell to -1. A move's step covers the lowering
// of pozycjaSkanowania that follows it too, which touches no memory: its
// lines are both statements', where the trace's code names that line.

// The routine's variables at a step, as it defines them: klucz is the value
// that the key read returned, pozycjaWstawiania the pass's key position,
// pozycjaSkanowania the index that a comparison reads, that a move copies
// from, or one below where the key is stored (null before the pass sets it).
function variables(key, position, scan) {
    return { klucz: key.value, pozycjaWstawiania: position, pozycjaSkanowania: scan };
}

// A write's effect on memory, done (forward) or undone: the one place where
// the array and each element's first position change.
function applyWrite(memory, write, forward) {
    memory.values[write.index] = forward ? write.value : write.previous;
    memory.origins[write.index] = forward ? write.origin : write.previousOrigin;
}

// The array before the first step: each element's first position is its own.
export function startingMemory(numbers) {
    return { step: -1, values: [...numbers], origins: numbers.map((_, index) => index) };
}

// The memory after step target (clamped to the walk's steps), reached from
// memory by doing or undoing the writes in between. Returns a new object and
// leaves memory as it was.
export function memoryAt(walk, memory, target) {
    const next = { step: memory.step, values: [...memory.values], origins: [...memory.origins] };
    const last = Math.min(Math.max(target, walk.steps.length === 0 ? -1 : 0), walk.steps.length - 1);
    while (next.step < last) {
        next.step += 1;
        const { write } = walk.steps[next.step];
        if (write !== null) {
            applyWrite(next, write, true);
        }
    }
    while (next.step > last) {
        const { write } = walk.steps[next.step];
        if (write !== null) {
            applyWrite(next, write, false);
        }
        next.step -= 1;
    }
    return next;
}

// The sorted part at a step: during a pass (before), the elements sorted
// before it stand at 0 ... pozycjaWstawiania around the gap at
// pozycjaSkanowania + 1 (after a move, the copy that it left); once the
// key is stored (gap null), 0 ... pozycjaWstawiania are sorted. upTo is the
// last position that the part covers, before the pass or after it.
function sortedPart(position, gap) {
    return { before: gap !== null, upTo: gap === null ? position : position - 1, position, gap };
}

// The positions that hold the sorted part's elements at a step.
export function sortedPositions(step) {
    const { position, gap } = step.sorted;
    return Array.from({ length: position + 1 }, (_, index) => index).filter((index) => index !== gap);
}

// trace is routine.js's: { numbers, accesses, code }, code being the
// routine's words from its map (absent from traces written by hand).
export function walkThrough({ numbers, accesses, code = null }) {
    const memory = startingMemory(numbers);
    const passes = [];
    const steps = [];
    let pass = null;
    let key = null; // { value, origin } of the current pass's key
    let lastRead = null; // { index, value, origin }
    let whileStatement = null; // the line and lines of the pass's comparisons
    let comparisons = 0;
    let moves = 0;

    // Each step with the same fields, in the same order: kind; where, the
    // access or the statement that gives its line and lines; the element
    // touched (index, value: null at a loop's end); the write, if any; the
    // variables and the sorted part then; whether the loop ends there; for
    // a move, the position copied from; for a store, the sorted part's values
    // after it. A step's lines are a list of [first, last], the statements
    // that it covers.
    function addStep({ kind, where, index = null, value = null, write = null, variables: then, sorted, ends = false, from = null, sortedValues = null }) {
        const lines = [where.lines];
        if (kind === "move" && code !== null) {
            lines.push(code.decrement);
        }
        steps.push({
            kind,
            line: where.line,
            lines,
            index,
            value,
            write,
            from,
            ends,
            sortedValues,
            pass: pass.number,
            position: pass.position,
            key,
            variables: then,
            sorted,
            comparisons,
            moves,
        });
    }

    accesses.forEach((access, at) => {
        const { kind, index, value } = access;
        if (kind === "key") {
            key = { value, origin: memory.origins[index] };
            pass = {
                number: passes.length + 1,
                position: index,
                key: value,
                keyOrigin: key.origin,
                moved: [],
                movedOrigins: [],
                after: null,
                afterOrigins: null,
                keyStep: steps.length,
                storedAt: null,
                comparisons: [],
            };
            passes.push(pass);
            lastRead = { index, value, origin: key.origin };
            addStep({ kind, where: access, index, value, variables: variables(key, index, null), sorted: sortedPart(index, index) });
            return;
        }
        if (pass === null) {
            throw new Error(`the routine's first access is a ${kind}, not the key's read`);
        }
        if (kind === "comparison") {
            comparisons += 1;
            whileStatement = access;
            lastRead = { index, value, origin: memory.origins[index] };
            // The trace says whether the element moves: the loop ends at this
            // comparison when the pass's next access is the key's store.
            const ends = accesses[at + 1]?.kind === "store";
            pass.comparisons.push({ index, value, moves: !ends });
            addStep({ kind, where: access, index, value, variables: variables(key, pass.position, index), sorted: sortedPart(pass.position, index + 1), ends });
            return;
        }
        // A move copies the element read last; the store writes the key.
        const source = kind === "move" ? lastRead : key;
        const write = {
            index,
            value,
            previous: access.previous,
            origin: source.value === value ? source.origin : null,
            previousOrigin: memory.origins[index],
        };
        if (kind === "store" && index === 0) {
            addStep({ kind: "end", where: whileStatement, variables: variables(key, pass.position, -1), sorted: sortedPart(pass.position, 0), ends: true });
        }
        if (kind === "move") {
            moves += 1;
            pass.moved.push(value);
            pass.movedOrigins.push(write.origin);
        }
        applyWrite(memory, write, true);
        memory.step = steps.length;
        if (kind === "move") {
            addStep({ kind, where: access, index, value, write, variables: variables(key, pass.position, index - 1), sorted: sortedPart(pass.position, index - 1), from: lastRead.index });
        } else {
            pass.after = [...memory.values];
            pass.afterOrigins = [...memory.origins];
            pass.storedAt = index;
            addStep({
                kind,
                where: access,
                index,
                value,
                write,
                variables: variables(key, pass.position, index - 1),
                sorted: sortedPart(pass.position, null),
                sortedValues: memory.values.slice(0, pass.position + 1),
            });
        }
    });
    for (const each of passes) {
        each.after ??= [...memory.values];
        each.afterOrigins ??= [...memory.origins];
    }
    // The last step is the one after which every element stands in its
    // final place.
    steps.forEach((step, index) => {
        step.final = index === steps.length - 1;
    });
    return { numbers: [...numbers], code, passes, comparisons, moves, steps };
}

// The step of the latest key read before step (-1 when there is none), and
// of the first one after it (steps.length when there is none).
export function passStart(walk, step, direction) {
    const keyReads = walk.passes.map((pass) => pass.keyStep);
    if (direction < 0) {
        return keyReads.filter((at) => at < step).at(-1) ?? -1;
    }
    return keyReads.find((at) => at > step) ?? walk.steps.length;
}
