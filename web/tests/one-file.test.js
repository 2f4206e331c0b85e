// The page that is one file (tools/make-one-file.js), and the site's copy
// opened from the disk: in Node.js, its policy, its size, and the same bytes
// when made again; in each browser (tests/browsers.js), with Firefox's
// file: addresses each an origin of their own, as Firefox has them but
// puppeteer's profile does not, copied alone into an empty folder and opened
// from the disk with every request but the document refused, the whole
// page runs; the site's own index.html opened from the disk says what to
// open instead. Each test's name says what it checks.
import assert from "node:assert/strict";
import { copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createHash } from "node:crypto";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { after, describe, test } from "node:test";
import { spawnSync } from "node:child_process";
import { browsers, newPage } from "./browsers.js";
import { siteDir } from "./serve-site.js";
import { oneFile } from "./site-files.js";

const site = siteDir();
const made = path.join(site, oneFile);
const html = readFileSync(made, "utf8");
const web = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const folder = mkdtempSync(path.join(os.tmpdir(), "sortowanie-one-file-"));
after(() => rmSync(folder, { recursive: true, force: true }));

describe("the file", () => {
    test("its policy allows its inline script and style by their hashes alone, compiles WebAssembly, and reaches nothing", () => {
        const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
        const directives = Object.fromEntries(policy.split(";").map((directive) => directive.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
        const hashOf = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
        const scripts = [...html.matchAll(/<script type="module">([\s\S]*?)<\/script>/g)].map((match) => match[1]);
        const styles = [...html.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((match) => match[1]);
        assert.deepEqual([scripts.length, styles.length], [1, 1]);
        assert.deepEqual(directives["script-src"], [hashOf(scripts[0]), "'wasm-unsafe-eval'"]);
        assert.deepEqual(directives["style-src"], [hashOf(styles[0])]);
        assert.deepEqual([directives["default-src"], directives["connect-src"], directives["img-src"]], [["'none'"], ["'none'"], ["data:"]]);
        assert.doesNotMatch(policy, /'unsafe-inline'|'self'|https?:/);
        assert.equal(html.match(/<script\b[^>]*\bsrc=|<link\b[^>]*rel="(?:stylesheet|modulepreload|preload)"|\sstyle=|\son[a-z]+=/i)?.[0], undefined, "nothing loaded, nothing inline but the hashed");
        assert.deepEqual([...html.matchAll(/<script type="application\/octet-stream" data-file="([^"]+)">/g)].map((match) => match[1]), ["sortowanie-przez-wstawianie.wasm", "routine.wasm", "routine.json"]);
        assert.ok(/<section id="licencje"[^>]*>\n<pre>The page runs the program sortowanie-przez-wstawianie/.test(html), "the notices, inline");
        assert.ok(html.includes('href="#licencje"') && !html.includes("THIRD-PARTY-NOTICES.txt"), "the footer's link goes to them");
        assert.ok(!html.includes("download>Pobierz"), "no link to itself");
    });

    test("it is at most 700 KB on disk; the site's script makes the same bytes again, naming the version and its tag, not the commit", () => {
        assert.ok(statSync(made).size <= 700_000, `${statSync(made).size} bytes`);
        // The site written again by its script, as the hosted CI writes it.
        const makeSite = (into) =>
            spawnSync(
                "cmake",
                [
                    `-DSOURCE_DIR=${path.dirname(web)}`,
                    `-DWEB_DIR=${web}`,
                    `-DMODULE=${path.join(site, "sortowanie-przez-wstawianie.wasm")}`,
                    `-DROUTINE=${site}`,
                    `-DSITE=${into}`,
                    "-DVERSION=9.8.7",
                    "-DDOC_DIR=/usr/share/doc",
                    `-DNODE=${process.execPath}`,
                    "-P",
                    path.join(web, "tools/make-site.cmake"),
                ],
                { env: { ...process.env, GITHUB_SERVER_URL: "https://github.com", GITHUB_REPOSITORY: "Owner/name" }, encoding: "utf8" },
            );
        const [first, second] = ["first", "second"].map((name) => path.join(folder, name));
        for (const into of [first, second]) {
            const result = makeSite(into);
            assert.equal(result.status, 0, result.stderr);
        }
        const bytes = readFileSync(path.join(first, oneFile));
        assert.ok(bytes.equals(readFileSync(path.join(second, oneFile))), "the same bytes");
        const text = bytes.toString("utf8");
        assert.ok(text.includes("Wersja 9.8.7. Kod źródłowy:") && text.includes("Version 9.8.7. Source:"), "the version");
        assert.ok(text.includes('href="https://github.com/Owner/name/blob/v9.8.7/sortowanie-przez-wstawianie.cpp"'), "the tag's source");
        assert.equal(text.match(/commit|[0-9a-f]{40}/)?.[0], undefined, "no commit");
    });
});

// Each browser with file: addresses each an origin of their own.
const strict = browsers.map((browser) => ({ ...browser, prefs: { "security.fileuri.strict_origin_policy": true } }));

for (const browserCase of strict) {
    describe(`${browserCase.name}, from the disk`, () => {
        test("the one file, alone in a folder, every request but the document refused: the console's sorted line, and the step view to Krok 21 z 21", async () => {
            const alone = mkdtempSync(path.join(folder, "alone-"));
            copyFileSync(made, path.join(alone, oneFile));
            const url = pathToFileURL(path.join(alone, oneFile)).href;
            const { page, close } = await newPage(browserCase);
            try {
                const refused = [];
                await page.setRequestInterception(true);
                page.on("request", (request) => {
                    if (request.url() === url) {
                        request.continue();
                    } else {
                        refused.push(request.url().slice(0, 60));
                        request.abort();
                    }
                });
                await page.goto(url);
                await page.waitForFunction(() => document.querySelector("[role=log]").textContent.includes("Dane posortowane przez wstawianie:2 5 7 9"), { timeout: 10000 });
                await page.waitForFunction(() => !document.getElementById("how").hidden, { timeout: 10000 });
                await page.click("#step-last");
                assert.match(await page.$eval("#step-text strong", (element) => element.textContent), /^Krok 21 z 21/);
                assert.equal(await page.$eval("#notice", (element) => element.textContent), "");
                assert.deepEqual(refused.filter((each) => !each.startsWith("data:")), [], "it asked for nothing but itself");
            } finally {
                await close();
            }
        });

        test("the site's index.html from the disk replaces its loading text, within 3 s, with one that names the one file and a server", async () => {
            const copy = path.join(folder, `saved-${browserCase.browser}`);
            cpSync(site, copy, { recursive: true });
            const { page, close } = await newPage(browserCase);
            try {
                await page.goto(pathToFileURL(path.join(copy, "index.html")).href);
                await page.waitForFunction(() => document.getElementById("status").textContent.includes(".html"), { timeout: 3000 });
                const said = await page.$eval("#status", (element) => element.textContent);
                assert.match(said, /plik sortowanie-przez-wstawianie\.html/);
                assert.match(said, /serwer/);
                assert.doesNotMatch(said, /odśwież|reload/i);
            } finally {
                await close();
            }
        });
    });
}
