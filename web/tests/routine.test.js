// The sort routine as the page runs it, from the built site's traced module
// and map, in Node.js (src/routine.js), held to the model of straight
// insertion (tests/insertion-model.js) and to the README's pass tables; and
// what the page cannot follow, refused.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { loadRoutine } from "../src/routine.js";
import { walkThrough } from "../src/walkthrough.js";
import { siteRoutine } from "./built-routine.js";
import { linesOfKinds, modelAccesses, modelCounts, randomArrays } from "./insertion-model.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const routine = siteRoutine();
const { map, module } = routine;

// The README's pass tables (one in English, one in Polish), as rows of cells.
function readmePassTables() {
    const readme = readFileSync(path.join(top, "README.md"), "utf8");
    const tables = [...readme.matchAll(/^\| *(?:pass|przebieg) *\|.*\n\|[- |]+\|\n((?:\|.*\|\n)+)/gim)];
    return tables.map((table) =>
        table[1]
            .trim()
            .split("\n")
            .map((row) => row.split("|").slice(1, -1).map((cell) => cell.trim())),
    );
}

describe("the routine, from the built module", () => {
    test("9 7 5 2 makes the 18 reads and writes of the README's table", () => {
        const trace = routine.trace([9, 7, 5, 2]);
        const letters = { key: "R", comparison: "R", move: "W", store: "W" };
        assert.equal(
            trace.accesses.map(({ kind, index, value }) => `${letters[kind]}${index}=${value}`).join(" "),
            "R1=7 R0=9 W1=9 W0=7 R2=5 R1=9 W2=9 R0=7 W1=7 W0=5 R3=2 R2=9 W3=9 R1=7 W2=7 R0=5 W1=5 W0=2",
        );
        assert.deepEqual(trace.sorted, [2, 5, 7, 9]);
        const walk = walkThrough(trace);
        const rows = walk.passes.map((pass) => [
            String(pass.number),
            String(pass.key),
            pass.moved.length === 0 ? "—" : pass.moved.join(", "),
            pass.after.join(", "),
        ]);
        const tables = readmePassTables();
        assert.equal(tables.length, 2, "the README's English and Polish pass tables");
        for (const table of tables) {
            assert.deepEqual(rows, table);
        }
    });

    test("on random arrays, equal values and the extremes among them, it makes the model's accesses, and counts them", () => {
        for (const numbers of [[], [5], [2, 1], [1, 2], [3, 3], ...randomArrays(300, 2026)]) {
            const trace = routine.trace(numbers);
            assert.deepEqual(
                trace.accesses.map(({ kind, index, value }) => ({ kind, index, value })),
                modelAccesses(numbers).map(({ kind, index, value }) => ({ kind, index, value })),
                JSON.stringify(numbers),
            );
            assert.deepEqual(trace.sorted, [...numbers].sort((a, b) => a - b));
            assert.deepEqual(routine.count(numbers), modelCounts(numbers), JSON.stringify(numbers));
        }
    });

    test("each access is marked on the line of the source that makes it", () => {
        const source = readFileSync(path.join(top, map.file), "utf8").split("\n");
        assert.deepEqual(map.lines, source.slice(map.firstLine - 1, map.firstLine - 1 + map.lines.length));
        assert.match(map.lines[0], /^void sortowaniePrzezWstawianie\(/);
        assert.equal(map.lines.at(-1), "}");
        const expected = linesOfKinds(source);
        const trace = routine.trace([4, 1, 3, 1, 2]);
        for (const kind of ["key", "comparison", "move", "store"]) {
            const lines = new Set(trace.accesses.filter((access) => access.kind === kind).map((access) => access.line));
            assert.deepEqual([...lines], [expected[kind]], kind);
        }
    });
});

describe("what the page cannot follow is refused", () => {
    test("a module that imports anything but the four hooks", () => {
        // (module (import "wasi_snapshot_preview1" "fd_write" (func)))
        const name = (text) => [text.length, ...Buffer.from(text)];
        const imports = [1, ...name("wasi_snapshot_preview1"), ...name("fd_write"), 0x00, 0x00];
        const bytes = Uint8Array.from([
            ...[0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00],
            ...[0x01, 0x04, 0x01, 0x60, 0x00, 0x00],
            ...[0x02, imports.length, ...imports],
        ]);
        assert.throws(() => loadRoutine(new WebAssembly.Module(bytes), map), /imports wasi_snapshot_preview1\.fd_write/);
    });

    test("an access that the map does not know", () => {
        const partial = { ...map, sites: Object.fromEntries(Object.entries(map.sites).filter(([, site]) => site.kind !== "move")) };
        assert.throws(() => loadRoutine(module, partial).trace([2, 1]), /made a write \(id \d+\) that its map does not know/);
        assert.throws(() => loadRoutine(module, partial).count([2, 1]), /made a write \(id \d+\) that its map does not know/);
        assert.deepEqual(loadRoutine(module, partial).trace([1, 2]).sorted, [1, 2]);
    });
});
