// Fills an element with a Polish text and its English beside it, marked as
// English, as every text that the page writes is given.
export function bilingual(element, polish, english) {
    const span = document.createElement("span");
    span.lang = "en";
    span.textContent = english;
    element.replaceChildren(`${polish} `, span);
}
