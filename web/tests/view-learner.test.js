// What the learner does with "Jak działa sortowanie", in real browsers
// (tests/browsers.js), each test on a page loaded afresh: "Sprawdź się",
// and the figure of how the work grows, held to the model
// (tests/insertion-model.js); in Chromium, the page served the routine of a
// variant that also moves equal elements (tests/edited-source.cmake). Each
// test's name says what it checks.
import assert from "node:assert/strict";
import path from "node:path";
import { describe, test } from "node:test";
import { growthInputs } from "../src/growth.js";
import { editedFolder, skippedEdit } from "./built-routine.js";
import { chromiumPage } from "./chromium-page.js";
import { inEachBrowser } from "./browsers.js";
import { modelCounts } from "./insertion-model.js";
import { servedSite } from "./serve-site.js";
import { openView, passTable, pressPass, sortNumbers, stepNumber, text, viewState, withButtonText } from "./view-page.js";

// The figure's table: its rows by n, each { kind: [comparisons, moves] }.
function growthTable(page) {
    return page.evaluate(() => {
        const kinds = ["sorted", "random", "reversed", "equal"];
        return [...document.querySelectorAll("#growth-table tbody tr")].map((row) => {
            const cells = [...row.cells].map((cell) => Number(cell.textContent));
            return { n: cells[0], ...Object.fromEntries(kinds.map((kind, index) => [kind, cells.slice(1 + 2 * index, 3 + 2 * index)])) };
        });
    });
}

async function showFigure(page) {
    await page.evaluate(() => document.getElementById("growth").scrollIntoView());
    await page.waitForFunction(() => document.querySelectorAll("#growth-table tbody tr").length === 100, { timeout: 10000 });
}

const server = servedSite();

inEachBrowser(server, (opened, browserCase) => {
    test("Sprawdź się: asks at each key read, holds every way on until the answer, judges it, keeps the score, and asks each pass once", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const answers = () => page.$$eval("#answers button", (buttons) => buttons.map((button) => button.textContent));
        const feedback = () => text(page, "#feedback");
        // The switch, from the keyboard.
        await page.focus("#quiz-switch");
        await page.keyboard.press("Space");
        assert.equal(await page.$eval("#quiz-switch", (input) => input.checked && input.getAttribute("role")), "switch");
        assert.match(await text(page, "#question-text"), /^Na którą pozycję zostanie wstawiony klucz 7\? At which position will the key 7 be inserted\?$/);
        assert.deepEqual(await answers(), ["pozycja 0 / position 0", "pozycja 1 / position 1"]);
        const held = [
            () => page.click("#step-next"),
            () => page.click("#step-last"),
            () => page.click("#pass-next"),
            () => pressPass(page, 3),
            () => page.$eval("#step-slider", (slider) => {
                slider.value = "15";
                slider.dispatchEvent(new Event("input", { bubbles: true }));
            }),
            () => page.focus("#step-next").then(() => page.keyboard.press("ArrowRight")),
            () => page.keyboard.press("End"),
            () => page.evaluate(() => {
                window.location.hash = "#liczby=9_7_5_2";
            }),
        ];
        for (const [index, move] of held.entries()) {
            await move();
            assert.equal(await stepNumber(page), 1, `way on ${index + 1} is held`);
        }
        await page.select("#speed", "100");
        await page.click("#play");
        await new Promise((resolve) => setTimeout(resolve, 400));
        assert.equal(await stepNumber(page), 1, "playing does not start at a question");
        assert.deepEqual((await viewState(page)).values, ["9", "7", "5", "2"], "no move or store before the answer");

        // Right, from the keyboard; then playing stops at the next question.
        await page.focus("#answers button");
        await page.keyboard.press("Enter");
        assert.match(await feedback(), /^Dobrze: klucz 7 zostanie wstawiony na pozycję 0\./);
        await page.click("#play");
        await page.waitForFunction(() => document.getElementById("question").hidden === false && document.getElementById("question-text").textContent.includes("klucz 5"), { timeout: 5000 });
        assert.equal(await stepNumber(page), 6);
        assert.deepEqual(await answers(), ["pozycja 0 / position 0", "pozycja 1 / position 1", "pozycja 2 / position 2"]);
        await page.$eval("#question", (question) => question.scrollIntoView({ block: "center" }));
        await page.click("#answers button:nth-child(3)");
        assert.equal(
            await feedback(),
            "Źle: klucz 5 zostanie wstawiony na pozycję 0, nie na pozycję 2. Elementy 9 i 7 są większe od klucza 5 (9 > 5, 7 > 5), więc przesuwają się o jedną pozycję w prawo; skanowanie dochodzi do początku tablicy. Wrong: the key 5 will be inserted at position 0, not at position 2. The elements 9 and 7 are greater than the key 5 (9 > 5, 7 > 5), so they move one position to the right; the scan reaches the start of the array.",
        );
        assert.equal(await page.$eval("#feedback", (element) => element.getAttribute("role")), "status");
        assert.equal(await text(page, "#score"), "Trafione: 1 z 2 Correct: 1 of 2");
        await page.click("#step-next");
        assert.equal(await stepNumber(page), 7, "the pass goes on as usual");

        // The answer brought its feedback into view; the jumps, under the
        // buttons that stay in sight, come back into view first.
        await page.$eval("#stepper", (stepper) => stepper.scrollIntoView());
        await page.click("#step-first");
        await page.click("#pass-next");
        assert.equal(await stepNumber(page), 6, "pass 1, answered, is not asked again");
        await page.click("#pass-next");
        assert.equal(await stepNumber(page), 13, "pass 3 is asked");
        assert.equal(await page.$eval("#question", (fieldset) => fieldset.hidden), false);

        await sortNumbers(page, "4 3 2 1");
        await page.waitForFunction(() => document.getElementById("question-text").textContent.includes("klucz 3"));
        assert.equal(await text(page, "#score"), "Trafione: 0 z 0 Correct: 0 of 0", "new numbers, a new score");
    });

    test("Sprawdź się without a mouse: a question takes the focus to its answers, whose keys are theirs; an answer hands it to Dalej, its feedback in view and gone at the next question; playing stops at a question", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
        await page.focus("#quiz-switch");
        await page.keyboard.press("Space");
        assert.equal(await focused(), "pozycja 0 / position 0", "the question of pass 1 takes the focus");
        await page.keyboard.press("Enter");
        assert.equal(await focused(), "step-next", "an answer hands the focus to Dalej");
        assert.match(await text(page, "#feedback"), /^Dobrze: klucz 7/);
        for (let step = 2; step <= 6; step++) {
            await page.keyboard.press("Enter");
        }
        assert.equal(await stepNumber(page), 6);
        assert.equal(await focused(), "pozycja 0 / position 0", "Dalej onto a question moves the focus to its first answer");
        assert.equal(await text(page, "#feedback"), "", "pass 1's feedback is not shown under pass 2's question");
        const keys = [
            // a key on an answer, the answer focused then
            ["ArrowRight", "pozycja 1 / position 1"],
            ["End", "pozycja 2 / position 2"],
            ["ArrowLeft", "pozycja 1 / position 1"],
            ["Home", "pozycja 0 / position 0"],
            ["ArrowLeft", "pozycja 0 / position 0"],
        ];
        for (const [key, answer] of keys) {
            await page.keyboard.press(key);
            assert.deepEqual([await focused(), await stepNumber(page)], [answer, 6], key);
        }
        await page.keyboard.press("Enter");
        assert.equal(await focused(), "step-next");
        const feedbackBox = await page.$eval("#feedback", (element) => ({ bottom: element.getBoundingClientRect().bottom, height: window.innerHeight }));
        assert.ok(feedbackBox.bottom <= feedbackBox.height + 1, `the feedback ends at ${feedbackBox.bottom} of ${feedbackBox.height}`);

        // Playing into pass 3's question stops there, as at the end.
        await page.select("#speed", "100");
        await page.focus("#play");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => document.getElementById("play").textContent.startsWith("Odtwórz"), { timeout: 10000 });
        assert.equal(await stepNumber(page), 13);
        assert.equal(await text(page, "#play"), "Odtwórz / Play");
        assert.equal(await page.$eval("#play", (button) => button.hasAttribute("aria-pressed")), false, "the button says its state by its label alone");
        assert.equal(await page.$eval("#step-text", (element) => element.getAttribute("aria-live")), "polite");
        assert.equal(await focused(), "pozycja 0 / position 0", "the question is announced by taking the focus");
        assert.equal(await text(page, "#feedback"), "");
    });

    test("feedback belongs to its pass: 3 1 2, both passes answered, back at the first step shows none of pass 2's", async () => {
        const { page } = opened;
        await openView(page, server.url, [3, 1, 2]);
        await page.click("#quiz-switch");
        await page.click("#answers button:nth-child(1)");
        await page.click("#pass-next");
        assert.equal(await stepNumber(page), 6);
        await page.click("#answers button:nth-child(2)");
        assert.match(await text(page, "#feedback"), /klucz 2 zostanie wstawiony na pozycję 1/);
        await page.click("#step-first");
        assert.equal(await stepNumber(page), 1);
        assert.doesNotMatch(await text(page, "#feedback"), /klucz 2/);
        assert.match(await text(page, "#feedback"), /^Dobrze: klucz 1 zostanie wstawiony na pozycję 0/, "pass 1's own feedback");
        assert.equal(await text(page, "#score"), "Trafione: 2 z 2 Correct: 2 of 2", "the score stays as it was");
    });

    test("a new speed holds from the next step on while playing", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        // Each wait that the page asks for, in order.
        await page.evaluate(() => {
            const original = window.setTimeout;
            window.waits = [];
            window.setTimeout = (run, delay, ...rest) => {
                window.waits.push(delay);
                return original(run, delay, ...rest);
            };
        });
        await page.select("#speed", "2000");
        await page.click("#play");
        await page.select("#speed", "100");
        await page.waitForFunction(() => Number(document.querySelector("#step-text strong").textContent.match(/^Krok (\d+)/)[1]) >= 4, { timeout: 10000 });
        await page.click("#play");
        const waits = await page.evaluate(() => window.waits.filter((delay) => delay === 2000 || delay === 100));
        assert.deepEqual([waits[0], waits.slice(1).every((delay) => delay === 100)], [2000, true], String(waits));
    });

    test("the random example: 8 to 12 numbers from 1 to 99, at either end of Math.random", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        for (const [random, expected] of [[0, Array(8).fill(1)], [1 - 2 ** -53, Array(12).fill(99)]]) {
            await page.evaluate((value) => {
                Math.random = () => value;
            }, random);
            await page.click("#random-example");
            assert.equal(await page.$eval("#numbers", (field) => field.value), expected.join(" "), String(random));
        }
    });

    test("a pass under way when Sprawdź się is turned on is not asked; the next key read is", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.click("#step-next");
        await page.click("#quiz-switch");
        assert.equal(await page.$eval("#question", (fieldset) => fieldset.hidden), true);
        await page.click("#step-last");
        assert.equal(await stepNumber(page), 6);
        assert.match(await text(page, "#question-text"), /klucz 5/);
    });

    test("the figure: its table is the model's at every n for each kind, n = 100 as the issue's figures, and the learner's numbers marked", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        await showFigure(page);
        const rows = await growthTable(page);
        assert.deepEqual(rows.map((row) => row.n), Array.from({ length: 100 }, (_, index) => index + 1));
        assert.deepEqual([rows[99].sorted, rows[99].reversed, rows[99].equal], [[99, 0], [4950, 4950], [99, 0]]);
        const checked = new Set([1, 2, 3, 10, 37, 64, 99, 100]);
        for (const { kind, n, numbers } of growthInputs().filter((input) => checked.has(input.n))) {
            const counts = modelCounts(numbers);
            assert.deepEqual(rows[n - 1][kind], [counts.comparisons, counts.moves], `${kind}, n = ${n}`);
        }
        // Scrolled to n = 100 and to its last column, its headers and its n
        // column are still in view.
        await page.click(".growth-table summary");
        const stuck = await page.$eval(".growth-frame", (frame) => {
            frame.scrollIntoView({ block: "center" });
            frame.scrollTop = frame.scrollHeight;
            frame.scrollLeft = frame.scrollWidth;
            const shown = frame.getBoundingClientRect();
            const inView = (element) => {
                const box = element.getBoundingClientRect();
                const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
                return box.top >= shown.top - 1 && box.bottom <= shown.bottom + 1 && box.left >= shown.left - 1 && (hit === element || element.contains(hit));
            };
            const last = frame.querySelector("tbody tr:last-child th");
            return {
                headers: [...frame.querySelectorAll("thead th")].filter((header) => header.getBoundingClientRect().right <= shown.right && header.getBoundingClientRect().left >= shown.left - 1).every(inView),
                corner: inView(frame.querySelector("thead th")),
                n: `${last.textContent} ${inView(last)}`,
            };
        });
        assert.deepEqual(stuck, { headers: true, corner: true, n: "100 true" });
        const headers = await page.$$eval("#growth-table thead th", (cells) => cells.map((cell) => `${cell.textContent}|${cell.colSpan}|${cell.rowSpan}`));
        assert.deepEqual(headers.slice(0, 3), ["n|1|2", "posortowane / sorted|2|1", "losowe / random|2|1"]);
        assert.ok(headers.includes("w odwrotnej kolejności / reversed|2|1") && headers.includes("wszystkie równe / all equal|2|1"));
        assert.ok(headers.includes("porównania / comparisons|1|1") && headers.includes("przesunięcia / moves|1|1"));

        const svgs = await page.$$eval("#growth-panels svg[role=img]", (found) =>
            found.map((svg) => ({
                name: document.getElementById(svg.getAttribute("aria-labelledby")).textContent,
                ticks: [...svg.querySelectorAll(".tick")].map((tick) => tick.textContent),
                labels: [...svg.querySelectorAll(".line-label")].map((label) => label.textContent),
                width: svg.getBoundingClientRect().width,
                font: parseFloat(getComputedStyle(svg.querySelector(".tick")).fontSize) * (svg.getBoundingClientRect().width / svg.viewBox.baseVal.width),
            })),
        );
        assert.equal(svgs.length, 2);
        for (const svg of svgs) {
            assert.match(svg.name, /dla n od 1 do 100 i czterech rodzajów danych/);
            assert.ok(svg.ticks.includes("1") && svg.ticks.includes("100"));
            assert.ok(svg.labels.some((label) => label.startsWith("posortowane, wszystkie równe:") && label.includes("/ sorted, all equal") && label.includes("najlepszy przypadek")), svg.labels.join(" | "));
            assert.ok(svg.labels.some((label) => label.startsWith("w odwrotnej kolejności: n(n − 1)/2 = 4950") && label.includes("najgorszy przypadek")), svg.labels.join(" | "));
            assert.ok(svg.labels.some((label) => label.startsWith("losowe: ") && label.includes("/ random")), svg.labels.join(" | "));
            assert.ok(svg.font >= 9, `the labels are drawn ${svg.font.toFixed(1)} px high`);
        }
        assert.ok(svgs[0].labels.some((label) => label.startsWith("posortowane, wszystkie równe: n − 1 = 99")), "the line of n − 1 gives its value");
        assert.ok(svgs[1].labels.some((label) => label.startsWith("posortowane, wszystkie równe: 0/ sorted")), "the line on the axis gives its value");
        assert.match(await text(page, "#growth-doubling"), /n = 50: 1225 porównań; n = 100: 4950 — dwa razy więcej liczb, około cztery razy więcej pracy/);
        assert.match(await text(page, "#growth-intro"), /Liczone są porównania klucza z elementem tablicy \(klucz < tablica\[pozycjaSkanowania\]\)/);
        const column = await page.$eval("#growth", (figure) => figure.getBoundingClientRect().width);
        assert.ok(Math.abs(column - (await page.$eval("main > p", (paragraph) => paragraph.getBoundingClientRect().width))) < 2, "as wide as the text's column");
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);

        await sortNumbers(page, "4 3 2 1");
        await page.waitForFunction(() => document.querySelector("#growth-panels title:not([id])")?.textContent.includes("n = 4"));
        const own = await page.$$eval("#growth-panels .own-point title", (titles) => titles.map((title) => title.textContent));
        assert.deepEqual(own, Array(2).fill("Twoje liczby: n = 4, porównań: 6, przesunięć: 6 / Your numbers: n = 4, comparisons: 6, moves: 6"));
        assert.match(await text(page, "#growth-panels"), /Twoje liczby: 6 porównańYour numbers: 6 comparisons/);
        assert.match(await text(page, "#growth-panels"), /Twoje liczby: 6 przesunięćYour numbers: 6 moves/);
        await sortNumbers(page, "5 3 8 1");
        const counts = modelCounts([5, 3, 8, 1]);
        assert.notEqual(counts.comparisons, counts.moves);
        await page.waitForFunction(
            (expected) => document.querySelector("#growth-panels .own-point title")?.textContent === expected,
            {},
            `Twoje liczby: n = 4, porównań: ${counts.comparisons}, przesunięć: ${counts.moves} / Your numbers: n = 4, comparisons: ${counts.comparisons}, moves: ${counts.moves}`,
        );
    });
});

describe("Chromium, the figure's axes and the learner's point", () => {
    const chromium = chromiumPage();

    test("the count axis rises from 0 at its foot, and the learner's point, and its label, are inside the picture for 1, 4 and 100 numbers", async () => {
        const { page } = chromium;
        await openView(page, server.url, [9, 7, 5, 2]);
        await showFigure(page);
        const ticks = await page.$$eval("#growth-panels svg[role=img]", (svgs) =>
            svgs.map((svg) => {
                const counts = [...svg.querySelectorAll(".tick")].filter((tick) => tick.getAttribute("text-anchor") === "end");
                const y = (tick) => Number(tick.getAttribute("y"));
                return { zero: y(counts.find((tick) => tick.textContent === "0")), top: y(counts.at(-1)), topValue: Number(counts.at(-1).textContent) };
            }),
        );
        for (const { zero, top, topValue } of ticks) {
            assert.ok(topValue > 0 && zero > top, `0 at y = ${zero}, ${topValue} at y = ${top}`);
        }
        for (const count of [1, 4, 100]) {
            const numbers = Array.from({ length: count }, (_, index) => count - index);
            await sortNumbers(page, numbers.join(" "));
            await page.waitForFunction((n) => document.querySelector("#growth-panels .own-point title")?.textContent.includes(`n = ${n},`), {}, count);
            const points = await page.$$eval("#growth-panels svg[role=img]", (svgs) =>
                svgs.map((svg) => {
                    const circle = svg.querySelector(".own-point circle");
                    const label = svg.querySelector(".own-label").getBBox();
                    const view = svg.viewBox.baseVal;
                    const inside = (x, y) => x >= 0 && y >= 0 && x <= view.width && y <= view.height;
                    return {
                        point: inside(Number(circle.getAttribute("cx")), Number(circle.getAttribute("cy"))),
                        label: inside(label.x, label.y) && inside(label.x + label.width, label.y + label.height),
                    };
                }),
            );
            assert.deepEqual(points, [{ point: true, label: true }, { point: true, label: true }], `${count} numbers`);
        }
    });
});

describe("Chromium, served the routine of a variant that also moves equal elements", () => {
    const chromium = chromiumPage();
    const folder = editedFolder("moves-equal");
    const skipped = skippedEdit("moves-equal");
    const variant = servedSite({
        overrides: { "routine.wasm": path.join(folder, "routine.wasm"), "routine.json": path.join(folder, "routine.json") },
    });

    test("the view, its sentences and the figure follow the variant's trace", { skip: skipped }, async () => {
        const { page } = chromium;
        for (const [url, moved, moves] of [
            [server.url, "—", 0],
            [variant.url, "5", 1],
        ]) {
            await openView(page, url, [5, 5]);
            assert.deepEqual((await passTable(page)).rows, withButtonText([["1", "5", moved, "5, 5"]]), url);
            assert.match((await passTable(page)).totals, new RegExp(`Liczba przesunięć: ${moves} /`), url);
            await page.click("#step-next");
            assert.match(await text(page, "#step-text"), moves === 0 ? /równy kluczowi \(5 = 5\), więc nie jest przesuwany/ : /równy kluczowi \(5 = 5\), więc zostanie przesunięty o jedną pozycję w prawo/, url);
            await page.click("#step-last");
            assert.deepEqual((await viewState(page)).origins, moves === 0 ? ["0", "1"] : ["1", "0"], url);
            await showFigure(page);
            const equalAt100 = (await growthTable(page))[99].equal;
            assert.deepEqual(equalAt100, moves === 0 ? [99, 0] : [4950, 4950], url);
        }
    });
});
