// The step view of "Jak działa sortowanie", in real browsers
// (tests/browsers.js), the site served under a sub-path, each test on a page
// loaded afresh for it, held to the model (tests/insertion-model.js): the
// steps, the ways of moving through them, the passes' table, and the
// learner's numbers. Each test's name says what it checks.
import assert from "node:assert/strict";
import { test } from "node:test";
import { inEachBrowser } from "./browsers.js";
import { linesOfKinds, modelCounts, modelRows, modelSteps } from "./insertion-model.js";
import { readmeTranscript } from "./readme-transcript.js";
import { servedSite } from "./serve-site.js";
import { openView, passTable, pressPass, sortNumbers, sourceLines, stepNumber, text, viewState, withButtonText } from "./view-page.js";

const lineOfKind = linesOfKinds(sourceLines);
const transcript = readmeTranscript();

// The lines that a model step covers: a move's and the decrement's after it
// for a move, its statement's for the others.
const linesOf = (kind) => (kind === "move" ? [lineOfKind.move, lineOfKind.decrement] : [lineOfKind[kind]]);

// What the view must show at each model step: the checks of one step.
function expectStep(state, step, number, count, where) {
    const lines = linesOf(step.kind);
    const label = lines.length === 1 ? `wiersz ${lines[0]}` : `wiersze ${lines[0]}–${lines.at(-1)}`;
    assert.equal(state.where, `Krok ${number} z ${count}, ${label}.`, where);
    assert.deepEqual(state.values, step.memory.map(String), where);
    const touched = step.index === null ? [] : [step.index];
    assert.deepEqual(state.current, touched, where);
    assert.deepEqual(state.ariaCurrent, touched, where);
    assert.deepEqual(state.insertion, [step.position], where);
    assert.deepEqual(state.scan, step.scan === null ? [] : [step.scan], where);
    assert.deepEqual(state.sorted, step.sorted, where);
    assert.equal(state.marks[0], step.scan === -1 ? "●" : "", where);
    for (const [index, marks] of state.marks.slice(1).entries()) {
        const expected = (index === step.position ? "▲" : "") + (index === step.scan ? "●" : "") + (index === step.index ? "◆" : "");
        assert.equal(marks, expected, `${where}, the marks of position ${index}`);
    }
    assert.ok(state.variables.includes(`klucz = ${step.key}`), `${where}: ${state.variables}`);
    assert.ok(state.variables.includes(`pozycjaWstawiania = ${step.position}`), `${where}: ${state.variables}`);
    const scan = step.scan === null ? "pozycjaSkanowania: jeszcze bez wartości" : `pozycjaSkanowania = ${String(step.scan).replace("-", "−")}`;
    assert.ok(state.variables.includes(scan), `${where}: ${state.variables}`);
    // Each cell's hidden name: its element, and its marks in words, the
    // touched one read or written as the step's kind does.
    const touchedAs = { key: "odczytany w tym kroku", comparison: "odczytany w tym kroku", move: "zapisany w tym kroku", store: "zapisany w tym kroku" };
    for (const [index, spoken] of state.spoken.entries()) {
        assert.ok(spoken.startsWith(`pozycja ${index}: element ${step.memory[index]}`), `${where}: ${spoken}`);
        assert.equal(spoken.includes("pozycjaWstawiania"), index === step.position, `${where}: ${spoken}`);
        assert.equal(spoken.includes("pozycjaSkanowania"), index === step.scan, `${where}: ${spoken}`);
        assert.equal(spoken.includes("w tym kroku"), index === step.index, `${where}: ${spoken}`);
        if (index === step.index) {
            assert.ok(spoken.endsWith(touchedAs[step.kind]), `${where}: ${spoken}`);
        }
        assert.equal(spoken.includes("w części posortowanej"), step.sorted.includes(index), `${where}: ${spoken}`);
    }
    assert.deepEqual(state.marked, lines.map((line) => sourceLines[line - 1].trimStart()), where);
    assert.deepEqual(state.markedNumber, lines.map(String), where);
}

// "Do tej pory: 1 porównanie, 0 przesunięć.", for counts up to 6.
const polishCount = (count, forms) => `${count} ${forms[count === 1 ? 0 : count >= 2 && count <= 4 ? 1 : 2]}`;
const countsSaid = (comparisons, moves) =>
    `Do tej pory: ${polishCount(comparisons, ["porównanie", "porównania", "porównań"])}, ${polishCount(moves, ["przesunięcie", "przesunięcia", "przesunięć"])}. ` +
    `So far: ${comparisons} comparison${comparisons === 1 ? "" : "s"}, ${moves} move${moves === 1 ? "" : "s"}.`;

const server = servedSite();

inEachBrowser(server, (opened, browserCase) => {
    test("9 7 5 2: all 21 steps as the routine holds them, its three loop ends told, then back, first and last", async () => {
        const { page, errors } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const steps = modelSteps([9, 7, 5, 2]);
        assert.equal(steps.length, 21);
        const states = [];
        let comparisons = 0;
        let moves = 0;
        for (const [index, step] of steps.entries()) {
            if (index > 0) {
                await page.click("#step-next");
            }
            comparisons += step.kind === "comparison" ? 1 : 0;
            moves += step.kind === "move" ? 1 : 0;
            const state = await viewState(page);
            const where = `step ${index + 1}, ${step.kind}`;
            expectStep(state, step, index + 1, 21, where);
            assert.equal(state.counts, countsSaid(comparisons, moves), where);
            assert.equal(state.slider, `${index + 1} of 21`, where);
            assert.equal(state.sliderText, `Krok ${index + 1} z 21 / Step ${index + 1} of 21`, where);
            states.push(state);
        }
        for (const number of [4, 11, 20]) {
            assert.match(states[number - 1].sentence, /pozycjaSkanowania ma wartość −1, więc pierwsza część warunku, pozycjaSkanowania >= 0, jest fałszywa i operator && nie sprawdza już drugiej/);
        }
        assert.match(states[2].sentence, /potem pozycjaSkanowania zmniejsza się o jeden, z 0 na −1\./, "the move at step 3 says where the scan goes");
        assert.match(states[11].sentence, /Koniec przebiegu 2: część posortowana to teraz 5, 7, 9 \(pozycje 0–2\)/);
        assert.match(states[20].sentence, /ostatecznym miejscu/);
        assert.doesNotMatch(states[19].sentence, /ostateczn/);
        const sortedParts = [1, 5, 6, 12, 13, 21].map((number) => states[number - 1].sortedPart);
        assert.deepEqual(sortedParts, [
            "Część posortowana przed tym przebiegiem: pozycja 0.",
            "Część posortowana: pozycje 0–1.",
            "Część posortowana przed tym przebiegiem: pozycje 0–1.",
            "Część posortowana: pozycje 0–2.",
            "Część posortowana przed tym przebiegiem: pozycje 0–2.",
            "Część posortowana: pozycje 0–3, czyli cała tablica.",
        ]);
        await page.click("#step-next");
        assert.deepEqual(await viewState(page), states[20], "Next at the last step stays there");
        for (let index = 19; index >= 16; index--) {
            await page.click("#step-back");
            assert.deepEqual(await viewState(page), states[index], `back to step ${index + 1}`);
        }
        await page.click("#step-first");
        assert.deepEqual(await viewState(page), states[0]);
        await page.click("#step-last");
        assert.deepEqual(await viewState(page), states[20]);
        assert.deepEqual(await errors(), []);
    });

    test("the pass jumps, the rows' pass buttons, the slider and the keys go where they say", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const moves = [
            // what is done, the step then shown
            [() => page.click("#pass-next"), 6],
            [() => page.click("#pass-next"), 13],
            [() => page.click("#step-next"), 14],
            [() => page.click("#pass-back"), 6],
            [() => page.click("#pass-back"), 1],
            [() => page.click("#pass-next"), 6],
            [() => pressPass(page, 3), 13],
            [() => pressPass(page, 1), 1],
            [() => page.$eval("#step-slider", (slider) => {
                slider.value = "10";
                slider.dispatchEvent(new Event("input", { bubbles: true }));
            }), 10],
            [() => page.focus("#step-next").then(() => page.keyboard.press("ArrowRight")), 11],
            [() => page.keyboard.press("ArrowLeft"), 10],
            [() => page.keyboard.press("End"), 21],
            [() => page.keyboard.press("Home"), 1],
            [() => page.focus("#speed").then(() => page.keyboard.press("End")), 1],
            [() => page.focus("#numbers").then(() => page.keyboard.press("ArrowRight")), 1],
            [() => page.focus("#step-slider").then(() => page.keyboard.press("Home")), 1],
            // Anywhere else on the page: the background, after a click there.
            [() => page.mouse.click(5, 5).then(() => page.keyboard.press("ArrowRight")), 2],
            [() => page.keyboard.down("Shift").then(() => page.keyboard.press("ArrowRight")).then(() => page.keyboard.up("Shift")), 6],
            [() => page.keyboard.down("Shift").then(() => page.keyboard.press("ArrowLeft")).then(() => page.keyboard.up("Shift")), 1],
            [() => page.keyboard.press("PageDown"), 1],
        ];
        for (const [index, [move, expected]] of moves.entries()) {
            await move();
            assert.equal(await stepNumber(page), expected, `move ${index + 1}`);
        }
        assert.equal(await text(page, "[role=log]"), transcript, "no key reached the program");
    });

    test("playing at the fastest speed reaches the last step and stops; Pauza and Wstecz stop it, the live region silent meanwhile", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const live = () => page.$eval("#step-text", (element) => element.getAttribute("aria-live"));
        const playLabel = () => text(page, "#play");
        await page.select("#speed", "100");
        await page.click("#play");
        assert.equal(await playLabel(), "Pauza / Pause");
        assert.equal(await live(), "off");
        await page.waitForFunction(() => document.querySelector("#step-text strong")?.textContent.startsWith("Krok 21 z 21"), { timeout: 10000 });
        await page.waitForFunction(() => document.getElementById("play").textContent.startsWith("Odtwórz"));
        assert.equal(await live(), "polite");
        assert.match(await text(page, "#step-text"), /^Krok 21 z 21, wiersz \d+\./, "the step where it stopped, said once");
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.equal(await stepNumber(page), 21, "it stays at the last step");

        for (const stop of ["#play", "#step-back"]) {
            await page.click("#step-first");
            await page.click("#play");
            // Step 2 or beyond: a loaded machine may look only after it.
            await page.waitForFunction(() => Number(document.querySelector("#step-text strong").textContent.match(/^Krok (\d+)/)[1]) >= 2, { timeout: 5000 });
            await page.click(stop);
            const stopped = await stepNumber(page);
            assert.equal(await playLabel(), "Odtwórz / Play", stop);
            assert.equal(await live(), "polite", stop);
            // Four steps' time, at 0.1 s a step.
            await new Promise((resolve) => setTimeout(resolve, 400));
            assert.equal(await stepNumber(page), stopped, `${stop} stops playing`);
        }
    });

    test("the passes' table and totals, for 9 7 5 2 and for the learner's own numbers; one number is sorted already", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const shown = await passTable(page);
        assert.deepEqual(shown.rows, withButtonText(modelRows([9, 7, 5, 2])));
        assert.deepEqual(shown.passButtons, ["1", "2", "3"]);
        assert.equal(shown.totals, "Liczba porównań: 6 / Comparisons: 6 Liczba przesunięć: 6 / Moves: 6");

        await sortNumbers(page, "5, 3 8,,1");
        await page.waitForFunction(() => document.querySelector("#passes tbody").rows.length === 3);
        const counts = modelCounts([5, 3, 8, 1]);
        assert.deepEqual((await passTable(page)).rows, withButtonText(modelRows([5, 3, 8, 1])));
        assert.equal((await passTable(page)).totals, `Liczba porównań: ${counts.comparisons} / Comparisons: ${counts.comparisons} Liczba przesunięć: ${counts.moves} / Moves: ${counts.moves}`);

        await sortNumbers(page, "42");
        await page.waitForFunction(() => document.querySelector("#passes tbody").rows.length === 1 && document.querySelectorAll("#cells li").length === 1);
        assert.deepEqual((await passTable(page)).rows, [["Brak przebiegów: tablica z jedną liczbą jest już posortowana. No passes: an array of one number is sorted already."]]);
        assert.match(await text(page, "#step-text"), /^Tablica z jedną liczbą jest już posortowana/);
        assert.equal((await viewState(page)).sliderText, "brak kroków / no steps");
        assert.equal(await page.$eval("#step-text", (element) => element.getAttribute("aria-live")), "polite");
    });

    test("a new Sortuj after the last step starts at step 1 with the numbers typed", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.click("#step-last");
        await sortNumbers(page, "5 3 8 1");
        await page.waitForFunction(() => document.getElementById("numbers").getAttribute("aria-invalid") === null && document.querySelector("#cells li .cell-value").textContent === "5");
        const steps = modelSteps([5, 3, 8, 1]);
        expectStep(await viewState(page), steps[0], 1, steps.length, "the first step of 5 3 8 1");
    });

    test("an example, a random one, and a link carry the numbers; bad numbers in a link go into the field, with the message", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.click('[data-numbers="6 5 4 3 2 1"]');
        assert.ok(page.url().endsWith("#liczby=6_5_4_3_2_1"), page.url());
        const history = await page.evaluate(() => window.history.length);
        const randoms = [];
        for (let press = 0; press < 2; press++) {
            await page.click("#random-example");
            const numbers = (await page.$eval("#numbers", (field) => field.value)).split(" ").map(Number);
            assert.ok(numbers.length >= 8 && numbers.length <= 12, String(numbers));
            assert.ok(numbers.every((value) => Number.isInteger(value) && value >= 1 && value <= 99), String(numbers));
            assert.deepEqual((await passTable(page)).rows, withButtonText(modelRows(numbers)));
            assert.ok(page.url().endsWith(`#liczby=${numbers.join("_")}`), page.url());
            randoms.push(numbers.join(" "));
        }
        assert.notEqual(randoms[0], randoms[1], "new numbers at each press");
        assert.equal(await page.evaluate(() => window.history.length), history, "no new history entry");

        await sortNumbers(page, "5 3 8 1");
        await page.waitForFunction(() => location.hash === "#liczby=5_3_8_1");
        const link = page.url();
        const other = await page.browser().newPage();
        await other.goto(link);
        await other.waitForFunction(() => !document.getElementById("how").hidden);
        assert.deepEqual((await passTable(other)).rows, withButtonText(modelRows([5, 3, 8, 1])));
        assert.equal(await other.$eval("#numbers", (field) => field.value), "5 3 8 1");
        await other.close();

        await openView(page, server.url, ["1,5"]);
        assert.equal(await page.$eval("#numbers", (field) => field.value), "1,5");
        assert.match(await text(page, "#numbers-error"), /^„\u20681,5\u2069” \(1\. wpis od lewej\) wygląda na ułamek dziesiętny/);
        assert.deepEqual((await passTable(page)).rows, withButtonText(modelRows([9, 7, 5, 2])));
        assert.equal(await text(page, "[role=log]"), transcript);
    });

    test("a link of 350,000 nines, and one with a right-to-left override: the message, in reading order, and the view of 9 7 5 2, no alert", async () => {
        const { page } = opened;
        await openView(page, server.url, ["9".repeat(350_000)]);
        assert.match(await text(page, "#numbers-error"), /^„\u20689{20}…\u2069” \(1\. wpis od lewej\) jest za duża/);
        assert.deepEqual((await passTable(page)).rows, withButtonText(modelRows([9, 7, 5, 2])));
        assert.equal(await text(page, "#notice"), "");

        await openView(page, server.url, ["5", "\u202e12a", "3"]);
        // Each word after the quoted entry runs left to right, as it reads.
        const order = await page.$eval("#numbers-error", (message) => {
            const walker = document.createTreeWalker(message, NodeFilter.SHOW_TEXT);
            const lefts = [];
            for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
                const at = node.textContent.indexOf("wpis od lewej");
                for (let offset = 0; at >= 0 && offset < "wpis od lewej".length; offset++) {
                    const range = document.createRange();
                    range.setStart(node, at + offset);
                    range.setEnd(node, at + offset + 1);
                    lefts.push(range.getBoundingClientRect().left);
                }
            }
            return lefts;
        });
        assert.ok(order.length > 0 && order.every((left, index) => index === 0 || left >= order[index - 1]), `left edges: ${order}`);
        assert.equal(await text(page, "#notice"), "");
    });

    test("refuses bad numbers in role=alert, naming the entry, and keeps the view; a decimal comma among them", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const before = await passTable(page);
        const cases = [
            ["4 2 4.5", "„\u20684.5\u2069” (3. wpis od lewej) to nie jest zapis liczby całkowitej"],
            ["1,5 2,5", "„\u20681,5\u2069” (1. wpis od lewej) wygląda na ułamek dziesiętny"],
            ["9,7,5,2", "„\u20689,7,5,2\u2069” (1. wpis od lewej) wygląda na kilka liczb oddzielonych przecinkami bez spacji"],
            [`3 ${"8".repeat(2000)}`, `„\u2068${"8".repeat(20)}…\u2069” (2. wpis od lewej) jest za duża`],
        ];
        for (const [typed, said] of cases) {
            await page.$eval("#numbers", (field, value) => {
                field.value = value;
            }, typed);
            await page.click("#numbers-form button");
            assert.ok((await text(page, "#numbers-error")).startsWith(said), await text(page, "#numbers-error"));
            assert.equal(await page.$eval("#numbers-error", (element) => element.getAttribute("role")), "alert");
            assert.deepEqual(await passTable(page), before, typed.slice(0, 20));
            assert.equal(await text(page, "#numbers-shown"), "Poniżej nadal pokazane są liczby: 9 7 5 2. Below, the numbers shown are still: 9 7 5 2.");
            assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true, "the message does not widen the page");
        }
        for (const [typed, numbers] of [["1, 2, 3", [1, 2, 3]], ["１２ ３", [12, 3]]]) {
            await sortNumbers(page, typed);
            await page.waitForFunction(() => document.getElementById("numbers-error").textContent === "");
            assert.deepEqual((await passTable(page)).rows, withButtonText(modelRows(numbers)), typed);
            assert.equal(await text(page, "#numbers-shown"), "", "nothing says which numbers are shown once they are the field's");
        }
    });

    test("equal values are told apart by where they started, which the legend says without a tooltip", async () => {
        const { page } = opened;
        await openView(page, server.url, [3, 1, 2, 3, 1, 2]);
        await page.click("#step-last");
        const state = await viewState(page);
        assert.deepEqual(state.values, ["1", "1", "2", "2", "3", "3"]);
        assert.deepEqual(state.origins, ["1", "4", "2", "5", "0", "3"]);
        assert.ok(state.spoken[0].startsWith("pozycja 0: element 1, z pozycji 1"), state.spoken[0]);
        assert.match(await text(page, ".legend"), /mała cyfra przy wartości, która powtarza się w tablicy: pozycja, na której ten element stał na początku/);
        await page.click("#step-first");
        assert.match((await viewState(page)).variables, /klucz = 1 \(z pozycji 1 \/ from position 1\)/);

        // The pass table tells them apart the same way.
        await openView(page, server.url, [2, 1, 1]);
        const table = await passTable(page);
        assert.deepEqual(table.rows, withButtonText([["1", "1", "2", "1, 2, 1"], ["2", "1", "2", "1, 1, 2"]]));
        assert.deepEqual(table.origins, [[["1"], [], ["1", "2"]], [["2"], [], ["1", "2"]]]);
    });
});
