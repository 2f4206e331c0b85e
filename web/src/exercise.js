// "Posortuj sam / Sort it yourself": the learner makes each of the routine's
// moves, judged against the walk-through of its trace (src/walkthrough.js),
// never against a sort of the page's own. A move is the activation of a
// cell: at a pass's start, the cell whose element becomes the key; in a
// pass, the element just before the gap (moved one position to the right),
// or the gap itself (the key put there). What is right is the trace's next
// access of those kinds; what the words say of it is sentences.js's. Runs in
// the browser and in Node.js alike.

// The most numbers that the learner sorts by hand: a row of cells that fits
// a phone, and passes few enough to finish.
export const mostExerciseNumbers = 12;

const actions = new Set(["key", "move", "store"]);

// The routine's next action after step at (-1 before the first), or null at
// the end: { step, kind, cell }, cell being what the learner activates for
// it: the key's position, a move's source, the store's target.
export function nextAction(walk, at) {
    for (let step = at + 1; step < walk.steps.length; step++) {
        const { kind, index, from } = walk.steps[step];
        if (actions.has(kind)) {
            return { step, kind, cell: kind === "move" ? from : index };
        }
    }
    return null;
}

// Where the gap is after step at, as the walk-through's sorted part has
// it: null while no key is held.
export const gapAt = (walk, at) => walk.steps[at]?.sorted.gap ?? null;

// The judgement of activating cell after step at:
//   { verdict: "right", next }                  next: the action made;
//   { verdict: "mistake", kind, next }          a counted mistake: "key" (another
//       element taken as the key), "stays" (an element moved that the routine
//       leaves where it is), "moves-first" (the key put where the routine
//       moves an element first);
//   { verdict: "other", next, gap }             a cell that takes no part now;
//   { verdict: "done" }                          nothing is left to do.
export function judgeMove(walk, at, cell) {
    const next = nextAction(walk, at);
    if (next === null) {
        return { verdict: "done" };
    }
    if (next.kind === "key") {
        return cell === next.cell ? { verdict: "right", next } : { verdict: "mistake", kind: "key", next };
    }
    const gap = gapAt(walk, at);
    if (cell === gap - 1) {
        return next.kind === "move" ? { verdict: "right", next } : { verdict: "mistake", kind: "stays", next };
    }
    if (cell === gap) {
        return next.kind === "store" ? { verdict: "right", next } : { verdict: "mistake", kind: "moves-first", next };
    }
    return { verdict: "other", next, gap };
}

// What decided an action in a pass: the step before it, a comparison, or
// the loop's end where the scan ran off the array's start.
export const decidedBy = (walk, next) => (next.kind === "key" ? null : walk.steps[next.step - 1]);
