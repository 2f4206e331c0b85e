// The page in a classroom, in real browsers (tests/browsers.js), the site
// served under a sub-path: the view for the projector at 1024 × 768, its
// sizes and what is on screen at once; the address that opens a step,
// read in any order; the keys of a presenter's clicker; and the worksheet
// that prints. Each test's name says what it checks.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { browsers, inEachBrowser, newPage } from "./browsers.js";
import { chromiumPage } from "./chromium-page.js";
import { servedSite } from "./serve-site.js";
import { axeViolations, openView, stepNumber, text } from "./view-page.js";

const server = servedSite();
const projector = { width: 1024, height: 768 };

let loads = 0;
// Opens the page at the address fragment given, afresh.
async function openAt(page, fragment) {
    loads += 1;
    await page.goto(`${server.url}?classroom=${loads}#${fragment}`);
    await page.waitForFunction(() => !document.getElementById("how").hidden, { timeout: 10000 });
}

// In the classroom view: the sizes of what the projector shows, and which
// of the array, the sentence, the marked lines and Dalej are not wholly on
// the screen, the page unscrolled.
function projected(page) {
    return page.evaluate(() => {
        const size = (selector) => parseFloat(getComputedStyle(document.querySelector(selector)).fontSize);
        const polish = document.getElementById("step-text");
        const onScreen = (element) => {
            const box = element.getBoundingClientRect();
            return box.height > 0 && box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth;
        };
        const parts = {
            "the array": document.getElementById("cells"),
            "the variables": document.getElementById("variables"),
            "the sentence": polish,
            "Dalej": document.getElementById("step-next"),
            ...Object.fromEntries([...document.querySelectorAll(".source-line.marked")].map((line, index) => [`marked line ${index + 1}`, line])),
        };
        const lineHeight = parseFloat(getComputedStyle(document.querySelector(".line-text")).lineHeight);
        return {
            scrolled: scrollY,
            value: size("#cells .cell-value"),
            sentence: size("#step-text"),
            english: polish.querySelector("[lang=en]").checkVisibility(),
            code: size(".source"),
            wrapped: [...document.querySelectorAll(".line-text")].filter((line) => line.getBoundingClientRect().height > lineHeight * 1.5).map((line) => line.textContent),
            arrayScrolls: document.querySelector(".cells-frame").scrollWidth > document.querySelector(".cells-frame").clientWidth,
            offScreen: Object.entries(parts).filter(([, element]) => !onScreen(element)).map(([name]) => name),
        };
    });
}

describe("Chromium at 1024 × 768, the classroom view", () => {
    const chromium = chromiumPage();

    test("at steps 1, 4, 7 and 21 the array, the sentence, the marked lines and Dalej are on screen unscrolled: values 48 px, the sentence 24 px, the code 18 px, no line of it wrapped", async () => {
        const { page } = chromium;
        await page.setViewport(projector);
        for (const step of [1, 4, 7, 21]) {
            await openAt(page, `liczby=9_7_5_2&krok=${step}&widok=klasa`);
            assert.equal(await stepNumber(page), step);
            const shown = await projected(page);
            assert.ok(shown.value >= 48 && shown.sentence >= 24 && shown.code >= 18, `step ${step}: ${JSON.stringify(shown)}`);
            assert.deepEqual([shown.scrolled, shown.offScreen, shown.wrapped, shown.arrayScrolls, shown.english], [0, [], [], false, false], `step ${step}`);
        }
        await openAt(page, "liczby=1000_9999_-999_5555_1234_8888_7777_6666&widok=klasa");
        assert.equal((await projected(page)).arrayScrolls, false, "8 numbers of 4 characters fit");
    });

    test("every text at 7:1 (axe-core's color-contrast-enhanced), and nothing else axe-core finds; the switch turns it on and off, in the address too, the page as it was after", async () => {
        const { page } = chromium;
        await page.setViewport(projector);
        await openAt(page, "liczby=9_7_5_2");
        const before = await page.evaluate(() => ({ sections: [...document.querySelectorAll("main > *, #how > *")].map((element) => element.checkVisibility()), value: getComputedStyle(document.querySelector("#cells .cell-value")).fontSize }));
        await page.click("#classroom-switch");
        assert.equal(await page.evaluate(() => document.body.classList.contains("classroom")), true);
        await page.waitForFunction(() => location.hash.includes("widok=klasa"));
        assert.deepEqual(await axeViolations(page, ["color-contrast-enhanced"]), []);
        await page.click("#step-next");
        assert.deepEqual(await axeViolations(page, ["color-contrast-enhanced"]), []);
        await page.click("#classroom-switch");
        await page.waitForFunction(() => !location.hash.includes("widok"));
        const after = await page.evaluate(() => ({ sections: [...document.querySelectorAll("main > *, #how > *")].map((element) => element.checkVisibility()), value: getComputedStyle(document.querySelector("#cells .cell-value")).fontSize }));
        assert.deepEqual(after, before);
    });
});

inEachBrowser(server, (opened) => {
    test("the address: krok opens the step, the nearest where out of range, none where no number, the keys in any order, an unknown one ignored, and no alert", async () => {
        const { page } = opened;
        const cases = [
            // the fragment, the step shown
            ["liczby=9_7_5_2&krok=7", 7],
            ["krok=7&liczby=9_7_5_2", 7],
            ["liczby=9_7_5_2&krok=0", 1],
            ["liczby=9_7_5_2&krok=-3", 1],
            ["liczby=9_7_5_2&krok=22", 21],
            ["liczby=9_7_5_2&krok=999", 21],
            ["liczby=9_7_5_2&krok=x", 1],
            ["liczby=9_7_5_2&krok=", 1],
            ["liczby=9_7_5_2&kolor=zielony&krok=7", 7],
            ["liczby=5_3_8_1&krok=2", 2],
        ];
        for (const [fragment, step] of cases) {
            await openAt(page, fragment);
            assert.equal(await stepNumber(page), step, fragment);
            assert.equal(await text(page, "#numbers-error"), "", fragment);
            assert.equal(await text(page, "#notice"), "", fragment);
        }
        assert.equal(await page.$eval("#numbers", (field) => field.value), "5 3 8 1");
    });

    test("stepping keeps krok in the address, with no reload and no new history entry; with Sprawdź się on, a link's step stops at the question", async () => {
        const { page } = opened;
        await openAt(page, "liczby=9_7_5_2&krok=7");
        const history = await page.evaluate(() => window.history.length);
        await page.evaluate(() => {
            window.notReloaded = true;
        });
        await page.click("#step-next");
        await page.waitForFunction(() => location.hash === "#liczby=9_7_5_2&krok=8");
        await page.click("#step-last");
        await page.waitForFunction(() => location.hash === "#liczby=9_7_5_2&krok=21");
        assert.deepEqual(await page.evaluate(() => [window.history.length, window.notReloaded]), [history, true]);

        await page.click("#quiz-switch");
        await page.evaluate(() => {
            location.hash = "#liczby=9_7_5_2&krok=7";
        });
        await page.waitForFunction(() => document.getElementById("question").hidden === false);
        assert.equal(await stepNumber(page), 1, "held at pass 1's question");
    });

    test("the clicker: in the classroom view PageDown and PageUp step, anywhere but where a control keeps its keys; outside it they are the page's", async () => {
        const { page } = opened;
        await openAt(page, "liczby=9_7_5_2&krok=7&widok=klasa");
        const keys = [
            // where the focus is, the key, the step then
            ["the page's background", () => page.evaluate(() => document.activeElement.blur()), "PageDown", 8],
            ["the page's background", async () => {}, "PageUp", 7],
            ["Dalej", () => page.focus("#step-next"), "PageDown", 8],
            ["the speed", () => page.focus("#speed"), "PageDown", 8],
            ["the numbers' field", () => page.focus("#numbers"), "PageDown", 8],
            ["the console's line", () => page.focus("#line"), "PageDown", 8],
        ];
        for (const [where, focus, key, step] of keys) {
            await focus();
            const before = await stepNumber(page);
            await page.keyboard.press(key);
            assert.equal(await stepNumber(page), step, `${where}: ${key} from step ${before}`);
        }
        await page.waitForFunction(() => location.hash.includes("krok=8"));

        await openAt(page, "liczby=9_7_5_2&krok=7");
        await page.evaluate(() => document.activeElement.blur());
        await page.keyboard.press("PageDown");
        assert.equal(await stepNumber(page), 7, "outside the classroom view, PageDown is the page's");
    });
});

// The worksheet, printed to PDF as A4, the page never scrolled: the figure
// drawn by the end of the page's beforeprint listeners (one added after
// them records it); then, under print media, what is there and what is not.
for (const browserCase of browsers) {
    describe(`${browserCase.name}, printing a worksheet`, () => {
        test("5 2 4 6 1 3: the figure drawn before printing; Karta pracy with five empty rows, Odpowiedzi with 1, 2, 3, 4, 5, 6, the figure's lines, and no control", async () => {
            const { page, close } = await newPage(browserCase);
            try {
                await page.setViewport({ width: 1280, height: 800 });
                await page.goto(`${server.url}#liczby=5_2_4_6_1_3`);
                await page.waitForFunction(() => !document.getElementById("how").hidden, { timeout: 10000 });
                assert.equal(await page.$$eval("#growth-panels polyline", (lines) => lines.length), 0, "not drawn before printing");
                await page.evaluate(() =>
                    addEventListener("beforeprint", () => {
                        window.linesWhenPrinted = document.querySelectorAll("#growth-panels polyline").length;
                    }),
                );
                await page.pdf({ format: "A4" });
                assert.ok((await page.evaluate(() => window.linesWhenPrinted)) > 0, "the figure's lines were drawn by the end of the beforeprint listeners");
                assert.equal(await page.evaluate(() => scrollY), 0);
                if (browserCase.browser !== "chrome") {
                    return;
                }
                await page.emulateMediaType("print");
                const printed = await page.evaluate(() => {
                    const visible = (selector) => [...document.querySelectorAll(selector)].filter((element) => element.checkVisibility());
                    const tables = [...document.querySelectorAll("#worksheet table")];
                    const rows = (table) => [...table.tBodies[0].rows].map((row) => [...row.cells].map((cell) => cell.textContent));
                    return {
                        controls: visible("button, input, select, textarea, summary, #stepper").map((element) => element.id || element.tagName),
                        headings: visible("#worksheet h2").map((heading) => heading.textContent),
                        blank: rows(tables[0]),
                        answers: rows(tables[1]).map((row) => row.at(-1)),
                        figure: visible("#growth-panels svg[role=img] polyline").length,
                    };
                });
                assert.deepEqual(printed.controls, []);
                assert.deepEqual(printed.headings, ["Karta pracy / Worksheet", "Odpowiedzi / Answers"]);
                assert.deepEqual(printed.blank, [1, 2, 3, 4, 5].map((pass) => [String(pass), "", "", ""]));
                assert.equal(printed.answers.at(-1), "1, 2, 3, 4, 5, 6");
                assert.ok(printed.figure > 0);
                await page.emulateMediaType(null);
            } finally {
                await close();
            }
        });
    });
}
