// The console that the program was written for: runs the program, shows its
// output in code page 852 in the log, and hands it the console's line when
// Enter is pressed (the key in the line, or the Enter button). The line is a
// real text field, so whatever a keyboard, an input method, the emoji
// picker or a paste gives it is taken; what is typed joins the log only
// once it is handed over, as a console's echo of a whole line.
import { bilingual } from "./bilingual.js";
import { decodeCp852, encodeCp852 } from "./cp852.js";
import { compileProgram, startProgram } from "./program.js";

const output = document.getElementById("output");
const line = document.getElementById("line");
const lineForm = document.getElementById("line-form");
const consoleBox = document.getElementById("console");
const enterButton = document.getElementById("enter");
const againButton = document.getElementById("again");
const status = document.getElementById("status");

let run = null; // the run in progress, while the program has not ended

function setWaiting(waiting) {
    line.disabled = !waiting;
    enterButton.disabled = !waiting;
    consoleBox.classList.toggle("ended", !waiting);
}

// What the program's exit status says, as it documents it.
const meanings = {
    0: ["program zakończył się bez błędu", "it ended without an error"],
    1: ["programowi nie udało się wypisać całego wyniku", "it could not write all of its output"],
};

function showEnd(exitStatus) {
    run = null;
    setWaiting(false);
    const [polish, english] = meanings[exitStatus] ?? ["", ""];
    bilingual(
        status,
        `Program zakończył działanie (kod wyjścia ${exitStatus}${polish ? `: ${polish}` : ""}).`,
        `The program has ended (exit status ${exitStatus}${english ? `: ${english}` : ""}).`,
    );
    againButton.hidden = false;
    againButton.focus();
}

// A run takes the keys into the console's line: at the page's start unless
// something else has them already (the classroom view gives them to the
// step view's Dalej), never scrolling there.
function startRun(module, onFailure, always) {
    output.textContent = "";
    line.value = "";
    status.textContent = "";
    againButton.hidden = true;
    setWaiting(true);
    if (always || document.activeElement === document.body) {
        line.focus({ preventScroll: !always });
    }
    run = startProgram(module, (bytes) => output.append(decodeCp852(bytes)));
    run.exitStatus.then(showEnd, (error) => {
        run = null;
        setWaiting(false);
        onFailure(error);
    });
}

// Starts the program, from the module in the page's file name, at once;
// onFailure(error) is told when a run fails after it has started.
export async function startConsole(name, onFailure) {
    const module = await compileProgram(name);
    lineForm.addEventListener("submit", (event) => {
        event.preventDefault();
        if (run === null) {
            return;
        }
        const typed = line.value;
        line.value = "";
        output.append(typed + "\n");
        run.giveLine(encodeCp852(typed + "\n"));
    });
    // A click anywhere on the console gives its line the keys.
    consoleBox.addEventListener("click", () => {
        if (run !== null && window.getSelection()?.isCollapsed !== false) {
            line.focus();
        }
    });
    againButton.addEventListener("click", () => startRun(module, onFailure, true));
    startRun(module, onFailure, false);
}
