// The view "Jak działa sortowanie" in a browser's page, for the browser
// tests: opening it afresh on given numbers, reading what it shows, typing
// numbers, and running axe-core.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const sourceLines = readFileSync(path.join(top, "sortowanie-przez-wstawianie.cpp"), "utf8").split("\n");
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

let loads = 0;
// Loads the page anew (a query of its own, so that no load is a mere
// change of the address's fragment), with numbers in its address where
// given, and waits for the view.
export async function openView(page, url, numbers = null) {
    loads += 1;
    const address = `${url}?load=${loads}${numbers === null ? "" : `#liczby=${numbers.join("_")}`}`;
    await page.goto(address);
    await page.waitForFunction(() => !document.getElementById("how").hidden, { timeout: 10000 });
}

export const text = (page, selector) => page.$eval(selector, (element) => element.textContent);

// What the view shows of the current step.
export function viewState(page) {
    return page.evaluate(() => {
        const cells = [...document.querySelectorAll("#cells li")];
        const indices = (test) => cells.flatMap((cell, index) => (test(cell) ? [index] : []));
        const slot = document.querySelector(".cell.outside");
        const marked = [...document.querySelectorAll("#source mark")];
        // An element's Polish: its text without its English.
        const polish = (id) => {
            const copy = document.getElementById(id).cloneNode(true);
            copy.querySelectorAll("[lang=en]").forEach((english) => english.remove());
            return copy.textContent.trim();
        };
        return {
            where: document.querySelector("#step-text strong")?.textContent ?? null,
            sentence: document.getElementById("step-text").textContent,
            values: cells.map((cell) => cell.querySelector(".cell-value").firstChild?.textContent ?? ""),
            origins: cells.map((cell) => cell.querySelector(".cell-value sub")?.textContent ?? null),
            current: indices((cell) => cell.classList.contains("current")),
            ariaCurrent: indices((cell) => cell.getAttribute("aria-current") === "true"),
            insertion: indices((cell) => cell.classList.contains("insertion")),
            scan: [...(slot.classList.contains("scan") ? [-1] : []), ...indices((cell) => cell.classList.contains("scan"))],
            sorted: indices((cell) => cell.classList.contains("sorted")),
            marks: [slot.querySelector(".cell-marks").textContent, ...cells.map((cell) => cell.querySelector(".cell-marks").textContent)],
            spoken: cells.map((cell) => cell.querySelector(".visually-hidden").textContent),
            variables: document.getElementById("variables").textContent,
            sortedPart: polish("sorted-part"),
            counts: document.getElementById("step-counts").textContent,
            marked: marked.map((mark) => mark.textContent),
            markedNumber: marked.map((mark) => mark.closest(".source-line").querySelector(".line-number").textContent),
            slider: `${document.getElementById("step-slider").value} of ${document.getElementById("step-slider").max}`,
            sliderText: document.getElementById("step-slider").getAttribute("aria-valuetext"),
        };
    });
}

// The pass table's rows, as cells' text (each value's first position, which
// tells equal values apart, left out), each cell's first positions, and its
// totals.
export function passTable(page) {
    return page.evaluate(() => ({
        rows: [...document.querySelectorAll("#passes tbody tr")].map((row) =>
            [...row.cells].map((cell) => {
                const copy = cell.cloneNode(true);
                copy.querySelectorAll("sub").forEach((sub) => sub.remove());
                return copy.textContent;
            }),
        ),
        origins: [...document.querySelectorAll("#passes tbody tr")].map((row) => [...row.cells].slice(1).map((cell) => [...cell.querySelectorAll("sub")].map((sub) => sub.textContent))),
        passButtons: [...document.querySelectorAll("#passes tbody button")].map((button) => button.firstChild.textContent),
        totals: document.querySelector("#passes tfoot").textContent.replace(/\s+/g, " ").trim(),
    }));
}

// Clicks what selector finds, brought to the middle of the screen first:
// where the browser would bring it only to an edge, the buttons that stay
// in sight at the top could take the click.
export async function press(page, selector) {
    await page.$eval(selector, (element) => element.scrollIntoView({ block: "center" }));
    await page.click(selector);
}

// Presses the button of pass number in the pass table. The table is laid
// out only once it comes near the screen, so it is brought there, and
// drawn, before the press: a press measured before would miss the button.
export async function pressPass(page, number) {
    const selector = `#passes tbody tr:nth-child(${number}) button`;
    await page.$eval(selector, (button) => button.scrollIntoView({ block: "center" }));
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.click(selector);
}

// The pass table's rows as the model gives them, its pass numbers being
// buttons whose text also says what they do.
export const withButtonText = (rows) => rows.map(([pass, ...rest]) => [`${pass}: pokaż jego kroki / show its steps`, ...rest]);

// Types text into the numbers' field as a learner does, and presses Enter.
export async function sortNumbers(page, typed) {
    await page.$eval("#numbers", (field) => {
        field.value = "";
    });
    await page.type("#numbers", typed);
    await page.focus("#numbers");
    await page.keyboard.press("Enter");
}

export const stepNumber = async (page) => Number((await viewState(page)).where?.match(/^Krok (\d+) z/)?.[1] ?? 0);

// axe-core's findings on the page, with the rules named in also turned on
// (some, such as color-contrast-enhanced, are off by default).
export async function axeViolations(page, also = []) {
    await page.evaluate(axeSource);
    return page.evaluate(async (extra) => {
        const rules = Object.fromEntries(extra.map((rule) => [rule, { enabled: true }]));
        const results = await globalThis.axe.run(document, { resultTypes: ["violations"], rules });
        return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(", ")}`);
    }, also);
}
