// How the page's map reads the routine in the source text
// (tools/routine-source.js), in Node.js, on the program's source and on
// copies edited as a maintainer might: the routine's extent by its braces,
// each statement whole over its lines, and what each statement is.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { kindOf, routineExtent, routineWords, statementAt } from "../tools/routine-source.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const program = readFileSync(path.join(top, "sortowanie-przez-wstawianie.cpp"), "utf8");
const name = "sortowaniePrzezWstawianie";
const lines = (text) => text.split("\n");
const lineOf = (text, part) => lines(text).findIndex((line) => line.includes(part)) + 1;

test("the routine runs from its definition at the margin to the brace that closes it, however the source around it is edited", () => {
    const signature = lineOf(program, `void ${name}(`);
    const closing = lineOf(program, "int main()") - 2;
    assert.equal(lines(program)[closing - 1], "}");
    const edits = [
        // what is edited, the source, the extent expected
        ["nothing", program, { first: signature, last: closing }],
        [
            "a comment after the closing brace",
            program.replace("= klucz;\n    }\n}\n", "= klucz;\n    }\n} // koniec\n"),
            { first: signature, last: closing },
        ],
        [
            "a forward declaration before it",
            program.replace("void wypiszTablice(", `void ${name}(std::int32_t* tablica, std::int32_t liczbaElementow);\n\nvoid wypiszTablice(`),
            { first: signature + 2, last: closing + 2 },
        ],
        [
            "the brace on the signature's line",
            program.replace("std::int32_t liczbaElementow)\n{\n    for (std::int32_t pozycjaWstawiania", "std::int32_t liczbaElementow) {\n    for (std::int32_t pozycjaWstawiania"),
            { first: signature, last: closing - 1 },
        ],
        [
            "a brace in a comment of the routine's",
            program.replace("// Pozycję sprawdzamy", "// { Pozycję sprawdzamy"),
            { first: signature, last: closing },
        ],
    ];
    for (const [what, source, extent] of edits) {
        assert.equal(source === program, what === "nothing", `${what}: the edit is made`);
        assert.deepEqual(routineExtent(lines(source), name), extent, what);
    }
    assert.equal(routineExtent(lines(program.replaceAll(name, "innaNazwa")), name), null);
    assert.equal(routineExtent(lines(`void ${name}(int* t, int n);\n`), name), null, "a declaration alone");
});

test("a statement is read whole over its lines, comments left out, and is named by what it does", () => {
    const source = lines(
        [
            "    for (int i = 1; i < n;",
            "         ++i) {",
            "        const std::int32_t klucz =",
            "            tablica[pozycjaWstawiania]; // the key",
            "        // a comment",
            "        while (pozycjaSkanowania >= 0 &&",
            "               klucz < tablica[pozycjaSkanowania]) {",
            "            tablica[pozycjaSkanowania + 1] = tablica[pozycjaSkanowania];",
            "        }",
            "        tablica[pozycjaSkanowania + 1] = klucz;",
        ].join("\n"),
    );
    const cases = [
        // a line, the access, the statement's first and last lines, its kind
        [4, "read", 3, 4, "key"],
        [3, "read", 3, 4, "key"],
        [6, "read", 6, 7, "comparison"],
        [7, "read", 6, 7, "comparison"],
        [8, "write", 8, 8, "move"],
        [10, "write", 10, 10, "store"],
        [8, "read", 8, 8, null],
        [10, "read", 10, 10, null],
        [2, "write", 1, 2, null],
        [9, "write", 9, 9, null],
    ];
    for (const [line, access, first, last, kind] of cases) {
        const statement = statementAt(source, line);
        assert.deepEqual([statement.first, statement.last, kindOf(access, statement.text)], [first, last, kind], `line ${line}, a ${access}`);
    }
    assert.equal(statementAt(source, 4).text, "const std::int32_t klucz = tablica[pozycjaWstawiania];");
});

test("the routine's words are read from its statements, and a source that does not say one plainly is refused, naming it", () => {
    const source = lines(program);
    const extent = routineExtent(source, name);
    const keyRead = "const std::int32_t klucz = tablica[pozycjaWstawiania];";
    const loop = "while (pozycjaSkanowania >= 0 && klucz < tablica[pozycjaSkanowania]) {";
    const words = routineWords(source, extent, keyRead, loop);
    assert.deepEqual(
        [words.key, words.array, words.insertion, words.scan, words.bound, words.comparison],
        ["klucz", "tablica", "pozycjaWstawiania", "pozycjaSkanowania", "pozycjaSkanowania >= 0", "klucz < tablica[pozycjaSkanowania]"],
    );
    assert.deepEqual(words.decrement, [lineOf(program, "--pozycjaSkanowania;"), lineOf(program, "--pozycjaSkanowania;")]);
    const refusals = [
        // the source's lines, the key read, the while statement, what is named
        [source, "const std::int32_t klucz = wez(tablica);", loop, /the key's read/],
        [source, keyRead, "while (klucz < tablica[pozycjaSkanowania]) {", /the while condition/],
        [source, keyRead, "while (pozycjaSkanowania >= 0 && klucz < 5) {", /the while condition/],
        [lines(program.replace("--pozycjaSkanowania;", "pozycjaSkanowania = pozycjaSkanowania - 2;")), keyRead, loop, /no statement lowers pozycjaSkanowania by one/],
    ];
    for (const [edited, key, whileStatement, problem] of refusals) {
        assert.match(routineWords(edited, extent, key, whileStatement).problem ?? "", problem);
    }
    for (const written of ["pozycjaSkanowania--;", "pozycjaSkanowania -= 1;"]) {
        const edited = lines(program.replace("--pozycjaSkanowania;", written));
        assert.deepEqual(routineWords(edited, extent, keyRead, loop).decrement, words.decrement, written);
    }
});
