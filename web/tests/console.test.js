// The program's console on the page, in real browsers (tests/browsers.js),
// the site served under a sub-path, one run of the program followed through
// from its start to Run again; and, in Chromium, the page where the
// program or the view cannot load. Each test's name says what it checks.
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { inEachBrowser } from "./browsers.js";
import { chromiumPage } from "./chromium-page.js";
import { readmeTranscript } from "./readme-transcript.js";
import { serveSite, servedSite, siteDir } from "./serve-site.js";

const transcript = readmeTranscript();
const prompt = transcript.trimEnd().split("\n").at(-1);
const endMessage = "Program zakończył działanie (kod wyjścia 0: program zakończył się bez błędu). The program has ended (exit status 0: it ended without an error).";

const text = (page, selector) => page.$eval(selector, (element) => element.textContent);
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? null);
const shown = (page, selector) => page.$eval(selector, (element) => element.checkVisibility({ visibilityProperty: true }));

async function waitForPrompt(page) {
    await page.waitForFunction(
        (expected) => document.querySelector("[role=log]").textContent.includes(expected),
        { timeout: 10000 },
        prompt,
    );
}

async function waitForEnd(page) {
    await page.waitForFunction(() => document.querySelector("#status").textContent.includes("kod wyjścia"), {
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

// Long enough for a run that does not wait to have ended.
const settle = () => new Promise((resolve) => setTimeout(resolve, 500));

const server = servedSite();

inEachBrowser(server, (opened, { screen }) => {

    test("shows the transcript, decoded, as the text of the one log, its line focused", async () => {
        const { page } = opened;
        assert.equal(await page.$$eval("[role=log]", (logs) => logs.length), 1);
        assert.equal(await text(page, "[role=log]"), transcript);
        assert.equal(await page.$eval("html", (html) => html.lang), "pl");
        assert.equal(await text(page, "#notice"), "");
        assert.equal(await text(page, "#status"), "");
        assert.equal(await focused(page), "line");
    });

    test("waits for Enter, with no end message, while any text is taken in the line", async () => {
        const { page } = opened;
        await page.keyboard.type("abx");
        await page.keyboard.press("Backspace");
        await page.keyboard.type("c");
        // As an input method, the emoji picker, a paste, or AltGr's
        // Ctrl+Alt give it: text, with no key of its own.
        await page.keyboard.down("Control");
        await page.keyboard.down("Alt");
        await page.keyboard.sendCharacter("ł");
        await page.keyboard.up("Alt");
        await page.keyboard.up("Control");
        await page.keyboard.sendCharacter("€");
        await settle();
        assert.equal(await page.$eval("#line", (line) => line.value), "abcł€");
        assert.equal(await text(page, "[role=log]"), transcript, "typed text joins the log only at Enter");
        assert.equal(await text(page, "#status"), "");
        assert.equal(await page.$eval("#again", (button) => button.hidden), true);
        assert.equal(await page.$eval("#enter", (button) => button.disabled), false);
    });

    test("the line takes at most 1000 characters, however many are pasted", async () => {
        const { page } = opened;
        const typed = await page.$eval("#line", (line) => line.value);
        const pasted = await page.$eval("#line", (line) => {
            line.value = "";
            line.focus();
            document.execCommand("insertText", false, "x".repeat(5000));
            return line.value.length;
        });
        assert.equal(pasted, 1000);
        await page.$eval("#line", (line, value) => {
            line.value = value;
        }, typed);
    });

    test("Enter hands the line over and ends the run with status 0, focus on Run again", async () => {
        const { page } = opened;
        await pressEnter(page, screen);
        await waitForEnd(page);
        assert.equal(await text(page, "#status"), endMessage);
        assert.equal(await text(page, "[role=log]"), transcript + "abcł€\n");
        assert.equal(await focused(page), "again");
        assert.equal(await page.$eval("#enter", (button) => button.disabled), true);
        assert.equal(await page.$eval("#line", (line) => line.disabled), true);
        assert.equal(await shown(page, "#line"), false, "the console's cursor is hidden");
    });

    test("after the end, keys and the Enter button change nothing", async () => {
        const { page } = opened;
        await page.$eval("#line", (line) => line.focus());
        await page.evaluate(() => document.activeElement.blur());
        await page.keyboard.type("xyz");
        await page.keyboard.press("Enter");
        await page.$eval("#enter", (button) => button.click());
        await settle();
        assert.equal(await text(page, "[role=log]"), transcript + "abcł€\n");
        assert.equal(await page.$eval("#line", (line) => line.value), "");
        assert.equal(await text(page, "#status"), endMessage);
    });

    test("Run again clears the screen and runs the program afresh, its line focused", async () => {
        const { page } = opened;
        await page.click("#again");
        await waitForPrompt(page);
        assert.equal(await text(page, "[role=log]"), transcript);
        assert.equal(await text(page, "#status"), "");
        assert.equal(await focused(page), "line");
        assert.equal(await shown(page, "#line"), true);
        await pressEnter(page, screen);
        await waitForEnd(page);
        assert.equal(await text(page, "#status"), endMessage);
        assert.equal(await text(page, "[role=log]"), transcript + "\n");
    });

    test("fits the screen, and asks nothing of another origin", async () => {
        const { page, errors, requests } = opened;
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
        assert.equal(overflow, false);
        const origin = new URL(server.url).origin;
        assert.ok(requests.length > 0);
        assert.deepEqual(
            requests.filter((url) => new URL(url).origin !== origin),
            [],
        );
        assert.deepEqual(await errors(), []);
    });
}, (opened) => waitForPrompt(opened.page));

// Where the program cannot run, the page says so in both languages, and what
// to do, instead of staying blank or blaming JavaScript: the HTML's own text
// without JavaScript, the alert when a part does not load.
describe("Chromium, where the program cannot run", () => {
    const chromium = chromiumPage();
    const alert = () => text(chromium.page, "#notice");
    const pageText = () => chromium.page.evaluate(() => document.body.innerText);
    const folder = mkdtempSync(path.join(os.tmpdir(), "sortowanie-wrong-type-"));
    after(() => rmSync(folder, { recursive: true, force: true }));

    // Opens the page with every request for a file whose name ends in name
    // aborted, as a blocker or a failed download does, and runs check.
    async function openBlocking(name, check) {
        await chromium.page.setRequestInterception(true);
        const block = (request) => (request.url().endsWith(`/${name}`) ? request.abort() : request.continue());
        chromium.page.on("request", block);
        try {
            await chromium.page.goto(`${server.url}?blocked=${name}`);
            await check();
        } finally {
            chromium.page.off("request", block);
            await chromium.page.setRequestInterception(false);
        }
    }

    // Opens the page served with overrides, and waits for the alert.
    async function openFailing(overrides, prepare = async () => {}) {
        const failing = await serveSite(siteDir(), { overrides });
        try {
            await prepare();
            await chromium.page.goto(failing.url);
            await chromium.page.waitForFunction(() => document.getElementById("notice").textContent !== "");
        } finally {
            await failing.close();
        }
    }

    test("without JavaScript", async () => {
        await chromium.page.setJavaScriptEnabled(false);
        await chromium.page.goto(server.url);
        const shownText = await pageText();
        assert.match(shownText, /potrzebuje do tego JavaScriptu.*Włącz JavaScript albo otwórz stronę w innej przeglądarce/s);
        assert.match(shownText, /needs JavaScript for it.*Turn JavaScript on, or open the page in another browser/s);
        assert.doesNotMatch(shownText, /WebAssembly/);
        await chromium.page.setJavaScriptEnabled(true);
    });

    test("while it loads, it says so", async () => {
        let release;
        const held = new Promise((resolve) => {
            release = resolve;
        });
        await chromium.page.setRequestInterception(true);
        const hold = async (request) => {
            if (request.url().endsWith("/sortowanie-przez-wstawianie.wasm")) {
                await held;
            }
            await request.continue();
        };
        chromium.page.on("request", hold);
        await chromium.page.goto(server.url, { waitUntil: "domcontentloaded" });
        await chromium.page.waitForFunction(() => document.getElementById("status").textContent !== "");
        assert.equal(await text(chromium.page, "#status"), "Wczytywanie… Loading…");
        release();
        await waitForPrompt(chromium.page);
        assert.equal(await text(chromium.page, "#status"), "");
        chromium.page.off("request", hold);
        await chromium.page.setRequestInterception(false);
    });

    test("when the program's module is blocked, the rest of the page runs", async () => {
        await openBlocking("sortowanie-przez-wstawianie.wasm", async () => {
            await chromium.page.waitForFunction(() => document.getElementById("notice").textContent !== "");
            assert.match(await alert(), /^Nie udało się wczytać programu\. Odśwież stronę.*pobierz gotowy program.* The program could not be loaded\. Reload the page.*download the program/s);
            assert.equal(await text(chromium.page, "#status"), "");
            await chromium.page.waitForFunction(() => !document.getElementById("how").hidden);
        });
    });

    test("when a script comes with a wrong type", async () => {
        const wrong = path.join(folder, "console.txt");
        copyFileSync(path.join(siteDir(), "console.js"), wrong);
        await openFailing({ "console.js": wrong });
        assert.match(await alert(), /^Nie udało się wczytać programu\./);
        assert.equal(await text(chromium.page, "#status"), "");
    });

    test("when the view's routine or its map is blocked, the alert names that part, and the console runs", async () => {
        for (const file of ["routine.wasm", "routine.json"]) {
            await openBlocking(file, async () => {
                await chromium.page.waitForFunction(() => document.getElementById("notice").textContent !== "");
                assert.match(await alert(), /^Nie udało się wczytać części „Jak działa sortowanie”\. Odśwież stronę.* The part "How the sort works" could not be loaded\./s, file);
                assert.doesNotMatch(await alert(), /odnośnik na dole strony/, "no link at the foot of a page that has none");
                await waitForPrompt(chromium.page);
                assert.equal(await chromium.page.$eval("#how", (section) => section.hidden), true);
            });
        }
    });

    test("when the page's entry script is blocked, the page says that it is loading, and what to do if that stays", async () => {
        await openBlocking("main.js", async () => {
            assert.match(await pageText(), /Wczytywanie… Jeśli ten napis nie znika, odśwież stronę albo otwórz ją w innej przeglądarce\.\s+Loading… If this does not go away, reload the page, or open it in another browser\./);
        });
    });

    test("without WebAssembly", async () => {
        await openFailing({}, () =>
            chromium.page.evaluateOnNewDocument(() => {
                delete globalThis.WebAssembly;
            }),
        );
        assert.match(await alert(), /^Nie udało się wczytać programu\. Nie udało się wczytać części „Jak działa sortowanie”\./);
        assert.match(await alert(), /The program could not be loaded\. The part "How the sort works" could not be loaded\./);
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
        await chromium.page.type("#line", "ab");
        await chromium.page.focus("#enter");
        await chromium.page.keyboard.press("Enter");
        await waitForEnd(chromium.page);
        assert.equal(await text(chromium.page, "[role=log]"), transcript + "ab\n");
    });

    test("on a focused link", async () => {
        await chromium.page.click("#again");
        await waitForPrompt(chromium.page);
        await chromium.page.focus('footer a[href="THIRD-PARTY-NOTICES.txt"]');
        await Promise.all([chromium.page.waitForNavigation(), chromium.page.keyboard.press("Enter")]);
        assert.ok(chromium.page.url().endsWith("/THIRD-PARTY-NOTICES.txt"), chromium.page.url());
    });
});
