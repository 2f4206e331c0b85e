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
