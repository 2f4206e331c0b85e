// The browsers that the page is tested in, Debian's, each as puppeteer-core
// launches it, and the screen sizes it is opened at. Chromium runs as root
// in CI, where it needs --no-sandbox; the other switches keep it from
// calling Google's hosts, which this machine cannot reach.
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe } from "node:test";
import puppeteer from "puppeteer-core";

const chromiumArgs = [
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];

export const desktop = { width: 1280, height: 800 };
export const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

export const browsers = [
    { name: "Chromium", browser: "chrome", executable: "/usr/bin/chromium", package: "chromium", args: chromiumArgs },
    { name: "Firefox ESR", browser: "firefox", executable: "/usr/bin/firefox-esr", package: "firefox-esr", args: [] },
];

// Each browser and screen that the page's tests open it in.
export const pageCases = [
    { ...browsers[0], screen: desktop, label: "Chromium" },
    { ...browsers[1], screen: desktop, label: "Firefox ESR" },
    { ...browsers[0], screen: phone, label: "Chromium on a phone-sized touch screen" },
];

// What a console message logged: each argument as text, an error with its
// message and stack (the message's own text names an object only as
// "JSHandle@error"), and where it was logged. An object that its page took
// with it, when it was left, can no longer be read, and is said to be so.
async function logged(message) {
    const parts = await Promise.all(
        message.args().map(async (argument) => {
            const read = await argument
                .evaluate((value) => (value instanceof Error ? `${value.name}: ${value.message}\n${value.stack}` : String(value)))
                .catch(() => undefined);
            return read ?? `${argument.toString()}, logged by a page since left, which took it with it`;
        }),
    );
    const { url, lineNumber } = message.location();
    return `${parts.length > 0 ? parts.join(" ") : message.text()}${url ? ` (logged at ${url}:${(lineNumber ?? 0) + 1})` : ""}`;
}

// Each browser that a test file asks for is launched once for the file, as
// it is first asked for, and closed after all of the file's tests: a
// launch, Firefox's above all, costs more than many pages. Each page opened
// in it has a browser context of its own, as a new profile would, which
// closing the page closes.
const launched = new Map();
export function sharedBrowser(browserCase) {
    const key = JSON.stringify([browserCase.browser, browserCase.prefs ?? {}]);
    if (!launched.has(key)) {
        launched.set(key, launch(browserCase));
    }
    return launched.get(key);
}
after(async () => {
    for (const browser of launched.values()) {
        await (await browser).close();
    }
});

// Resolves to { page, close() }: a new page in a context of its own, in the
// file's browser of the case's kind.
export async function newPage(browserCase) {
    const { browser } = await sharedBrowser(browserCase);
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    return { page, close: () => context.close() };
}

// Resolves to { page, close(), requests, errors() }: url opened in a page of
// its own at the case's screen, requests every URL that the page asked for,
// errors() resolving to every error that it logged or threw so far.
export async function openPage(browserCase, url) {
    const { page, close } = await newPage(browserCase);
    await page.setViewport(browserCase.screen);
    const requests = [];
    const errors = [];
    page.on("request", (request) => requests.push(request.url()));
    page.on("console", (message) => message.type() === "error" && errors.push(logged(message)));
    page.on("pageerror", (error) => errors.push(`${error.name}: ${error.message}\n${error.stack}`));
    await page.goto(url);
    return { page, close, requests, errors: () => Promise.all(errors) };
}

// Resolves to { browser, close() }, a browser launched on its own (tests ask
// sharedBrowser, above); the profile is a new empty folder, with Firefox's
// preferences prefs where given.
export async function launch({ browser, executable, package: debianPackage, args, prefs = {} }) {
    if (!existsSync(executable)) {
        throw new Error(`${executable} is missing: apt-get install ${debianPackage}`);
    }
    const profile = mkdtempSync(path.join(os.tmpdir(), "sortowanie-browser-"));
    const instance = await puppeteer.launch({
        browser,
        executablePath: executable,
        headless: true,
        args: browser === "chrome" ? [...args, `--user-data-dir=${profile}`] : ["-profile", profile],
        extraPrefsFirefox: prefs,
    });
    return {
        browser: instance,
        close: async () => {
            await instance.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A describe block for each browser and screen, with a page of its own on
// site (from servedSite), opened before its tests, then prepared with
// prepare(opened, browserCase), and closed after them: body(opened,
// browserCase) adds the tests, which find the page in opened.page, and what
// it asked for and logged in opened.requests and opened.errors().
export function inEachBrowser(site, body, prepare = async () => {}) {
    for (const browserCase of pageCases) {
        describe(browserCase.label, () => {
            const opened = {};
            before(async () => {
                Object.assign(opened, await openPage(browserCase, site.url));
                await prepare(opened, browserCase);
            });
            after(() => opened.close?.());
            body(opened, browserCase);
        });
    }
}
