// How soon the page shows the program's prompt, in headless Chromium
// (web/tests/browsers.js), the site served under its sub-path on 127.0.0.1:
// for each of RUNS fresh loads, the time from the start of navigation to the
// prompt on screen, beside the time to DOMContentLoaded of the same load (the
// HTML read and the page's modules run, but the program not yet fetched). Then each file's size compressed
// with gzip -9, the budget's measure.
// Usage: SITE=build/web/site node web/bench/prompt-time.js [RUNS]
import path from "node:path";
import { browsers, desktop, launch } from "../tests/browsers.js";
import { serveSite, siteDir } from "../tests/serve-site.js";
import { compressedSize, siteFiles } from "../tests/site-files.js";

const runs = Number(process.argv[2] ?? 10);
const site = siteDir();
const server = await serveSite(site);
const { browser, close } = await launch(browsers[0]);

// Recorded by the page itself, on its own clock, which starts at navigation.
const recordPromptTime = () => {
    new MutationObserver((_, observer) => {
        const log = document.querySelector("[role=log]");
        if (log?.textContent.includes("ENTER")) {
            window.promptShownAt = performance.now();
            observer.disconnect();
        }
    }).observe(document, { childList: true, subtree: true, characterData: true });
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const prompts = [];
const loads = [];
for (let run = 0; run < runs; run++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(desktop);
    await page.evaluateOnNewDocument(recordPromptTime);
    await page.goto(server.url);
    await page.waitForFunction(() => window.promptShownAt !== undefined);
    prompts.push(await page.evaluate(() => window.promptShownAt));
    loads.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd));
    await context.close();
}
await close();
await server.close();

const ms = (value) => `${value.toFixed(0)} ms`;
console.log(`Chromium, ${runs} fresh loads, from navigation:`);
console.log(`  prompt on screen:  median ${ms(median(prompts))} (${ms(Math.min(...prompts))} to ${ms(Math.max(...prompts))})`);
console.log(`  DOMContentLoaded:  median ${ms(median(loads))}`);
console.log(`  ratio, prompt to DOMContentLoaded: ${(median(prompts) / median(loads)).toFixed(1)}`);

let total = 0;
console.log("Each file compressed with gzip -9:");
for (const file of siteFiles(site)) {
    const size = compressedSize(file);
    total += size;
    console.log(`  ${String(size).padStart(6)}  ${path.relative(site, file)}`);
}
console.log(`  ${String(total).padStart(6)}  in all (the budget: 120000)`);
