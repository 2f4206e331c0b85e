// Fills an element with a Polish text and its English beside it, marked as
// English, as every text that the page writes is given; english() makes the
// English part alone, for texts built of more pieces.
export function english(text) {
    const span = document.createElement("span");
    span.lang = "en";
    span.textContent = text;
    return span;
}

export function bilingual(element, polish, englishText) {
    element.replaceChildren(`${polish} `, english(englishText));
}
