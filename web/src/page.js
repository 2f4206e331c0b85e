// The page: runs the program as soon as it loads and acts as the console
// that it was written for. Its output is shown in code page 852; typed keys
// are echoed and edited as a console in line mode does, and Enter (the key
// or the button) hands the line to the program.
import { decodeCp852, encodeCp852 } from "./cp852.js";
import { compileProgram, startProgram } from "./program.js";

const notice = document.getElementById("notice");
const output = document.getElementById("output");
const typed = document.getElementById("typed");
const cursor = document.getElementById("cursor");
const enterButton = document.getElementById("enter");
const againButton = document.getElementById("again");
const status = document.getElementById("status");

let run = null; // the run in progress, while the program has not ended

function showFailure(error) {
    notice.textContent =
        "Nie udało się uruchomić programu w tej przeglądarce. Odśwież stronę, a jeśli to nie pomoże, użyj innej przeglądarki. ";
    const english = document.createElement("span");
    english.lang = "en";
    english.textContent =
        "The program could not be started in this browser. Reload the page, or else try another browser.";
    notice.append(english);
    notice.hidden = false;
    console.error(error);
}

function enterLine() {
    if (run === null) {
        return;
    }
    const line = typed.textContent;
    typed.textContent = "";
    output.append(line + "\n");
    run.giveLine(encodeCp852(line + "\n"));
}

function showEnd(exitStatus) {
    run = null;
    cursor.hidden = true;
    enterButton.disabled = true;
    status.textContent = `Program zakończył działanie (kod wyjścia ${exitStatus}). `;
    const english = document.createElement("span");
    english.lang = "en";
    english.textContent = `The program has ended (exit status ${exitStatus}).`;
    status.append(english);
    againButton.hidden = false;
}

function startRun(module) {
    output.textContent = "";
    typed.textContent = "";
    status.textContent = "";
    againButton.hidden = true;
    cursor.hidden = false;
    enterButton.disabled = false;
    run = startProgram(module, (bytes) => output.append(decodeCp852(bytes)));
    run.exitStatus.then(showEnd, (error) => {
        run = null;
        cursor.hidden = true;
        enterButton.disabled = true;
        showFailure(error);
    });
}

document.addEventListener("keydown", (event) => {
    if (run === null || event.ctrlKey || event.metaKey || event.altKey || event.isComposing) {
        return;
    }
    // On a focused link or button, Enter and Space keep their own meaning.
    const onControl = event.target instanceof Element && event.target.closest("a, button");
    if (onControl && (event.key === "Enter" || event.key === " ")) {
        return;
    }
    if (event.key === "Enter") {
        enterLine();
    } else if (event.key === "Backspace") {
        typed.textContent = [...typed.textContent].slice(0, -1).join("");
    } else if ([...event.key].length === 1) {
        typed.append(event.key);
    } else {
        return;
    }
    // The key was the program's: it neither scrolls the page nor presses
    // the focused button a second time.
    event.preventDefault();
});
enterButton.addEventListener("click", enterLine);

async function main() {
    if (typeof WebAssembly !== "object") {
        showFailure(new Error("no WebAssembly"));
        return;
    }
    notice.hidden = true;
    let module;
    try {
        module = await compileProgram(new URL("sortowanie-przez-wstawianie.wasm", import.meta.url));
    } catch (error) {
        showFailure(error);
        return;
    }
    againButton.addEventListener("click", () => startRun(module));
    startRun(module);
}

main();
