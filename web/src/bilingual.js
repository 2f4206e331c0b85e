// How the page makes what it writes: element() an element with its class
// and text; bilingual() fills one with a Polish text and its English beside
// it, marked as English, as every text that the page writes is given; and
// english() makes the English part alone, for texts built of more pieces.
export function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) {
        made.className = className;
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

export function english(text) {
    const span = document.createElement("span");
    span.lang = "en";
    span.textContent = text;
    return span;
}

export function bilingual(element, polish, englishText) {
    element.replaceChildren(`${polish} `, english(englishText));
}
