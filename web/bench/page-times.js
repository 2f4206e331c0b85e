// How soon the page shows what it shows, in headless Chromium
// (web/tests/browsers.js), the site served under its sub-path on 127.0.0.1:
//  1. on loopback, for each of RUNS fresh loads, the time from the start of
//     navigation to the program's prompt on screen, and to the table of
//     9 7 5 2's passes, beside the same load's DOMContentLoaded;
//  2. over Chromium's emulated link of 150 ms latency and 1.6 Mbit/s each
//     way, the files sent with gzip as GitHub Pages sends them, the time to
//     the prompt, side by side with the same page stripped of its preload
//     links (each module and file then asked for only once the one before
//     it has run);
//  3. the time from pressing "Sortuj" with 100 numbers in descending order
//     (4,950 moves) to the table, the totals and the first step painted;
//  4. on those 100 numbers, the script and layout of one step: from a press
//     of → in the step view to the layout of the next step done, at steps
//     all through (the frame that paints it follows);
//  5. the time that the figure of how the work grows takes to count the
//     routine's comparisons and moves for n = 1 ... 100 on its four kinds of
//     input (some 550,000 reads and writes), in the page;
//  6. in "Posortuj sam", on 12 numbers in descending order (as many as it
//     takes), the script and layout of each of the learner's moves, made as
//     the routine makes them: from the click on a cell to the layout done;
//  7. the page that is one file, copied alone into a folder and opened from
//     the disk (file:), for each of RUNS fresh loads, the time from the start
//     of navigation to the program's prompt on screen;
// then each file's size compressed with gzip -9, the budget's measure (the
// one-file page aside, whose size on disk follows).
// Usage: SITE=build/web/site node web/bench/page-times.js [RUNS]
import { copyFileSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { browsers, desktop, launch } from "../tests/browsers.js";
import { serveSite, siteDir } from "../tests/serve-site.js";
import { budgetFiles, compressedSize, oneFile } from "../tests/site-files.js";

const runs = Number(process.argv[2] ?? 10);
const site = siteDir();
const server = await serveSite(site);
const slow = await serveSite(site, { gzip: true });
const folder = mkdtempSync(path.join(os.tmpdir(), "sortowanie-bench-"));
const unpreloaded = path.join(folder, "index.html");
writeFileSync(unpreloaded, readFileSync(path.join(site, "index.html"), "utf8").replace(/^<link rel="(?:module)?preload".*\n/gm, ""));
const slowUnpreloaded = await serveSite(site, { gzip: true, overrides: { "index.html": unpreloaded } });
const { browser, close } = await launch(browsers[0]);

// Recorded by the page itself, on its own clock, which starts at navigation.
const recordTimes = () => {
    new MutationObserver(() => {
        const log = document.querySelector("[role=log]");
        if (window.promptShownAt === undefined && log?.textContent.includes("ENTER")) {
            window.promptShownAt = performance.now();
        }
        const rows = document.querySelector("#passes tbody")?.rows.length ?? 0;
        if (window.tableShownAt === undefined && rows > 0 && !document.getElementById("how").hidden) {
            window.tableShownAt = performance.now();
        }
    }).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;
const range = (values) => `median ${ms(median(values))} (${ms(Math.min(...values))} to ${ms(Math.max(...values))})`;

// One fresh load of url: { prompt, table, loaded }, each from navigation;
// table only where view is true.
async function load(url, link, view = true) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(desktop);
    if (link) {
        await page.emulateNetworkConditions({ offline: false, latency: 150, download: 200_000, upload: 200_000 });
    }
    await page.evaluateOnNewDocument(recordTimes);
    await page.goto(url);
    await page.waitForFunction((waitForView) => window.promptShownAt !== undefined && (!waitForView || window.tableShownAt !== undefined), { timeout: 60000 }, view);
    const times = await page.evaluate(() => ({
        prompt: window.promptShownAt,
        table: window.tableShownAt,
        loaded: performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd,
    }));
    await context.close();
    return times;
}

const loopback = [];
for (let run = 0; run < runs; run++) {
    loopback.push(await load(server.url, false));
}
console.log(`Chromium, ${runs} fresh loads on loopback, from navigation:`);
console.log(`  prompt on screen:       ${range(loopback.map((times) => times.prompt))}`);
console.log(`  table of 9 7 5 2:       ${range(loopback.map((times) => times.table))}`);
console.log(`  DOMContentLoaded:       median ${ms(median(loopback.map((times) => times.loaded)))}`);

const preloaded = [];
const chained = [];
for (let run = 0; run < runs; run++) {
    preloaded.push((await load(slow.url, true)).prompt);
    chained.push((await load(slowUnpreloaded.url, true)).prompt);
}
console.log(`Over 150 ms and 1.6 Mbit/s, gzip, ${runs} fresh loads each, taken in turn, to the prompt:`);
console.log(`  the page:               ${range(preloaded)}`);
console.log(`  without its preloads:   ${range(chained)}`);
console.log(`  ratio, the page to without: ${(median(preloaded) / median(chained)).toFixed(2)}`);

const context = await browser.createBrowserContext();
const page = await context.newPage();
await page.setViewport(desktop);
await page.goto(server.url);
await page.waitForFunction(() => !document.getElementById("how").hidden);
const descending = Array.from({ length: 100 }, (_, index) => 100 - index).join(" ");
const sorts = [];
for (let run = 0; run < runs; run++) {
    sorts.push(
        await page.evaluate(async (numbers) => {
            // One number first, so that each run builds the view anew.
            document.getElementById("numbers").value = "1";
            document.querySelector("#numbers-form button").click();
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
            document.getElementById("numbers").value = numbers;
            const start = performance.now();
            document.querySelector("#numbers-form button").click();
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
            if (!document.querySelector("#step-text strong").textContent.startsWith("Krok 1 z 10197")) {
                throw new Error("the first step of 100 numbers was not shown");
            }
            return performance.now() - start;
        }, descending),
    );
}
const steps = await page.$eval("#step-text strong", (element) => element.textContent);
const totals = await page.$eval("#passes tfoot", (element) => element.textContent.replace(/\s+/g, " ").trim());
console.log(`"Sortuj" with 100 numbers in descending order (${totals}; ${steps}),`);
console.log(`  to the table, the totals and the first step painted: ${range(sorts)}`);

// One step's script and layout: → pressed in the step view, to the layout
// done, at a hundred steps spread over the 10,197.
const stepTimes = await page.evaluate(async () => {
    const next = document.getElementById("step-next");
    const slider = document.getElementById("step-slider");
    const times = [];
    for (let at = 1; at <= 10100; at += 101) {
        slider.value = String(at);
        slider.dispatchEvent(new Event("input", { bubbles: true }));
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const start = performance.now();
        next.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
        void document.body.offsetHeight;
        times.push(performance.now() - start);
    }
    return times;
});
console.log(`A step of those 100 numbers, → to its layout done, ${stepTimes.length} steps spread over them:`);
console.log(`  ${range(stepTimes)}`);
await context.close();

// The figure's counts, in a page of their own, as the page counts them.
const counting = await browser.createBrowserContext();
const countPage = await counting.newPage();
await countPage.goto(server.url);
await countPage.waitForFunction(() => !document.getElementById("how").hidden);
const countTimes = await countPage.evaluate(async (repeats) => {
    const { fetchRoutine } = await import("./routine.js");
    const { countGrowth } = await import("./growth.js");
    const routine = await fetchRoutine("routine.wasm", "routine.json");
    const times = [];
    for (let run = 0; run < repeats; run++) {
        const start = performance.now();
        countGrowth(routine.count);
        times.push(performance.now() - start);
    }
    return times;
}, runs);
console.log(`The figure's counts, n = 1 to 100 on its four kinds of input, ${runs} times:`);
console.log(`  ${range(countTimes)}`);
await counting.close();

// "Posortuj sam": each right move on 12 numbers in descending order, the
// cells to activate found as the page finds them, from the routine's trace.
const exercising = await browser.createBrowserContext();
const exercisePage = await exercising.newPage();
await exercisePage.setViewport(desktop);
const twelve = Array.from({ length: 12 }, (_, index) => 12 - index);
await exercisePage.goto(`${server.url}#liczby=${twelve.join("_")}`);
await exercisePage.waitForFunction(() => !document.getElementById("how").hidden);
const moveTimes = await exercisePage.evaluate(async (numbers) => {
    const { fetchRoutine } = await import("./routine.js");
    const { walkThrough } = await import("./walkthrough.js");
    const { nextAction } = await import("./exercise.js");
    const walk = walkThrough((await fetchRoutine("routine.wasm", "routine.json")).trace(numbers));
    const buttons = [...document.querySelectorAll("#exercise-cells button")];
    document.getElementById("exercise").scrollIntoView();
    const times = [];
    for (let next = nextAction(walk, -1); next !== null; next = nextAction(walk, next.step)) {
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const start = performance.now();
        buttons[next.cell].click();
        void document.body.offsetHeight;
        times.push(performance.now() - start);
    }
    if (!document.getElementById("exercise-mistakes").textContent.startsWith("Błędy: 0")) {
        throw new Error("a move of the routine's was taken for a mistake");
    }
    return times;
}, twelve);
console.log(`"Posortuj sam" on 12 numbers in descending order, each of its ${moveTimes.length} moves, the click to its layout done:`);
console.log(`  ${range(moveTimes)}`);
await exercising.close();

// The page that is one file, alone in a folder, opened from the disk.
copyFileSync(path.join(site, oneFile), path.join(folder, oneFile));
const fromDisk = [];
for (let run = 0; run < runs; run++) {
    fromDisk.push((await load(pathToFileURL(path.join(folder, oneFile)).href, false, false)).prompt);
}
console.log(`The one-file page opened from the disk, ${runs} fresh loads, from navigation:`);
console.log(`  prompt on screen:       ${range(fromDisk)}`);

await close();
for (const each of [server, slow, slowUnpreloaded]) {
    await each.close();
}
rmSync(folder, { recursive: true, force: true });

let total = 0;
console.log("Each file compressed with gzip -9:");
for (const file of budgetFiles(site)) {
    const size = compressedSize(file);
    total += size;
    console.log(`  ${String(size).padStart(6)}  ${path.relative(site, file)}`);
}
console.log(`  ${String(total).padStart(6)}  in all (the budget: 145000)`);
console.log(`The one-file page, ${oneFile}: ${statSync(path.join(site, oneFile)).size} bytes on disk (at most 700000)`);
