// The routine's source as the page shows it, with the file's line numbers,
// and the lines of a step marked: the one way of both for the step view and
// "Posortuj sam", each with a panel of its own.
import { element } from "./bilingual.js";

// Fills codeElement with the routine's text (map, from routine.json), each
// line's continuation hanging under its own start; returns a line's number
// → its element.
export function showSource(codeElement, map) {
    const lines = new Map();
    const rows = map.lines.map((text, offset) => {
        const number = map.firstLine + offset;
        const row = element("span", "source-line");
        const indent = text.length - text.trimStart().length;
        const code = element("span", "line-text", text.trimStart());
        code.style.setProperty("--indent", String(indent));
        row.append(element("span", "line-pointer"), element("span", "line-number", String(number)), code);
        lines.set(number, row);
        return row;
    });
    codeElement.replaceChildren(...rows);
    return lines;
}

// Marks the lines of ranges ([[first, last], ...]; none where null) alone,
// whichever were marked before; returns the lines marked.
export function markLines(lines, ranges) {
    for (const line of lines.values()) {
        if (line.classList.contains("marked")) {
            line.classList.remove("marked");
            line.querySelector("mark").replaceWith(line.querySelector("mark").textContent);
        }
    }
    const marked = [];
    for (const [first, last] of ranges ?? []) {
        for (let number = first; number <= last; number++) {
            const line = lines.get(number);
            if (line !== undefined && !line.classList.contains("marked")) {
                line.classList.add("marked");
                const text = line.querySelector(".line-text");
                text.replaceChildren(element("mark", "", text.textContent));
                marked.push(line);
            }
        }
    }
    return marked.sort((a, b) => Number(a.querySelector(".line-number").textContent) - Number(b.querySelector(".line-number").textContent));
}

// Scrolls the source's own frame to the marked lines where it is too short
// to show them whole (a phone); the page itself never moves. Called once
// everything else is drawn, so that a step costs one layout.
export function scrollToMarked(frame, marked) {
    if (marked.length === 0) {
        return;
    }
    const top = marked[0].getBoundingClientRect().top;
    const bottom = marked.at(-1).getBoundingClientRect().bottom;
    const shown = frame.getBoundingClientRect();
    if (top < shown.top || bottom > shown.bottom) {
        frame.scrollTop += top - shown.top - (shown.height - (bottom - top)) / 2;
    }
}
