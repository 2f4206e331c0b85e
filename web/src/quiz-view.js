// How "Sprawdź się" shows in the step view: at a key read that waits for an
// answer, its question and a button for each position the key could go to;
// after an answer, what the page says of it (sentences.js), shown while the
// view is in that pass and no longer. Keyboard and screen reader first: a
// question that comes into view takes the focus to its first answer (but
// from a control that keeps its keys); the arrows, Home and End move among
// the answers; an answer takes the focus on to "Dalej".
import { bilingual } from "./bilingual.js";
import { arrowsMoveFocus, keepsOwnKeys } from "./page-keys.js";
import { answer, questionAt } from "./quiz.js";
import { describeAnswer, question } from "./sentences.js";

const byId = (id) => document.getElementById(id);

// onAnswered() is told after each answer, to draw the score and the step
// again; next is the button that an answer hands the focus to.
export function createQuizView(onAnswered, next) {
    const fieldset = byId("question");
    const answers = byId("answers");
    const feedback = byId("feedback");
    let asking = null; // the pass asked about, while its question shows
    let said = new Map(); // a pass's key read → what was said of its answer

    arrowsMoveFocus(answers, () => [...answers.querySelectorAll("button")], true);

    // New numbers, or the quiz turned on or off: nothing said yet.
    function reset() {
        asking = null;
        said = new Map();
        feedback.replaceChildren();
    }

    function ask(walk, quiz, pass) {
        asking = pass;
        const asked = question(pass);
        bilingual(byId("question-text"), asked.pl, asked.en);
        const buttons = Array.from({ length: pass.position + 1 }, (_, position) => {
            const button = document.createElement("button");
            button.type = "button";
            bilingual(button, `pozycja ${position}`, `/ position ${position}`);
            button.addEventListener("click", () => {
                answer(quiz, pass, position);
                said.set(pass.keyStep, { ...describeAnswer(pass, position), right: position === pass.storedAt });
                asking = null;
                onAnswered();
                next.focus();
                feedback.scrollIntoView({ block: "nearest" });
            });
            return button;
        });
        answers.replaceChildren(...buttons);
        if (!keepsOwnKeys(document.activeElement)) {
            buttons[0].focus();
        }
    }

    // Draws the question of the step shown (step, from 0), if it waits for
    // an answer, and the feedback of its pass, if it has one.
    function draw(walk, quiz, step) {
        const pass = questionAt(walk, quiz, step);
        fieldset.hidden = pass === null;
        if (pass === null) {
            asking = null;
        } else if (pass !== asking) {
            ask(walk, quiz, pass);
        }
        const current = walk.passes[(walk.steps[step]?.pass ?? 0) - 1];
        const shownFeedback = current === undefined ? undefined : said.get(current.keyStep);
        if (shownFeedback === undefined) {
            feedback.replaceChildren();
        } else if (feedback.dataset.pass !== String(current.keyStep) || feedback.textContent === "") {
            bilingual(feedback, shownFeedback.pl, shownFeedback.en);
            feedback.classList.toggle("wrong", !shownFeedback.right);
        }
        feedback.dataset.pass = shownFeedback === undefined ? "" : String(current.keyStep);
    }

    return { draw, reset };
}
