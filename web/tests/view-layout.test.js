// How the view "Jak działa sortowanie" is laid out and reached, in real
// browsers (tests/browsers.js) at a desktop's and a phone's size, each test
// on a page loaded afresh: what is on screen together, widths, the source's
// indentation, sizes for a finger, live regions, focus, axe-core, and in
// Chromium forced colours and reduced motion. Each test's name says what
// it checks.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { chromiumPage } from "./chromium-page.js";
import { inEachBrowser } from "./browsers.js";
import { servedSite } from "./serve-site.js";
import { axeViolations, openView, stepNumber } from "./view-page.js";

const descending = Array.from({ length: 100 }, (_, index) => 100 - index);

// Scrolls the array to the top of the screen, below the buttons that stay
// in sight, and returns which of what a learner reads at once are not
// wholly on the screen.
function offScreen(page) {
    return page.evaluate(() => {
        document.querySelector(".memory").scrollIntoView({ block: "start" });
        const parts = {
            "the array": document.getElementById("cells"),
            "the marks": [...document.querySelectorAll(".cell.insertion .cell-marks, .cell.current .cell-marks, .cell.scan .cell-marks")],
            "the variables": document.getElementById("variables"),
            "the sentence": document.getElementById("step-text"),
            "the Next button": document.getElementById("step-next"),
            "the Back button": document.getElementById("step-back"),
            "the marked line": [...document.querySelectorAll(".source-line.marked")],
        };
        const outside = [];
        for (const [name, found] of Object.entries(parts)) {
            const elements = Array.isArray(found) ? found : [found];
            if (elements.length === 0) {
                outside.push(`${name} (none)`);
            }
            for (const element of elements) {
                const box = element.getBoundingClientRect();
                // A part in a frame that scrolls counts where the frame shows it.
                const frame = element.closest(".source-frame, .cells-frame")?.getBoundingClientRect();
                const top = Math.max(box.top, frame?.top ?? -Infinity);
                const bottom = Math.min(box.bottom, frame?.bottom ?? Infinity);
                if (box.height === 0 || top < 0 || bottom > window.innerHeight || bottom <= top || box.left < 0 || box.right > window.innerWidth) {
                    outside.push(`${name} (${Math.round(box.top)} to ${Math.round(box.bottom)} of ${window.innerHeight})`);
                }
            }
        }
        return outside;
    });
}

// What sticks out past the visible width of the page: each element whose
// right edge is beyond it, but for what a frame that scrolls on its own
// holds (those frames themselves are counted).
export function overflowing(page) {
    return page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const scrolls = (element) => ["auto", "scroll", "hidden", "clip"].includes(getComputedStyle(element).overflowX);
        const found = [];
        for (const element of document.body.querySelectorAll("*")) {
            const inFrame = [...ancestors(element)].some(scrolls);
            const box = element.getBoundingClientRect();
            if (!inFrame && box.width > 0 && box.right > width + 0.5 && element.checkVisibility()) {
                found.push(`${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ""}.${element.className?.baseVal ?? element.className} to ${Math.round(box.right)} of ${width}`);
            }
        }
        function* ancestors(element) {
            for (let at = element.parentElement; at !== null && at !== document.body; at = at.parentElement) {
                yield at;
            }
        }
        return found;
    });
}

// The contrast ratio of two CSS colours, as WCAG computes it.
function contrast(first, second) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((channel) => {
            const value = channel / 255;
            return value <= 0.03928 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// The source keeps its indentation: deeper lines start further right, a
// wrapped line hangs under its own start, and ▶ clears the line number.
async function expectSourceIndented(page) {
    const source = await page.evaluate(() => {
        const lines = [...document.querySelectorAll(".source-line")];
        // Where each of a line's rows on the screen starts, top row first.
        const start = (line) => {
            const range = document.createRange();
            range.selectNodeContents(line.querySelector(".line-text"));
            const rows = new Map();
            for (const box of range.getClientRects()) {
                const top = Math.round(box.top);
                rows.set(top, Math.min(rows.get(top) ?? Infinity, Math.round(box.left)));
            }
            return [...rows.entries()].sort((a, b) => a[0] - b[0]).map(([, left]) => left);
        };
        // Lines nested deeper and deeper: the signature, the for, the key's read, a move.
        const nesting = ["void sortowanie", "for (", "const std", "tablica[pozycjaSkanowania + 1] = tablica"].map((prefix) =>
            lines.find((line) => line.querySelector(".line-text").textContent.startsWith(prefix)),
        );
        const marked = document.querySelector(".source-line.marked");
        const pointer = marked.querySelector(".line-pointer").getBoundingClientRect();
        const number = marked.querySelector(".line-number").getBoundingClientRect();
        return {
            starts: nesting.map((line) => (line === undefined ? null : start(line)[0])),
            wrapped: lines.map((line) => start(line)).filter((starts) => starts.length > 1).map((starts) => starts.slice(1).every((left) => left > starts[0])),
            pointerClear: pointer.right <= number.left + 0.5,
        };
    });
    assert.ok(source.starts.every((left, index) => index === 0 || left > source.starts[index - 1]), `deeper lines start further right: ${source.starts}`);
    assert.ok(source.wrapped.length > 0 && source.wrapped.every(Boolean), "a wrapped line hangs under its own start");
    assert.ok(source.pointerClear);
}

const server = servedSite();

inEachBrowser(server, (opened, browserCase) => {
    const phone = browserCase.screen.isMobile === true;

    test("the array, its marks, the variables, the sentence, the buttons and the marked line are on screen together, and stay there as the learner steps", async () => {
        const { page } = opened;
        const numberSets = phone ? [[9, 7, 5, 2]] : [[9, 7, 5, 2], descending];
        for (const numbers of numberSets) {
            await openView(page, server.url, numbers);
            for (const steps of [0, 1, 2, 3]) {
                assert.deepEqual(await offScreen(page), [], `${numbers.length} numbers, step ${steps + 1}`);
                const scrolled = await page.evaluate(() => window.scrollY);
                await (phone ? page.tap("#step-next") : page.click("#step-next"));
                assert.equal(await page.evaluate(() => window.scrollY), scrolled, "stepping does not scroll the page");
            }
            await page.click("#pass-next");
            await page.click("#pass-next");
            assert.deepEqual(await offScreen(page), [], `${numbers.length} numbers, pass 3`);
        }
    });

    test("nothing is wider than the screen, with 100 extreme numbers too, and every button is big enough for a finger", async () => {
        const { page, errors } = opened;
        const extremes = Array.from({ length: 100 }, (_, index) => (index % 2 ? 2147483647 : -2147483648));
        await openView(page, server.url, extremes);
        await page.click("#step-last");
        await page.evaluate(() => document.getElementById("growth").scrollIntoView());
        await page.waitForFunction(() => document.querySelector("#growth-panels svg[role=img]") !== null);
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
        const spilling = await page.$$eval("#passes th", (headers) => headers.filter((header) => header.scrollWidth > header.clientWidth + 1).map((header) => header.textContent));
        assert.deepEqual(spilling, [], "a header of the pass table runs into the next");
        const small = await page.$$eval("button", (buttons) =>
            buttons
                .filter((button) => button.checkVisibility())
                .map((button) => ({ id: button.id || button.textContent, box: button.getBoundingClientRect() }))
                .filter(({ box }) => box.width < 44 || box.height < 44)
                .map(({ id }) => id),
        );
        assert.deepEqual(small, []);
        assert.deepEqual(await errors(), []);
    });

    test("live regions, and a focus ring that keeps 3:1 on a dimmed button", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const regions = await page.evaluate(() =>
            Object.fromEntries(
                ["step-text", "feedback", "numbers-error", "notice", "status"].map((id) => {
                    const element = document.getElementById(id);
                    return [id, `${element.getAttribute("role") ?? ""} ${element.getAttribute("aria-live") ?? ""} ${element.getAttribute("aria-atomic") ?? ""}`.trim()];
                }),
            ),
        );
        assert.deepEqual(regions, { "step-text": "polite true", feedback: "status", "numbers-error": "alert", notice: "alert", status: "status" });
        await page.focus("#step-next");
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
        const ring = await page.evaluate(() => {
            const button = document.activeElement;
            let opacity = 1;
            for (let element = button; element !== null; element = element.parentElement) {
                opacity *= Number(getComputedStyle(element).opacity);
            }
            const style = getComputedStyle(button);
            return {
                id: button.id,
                dimmed: button.getAttribute("aria-disabled"),
                opacity,
                outline: `${style.outlineStyle} ${style.outlineWidth}`,
                colour: style.outlineColor,
                page: getComputedStyle(document.body).backgroundColor,
            };
        });
        assert.deepEqual([ring.id, ring.dimmed, ring.opacity, ring.outline], ["play", "false", 1, "solid 3px"]);
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
        const dimmed = await page.evaluate(() => {
            const button = document.activeElement;
            const style = getComputedStyle(button);
            return { id: button.id, dimmed: button.getAttribute("aria-disabled"), opacity: style.opacity, outline: `${style.outlineStyle} ${style.outlineWidth}`, colour: style.outlineColor };
        });
        assert.deepEqual([dimmed.id, dimmed.dimmed, dimmed.opacity, dimmed.outline], ["step-back", "true", "1", "solid 3px"]);
        const ratio = contrast(dimmed.colour, ring.page);
        assert.ok(ratio >= 3, `the focus ring's contrast on the page: ${ratio.toFixed(2)}`);
    });

    test("axe-core finds nothing: waiting, stepping, playing, paused, at the end, asking, answered, with the figure's table open, and after the program ends", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        const states = [
            ["while the program waits", async () => {}],
            ["at a step", () => page.click("#step-next")],
            ["playing", () => page.click("#play")],
            ["paused", () => page.click("#play")],
            ["at the end", () => page.click("#step-last")],
            ["asking", async () => {
                await page.click("#step-first");
                await page.click("#quiz-switch");
            }],
            ["answered", () => page.click("#answers button")],
            ["with the figure's table open", async () => {
                await page.evaluate(() => document.getElementById("growth").scrollIntoView());
                await page.waitForFunction(() => document.querySelector("#growth-table tbody") !== null);
                await page.click(".growth-table summary");
            }],
            ["after the program ends", async () => {
                await page.focus("#line");
                await page.keyboard.press("Enter");
                await page.waitForFunction(() => document.getElementById("status").textContent !== "");
            }],
        ];
        for (const [state, reach] of states) {
            await reach();
            assert.deepEqual(await axeViolations(page), [], state);
        }
    });

    test("the source keeps its indentation, a wrapped line hangs under its own start, ▶ clears the line number", async () => {
        const { page } = opened;
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.click("#step-next");
        await expectSourceIndented(page);
    });

    if (!phone) {
        return;
    }
    test("at 320 px: the source keeps its indentation, ▶ clears the line number, headers break only between words", async () => {
        const { page } = opened;
        await page.setViewport({ ...browserCase.screen, width: 320 });
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.click("#step-next");
        await expectSourceIndented(page);
        const broken = await page.evaluate(() => {
            const found = [];
            for (const header of document.querySelectorAll("th")) {
                const walker = document.createTreeWalker(header, NodeFilter.SHOW_TEXT);
                for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
                    for (const match of node.textContent.matchAll(/\S+/g)) {
                        const range = document.createRange();
                        range.setStart(node, match.index);
                        range.setEnd(node, match.index + match[0].length);
                        const lines = new Set([...range.getClientRects()].map((box) => Math.round(box.top)));
                        if (lines.size > 1) {
                            found.push(match[0]);
                        }
                    }
                }
            }
            return found;
        });
        assert.deepEqual(broken, []);
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
        await page.click("#quiz-switch");
        assert.deepEqual(await overflowing(page), []);
        await page.setViewport(browserCase.screen);
    });
}, async (opened, browserCase) => {
    if (browserCase.screen.isMobile !== true) {
        await opened.page.setViewport({ width: 1280, height: 900 });
    }
});

describe("Chromium in a window 320 px wide, as at 400% zoom, with no phone's emulation", () => {
    const chromium = chromiumPage();

    test("nothing is wider than what shows, in every section, with Sprawdź się on and after Sortuj", async () => {
        const { page } = chromium;
        await page.setViewport({ width: 320, height: 800 });
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.click("#quiz-switch");
        await page.type("#numbers", " 1");
        await page.click("#numbers-form button");
        await page.evaluate(() => document.getElementById("growth").scrollIntoView());
        await page.waitForFunction(() => document.querySelector("#growth-panels svg[role=img]") !== null);
        await page.click(".growth-table summary");
        assert.deepEqual(await overflowing(page), []);
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth), true);
        const spilling = await page.$$eval("th", (headers) => headers.filter((header) => header.scrollWidth > header.clientWidth + 1).map((header) => header.textContent));
        assert.deepEqual(spilling, [], "a header's text runs into the next");
    });
});

describe("Chromium, for the marks and the motion", () => {
    const chromium = chromiumPage();

    for (const palette of ["light", "dark"]) {
        test(`in forced colours with a ${palette} palette, the marks and the figure's lines show by more than colour, and no text is drawn in its background's colour`, async () => {
            const { page } = chromium;
            await page.emulateMediaFeatures([
                { name: "forced-colors", value: "active" },
                { name: "prefers-color-scheme", value: palette },
            ]);
            await openView(page, server.url, [9, 7, 5, 2]);
            await page.click("#step-next");
            await page.evaluate(() => document.getElementById("growth").scrollIntoView());
            await page.waitForFunction(() => document.querySelector("#growth-panels polyline") !== null);
            const marks = await page.evaluate(() => {
                const style = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo);
                // The colour behind an element: its own, or the nearest of its
                // ancestors' that is not transparent.
                const behind = (element) => {
                    for (let at = element; at !== null; at = at.parentElement) {
                        const colour = getComputedStyle(at).backgroundColor;
                        const alpha = colour.match(/rgba\(.*,\s*([\d.]+)\)/)?.[1];
                        if (alpha === undefined || Number(alpha) > 0) {
                            return colour;
                        }
                    }
                    return "rgb(255, 255, 255)";
                };
                const current = style("#cells li.current .cell-value");
                const plain = style("#cells li:not(.current):not(.insertion):not(.scan):not(.sorted) .cell-value");
                const line = style("#growth-panels .line-reversed polyline");
                const mark = document.querySelector("#source mark");
                const scan = style("#cells li.scan .cell-value");
                const labels = [...document.querySelectorAll("#growth-panels .tick, #growth-panels .line-label, #growth-panels .line-label tspan, #growth-panels .axis-label")];
                return {
                    forced: matchMedia("(forced-colors: active)").matches,
                    outline: style(".source-line.marked").outlineStyle,
                    pointer: style(".source-line.marked .line-pointer", "::before").content,
                    current: `${current.borderTopStyle} ${current.borderTopWidth}`,
                    plain: `${plain.borderTopStyle} ${plain.borderTopWidth}`,
                    insertion: style("#cells li.insertion .cell-value").borderTopStyle,
                    sorted: `${style("#cells li.sorted .cell-value").borderBottomStyle} ${style("#cells li.sorted .cell-value").borderBottomWidth}`,
                    scan: `${scan.outlineStyle} ${scan.outlineWidth}`,
                    dashes: line.strokeDasharray,
                    lineVisible: line.stroke !== "none" && line.stroke !== style("body").backgroundColor,
                    page: style("body").backgroundColor,
                    // Each text, or mark, with the colour it is drawn in and the
                    // colour behind it.
                    pairs: [
                        ["the marked source line", getComputedStyle(mark).color, behind(mark)],
                        ["the scan's marker", scan.outlineColor, behind(document.querySelector("#cells li.scan"))],
                        ...labels.map((label) => [`the figure's "${label.textContent}"`, getComputedStyle(label).fill, behind(document.getElementById("growth"))]),
                    ],
                };
            });
            const { page: background, pairs, ...rest } = marks;
            const faint = pairs.filter(([, drawn, under]) => contrast(drawn, under) < 4.5).map(([what, drawn, under]) => `${what}: ${drawn} on ${under}`);
            assert.deepEqual(faint, [], "drawn at less than 4.5:1 on what is behind it");
            assert.deepEqual(rest, {
                forced: true,
                outline: "solid",
                pointer: '"▶"',
                current: "solid 3px",
                plain: "solid 1px",
                insertion: "dashed",
                sorted: "solid 6px",
                scan: "dotted 3px",
                dashes: "8px, 4px",
                lineVisible: true,
            }, `the page's background: ${background}`);
            await page.emulateMediaFeatures([
                { name: "forced-colors", value: "none" },
                { name: "prefers-color-scheme", value: "light" },
            ]);
        });
    }

    test("with reduced motion asked for, nothing moves, playing included", async () => {
        const { page } = chromium;
        await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
        await openView(page, server.url, [9, 7, 5, 2]);
        await page.select("#speed", "100");
        await page.click("#play");
        for (let check = 0; check < 5; check++) {
            assert.deepEqual(await page.evaluate(() => document.getAnimations().length), 0);
            await new Promise((resolve) => setTimeout(resolve, 150));
        }
        assert.ok((await stepNumber(page)) > 3, "it played");
    });
});
