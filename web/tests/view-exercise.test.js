// "Posortuj sam" in real browsers (tests/browsers.js), the site served under
// a sub-path, each test on a page loaded afresh: the learner sorts by
// activating cells in the order of the routine's own moves (the model's,
// tests/insertion-model.js), with the mouse, a finger or the keyboard; each
// wrong move is named and changes nothing; the hint; numbers beyond what it
// takes; axe-core in each of its states; and, in Chromium, the page served
// the routine of a variant that also moves equal elements. Each test's name
// says what it checks.
import assert from "node:assert/strict";
import path from "node:path";
import { describe, test } from "node:test";
import { editedFolder, skippedEdit } from "./built-routine.js";
import { inEachBrowser } from "./browsers.js";
import { chromiumPage } from "./chromium-page.js";
import { modelSteps } from "./insertion-model.js";
import { servedSite } from "./serve-site.js";
import { axeViolations, openView, press, sourceLines, stepNumber, text } from "./view-page.js";

// What "Posortuj sam" shows: each cell's value and name, where the learner
// is, what was said last, the counts, and the source lines marked.
function exercise(page) {
    return page.evaluate(() => {
        const buttons = [...document.querySelectorAll("#exercise-cells button")];
        return {
            values: buttons.map((button) => button.textContent),
            names: buttons.map((button) => button.getAttribute("aria-label")),
            place: document.getElementById("exercise-place").textContent,
            key: document.getElementById("exercise-key").textContent,
            said: document.getElementById("exercise-said").textContent,
            mistakes: document.getElementById("exercise-mistakes").textContent,
            hints: document.getElementById("exercise-hints").textContent,
            hinted: [...document.querySelectorAll("#exercise-cells .hinted button")].map((button) => buttons.indexOf(button)),
            marked: [...document.querySelectorAll("#exercise-source mark")].map((mark) => mark.textContent),
            focused: buttons.indexOf(document.activeElement),
        };
    });
}

// Activates the cell at position as a learner does: a click, or on a
// touch screen a tap.
async function activate(page, position, touch) {
    const selector = `#exercise-cells li:nth-child(${position + 1}) button`;
    await page.$eval(selector, (button) => button.scrollIntoView({ block: "center" }));
    await (touch ? page.tap(selector) : page.click(selector));
}

// The routine's own moves as cells: a key's position, a move's source, a
// store's target; each with the step.
const modelMoves = (numbers) =>
    modelSteps(numbers)
        .filter((step) => ["key", "move", "store"].includes(step.kind))
        .map((step) => ({ step, cell: step.kind === "move" ? step.index - 1 : step.index }));

const server = servedSite();

inEachBrowser(server, (opened, browserCase) => {
    const touch = browserCase.screen.hasTouch === true;

    test("9 7 5 2 sorts by the routine's own moves: the gap named after each take and move, the move's lines marked, then Posortowane with Błędy: 0", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        let shown = await exercise(page);
        assert.deepEqual(shown.values, ["9", "7", "5", "2"]);
        assert.match(shown.place, /^Przebieg 1 z 3/);
        assert.match(shown.place, /Teraz: Weź klucz/);
        assert.equal(shown.mistakes, "Błędy: 0 / Mistakes: 0");
        assert.equal(shown.key, "klucz: pusty / empty");
        const moveLine = sourceLines.find((line) => /tablica\[.*\] = tablica\[/.test(line)).trim();
        for (const { step, cell } of modelMoves([9, 7, 5, 2])) {
            await activate(page, cell, touch);
            shown = await exercise(page);
            const where = `${step.kind} of ${cell}`;
            assert.equal(shown.mistakes, "Błędy: 0 / Mistakes: 0", `${where}: ${shown.said}`);
            assert.deepEqual(shown.values, step.memory.map(String), where);
            if (step.kind === "key" || step.kind === "move") {
                const gap = step.kind === "key" ? step.index : step.index - 1;
                assert.equal(shown.names[gap], `pozycja ${gap}: ${step.memory[gap]}, luka`, where);
                assert.equal(shown.names.filter((name) => name.includes("luka")).length, 1, where);
                assert.match(shown.key, new RegExp(`^klucz = ${step.key}`), where);
                assert.match(shown.place, /Teraz: Przesuń element albo wstaw klucz/, where);
            } else {
                assert.ok(shown.names.every((name) => !name.includes("luka")), where);
            }
            if (step.kind === "move") {
                assert.deepEqual(shown.marked, [moveLine, "--pozycjaSkanowania;"], where);
                assert.match(shown.said, new RegExp(`^${step.value} > ${step.key}, więc ${step.value} przesuwa się w prawo`), where);
            }
        }
        assert.deepEqual(shown.values, ["2", "5", "7", "9"]);
        assert.match(shown.place, /^Posortowane/);
        assert.match(shown.said, /Posortowane: 2 5 7 9\. Twoje ruchy: 12, błędy: 0, podpowiedzi: 0\. Funkcja wykonała dla tych liczb 6 porównań i 6 przesunięć\./);
        assert.equal(shown.mistakes, "Błędy: 0 / Mistakes: 0");

        // Starting again clears it all.
        await press(page, "#exercise-restart");
        shown = await exercise(page);
        assert.deepEqual([shown.values, shown.said, shown.mistakes, shown.hints], [["9", "7", "5", "2"], "", "Błędy: 0 / Mistakes: 0", "Podpowiedzi: 0 / Hints: 0"]);
    });

    test("3 1 2 3 1 2: each wrong move named and refused, the array as it was; a repeated one said again; Błędy: 3, then sorted", async () => {
        const { page } = opened;
        await openView(page, server.url, [3, 1, 2, 3, 1, 2]);
        // Counts the live region's changes, so that a repeated mistake is
        // seen to be said again.
        await page.$eval("#exercise-said", (region) => {
            window.saidChanges = 0;
            new MutationObserver(() => {
                window.saidChanges += 1;
            }).observe(region, { childList: true, subtree: true, characterData: true });
        });
        const moves = modelMoves([3, 1, 2, 3, 1, 2]);
        const wrong = [
            // the pass, how many of its own moves come first, the cell, words that the refusal must hold
            [3, 1, 2, ["3 = 3", "równe wartości zachowują swoją kolejność", "stabilne"]],
            [4, 1, 4, ["3 > 1", "musi się najpierw przesunąć w prawo"]],
            [5, 0, 0, ["To nie jest klucz", "na pozycji 5"]],
        ];
        let mistakes = 0;
        for (const [at, { step, cell }] of moves.entries()) {
            const madeInPass = moves.slice(0, at).filter((each) => each.step.position === step.position).length;
            const planned = wrong.find(([pass, made]) => step.position === pass && made === madeInPass);
            if (planned !== undefined) {
                const [pass, , badCell, words] = planned;
                const before = await exercise(page);
                const changes = await page.evaluate(() => window.saidChanges);
                await activate(page, badCell, touch);
                mistakes += 1;
                const after = await exercise(page);
                for (const word of words) {
                    assert.ok(after.said.includes(word), `pass ${pass}: ${after.said}`);
                }
                assert.deepEqual([after.values, after.names, after.place], [before.values, before.names, before.place], `pass ${pass}: nothing moved`);
                assert.equal(after.mistakes, `Błędy: ${mistakes} / Mistakes: ${mistakes}`);
                await activate(page, badCell, touch);
                assert.ok((await page.evaluate(() => window.saidChanges)) > changes + 1, `pass ${pass}: the same mistake is said again`);
                mistakes += 1;
            }
            await activate(page, cell, touch);
        }
        const shown = await exercise(page);
        assert.deepEqual(shown.values, ["1", "1", "2", "2", "3", "3"]);
        assert.equal(shown.mistakes, `Błędy: ${mistakes} / Mistakes: ${mistakes}`);
        assert.equal(mistakes, 6, "three kinds, each made twice");
        assert.match(shown.said, /Posortowane: 1 1 2 2 3 3\. Twoje ruchy: \d+, błędy: 6, podpowiedzi: 0/);
    });

    test("Podpowiedź marks the next right cell and names it, with why, counted apart", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const hints = [
            // cells made before the hint, the cell it names, the words
            [[], 1, "Podpowiedź: pozycja 1. Jej element 7 jest następny po części posortowanej, więc staje się kluczem."],
            [[1], 0, "Podpowiedź: pozycja 0. 9 > 7, więc 9 przesuwa się w prawo."],
            [[0], 0, "Podpowiedź: pozycja 0. Przed luką nie ma już elementów, więc klucz 7 trafia w lukę."],
        ];
        for (const [index, [made, cell, said]] of hints.entries()) {
            for (const each of made) {
                await activate(page, each, touch);
            }
            await press(page, "#exercise-hint");
            const shown = await exercise(page);
            assert.deepEqual([shown.hinted, shown.said.startsWith(said), shown.hints], [[cell], true, `Podpowiedzi: ${index + 1} / Hints: ${index + 1}`], shown.said);
            assert.equal(shown.mistakes, "Błędy: 0 / Mistakes: 0");
        }
    });

    test("more than 12 numbers: it says so and offers new random ones, 6 to 8 from 1 to 99, for the whole page", async () => {
        const { page } = opened;
        await openView(page, server.url, Array.from({ length: 13 }, (_, index) => index));
        assert.match(await text(page, "#exercise-too-many"), /najwyżej 12 liczb, a pokazanych jest 13/);
        assert.equal(await page.$eval("#exercise-board", (board) => board.hidden), true);
        await press(page, "#exercise-random");
        const numbers = (await page.$eval("#numbers", (field) => field.value)).split(" ").map(Number);
        assert.ok(numbers.length >= 6 && numbers.length <= 8 && numbers.every((value) => value >= 1 && value <= 99), String(numbers));
        assert.ok(page.url().endsWith(`#liczby=${numbers.join("_")}`), page.url());
        assert.deepEqual((await exercise(page)).values, numbers.map(String));
        assert.equal(await page.$eval("#exercise-board", (board) => board.hidden), false);
        assert.equal(await text(page, "#exercise-too-many"), "");
    });

    test("axe-core finds nothing in its states: at the start, holding the key, after a mistake, with a hint, sorted, and with too many numbers", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.$eval("#exercise", (section) => section.scrollIntoView());
        const states = [
            ["at the start", async () => {}],
            ["holding the key", () => activate(page, 1, touch)],
            ["after a mistake", () => activate(page, 1, touch)],
            ["with a hint", () => press(page, "#exercise-hint")],
            ["sorted", async () => {
                await press(page, "#exercise-restart");
                for (const { cell } of modelMoves([9, 7, 5, 2])) {
                    await activate(page, cell, touch);
                }
            }],
            ["with too many numbers", () => openView(page, server.url, Array.from({ length: 13 }, (_, index) => index))],
        ];
        for (const [state, reach] of states) {
            await reach();
            assert.deepEqual(await axeViolations(page), [], state);
        }
        const small = await page.$$eval("#exercise-cells button, #exercise button", (buttons) =>
            buttons.filter((button) => button.checkVisibility()).filter((button) => button.offsetWidth < 44 || button.offsetHeight < 44).map((button) => button.textContent),
        );
        assert.deepEqual(small, [], "every cell and button at least 44 px");
    });

    if (touch) {
        return;
    }
    test("one pass by the keyboard alone: Tab from the section's buttons to the cells, the arrows between them, Enter and Space acting, the focus staying on the cell acted on, the step view where it was", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.focus("#exercise-hint");
        await page.keyboard.press("Tab");
        assert.equal((await exercise(page)).focused, 0, "Tab from Podpowiedź reaches the cells");
        const keys = [
            // a key, the cell focused then, the values then
            ["ArrowRight", 1, ["9", "7", "5", "2"]],
            ["Enter", 1, ["9", "7", "5", "2"]],
            ["ArrowLeft", 0, ["9", "7", "5", "2"]],
            ["Space", 0, ["9", "9", "5", "2"]],
            ["Enter", 0, ["7", "9", "5", "2"]],
        ];
        for (const [key, focused, values] of keys) {
            await page.keyboard.press(key);
            const shown = await exercise(page);
            assert.deepEqual([shown.focused, shown.values, shown.mistakes], [focused, values, "Błędy: 0 / Mistakes: 0"], `${key}: ${shown.said}`);
            assert.equal(await stepNumber(page), 1, `${key}: the cells' keys are theirs, not the step view's`);
        }
        assert.match((await exercise(page)).said, /Koniec przebiegu 1\./);
        assert.match((await exercise(page)).place, /Następny: przebieg 2 z 3/);
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
        assert.equal(await page.evaluate(() => document.activeElement.id), "exercise-hint", "the cells are one stop of the tab order");
    });
});

describe("Chromium, served the routine of a variant that also moves equal elements", () => {
    const chromium = chromiumPage();
    const folder = editedFolder("moves-equal");
    const variant = servedSite({
        overrides: { "routine.wasm": path.join(folder, "routine.wasm"), "routine.json": path.join(folder, "routine.json") },
    });

    test("moving the equal 3 in pass 3 of 3 1 2 3 1 2 is right", { skip: skippedEdit("moves-equal") }, async () => {
        const { page } = chromium;
        await openView(page, variant.url, [3, 1, 2, 3, 1, 2]);
        // Passes 1 and 2 of the variant: take 1, move 3, put the key at 0;
        // take 2, move 3, put the key at 1.
        for (const cell of [1, 0, 0, 2, 1, 1, 3, 2]) {
            await activate(page, cell, false);
        }
        const shown = await exercise(page);
        assert.equal(shown.mistakes, "Błędy: 0 / Mistakes: 0", shown.said);
        assert.match(shown.said, /^3 = 3, więc 3 przesuwa się w prawo, z pozycji 2 na pozycję 3/);
    });
});
