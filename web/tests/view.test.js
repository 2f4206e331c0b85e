// The view of the sort, "Jak to sortuje / How it sorts", in real browsers
// (tests/browsers.js), the site served under a sub-path, held to a plain
// model of the algorithm (tests/insertion-model.js): for 9 7 5 2 the
// README's pass table and totals, and 18 steps, each with the array as the
// model has it in memory, the insertion position and the element touched
// marked, and the line of the source that did it in a <mark>; the learner's
// own numbers, bad ones refused with the entry named and the view kept;
// keys in the field never reaching the program; equal values told apart;
// marks that survive forced colours; nothing that moves; nothing wider than
// a phone; axe-core finding nothing. Served with the routine built from a
// variant of the source, the view shows the variant's moves: it follows the
// trace, not a sort of its own.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { openPage, pageCases } from "./browsers.js";
import { chromiumPage } from "./chromium-page.js";
import { linesOfKinds, modelAccesses } from "./insertion-model.js";
import { readmeTranscript } from "./readme-transcript.js";
import { serveSite, siteDir } from "./serve-site.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const source = readFileSync(path.join(top, "sortowanie-przez-wstawianie.cpp"), "utf8").split("\n");
const lineOfKind = linesOfKinds(source);
const transcript = readmeTranscript();
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const text = (page, selector) => page.$eval(selector, (element) => element.textContent);

// What the view shows of the current step.
function viewState(page) {
    return page.evaluate(() => {
        const cells = [...document.querySelectorAll("#cells li")];
        const marked = [...document.querySelectorAll("#source mark")];
        return {
            number: document.getElementById("step-number").textContent,
            values: cells.map((cell) => cell.querySelector(".cell-value").firstChild.textContent),
            origins: cells.map((cell) => cell.querySelector(".cell-value sub")?.textContent ?? null),
            current: cells.flatMap((cell, index) => (cell.classList.contains("current") ? [index] : [])),
            insertion: cells.flatMap((cell, index) => (cell.classList.contains("insertion") ? [index] : [])),
            marks: cells.map((cell) => cell.querySelector(".cell-mark").textContent),
            marked: marked.map((mark) => mark.textContent),
            markedNumber: marked.map((mark) => mark.closest(".source-line").querySelector(".line-number").textContent),
            key: document.getElementById("key-aside").textContent,
            sentence: document.getElementById("step-text").textContent,
            counts: document.getElementById("step-counts").textContent,
        };
    });
}

// The table's rows, as cells' text, and its totals.
function table(page) {
    return page.evaluate(() => ({
        rows: [...document.querySelectorAll("#passes tbody tr")].map((row) => [...row.cells].map((cell) => cell.textContent)),
        totals: document.querySelector("#passes tfoot").textContent.replace(/\s+/g, " ").trim(),
        plain: document.querySelector("#passes").querySelector("sub, mark") === null,
    }));
}

// The model's rows of the pass table for numbers.
function modelRows(numbers) {
    const array = [...numbers];
    const rows = [];
    for (const access of modelAccesses(numbers)) {
        if (access.kind === "key") {
            rows.push({ position: access.position, key: access.value, moved: [] });
        } else if (access.kind === "move") {
            array[access.index] = access.value;
            rows.at(-1).moved.push(access.value);
        } else if (access.kind === "store") {
            array[access.index] = access.value;
            rows.at(-1).after = [...array];
        }
    }
    return rows.map((row) => [String(row.position), String(row.key), row.moved.length === 0 ? "—" : row.moved.join(", "), row.after.join(", ")]);
}

const totals = (numbers) => {
    const accesses = modelAccesses(numbers);
    const count = (kind) => accesses.filter((access) => access.kind === kind).length;
    return `Porównania: ${count("comparison")} / Comparisons: ${count("comparison")} Przesunięcia: ${count("move")} / Moves: ${count("move")}`;
};

async function waitForView(page) {
    await page.waitForFunction(() => !document.getElementById("how").hidden, { timeout: 10000 });
}

async function sortNumbers(page, numbers) {
    await page.$eval("#numbers", (field) => {
        field.value = "";
    });
    await page.type("#numbers", numbers);
    await page.focus("#numbers");
    await page.keyboard.press("Enter");
}

async function axeViolations(page) {
    await page.evaluate(axeSource);
    return page.evaluate(async () => {
        const results = await globalThis.axe.run(document, { resultTypes: ["violations"] });
        return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(", ")}`);
    });
}

let server;
before(async () => {
    server = await serveSite(siteDir());
});
after(() => server.close());

for (const browserCase of pageCases) {
    describe(browserCase.label, () => {
        let close;
        let page;
        let errors;

        before(async () => {
            ({ page, close, errors } = await openPage(browserCase, server.url));
            await waitForView(page);
        });
        after(() => close?.());

        test("shows 9 7 5 2's passes, as the README's table, and their totals", async () => {
            const shown = await table(page);
            assert.deepEqual(shown.rows, modelRows([9, 7, 5, 2]));
            assert.deepEqual(shown.rows[0], ["1", "7", "9", "7, 9, 5, 2"]);
            assert.equal(shown.totals, "Porównania: 6 / Comparisons: 6 Przesunięcia: 6 / Moves: 6");
            assert.ok(shown.plain);
        });

        test("while the program waits, axe-core finds nothing", async () => {
            assert.deepEqual(await axeViolations(page), []);
        });

        test("steps through the 18 reads and writes, each marked on its line, and back", async () => {
            const numbers = [9, 7, 5, 2];
            const accesses = modelAccesses(numbers);
            assert.equal(accesses.length, 18);
            const memory = [...numbers];
            const states = [];
            let comparisons = 0;
            let moves = 0;
            for (const [index, access] of accesses.entries()) {
                if (index > 0) {
                    await page.click("#step-next");
                }
                if (access.kind === "move" || access.kind === "store") {
                    memory[access.index] = access.value;
                }
                comparisons += access.kind === "comparison" ? 1 : 0;
                moves += access.kind === "move" ? 1 : 0;
                const state = await viewState(page);
                const where = `step ${index + 1}, ${access.kind}`;
                assert.equal(state.number, `Krok ${index + 1} z 18 / Step ${index + 1} of 18`, where);
                assert.deepEqual(state.values, memory.map(String), where);
                assert.deepEqual(state.current, [access.index], where);
                assert.deepEqual(state.insertion, [access.position], where);
                assert.ok(state.marks[access.index].includes("◆") && state.marks[access.position].includes("▲"), where);
                assert.deepEqual(state.marked, [source[lineOfKind[access.kind] - 1]], where);
                assert.deepEqual(state.markedNumber, [String(lineOfKind[access.kind])], where);
                assert.match(state.sentence, new RegExp(`\\b${access.value}\\b.* \\b${access.value}\\b`), where);
                assert.equal(state.counts, `Do tej pory porównania: ${comparisons}, przesunięcia: ${moves}. So far, comparisons: ${comparisons}, moves: ${moves}.`, where);
                assert.equal(state.key.includes(access.kind === "store" ? "—" : ""), true, where);
                states.push(state);
            }
            assert.equal((await viewState(page)).key, "Klucz / Key: —");
            await page.click("#step-next");
            assert.deepEqual(await viewState(page), states[17], "Next at the last step stays there");
            for (let index = 16; index >= 14; index--) {
                await page.click("#step-back");
                assert.deepEqual(await viewState(page), states[index], `back to step ${index + 1}`);
            }
            await page.click("#step-first");
            assert.deepEqual(await viewState(page), states[0]);
            assert.equal(states[0].key, "Klucz / Key: 7");
            await page.click("#step-last");
            assert.deepEqual(await viewState(page), states[17]);
        });

        test("during the steps, axe-core finds nothing", async () => {
            await page.click("#step-first");
            await page.click("#step-next");
            assert.deepEqual(await axeViolations(page), []);
        });

        test("takes the learner's numbers; keys in its field never reach the waiting program", async () => {
            await sortNumbers(page, "5, 3 8,,1");
            await page.waitForFunction(() => document.querySelector("#passes tbody").rows.length === 3);
            assert.deepEqual((await table(page)).rows, modelRows([5, 3, 8, 1]));
            assert.equal((await table(page)).totals, totals([5, 3, 8, 1]));
            assert.equal((await viewState(page)).number, `Krok 1 z ${modelAccesses([5, 3, 8, 1]).length} / Step 1 of ${modelAccesses([5, 3, 8, 1]).length}`);
            await page.focus("#step-next");
            await page.keyboard.press("Enter");
            await page.keyboard.press(" ");
            assert.match((await viewState(page)).number, /^Krok 3 z /);
            assert.equal(await text(page, "[role=log]"), transcript);
            assert.equal(await text(page, "#status"), "");
            assert.equal(await page.$eval("#line", (line) => line.value), "");
        });

        test("refuses bad numbers, naming the entry and the rule, and keeps the view", async () => {
            const before = await table(page);
            await sortNumbers(page, "4 2 4.5");
            await page.waitForFunction(() => document.getElementById("numbers-error").textContent !== "");
            assert.equal(
                await text(page, "#numbers-error"),
                "„4.5” (3. na liście) ma część ułamkową; wpisz liczby całkowite. \"4.5\" (entry 3) has a fractional part; type whole numbers.",
            );
            assert.equal(await page.$eval("#numbers-error", (element) => element.getAttribute("role")), "alert");
            assert.deepEqual(await table(page), before);
            await sortNumbers(page, "2 1");
            await page.waitForFunction(() => document.getElementById("numbers-error").textContent === "");
            assert.deepEqual((await table(page)).rows, [["1", "1", "2", "1, 2"]]);
        });

        test("tells equal values apart by their first positions, which keep their order", async () => {
            await page.click('[data-numbers="3 1 2 3 1 2"]');
            await page.click("#step-last");
            const state = await viewState(page);
            assert.deepEqual(state.values, ["1", "1", "2", "2", "3", "3"]);
            assert.deepEqual(state.origins, ["1", "4", "2", "5", "0", "3"]);
            assert.ok((await table(page)).plain);
        });

        test("nothing is wider than the screen, every button is big enough for a finger, and no error is logged", async () => {
            const extremes = Array.from({ length: 100 }, (_, index) => (index % 2 ? 2147483647 : -2147483648)).join(" ");
            await sortNumbers(page, extremes);
            await page.waitForFunction(() => document.querySelectorAll("#cells li").length === 100);
            const overflow = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
            assert.equal(overflow, false);
            const small = await page.$$eval("button", (buttons) =>
                buttons
                    .filter((button) => button.checkVisibility())
                    .map((button) => ({ id: button.id || button.textContent, box: button.getBoundingClientRect() }))
                    .filter(({ box }) => box.width < 44 || box.height < 44)
                    .map(({ id }) => id),
            );
            assert.deepEqual(small, []);
            assert.deepEqual(errors, []);
        });

        test("after the program ends, axe-core finds nothing", async () => {
            await page.focus("#line");
            await page.keyboard.press("Enter");
            await page.waitForFunction(() => document.getElementById("status").textContent !== "");
            assert.deepEqual(await axeViolations(page), []);
        });
    });
}

describe("Chromium, for the marks and the motion", () => {
    const chromium = chromiumPage();

    test("in forced colours, the marks still show by more than colour", async () => {
        const { page } = chromium;
        await page.emulateMediaFeatures([{ name: "forced-colors", value: "active" }]);
        await page.goto(server.url);
        await waitForView(page);
        await page.click("#step-next");
        const marks = await page.evaluate(() => {
            const style = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo);
            const current = style("#cells li.current .cell-value");
            const plain = style("#cells li:not(.current):not(.insertion) .cell-value");
            return {
                forced: matchMedia("(forced-colors: active)").matches,
                outline: style("#source mark").outlineStyle,
                pointer: style(".source-line.marked .line-number", "::before").content,
                current: `${current.borderTopStyle} ${current.borderTopWidth}`,
                plain: `${plain.borderTopStyle} ${plain.borderTopWidth}`,
                insertion: style("#cells li.insertion .cell-value").borderTopStyle,
            };
        });
        assert.deepEqual(marks, {
            forced: true,
            outline: "solid",
            pointer: '"▶ "',
            current: "solid 3px",
            plain: "solid 1px",
            insertion: "dashed",
        });
    });

    test("with reduced motion asked for, nothing moves", async () => {
        const { page } = chromium;
        await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
        await page.goto(server.url);
        await waitForView(page);
        for (const button of ["#step-next", "#step-next", "#step-last", "#step-back"]) {
            await page.click(button);
            assert.deepEqual(await page.evaluate(() => document.getAnimations().length), 0);
        }
    });
});

describe("Chromium, served the routine of a variant that also moves equal elements", () => {
    const chromium = chromiumPage();
    let variant;
    before(async () => {
        const folder = process.env.VARIANT_ROUTINE;
        assert.ok(folder, "VARIANT_ROUTINE must name the variant's routine folder: ctest --preset web sets it");
        variant = await serveSite(siteDir(), {
            overrides: { "routine.wasm": path.join(folder, "routine.wasm"), "routine.json": path.join(folder, "routine.json") },
        });
    });
    after(() => variant?.close());

    test("the view follows the variant's trace", async () => {
        const { page } = chromium;
        for (const [url, moved, totalMoves] of [
            [server.url, "—", 0],
            [variant.url, "5", 1],
        ]) {
            await page.goto(url);
            await waitForView(page);
            await sortNumbers(page, "5 5");
            await page.waitForFunction(() => document.querySelector("#passes tbody").rows.length === 1);
            assert.deepEqual((await table(page)).rows, [["1", "5", moved, "5, 5"]], url);
            assert.match((await table(page)).totals, new RegExp(`Przesunięcia: ${totalMoves} /`), url);
            await page.click("#step-last");
            const last = await viewState(page);
            assert.deepEqual(last.origins, totalMoves === 0 ? ["0", "1"] : ["1", "0"], url);
            assert.deepEqual(last.marked, [source[lineOfKind.store - 1]], url);
        }
    });
});
