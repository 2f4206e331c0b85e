// The worksheet that the page prints ("Drukuj kartę pracy", or the
// browser's own Print): for the numbers shown, a first page to fill in by
// hand (the pass table with an empty row for each pass, and blanks for the
// counts), then the answers (the same table filled in, the counts) and, in
// page.css's print rules, the figure of how the work grows after them.
// Nothing else of the page prints.
import { bilingual, element } from "./bilingual.js";
import { passCells } from "./pass-table.js";
import { counted, shown } from "./sentences.js";

const byId = (id) => document.getElementById(id);

// A table of the passes, under the page's pass table's headers: filled in,
// or with empty cells after each pass's number.
function table(walk, filled) {
    const made = element("table", "worksheet-table");
    const head = byId("passes").tHead.cloneNode(true);
    const body = element("tbody");
    for (const pass of walk.passes) {
        const line = element("tr");
        const number = element("td");
        number.textContent = String(pass.number);
        line.append(number);
        for (const nodes of filled ? passCells(walk, pass) : [[], [], []]) {
            const cell = element("td", filled ? "" : "blank");
            cell.append(...nodes);
            line.append(cell);
        }
        body.append(line);
    }
    made.append(head, body);
    return made;
}

function paragraph(polish, english, className) {
    const made = element("p", className);
    bilingual(made, polish, english);
    return made;
}

export function fillWorksheet(walk) {
    const numbers = walk.numbers.map(shown).join(" ");
    const heading = element("h2");
    bilingual(heading, "Karta pracy", "/ Worksheet");
    const answers = element("h2", "answers-heading");
    bilingual(answers, "Odpowiedzi", "/ Answers");
    const comparisons = counted.comparisons(walk.comparisons);
    const moves = counted.moves(walk.moves);
    byId("worksheet").replaceChildren(
        heading,
        paragraph(`Sortowanie przez wstawianie tablicy: ${numbers}.`, `Insertion sort of the array: ${numbers}.`),
        paragraph(
            "W każdym wierszu wpisz klucz przebiegu, elementy przesunięte o jedną pozycję w prawo i tablicę po przebiegu. Potem policz porównania klucza z elementem tablicy i przesunięcia.",
            "In each row, write the pass's key, the elements moved one position to the right, and the array after the pass. Then count the comparisons of the key with an element of the array, and the moves.",
        ),
        table(walk, false),
        paragraph("Liczba porównań: ____________    Liczba przesunięć: ____________", "Comparisons: ______    Moves: ______", "blanks"),
        answers,
        paragraph(`Sortowanie przez wstawianie tablicy: ${numbers}.`, `Insertion sort of the array: ${numbers}.`),
        table(walk, true),
        paragraph(`Funkcja wykonała ${comparisons.pl} i ${moves.pl}.`, `The function made ${comparisons.en} and ${moves.en}.`),
    );
}
