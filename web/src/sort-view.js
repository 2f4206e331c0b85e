// The view "Jak działa sortowanie / How the sort works": the program's own
// sort routine run on the learner's numbers (src/routine.js), its steps one
// at a time (src/step-view.js draws them, src/step-controls.js moves through
// them), "Sprawdź się" (src/quiz.js, src/quiz-view.js), its passes in a
// table (src/pass-table.js), how its work grows (src/growth.js), and the
// learner's own sort, "Posortuj sam" (src/exercise-view.js). What the page
// shows is kept in its address (src/address.js), so that a link opens it.
//
// Everything that belongs to the numbers shown lives in one object, made
// afresh for each: the walk-through, the memory at the current step, and
// the quiz. Settings that the learner chose (the speed, the switches) and
// playing outlive it.
import { readAddress, writeAddress } from "./address.js";
import { bilingual } from "./bilingual.js";
import { createExerciseView } from "./exercise-view.js";
import { countGrowth, drawGrowth, writeIntro } from "./growth.js";
import { numbersRule, randomNumbers, readNumbers } from "./numbers.js";
import { showPasses } from "./pass-table.js";
import { newQuiz, questionAt, reachable, score, setQuiz } from "./quiz.js";
import { createQuizView } from "./quiz-view.js";
import { fetchRoutine } from "./routine.js";
import { describeScore, shown, whatIsCounted } from "./sentences.js";
import { showSource } from "./source-view.js";
import { createStepControls } from "./step-controls.js";
import { createStepView } from "./step-view.js";
import { fillWorksheet } from "./worksheet.js";
import { memoryAt, passStart, startingMemory, walkThrough } from "./walkthrough.js";

const byId = (id) => document.getElementById(id);
const numbersField = byId("numbers");
const numbersError = byId("numbers-error");
const quizSwitch = byId("quiz-switch");
const classroomSwitch = byId("classroom-switch");
const shownDefault = "9 7 5 2";
const classroomView = "klasa";

// Each element that names the routine or one of its variables (data-code:
// routine, key, insertion, scan, bound, comparison) says the name as the
// routine's source has it.
function nameFromSource(code) {
    for (const named of document.querySelectorAll("[data-code]")) {
        named.textContent = code[named.dataset.code];
    }
}

// Loads the routine and its map, shows the numbers that the address or the
// field holds, and takes the learner's own from then on.
export async function startView(moduleName, mapName) {
    const routine = await fetchRoutine(moduleName, mapName);
    const code = routine.map.code;
    nameFromSource(code);
    bilingual(byId("numbers-rule"), numbersRule.pl, numbersRule.en);
    const counted = whatIsCounted(code);
    bilingual(byId("counts-note"), counted.pl, counted.en);
    writeIntro(code);
    const sourceLines = showSource(byId("source-lines"), routine.map);
    let state = null; // the numbers shown: { walk, memory, quiz, view }
    let kept = null; // the numbers that the address carries, or null

    const quizView = createQuizView(() => {
        drawScore();
        draw();
    }, byId("step-next"));

    // Shows the step that a move from the current one towards target
    // reaches.
    function goTo(target) {
        const steps = state.walk.steps;
        const clamped = Math.min(Math.max(target, 0), steps.length - 1);
        const reached = reachable(state.walk, state.quiz, state.memory.step, clamped);
        state.memory = memoryAt(state.walk, state.memory, reached);
        draw();
    }
    // The learner's move, which the address keeps.
    function moveTo(target) {
        goTo(target);
        stepMoved = true;
        keepAddress();
    }

    const controls = createStepControls({
        count: () => state.walk.steps.length,
        current: () => state.memory.step,
        held: () => questionAt(state.walk, state.quiz, state.memory.step) !== null,
        passStep: (direction) => {
            const step = state.memory.step;
            const start = passStart(state.walk, step + 1, -1);
            return direction < 0 ? passStart(state.walk, start, -1) : passStart(state.walk, step, 1);
        },
        goTo: moveTo,
        redraw: () => draw(),
        classroom: () => classroomSwitch.checked,
    });

    // Draws the current step; the controls and the quiz first, so that the
    // step view's reads of the layout, last, are the step's only layout.
    function draw() {
        controls.draw();
        quizView.draw(state.walk, state.quiz, state.memory.step);
        state.view.draw(state.walk.steps[state.memory.step], state.memory);
    }

    function drawScore() {
        const text = describeScore(score(state.quiz));
        if (quizSwitch.checked) {
            bilingual(byId("score"), text.pl, text.en);
        } else {
            byId("score").replaceChildren();
        }
    }

    // The address keeps the numbers that the learner chose, the step once
    // the learner has moved, and the classroom view; written a moment after
    // the last change, so that a held key or playing writes it once.
    let addressTimer = null;
    let stepMoved = false;
    function keepAddress(now = false) {
        clearTimeout(addressTimer);
        const write = () =>
            writeAddress({
                numbers: kept,
                step: stepMoved && state.walk.steps.length > 0 ? state.memory.step + 1 : null,
                view: classroomSwitch.checked ? classroomView : null,
            });
        if (now) {
            write();
        } else {
            addressTimer = setTimeout(write, 250);
        }
    }

    // The figure of how the work grows is counted when it first comes into
    // view, after everything above it is ready, or when the page is printed.
    let showPoint = null;
    let ownPoint = null;
    const figure = {
        draw() {
            if (showPoint === null) {
                showPoint = drawGrowth(countGrowth(routine.count));
                showPoint(ownPoint);
            }
        },
        showOwn(point) {
            ownPoint = point;
            showPoint?.(point);
        },
    };
    // Drawn in the listener itself, which both browsers wait for before
    // they lay out what they print.
    addEventListener("beforeprint", () => figure.draw());
    byId("print-worksheet").addEventListener("click", () => print());
    const observer = new IntersectionObserver((entries) => {
        if (entries.some((entry) => entry.isIntersecting)) {
            observer.disconnect();
            figure.draw();
        }
    }, { rootMargin: "200px" });
    observer.observe(byId("growth"));

    // Shows numbers, at step (from 0) or as near it as the view lets.
    function show(numbers, step = 0) {
        controls.stop();
        const walk = walkThrough(routine.trace(numbers));
        state = { walk, memory: startingMemory(numbers), quiz: newQuiz(), view: createStepView(walk, sourceLines) };
        setQuiz(walk, state.quiz, quizSwitch.checked, 0);
        quizView.reset();
        showPasses(walk, (pass) => {
            controls.stop();
            moveTo(pass.keyStep);
            byId("stepper").scrollIntoView({ block: "nearest" });
        });
        drawScore();
        goTo(step);
        exercise.start(walk);
        fillWorksheet(walk);
        figure.showOwn({ n: numbers.length, comparisons: walk.comparisons, moves: walk.moves });
    }

    // Shows the numbers of text, or says what is wrong with them, and which
    // numbers the view still shows; returns whether they were shown.
    function showTyped(text, keep, step = 0) {
        const read = readNumbers(text);
        if (read.error !== undefined) {
            bilingual(numbersError, read.error.pl, read.error.en);
            numbersField.setAttribute("aria-invalid", "true");
            const still = state === null ? shownDefault : state.walk.numbers.map(shown).join(" ");
            bilingual(byId("numbers-shown"), `Poniżej nadal pokazane są liczby: ${still}.`, `Below, the numbers shown are still: ${still}.`);
            return false;
        }
        numbersError.replaceChildren();
        byId("numbers-shown").replaceChildren();
        numbersField.removeAttribute("aria-invalid");
        show(read.numbers, step);
        if (keep) {
            kept = read.numbers;
            stepMoved = false;
            keepAddress(true);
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
    // New numbers for the whole page: the field, the link and the view.
    function showRandom(fewest, most) {
        numbersField.value = randomNumbers(fewest, most).join(" ");
        showTyped(numbersField.value, true);
    }
    byId("random-example").addEventListener("click", () => showRandom(8, 12));
    const exercise = createExerciseView(routine.map, showRandom);

    quizSwitch.addEventListener("change", () => {
        setQuiz(state.walk, state.quiz, quizSwitch.checked, state.memory.step);
        quizView.reset();
        drawScore();
        draw();
    });
    // The classroom view puts the keys on Dalej, where a presenter's
    // clicker steps, whatever had them.
    function setClassroom(on) {
        const changed = on !== document.body.classList.contains("classroom");
        classroomSwitch.checked = on;
        document.body.classList.toggle("classroom", on);
        if (state !== null) {
            draw();
        }
        if (on && changed && document.activeElement !== classroomSwitch) {
            byId("step-next").focus({ preventScroll: true });
        }
    }
    classroomSwitch.addEventListener("change", () => {
        setClassroom(classroomSwitch.checked);
        keepAddress(true);
    });

    // What the address carries; bad numbers in it go into the field as typed
    // ones do, and the view then shows the program's own.
    function showAddress() {
        const address = readAddress(location.hash);
        const step = address.step === null ? 0 : address.step - 1;
        setClassroom(address.view === classroomView);
        if (address.numbers !== null) {
            numbersField.value = address.numbers;
        }
        if (address.numbers === null || !showTyped(address.numbers, false, step)) {
            show(readNumbers(shownDefault).numbers, step);
        }
        if (address.numbers !== null && numbersError.textContent === "") {
            kept = state.walk.numbers;
        }
        stepMoved = address.step !== null;
    }
    showAddress();
    window.addEventListener("hashchange", showAddress);
    byId("how").hidden = false;
}
