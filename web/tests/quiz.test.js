// "Sprawdź się" as the view runs it (src/quiz.js), in Node.js on the built
// routine's walk-throughs: which key reads hold the steps, the judgement
// against where the trace stores the key, and the score; what the page says
// of an answer is tests/sentences.test.js's.
import assert from "node:assert/strict";
import { test } from "node:test";
import { answer, newQuiz, questionAt, reachable, score, setQuiz } from "../src/quiz.js";
import { question } from "../src/sentences.js";
import { walkThrough } from "../src/walkthrough.js";
import { siteRoutine } from "./built-routine.js";
import { modelSteps } from "./insertion-model.js";

const routine = siteRoutine();
const walkOf = (numbers) => walkThrough(routine.trace(numbers));

test("while it is on, each unanswered key read holds the steps; off, nothing does", () => {
    const walk = walkOf([9, 7, 5, 2]);
    const quiz = newQuiz();
    assert.equal(reachable(walk, quiz, 0, 20), 20, "off");
    setQuiz(walk, quiz, true, 0);
    assert.equal(questionAt(walk, quiz, 0)?.number, 1);
    for (const target of [1, 4, 20]) {
        assert.equal(reachable(walk, quiz, 0, target), 0, `from the question to step ${target + 1}`);
    }
    answer(quiz, walk.passes[0], 0);
    assert.equal(questionAt(walk, quiz, 0), null);
    assert.equal(reachable(walk, quiz, 0, 20), 5, "on to pass 2's key read, and no further");
    assert.equal(reachable(walk, quiz, 5, 2), 2, "back is never held");
    answer(quiz, walk.passes[1], 2);
    assert.equal(reachable(walk, quiz, 0, 20), 12, "answered passes are not asked again");
});

test("a pass under way when it is turned on is not asked; the next key read is", () => {
    const walk = walkOf([9, 7, 5, 2]);
    const quiz = newQuiz();
    setQuiz(walk, quiz, true, 2);
    assert.equal(reachable(walk, quiz, 2, 20), 5);
    assert.equal(reachable(walk, quiz, 0, 20), 5, "pass 1, under way then, stays unasked");
    const atKeyRead = newQuiz();
    setQuiz(walk, atKeyRead, true, 5);
    assert.equal(questionAt(walk, atKeyRead, 5)?.number, 2, "at a key read, its own pass is asked");
});

test("an answer is right where the trace stores the key, and the score counts the right ones of those asked", () => {
    const walk = walkOf([9, 7, 5, 2]);
    const quiz = newQuiz();
    setQuiz(walk, quiz, true, 0);
    assert.deepEqual(question(walk.passes[1]), {
        pl: "Na którą pozycję zostanie wstawiony klucz 5?",
        en: "At which position will the key 5 be inserted?",
    });
    assert.equal(answer(quiz, walk.passes[0], 0), true);
    assert.equal(answer(quiz, walk.passes[1], 2), false);
    assert.deepEqual(score(quiz), { right: 1, asked: 2 });
    for (const numbers of [[3, 5, 4], [1, 2], [2, 2], [9, 8, 7, 6, 5, 4, 3, 2]]) {
        const stored = modelSteps(numbers).filter((step) => step.kind === "store").map((step) => step.index);
        assert.deepEqual(walkOf(numbers).passes.map((pass) => pass.storedAt), stored, JSON.stringify(numbers));
    }
});
