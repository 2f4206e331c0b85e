// The page in real browsers (tests/browsers.js), served under a sub-path:
// it runs the program as soon as it loads and shows the README's transcript
// decoded from code page 852; the program waits, with no end message, until
// Enter; typed keys are echoed and edited; Enter (the key, or the button on
// a phone's touch screen) ends the run with status 0; Run again starts a
// fresh one; and no request leaves the page's origin.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { browsers, desktop, launch, phone } from "./browsers.js";
import { serveSite, siteDir } from "./serve-site.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const transcript = execFileSync(path.join(top, ".ci/readme-transcript")).toString("utf8");
const prompt = transcript.trimEnd().split("\n").at(-1);
const endMessage = "Program zakończył działanie (kod wyjścia 0). The program has ended (exit status 0).";

const cases = [
    { ...browsers[0], screen: desktop, label: "Chromium" },
    { ...browsers[1], screen: desktop, label: "Firefox ESR" },
    { ...browsers[0], screen: phone, label: "Chromium on a phone-sized touch screen" },
];

const text = (page, selector) => page.$eval(selector, (element) => element.textContent);
const pageText = (page) => page.evaluate(() => document.documentElement.textContent);

async function waitForPrompt(page) {
    await page.waitForFunction(
        (expected) => document.querySelector("[role=log]").textContent.includes(expected),
        { timeout: 10000 },
        prompt,
    );
}

async function waitForEnd(page) {
    await page.waitForFunction(() => document.querySelector("[role=status]").textContent !== "", {
        timeout: 10000,
    });
}

// Enter as the user gives it: the key, or on a touch screen the button.
async function pressEnter(page, screen) {
    if (screen.hasTouch) {
        await page.tap("#enter");
    } else {
        await page.keyboard.press("Enter");
    }
}

let server;
before(async () => {
    server = await serveSite(siteDir());
});
after(() => server.close());

for (const { label, screen, ...browserCase } of cases) {
    describe(label, () => {
        let browser;
        let close;
        let page;
        const requests = [];
        const errors = [];

        before(async () => {
            ({ browser, close } = await launch(browserCase));
            page = await browser.newPage();
            await page.setViewport(screen);
            page.on("request", (request) => requests.push(request.url()));
            page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
            page.on("pageerror", (error) => errors.push(String(error)));
            await page.goto(server.url);
            await waitForPrompt(page);
        });
        after(() => close?.());

        test("shows the transcript, decoded, as the text of the one log", async () => {
            assert.equal(await page.$$eval("[role=log]", (logs) => logs.length), 1);
            assert.equal(await text(page, "[role=log]"), transcript);
            assert.equal(await page.$eval("html", (html) => html.lang), "pl");
            assert.equal(await page.$eval("#notice", (notice) => getComputedStyle(notice).display), "none");
        });

        test("waits for Enter, with no end message, while keys are echoed and edited", async () => {
            await page.keyboard.type("abx");
            await page.keyboard.press("Backspace");
            await page.keyboard.type("c");
            // Long enough for a run that does not wait to have ended.
            await new Promise((resolve) => setTimeout(resolve, 500));
            assert.equal(await text(page, "[role=log]"), transcript + "abc");
            assert.equal(await text(page, "[role=status]"), "");
            assert.ok(!(await pageText(page)).includes("kod wyjścia"));
            assert.equal(await page.$eval("#again", (button) => button.hidden), true);
        });

        test("Enter hands the line over and ends the run with status 0", async () => {
            await pressEnter(page, screen);
            await waitForEnd(page);
            assert.equal(await text(page, "[role=status]"), endMessage);
            assert.equal(await text(page, "[role=log]"), transcript + "abc\n");
            assert.equal((await pageText(page)).split("kod wyjścia").length, 2);
        });

        test("Run again clears the screen and runs the program afresh", async () => {
            await page.click("#again");
            await waitForPrompt(page);
            assert.equal(await text(page, "[role=log]"), transcript);
            assert.equal(await text(page, "[role=status]"), "");
            await pressEnter(page, screen);
            await waitForEnd(page);
            assert.equal(await text(page, "[role=status]"), endMessage);
            assert.equal(await text(page, "[role=log]"), transcript + "\n");
        });

        test("fits the screen, and asks nothing of another origin", async () => {
            const overflow = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
            assert.equal(overflow, false);
            const origin = new URL(server.url).origin;
            assert.ok(requests.length > 0);
            assert.deepEqual(
                requests.filter((url) => new URL(url).origin !== origin),
                [],
            );
            assert.deepEqual(errors, []);
        });
    });
}

// A page in a Chromium of its own, opened before the tests of the describe
// block that calls this and closed after them: its page property.
function chromiumPage() {
    const opened = { page: null, close: null };
    before(async () => {
        const { browser, close } = await launch(browsers[0]);
        opened.close = close;
        opened.page = await browser.newPage();
    });
    after(() => opened.close?.());
    return opened;
}

// Where the program cannot run, the page says so in both languages instead
// of staying blank: the HTML's own text without JavaScript, the script's
// when the module does not load.
describe("Chromium, where the program cannot run", () => {
    const chromium = chromiumPage();

    const notice = () =>
        chromium.page.$eval("#notice", (element) => (getComputedStyle(element).display === "none" ? "" : element.textContent));

    test("without JavaScript", async () => {
        await chromium.page.setJavaScriptEnabled(false);
        await chromium.page.goto(server.url);
        assert.match(await notice(), /potrzebuje do tego JavaScriptu oraz WebAssembly.*needs JavaScript and WebAssembly/s);
        await chromium.page.setJavaScriptEnabled(true);
    });

    test("when the module fails to load", async () => {
        await chromium.page.setRequestInterception(true);
        chromium.page.on("request", (request) => (request.url().endsWith(".wasm") ? request.abort() : request.continue()));
        await chromium.page.goto(server.url);
        await chromium.page.waitForFunction(() => getComputedStyle(document.getElementById("notice")).display !== "none");
        assert.match(await notice(), /Nie udało się uruchomić programu.*The program could not be started/s);
        assert.equal(await text(chromium.page, "[role=status]"), "");
    });
});

// A keyboard user's Enter on the page's own controls does what the control
// does, once: the focused Enter button hands over one line, and a focused
// link is followed rather than typed into the program.
describe("Chromium, Enter on the page's own controls", () => {
    const chromium = chromiumPage();
    before(async () => {
        await chromium.page.goto(server.url);
        await waitForPrompt(chromium.page);
    });

    test("on the focused Enter button", async () => {
        await chromium.page.focus("#enter");
        await chromium.page.keyboard.press("Enter");
        await waitForEnd(chromium.page);
        assert.equal(await text(chromium.page, "[role=log]"), transcript + "\n");
    });

    test("on a focused link", async () => {
        await chromium.page.click("#again");
        await waitForPrompt(chromium.page);
        await chromium.page.focus('footer a[href="THIRD-PARTY-NOTICES.txt"]');
        await Promise.all([chromium.page.waitForNavigation(), chromium.page.keyboard.press("Enter")]);
        assert.ok(chromium.page.url().endsWith("/THIRD-PARTY-NOTICES.txt"), chromium.page.url());
    });
});
