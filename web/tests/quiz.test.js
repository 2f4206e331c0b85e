// "Sprawdź się" as the view runs it (src/quiz.js, src/sentences.js), in
// Node.js on the built routine's walk-throughs: which key reads hold the
// steps, the judgement against where the trace stores the key, its
// explanation from the pass's comparisons, and the score.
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

test("the judgement: right where the trace stores the key; wrong ones name it, and why, from the comparisons", () => {
    const walk = walkOf([9, 7, 5, 2]);
    const quiz = newQuiz();
    setQuiz(walk, quiz, true, 0);
    assert.deepEqual(question(walk.passes[1]), {
        pl: "Na którą pozycję zostanie wstawiony klucz 5?",
        en: "At which position will the key 5 be inserted?",
    });
    const right = answer(quiz, walk.passes[0], 0);
    assert.equal(right.right, true);
    assert.equal(right.pl, "Dobrze: klucz 7 zostanie wstawiony na pozycję 0. 9 > 7, więc przesuwa się o jedną pozycję w prawo; skanowanie dochodzi do początku tablicy.");
    const wrong = answer(quiz, walk.passes[1], 2);
    assert.equal(wrong.right, false);
    assert.equal(wrong.pl, "Nie: klucz 5 zostanie wstawiony na pozycję 0, nie na pozycję 2. 9 > 5, 7 > 5, więc przesuwają się o jedną pozycję w prawo; skanowanie dochodzi do początku tablicy.");
    assert.equal(wrong.en, "No: the key 5 will be inserted at position 0, not at position 2. 9 > 5, 7 > 5, so they move one position to the right; the scan reaches the start of the array.");
    assert.deepEqual(score(quiz), { right: 1, asked: 2 });
});

test("an explanation names the element that stopped the scan, or that none moved", () => {
    const cases = [
        // numbers, the pass, the answer, the explanation's Polish
        [[3, 5, 4], 2, 2, "Nie: klucz 4 zostanie wstawiony na pozycję 1, nie na pozycję 2. 5 > 4, więc przesuwa się o jedną pozycję w prawo; 3 < 4, więc element 3 na pozycji 0 zostaje na miejscu i kończy skanowanie."],
        [[1, 2], 1, 0, "Nie: klucz 2 zostanie wstawiony na pozycję 1, nie na pozycję 0. Żaden element nie jest przesuwany; 1 < 2, więc element 1 na pozycji 0 zostaje na miejscu i kończy skanowanie."],
        [[2, 2], 1, 1, "Dobrze: klucz 2 zostanie wstawiony na pozycję 1. Żaden element nie jest przesuwany; 2 = 2, więc element 2 na pozycji 0 zostaje na miejscu i kończy skanowanie."],
        [[9, 8, 7, 6, 5, 4, 3, 2], 7, 3, "Nie: klucz 2 zostanie wstawiony na pozycję 0, nie na pozycję 3. 9 > 2, 8 > 2, 7 > 2, 6 > 2, 5 > 2, … (razem 7 elementów), więc przesuwają się o jedną pozycję w prawo; skanowanie dochodzi do początku tablicy."],
    ];
    for (const [numbers, pass, position, polish] of cases) {
        const walk = walkOf(numbers);
        const stored = modelSteps(numbers).filter((step) => step.kind === "store")[pass - 1].index;
        assert.equal(walk.passes[pass - 1].storedAt, stored);
        assert.equal(answer(newQuiz(), walk.passes[pass - 1], position).pl, polish, JSON.stringify(numbers));
    }
});
