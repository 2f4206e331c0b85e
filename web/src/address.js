// What the page's address carries after its "#": "&"-separated key=value
// pairs, in any order, so that a link opens what it names: liczby (the
// numbers, "_" for a space), krok (the step view's step, from 1) and widok
// (klasa: the classroom view). Unknown keys, and a krok that is no number,
// are ignored; what the page keeps goes back in by replaceState, with no
// reload and no entry in the history.

const keys = { numbers: "liczby", step: "krok", view: "widok" };

// { numbers: text or null, step: a whole number or null, view: text or null }.
export function readAddress(hash) {
    const read = { numbers: null, step: null, view: null };
    for (const pair of hash.replace(/^#/, "").split("&")) {
        const at = pair.indexOf("=");
        if (at < 0) {
            continue;
        }
        let value = pair.slice(at + 1);
        try {
            value = decodeURIComponent(value);
        } catch {
            // Not percent-encoded as an address should be: taken as it stands.
        }
        const name = pair.slice(0, at);
        if (name === keys.numbers) {
            read.numbers = value.replaceAll("_", " ");
        } else if (name === keys.step && /^\s*[+-]?\d+\s*$/.test(value)) {
            read.step = Number(value);
        } else if (name === keys.view) {
            read.view = value;
        }
    }
    return read;
}

// Writes what the address carries: { numbers: a list or null, step: from 1
// or null, view: text or null }.
export function writeAddress({ numbers, step, view }) {
    const pairs = [];
    if (numbers !== null) {
        pairs.push(`${keys.numbers}=${numbers.join("_")}`);
    }
    if (step !== null) {
        pairs.push(`${keys.step}=${step}`);
    }
    if (view !== null) {
        pairs.push(`${keys.view}=${view}`);
    }
    const hash = pairs.length > 0 ? `#${pairs.join("&")}` : "";
    if (hash !== location.hash) {
        history.replaceState(history.state, "", hash === "" ? location.pathname + location.search : hash);
    }
}
