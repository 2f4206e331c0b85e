// The keys that the page takes over (the step view's ← → Home End and
// Shift with ← →, and PageDown and PageUp in the classroom view) work
// anywhere on the page but in the controls that keep those keys for
// themselves: this is the one list of them. Text fields (the console's
// line among them), selects and sliders keep their keys, as do the groups
// that move their own focus with the arrows (marked data-own-keys: the
// answers of "Sprawdź się", the cells of "Posortuj sam").
const ownKeys = [
    "input:not([type=checkbox]):not([type=radio]):not([type=button]):not([type=submit]):not([type=reset])",
    "textarea",
    "select",
    "[contenteditable]:not([contenteditable=false])",
    "[data-own-keys]",
].join(", ");

export const keepsOwnKeys = (target) => target instanceof Element && target.closest(ownKeys) !== null;

// Whether a key comes with a modifier that the page leaves to the browser.
export const modified = (event) => event.altKey || event.ctrlKey || event.metaKey;

// Lets the arrows, Home and End move the focus among the buttons of a group
// (buttonsOf() gives them in order), which then keeps those keys: ← and →,
// and ↑ and ↓ too where upAndDown.
export function arrowsMoveFocus(group, buttonsOf, upAndDown = false) {
    group.dataset.ownKeys = "";
    const steps = { ArrowLeft: -1, ArrowRight: 1, ...(upAndDown ? { ArrowUp: -1, ArrowDown: 1 } : {}) };
    group.addEventListener("keydown", (event) => {
        const buttons = buttonsOf();
        const at = buttons.indexOf(document.activeElement);
        const to = { Home: 0, End: buttons.length - 1 }[event.key] ?? (event.key in steps ? at + steps[event.key] : undefined);
        if (at < 0 || to === undefined || modified(event)) {
            return;
        }
        event.preventDefault();
        buttons[Math.min(Math.max(to, 0), buttons.length - 1)].focus();
    });
}
