// The page on a slow machine, in real browsers (tests/browsers.js): left
// while its parts still load, as a learner who reloads or follows a link
// does, in each browser, the files held back as a slow link or machine
// holds them; and, in Chromium, with its processor slowed, the steps,
// playing and the figure. Neither logs an error nor shows the alert; and,
// in each browser, the view shown before the program has loaded stays where
// it is when the program's prompt comes. Each test's name says what it
// checks.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { inEachBrowser, openPage, pageCases } from "./browsers.js";
import { servedSite } from "./serve-site.js";
import { openView, stepNumber, text } from "./view-page.js";

// Firefox cancels an import still under way when the page is left; these
// keep both parts' imports under way for a while.
const held = servedSite({ delays: { "sort-view.js": 800, "console.js": 800, "routine.json": 800 } });

inEachBrowser(held, (opened) => {
    test("left while its parts still load, the page logs no error and shows no alert, and the page opened next loads whole", async () => {
        const { page, errors } = opened;
        for (let leaving = 0; leaving < 2; leaving++) {
            await page.goto(`${held.url}?leaving=${leaving}`, { waitUntil: "domcontentloaded" });
        }
        await openView(page, held.url, [9, 7, 5, 2]);
        await page.waitForFunction(() => document.querySelector("[role=log]").textContent.includes("ENTER"), { timeout: 10000 });
        assert.equal(await text(page, "#notice"), "");
        assert.deepEqual(await errors(), []);
    });
});

// The program's module held back, so that the view is shown before the
// console's prompt, as on a machine slow to compile the program.
const programLate = servedSite({ delays: { "sortowanie-przez-wstawianie.wasm": 3000 } });

inEachBrowser(programLate, (opened) => {
    test("the program loading after the view moves nothing below the console", async () => {
        const { page, errors } = opened;
        await openView(page, programLate.url, [9, 7, 5, 2]);
        const top = () => page.evaluate(() => document.getElementById("how").getBoundingClientRect().top + window.scrollY);
        const before = await top();
        assert.doesNotMatch(await text(page, "[role=log]"), /ENTER/, "the view was shown before the prompt");
        await page.waitForFunction(() => document.querySelector("[role=log]").textContent.includes("ENTER"), { timeout: 15000 });
        assert.equal(await top(), before);
        assert.deepEqual(await errors(), []);
    });
});

describe("Chromium with its processor slowed six times", () => {
    const served = servedSite();
    test("loading, stepping, playing and the figure log no error", async () => {
        const opened = await openPage(pageCases[0], "about:blank");
        try {
            const { page, errors } = opened;
            const session = await page.createCDPSession();
            await session.send("Emulation.setCPUThrottlingRate", { rate: 6 });
            await openView(page, served.url, [9, 7, 5, 2]);
            for (let step = 0; step < 4; step++) {
                await page.click("#step-next");
            }
            await page.select("#speed", "100");
            await page.click("#play");
            await page.waitForFunction(() => document.getElementById("play").textContent.startsWith("Odtwórz"), { timeout: 20000 });
            assert.equal(await stepNumber(page), 21);
            await page.evaluate(() => document.getElementById("growth").scrollIntoView());
            await page.waitForFunction(() => document.querySelectorAll("#growth-table tbody tr").length === 100, { timeout: 20000 });
            await page.click(".growth-table summary");
            assert.equal(await text(page, "#notice"), "");
            assert.deepEqual(await errors(), []);
        } finally {
            await opened.close();
        }
    });
});
