// The routine built from copies of the program's source, each edited as a
// maintainer might (tests/edited-source.cmake), in Node.js, held to the
// program's own routine; an edit that could not be made is skipped, saying
// why. Each test's name says what it checks.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { editedFolder as folder, routineIn, siteRoutine, skippedEdit as skipped } from "./built-routine.js";
import { modelAccesses, randomArrays } from "./insertion-model.js";

const program = siteRoutine();
const kindsAndLines = (map) => Object.values(map.sites).map((site) => `${site.kind} ${site.lines.join("-")}`).sort();
const accesses = (routine, numbers) => routine.trace(numbers).accesses.map(({ kind, index, value }) => `${kind} ${index} ${value}`);

const edits = [
    // the edit, the panel's lines as the program's are made by it, each kind's lines
    ["comment-after-brace", (lines) => [...lines.slice(0, -1), "} // koniec sortowaniePrzezWstawianie"], (line) => [line, line]],
    ["wrapped-condition", null, (line, kind, lines) => (kind === "comparison" ? [line, line + 1] : line > lines.comparison ? [line + 1, line + 1] : [line, line])],
    ["wrapped-key-read", null, (line, kind, lines) => (kind === "key" ? [line, line + 1] : line > lines.key ? [line + 1, line + 1] : [line, line])],
];

for (const [edit, panel, linesOf] of edits) {
    test(`with ${edit}, the panel and the marks are the program's, and so are the accesses`, { skip: skipped(edit) }, () => {
        const edited = routineIn(folder(edit));
        const lines = Object.fromEntries(Object.values(program.map.sites).map((site) => [site.kind, site.line]));
        const source = readFileSync(path.join(folder(edit), "sortowanie-przez-wstawianie.cpp"), "utf8").split("\n");
        assert.equal(edited.map.firstLine, program.map.firstLine);
        assert.deepEqual(edited.map.lines, source.slice(edited.map.firstLine - 1, edited.map.firstLine - 1 + edited.map.lines.length));
        assert.equal(edited.map.lines.at(-1).startsWith("}"), true, "the panel ends at the closing brace");
        if (panel !== null) {
            assert.deepEqual(edited.map.lines, panel(program.map.lines));
        } else {
            assert.equal(edited.map.lines.length, program.map.lines.length + 1);
        }
        const expected = Object.values(program.map.sites).map((site) => `${site.kind} ${linesOf(site.line, site.kind, lines).join("-")}`).sort();
        assert.deepEqual(kindsAndLines(edited.map), expected);
        for (const numbers of [[9, 7, 5, 2], ...randomArrays(20, 3)]) {
            assert.deepEqual(accesses(edited, numbers), accesses(program, numbers));
        }
    });
}

// The routine's words in the map, as each edit leaves them: the program's,
// with what the edit changes.
const programLines = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), "../../sortowanie-przez-wstawianie.cpp"), "utf8").split("\n");
const decrement = programLines.findIndex((line) => line.trim() === "--pozycjaSkanowania;") + 1;
const words = [
    // the edit, what differs from the program's words
    ["comment-after-brace", {}],
    ["wrapped-condition", { decrement: [decrement + 1, decrement + 1] }],
    ["wrapped-key-read", { decrement: [decrement + 1, decrement + 1] }],
    ["reversed-bound", { bound: "0 <= pozycjaSkanowania" }],
    ["moves-equal", { comparison: "klucz <= tablica[pozycjaSkanowania]" }],
];

test("the map says the routine's names, its condition's two parts and the decrement's line as the source has them, edited or not", () => {
    const programWords = {
        routine: "sortowaniePrzezWstawianie",
        key: "klucz",
        array: "tablica",
        insertion: "pozycjaWstawiania",
        scan: "pozycjaSkanowania",
        bound: "pozycjaSkanowania >= 0",
        comparison: "klucz < tablica[pozycjaSkanowania]",
        decrement: [decrement, decrement],
    };
    assert.ok(decrement > 0);
    assert.deepEqual(program.map.code, programWords);
    for (const [edit, differs] of words) {
        if (skipped(edit) === false) {
            assert.deepEqual(routineIn(folder(edit)).map.code, { ...programWords, ...differs }, edit);
        }
    }
});

test("the routine that also moves equal elements traces those moves", { skip: skipped("moves-equal") }, () => {
    const variant = routineIn(folder("moves-equal"));
    assert.deepEqual(variant.count([5, 5, 5]), { comparisons: 3, moves: 3 });
    assert.deepEqual(program.count([5, 5, 5]), { comparisons: 2, moves: 0 });
    assert.notDeepEqual(accesses(variant, [5, 5]), modelAccesses([5, 5]).map(({ kind, index, value }) => `${kind} ${index} ${value}`));
});
