// "Sprawdź się / Test yourself": while it is on, each pass's key read asks
// where the key will be inserted, and no way of moving on passes that step
// until the learner answers. A quiz belongs to one walk-through: new numbers
// make a new one, with the score at zero. It says only right or wrong; what
// the page says of an answer is sentences.js's describeAnswer. Runs in the
// browser and in Node.js alike.

export function newQuiz() {
    return { on: false, answers: new Map(), exempt: new Set(), right: 0 };
}

// Whether the key read at step waits for an answer.
function waits(quiz, pass) {
    return quiz.on && !quiz.answers.has(pass.keyStep) && !quiz.exempt.has(pass.keyStep);
}

// The pass whose question holds the view at step, if any.
export function questionAt(walk, quiz, step) {
    const pass = walk.passes.find((each) => each.keyStep === step);
    return pass !== undefined && waits(quiz, pass) ? pass : null;
}

// The furthest step that a move from step from towards target may reach:
// target, or the first key read on the way that waits for an answer.
export function reachable(walk, quiz, from, target) {
    if (target <= from) {
        return target;
    }
    const held = walk.passes.find((pass) => pass.keyStep >= from && pass.keyStep <= target && waits(quiz, pass));
    return held === undefined ? target : held.keyStep;
}

// Turns the quiz on or off at step: a pass already under way is not asked.
export function setQuiz(walk, quiz, on, step) {
    quiz.on = on;
    const pass = walk.passes.findLast((each) => each.keyStep < step);
    if (on && pass !== undefined && walk.steps[step]?.pass === pass.number) {
        quiz.exempt.add(pass.keyStep);
    }
}

// Takes the learner's answer for pass, right where the trace stores the
// key, and returns whether it is.
export function answer(quiz, pass, position) {
    const right = position === pass.storedAt;
    quiz.answers.set(pass.keyStep, position);
    quiz.right += right ? 1 : 0;
    return right;
}

export const score = (quiz) => ({ right: quiz.right, asked: quiz.answers.size });
