// The step view's controls: the buttons that step and jump, the slider, the
// speed and playing, and the keys that the page takes over for them. They
// move the view through what the view gives them:
//   view.count()        the number of steps;
//   view.current()      the step shown (from 0);
//   view.held()         whether a question holds the view where it is;
//   view.passStep(d)    the step of the pass before (d < 0) or after (d > 0);
//   view.goTo(target)   shows step target, or as far towards it as the view lets;
//   view.redraw()       draws the step shown again;
//   view.classroom()    whether the classroom view is on.
// Playing steps on at the chosen speed, read afresh at each step, and stops
// at the last step and at a question; the live region of the step's
// sentence stays silent meanwhile and says the step where it stops.
import { bilingual } from "./bilingual.js";
import { keepsOwnKeys, modified } from "./page-keys.js";
import { describeSlider } from "./sentences.js";

const byId = (id) => document.getElementById(id);

export function createStepControls(view) {
    const slider = byId("step-slider");
    const playButton = byId("play");
    const speed = byId("speed");
    const stepText = byId("step-text");
    const buttons = {
        first: byId("step-first"),
        passBack: byId("pass-back"),
        back: byId("step-back"),
        next: byId("step-next"),
        passNext: byId("pass-next"),
        last: byId("step-last"),
    };
    const targets = {
        first: () => 0,
        passBack: () => view.passStep(-1),
        back: () => view.current() - 1,
        next: () => view.current() + 1,
        passNext: () => view.passStep(1),
        last: () => Infinity,
    };
    let timer = null; // while playing
    const playing = () => timer !== null;

    function setPlaying(on) {
        clearTimeout(timer);
        timer = null;
        const wasSilent = stepText.getAttribute("aria-live") === "off";
        bilingual(playButton, on ? "Pauza" : "Odtwórz", on ? "/ Pause" : "/ Play");
        stepText.setAttribute("aria-live", on ? "off" : "polite");
        if (on) {
            timer = setTimeout(tick, Number(speed.value));
        } else if (wasSilent) {
            view.redraw();
        }
    }
    function tick() {
        timer = null;
        view.goTo(view.current() + 1);
        const goesOn = view.current() < view.count() - 1 && !view.held();
        setPlaying(goesOn);
    }

    for (const [name, button] of Object.entries(buttons)) {
        button.addEventListener("click", () => {
            stop();
            view.goTo(targets[name]());
        });
    }
    playButton.addEventListener("click", () => {
        if (playing()) {
            setPlaying(false);
        } else if (view.current() < view.count() - 1 && !view.held()) {
            setPlaying(true);
        }
    });
    slider.addEventListener("input", () => {
        stop();
        view.goTo(Number(slider.value) - 1);
    });
    // A new speed holds from the next step on.
    speed.addEventListener("change", () => {
        if (playing()) {
            setPlaying(true);
        }
    });

    // The keys, anywhere on the page but where a control keeps them: ← and
    // → a step, Home and End the first and the last, Shift with ← and →
    // the pass before and after; in the classroom view, PageUp and PageDown
    // a step too, as a presenter's clicker sends them.
    const keyMoves = { ArrowLeft: "back", ArrowRight: "next", Home: "first", End: "last" };
    const shiftedMoves = { ArrowLeft: "passBack", ArrowRight: "passNext" };
    const clickerMoves = { PageUp: "back", PageDown: "next" };
    document.addEventListener("keydown", (event) => {
        if (modified(event) || keepsOwnKeys(event.target) || byId("how").hidden) {
            return;
        }
        const name = event.shiftKey ? shiftedMoves[event.key] : (keyMoves[event.key] ?? (view.classroom() ? clickerMoves[event.key] : undefined));
        if (name === undefined) {
            return;
        }
        event.preventDefault();
        buttons[name].click();
    });

    // Draws the controls for the step shown: what cannot act now dimmed,
    // the slider at the step.
    function draw() {
        const count = view.count();
        const current = view.current();
        const atStart = current <= 0;
        const atEnd = current >= count - 1 || view.held();
        for (const [name, button] of Object.entries(buttons)) {
            const backwards = name === "first" || name === "back" || name === "passBack";
            button.setAttribute("aria-disabled", String(backwards ? atStart : atEnd));
        }
        playButton.setAttribute("aria-disabled", String(atEnd));
        slider.max = String(Math.max(count, 1));
        slider.value = String(current + 1);
        slider.disabled = count <= 1;
        const said = describeSlider(current + 1, count);
        slider.setAttribute("aria-valuetext", `${said.pl} / ${said.en}`);
    }

    function stop() {
        if (playing()) {
            setPlaying(false);
        }
    }
    return { draw, stop, playing, next: buttons.next };
}
