// The view "Jak działa sortowanie / How the sort works": the program's own
// sort routine run on the learner's numbers (src/routine.js), its steps one
// at a time (src/step-view.js draws them) with play, the keys and
// "Sprawdź się" (src/quiz.js), its passes in a table with the totals, and
// how its work grows (src/growth.js). The numbers shown are kept in the
// address (#liczby=5_3_8_1), so that a link opens them.
//
// Everything that belongs to the numbers shown lives in one object, made
// afresh for each: the walk-through, the memory at the current step, and
// the quiz. Settings that the learner chose (the speed, the quiz switch) and
// playing outlive it.
import { bilingual } from "./bilingual.js";
import { countGrowth, drawGrowth } from "./growth.js";
import { numbersRule, readNumbers } from "./numbers.js";
import { answer, newQuiz, questionAt, reachable, score, setQuiz } from "./quiz.js";
import { fetchRoutine } from "./routine.js";
import { describeScore, describeTotals, question } from "./sentences.js";
import { createStepView, showSource } from "./step-view.js";
import { memoryAt, passStart, startingMemory, walkThrough } from "./walkthrough.js";

const byId = (id) => document.getElementById(id);
const numbersField = byId("numbers");
const numbersError = byId("numbers-error");
const stepper = byId("stepper");
const slider = byId("step-slider");
const playButton = byId("play");
const quizSwitch = byId("quiz-switch");
const stepText = byId("step-text");
const controls = {
    first: byId("step-first"),
    passBack: byId("pass-back"),
    back: byId("step-back"),
    next: byId("step-next"),
    passNext: byId("pass-next"),
    last: byId("step-last"),
};
const shownDefault = "9 7 5 2";
const hashKey = "liczby";

// The numbers that the address carries, as typed text, or null.
function numbersInAddress() {
    const match = location.hash.match(new RegExp(`^#${hashKey}=(.*)$`));
    if (match === null) {
        return null;
    }
    let text = match[1];
    try {
        text = decodeURIComponent(text);
    } catch {
        // Not percent-encoded as an address should be: taken as it stands.
    }
    return text.replaceAll("_", " ");
}

function keepInAddress(numbers) {
    history.replaceState(history.state, "", `#${hashKey}=${numbers.join("_")}`);
}

function rowsOfPasses(walk, goToPass) {
    const join = (values) => values.join(", ");
    const rows = walk.passes.map((pass) => {
        const row = document.createElement("tr");
        const first = document.createElement("td");
        const button = document.createElement("button");
        button.type = "button";
        button.className = "pass-button";
        const hidden = document.createElement("span");
        hidden.className = "visually-hidden";
        hidden.textContent = ": pokaż jego kroki / show its steps";
        button.append(String(pass.number), hidden);
        button.addEventListener("click", () => goToPass(pass));
        first.append(button);
        row.append(first);
        for (const text of [String(pass.key), pass.moved.length === 0 ? "—" : join(pass.moved), join(pass.after)]) {
            const cell = document.createElement("td");
            cell.textContent = text;
            row.append(cell);
        }
        return row;
    });
    if (rows.length === 0) {
        const row = document.createElement("tr");
        const cell = document.createElement("td");
        cell.colSpan = 4;
        bilingual(cell, "Brak przebiegów: jedna liczba jest już posortowana.", "No passes: one number is sorted already.");
        row.append(cell);
        rows.push(row);
    }
    byId("passes").tBodies[0].replaceChildren(...rows);
    const totals = describeTotals(walk);
    bilingual(byId("total-comparisons"), totals.comparisons.pl, `/ ${totals.comparisons.en}`);
    bilingual(byId("total-moves"), totals.moves.pl, `/ ${totals.moves.en}`);
}

// Loads the routine and its map, shows the numbers that the address or the
// field holds, and takes the learner's own from then on.
export async function startView(moduleUrl, mapUrl) {
    const routine = await fetchRoutine(moduleUrl, mapUrl);
    bilingual(byId("numbers-rule"), numbersRule.pl, numbersRule.en);
    const sourceLines = showSource(routine.map);
    let state = null; // the numbers shown: { walk, memory, quiz, asking, view }
    let timer = null; // while playing

    function drawScore() {
        const shown = score(state.quiz);
        const text = describeScore(shown);
        if (quizSwitch.checked) {
            bilingual(byId("score"), text.pl, text.en);
        } else {
            byId("score").replaceChildren();
        }
    }

    // The question of the key read where the view waits, made once for it.
    function drawQuestion() {
        const pass = questionAt(state.walk, state.quiz, state.memory.step);
        const fieldset = byId("question");
        fieldset.hidden = pass === null;
        if (pass === null || pass === state.asking) {
            return;
        }
        state.asking = pass;
        byId("feedback").replaceChildren();
        const asked = question(pass);
        bilingual(byId("question-text"), asked.pl, asked.en);
        const buttons = Array.from({ length: pass.position + 1 }, (_, position) => {
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = `pozycja ${position}`;
            button.addEventListener("click", () => {
                const judgement = answer(state.quiz, pass, position);
                bilingual(byId("feedback"), judgement.pl, judgement.en);
                byId("feedback").classList.toggle("wrong", !judgement.right);
                drawScore();
                draw();
                controls.next.focus();
            });
            return button;
        });
        byId("answers").replaceChildren(...buttons);
    }

    // Draws the current step; the controls first, so that the step view's
    // reads of the layout, last, are the step's only layout.
    function draw() {
        const steps = state.walk.steps;
        const current = state.memory.step;
        const atStart = current <= 0;
        const held = reachable(state.walk, state.quiz, current, current + 1) === current;
        const atEnd = current >= steps.length - 1 || held;
        for (const [name, button] of Object.entries(controls)) {
            const backwards = name === "first" || name === "back" || name === "passBack";
            button.setAttribute("aria-disabled", String(backwards ? atStart : atEnd));
        }
        playButton.setAttribute("aria-disabled", String(current >= steps.length - 1));
        slider.max = String(Math.max(steps.length, 1));
        slider.value = String(current + 1);
        slider.disabled = steps.length <= 1;
        slider.setAttribute("aria-valuetext", steps.length === 0 ? "0 z 0 / 0 of 0" : `Krok ${current + 1} z ${steps.length} / Step ${current + 1} of ${steps.length}`);
        drawQuestion();
        state.view.draw(steps[current], state.memory);
    }

    // Goes to step target, or as far towards it as the quiz lets; where
    // there is no step, it draws that there is none.
    function goTo(target) {
        const steps = state.walk.steps;
        const clamped = Math.min(Math.max(target, 0), steps.length - 1);
        const reached = reachable(state.walk, state.quiz, state.memory.step, clamped);
        state.memory = memoryAt(state.walk, state.memory, reached);
        draw();
    }

    // Playing steps on at the chosen speed, waits at a question, and stops
    // at the last step; the live region stays silent meanwhile, and says
    // the step where it stops.
    function setPlaying(playing) {
        clearTimeout(timer);
        timer = null;
        bilingual(playButton, playing ? "Pauza" : "Odtwórz", playing ? "/ Pause" : "/ Play");
        playButton.setAttribute("aria-pressed", String(playing));
        const wasSilent = stepText.getAttribute("aria-live") === "off";
        stepText.setAttribute("aria-live", playing ? "off" : "polite");
        if (playing) {
            timer = setTimeout(tick, Number(byId("speed").value));
        } else if (wasSilent) {
            draw();
        }
    }
    function tick() {
        const last = state.walk.steps.length - 1;
        if (state.memory.step < last) {
            goTo(state.memory.step + 1);
        }
        setPlaying(state.memory.step < last);
    }
    const playing = () => timer !== null;

    function show(numbers) {
        setPlaying(false);
        const walk = walkThrough(routine.trace(numbers));
        state = { walk, memory: startingMemory(numbers), quiz: newQuiz(), asking: null, view: createStepView(walk, sourceLines) };
        setQuiz(walk, state.quiz, quizSwitch.checked, 0);
        byId("feedback").replaceChildren();
        rowsOfPasses(walk, (pass) => {
            setPlaying(false);
            goTo(pass.keyStep);
            stepper.scrollIntoView({ block: "nearest" });
        });
        drawScore();
        goTo(0);
        showOwnPoint({ n: numbers.length, comparisons: walk.comparisons, moves: walk.moves });
    }

    // Shows the numbers of text, or says what is wrong with them and keeps
    // the view; returns whether they were shown.
    function showTyped(text, keep) {
        const read = readNumbers(text);
        if (read.error !== undefined) {
            bilingual(numbersError, read.error.pl, read.error.en);
            numbersField.setAttribute("aria-invalid", "true");
            return false;
        }
        numbersError.replaceChildren();
        numbersField.removeAttribute("aria-invalid");
        show(read.numbers);
        if (keep) {
            keepInAddress(read.numbers);
        }
        return true;
    }

    byId("numbers-form").addEventListener("submit", (event) => {
        event.preventDefault();
        showTyped(numbersField.value, true);
    });
    for (const example of document.querySelectorAll("[data-numbers]")) {
        example.addEventListener("click", () => {
            numbersField.value = example.dataset.numbers;
            showTyped(numbersField.value, true);
        });
    }
    byId("random-example").addEventListener("click", () => {
        const count = 8 + Math.floor(Math.random() * 5);
        numbersField.value = Array.from({ length: count }, () => 1 + Math.floor(Math.random() * 99)).join(" ");
        showTyped(numbersField.value, true);
    });

    const moves = {
        first: () => 0,
        passBack: () => passStart(state.walk, state.memory.step, -1),
        back: () => state.memory.step - 1,
        next: () => state.memory.step + 1,
        passNext: () => passStart(state.walk, state.memory.step, 1),
        last: () => Infinity,
    };
    for (const [name, button] of Object.entries(controls)) {
        button.addEventListener("click", () => {
            setPlaying(false);
            goTo(moves[name]());
        });
    }
    playButton.addEventListener("click", () => {
        if (playing()) {
            setPlaying(false);
        } else if (state.memory.step < state.walk.steps.length - 1) {
            setPlaying(true);
        }
    });
    slider.addEventListener("input", () => {
        setPlaying(false);
        goTo(Number(slider.value) - 1);
    });
    quizSwitch.addEventListener("change", () => {
        setQuiz(state.walk, state.quiz, quizSwitch.checked, state.memory.step);
        state.asking = null;
        byId("feedback").replaceChildren();
        drawScore();
        draw();
    });
    // The arrow keys step, Home and End go to the ends, within the step view
    // but for the controls that keep those keys for themselves.
    const keyMoves = { ArrowLeft: "back", ArrowRight: "next", Home: "first", End: "last" };
    stepper.addEventListener("keydown", (event) => {
        const name = keyMoves[event.key];
        if (name === undefined || event.altKey || event.ctrlKey || event.metaKey || event.target.matches("select, input")) {
            return;
        }
        event.preventDefault();
        controls[name].click();
    });

    // The figure of how the work grows is counted when it first comes into
    // view, after everything above it is ready.
    let showPoint = null;
    let ownPoint = null;
    function showOwnPoint(point) {
        ownPoint = point;
        showPoint?.(point);
    }
    new IntersectionObserver((entries, observer) => {
        if (entries.some((entry) => entry.isIntersecting)) {
            observer.disconnect();
            showPoint = drawGrowth(countGrowth(routine.count));
            showPoint(ownPoint);
        }
    }, { rootMargin: "200px" }).observe(byId("growth"));

    // A link's numbers, bad ones too, go into the field as typed ones do;
    // where they cannot be shown, the view shows the program's own.
    const linked = numbersInAddress();
    if (linked !== null) {
        numbersField.value = linked;
    }
    if (linked === null || !showTyped(linked, false)) {
        show(readNumbers(shownDefault).numbers);
    }
    window.addEventListener("hashchange", () => {
        const text = numbersInAddress();
        if (text !== null) {
            numbersField.value = text;
            showTyped(text, false);
        }
    });
    byId("how").hidden = false;
}
