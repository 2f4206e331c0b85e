// The table of passes under the step view: for each pass its number (a
// button to the pass's first step), its key, the elements moved one
// position to the right, and the array after it, each value that occurs
// more than once with the position where its element stood at the start,
// as the step view shows it; then the totals.
import { bilingual } from "./bilingual.js";
import { describeTotals, noPasses, shown } from "./sentences.js";

const byId = (id) => document.getElementById(id);

// The cells of a pass's row after its number: its key, the elements moved,
// the array after it, each as the nodes of a cell; the worksheet's answers
// (src/worksheet.js) are these rows too.
export function passCells(walk, pass) {
    const repeated = new Set(walk.numbers.filter((value, index) => walk.numbers.indexOf(value) !== index));
    // Values, each with its first position where equal values must be told
    // apart, joined by commas.
    const listed = (values, origins) => {
        const nodes = [];
        values.forEach((value, index) => {
            nodes.push(`${index > 0 ? ", " : ""}${shown(value)}`);
            if (repeated.has(value) && origins[index] !== null) {
                const sub = document.createElement("sub");
                sub.textContent = String(origins[index]);
                nodes.push(sub);
            }
        });
        return nodes;
    };
    return [
        listed([pass.key], [pass.keyOrigin]),
        pass.moved.length === 0 ? ["—"] : listed(pass.moved, pass.movedOrigins),
        listed(pass.after, pass.afterOrigins),
    ];
}

// goToPass(pass) is told when a pass's button is pressed.
export function showPasses(walk, goToPass) {
    const rows = walk.passes.map((pass) => {
        const row = document.createElement("tr");
        const first = document.createElement("td");
        const button = document.createElement("button");
        button.type = "button";
        button.className = "pass-button";
        const hidden = document.createElement("span");
        hidden.className = "visually-hidden";
        hidden.textContent = ": pokaż jego kroki / show its steps";
        button.append(String(pass.number), hidden);
        button.addEventListener("click", () => goToPass(pass));
        first.append(button);
        row.append(first);
        for (const nodes of passCells(walk, pass)) {
            const cell = document.createElement("td");
            cell.append(...nodes);
            row.append(cell);
        }
        return row;
    });
    if (rows.length === 0) {
        const row = document.createElement("tr");
        const cell = document.createElement("td");
        cell.colSpan = 4;
        bilingual(cell, noPasses.pl, noPasses.en);
        row.append(cell);
        rows.push(row);
    }
    byId("passes").tBodies[0].replaceChildren(...rows);
    const totals = describeTotals(walk);
    bilingual(byId("total-comparisons"), totals.comparisons.pl, `/ ${totals.comparisons.en}`);
    bilingual(byId("total-moves"), totals.moves.pl, `/ ${totals.moves.en}`);
}
