// What the view of the sort takes as the learner's numbers (src/numbers.js):
// the integers that it reads, and for what it refuses, the entry at fault
// and the rule, in Polish and English; one table of cases, run in Node.js
// and again inside each browser (tests/browsers.js), long and hostile
// entries among them.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { mostNumbers, readNumbers } from "../src/numbers.js";
import { inEachBrowser } from "./browsers.js";
import { servedSite } from "./serve-site.js";

const upTo = (count) => Array.from({ length: count }, (_, index) => index);
// Direction isolates, which a quoted entry stands between.
const quote = (entry) => `\u2068${entry}\u2069`;

const read = [
    // text, the numbers read
    ["9 7 5 2", [9, 7, 5, 2]],
    ["1, 2, 3", [1, 2, 3]],
    ["  9 , 7 ,\t5, 2 , ", [9, 7, 5, 2]],
    ["5, 3 8,,1", [5, 3, 8, 1]],
    ["007 +3 -0", [7, 3, 0]],
    ["\u22125 -5 +5", [-5, -5, 5]],
    ["１２ ３", [12, 3]],
    ["٣ ٢ ١", [3, 2, 1]],
    ["१२ ३", [12, 3]],
    ["10 500", [10, 500]],
    ["-2147483648 2147483647 00000000000002147483647", [-2147483648, 2147483647, 2147483647]],
    ["42", [42]],
    [upTo(mostNumbers).join(" "), upTo(mostNumbers)],
];

const refused = [
    // text, the Polish message's part, the English message's part
    ["1,5 2,5", `„${quote("1,5")}” (1. wpis od lewej) wygląda na ułamek dziesiętny: w polskim zapisie przecinek między cyframi oddziela część całkowitą od ułamkowej`, `"${quote("1,5")}" (the 1st entry from the left) looks like a decimal fraction: in Polish, a comma between digits separates the whole part from the fraction`],
    ["１，５", `„${quote("1,5")}” (1. wpis od lewej) wygląda na ułamek dziesiętny`, "looks like a decimal fraction"],
    ["9,7,5,2", "wygląda na kilka liczb oddzielonych przecinkami bez spacji; oddzielaj liczby spacjami albo przecinkiem i spacją", "separate the numbers with spaces, or with a comma and a space"],
    ["3 abc 1", `„${quote("abc")}” (2. wpis od lewej) nie jest liczbą całkowitą`, `"${quote("abc")}" (the 2nd entry from the left) is not an integer`],
    ["1.5", "to nie jest zapis liczby całkowitej: kropka oznacza tu ułamek dziesiętny.", "is not how an integer is written: the point makes it a decimal fraction."],
    ["2.0", `„${quote("2.0")}” (1. wpis od lewej) to nie jest zapis liczby całkowitej: kropka oznacza tu ułamek dziesiętny. Wpisz samą liczbę całkowitą, na przykład 2.`, `"${quote("2.0")}" (the 1st entry from the left) is not how an integer is written: the point makes it a decimal fraction. Type the integer alone, for example 2.`],
    ["4/2", `„${quote("4/2")}” (1. wpis od lewej) to nie jest zapis liczby całkowitej: kreska ułamkowa oznacza ułamek zwykły. Wpisz samą liczbę całkowitą, na przykład 2.`, `"${quote("4/2")}" (the 1st entry from the left) is not how an integer is written: the slash makes it a fraction. Type the integer alone, for example 2.`],
    ["4 .5", `„${quote(".5")}” (2. wpis od lewej) to nie jest zapis liczby całkowitej: kropka`, "the point makes it a decimal fraction"],
    ["1e3", "to zapis wykładniczy", "is written with an exponent"],
    ["0x10", "to zapis szesnastkowy", "is hexadecimal"],
    ["1 2 2147483648", `„${quote("2147483648")}” (3. wpis od lewej) jest za duża: program sortuje liczby od −2147483648 do 2147483647 (typ int32_t).`, `"${quote("2147483648")}" (the 3rd entry from the left) is too large: the program sorts numbers from −2147483648 to 2147483647 (the type int32_t).`],
    ["-2147483649", `„${quote("-2147483649")}” (1. wpis od lewej) jest za mała: program sortuje liczby od −2147483648 do 2147483647 (typ int32_t).`, `"${quote("-2147483649")}" (the 1st entry from the left) is too small: the program sorts numbers from −2147483648 to 2147483647 (the type int32_t).`],
    ["99999999999999999999", "jest za duża", "is too large"],
    ["999999999999999999999", `„${quote(`${"9".repeat(20)}…`)}” (1. wpis od lewej) jest za duża`, `"${quote(`${"9".repeat(20)}…`)}" (the 1st entry`],
    ["1 000", `„${quote("1 000")}” (1. wpis od lewej) wygląda na liczbę zapisaną ze spacją między tysiącami. Tysięcy nie oddzielaj spacją: wpisz 1000`, `"${quote("1 000")}" (the 1st entry from the left) looks like a number written with a space between its thousands. Do not separate thousands: type 1000`],
    ["7 12 050", `„${quote("12 050")}” (2. wpis od lewej) wygląda na liczbę zapisaną ze spacją między tysiącami`, "type 12050"],
    ["--5", "nie jest liczbą całkowitą", "is not an integer"],
    ["5-", "nie jest liczbą całkowitą", "is not an integer"],
    ["1;2", "nie jest liczbą całkowitą", "is not an integer"],
    ["", "Nie wpisano żadnej liczby", "No number was typed"],
    [" , ,, ", "Nie wpisano żadnej liczby", "No number was typed"],
    [Array(mostNumbers + 1).fill("1").join(" "), `Za dużo liczb: ${mostNumbers + 1}. Można wpisać najwyżej ${mostNumbers}.`, `Too many numbers: ${mostNumbers + 1}`],
    // Long and hostile: a number of 350,000 digits is refused by its length,
    // before any number is made of it; a link of a megabyte; a right-to-left
    // override stays inside its quote.
    ["9".repeat(350_000), `„${quote(`${"9".repeat(20)}…`)}” (1. wpis od lewej) jest za duża`, "is too large"],
    [`-${"0".repeat(100_000)}${"9".repeat(300_000)}`, "jest za mała", "is too small"],
    ["1 ".repeat(500_000), "Za dużo liczb: 500000.", "Too many numbers: 500000."],
    ["5 \u202e12a 3", `„${quote("\u202e12a")}” (2. wpis od lewej) nie jest liczbą całkowitą`, `"${quote("\u202e12a")}" (the 2nd entry from the left)`],
];

// Runs the table with readNumbers, returning what failed: in Node.js, and
// as it stands, with the page's own readNumbers, in a page.
function failures(read, refused, readNumbers = globalThis.readNumbersUnderTest) {
    const found = [];
    const shown = (text) => JSON.stringify(text.slice(0, 30));
    for (const [text, numbers] of read) {
        const result = readNumbers(text);
        if (JSON.stringify(result) !== JSON.stringify({ numbers })) {
            found.push(`${shown(text)} read as ${JSON.stringify(result).slice(0, 200)}`);
        }
    }
    for (const [text, polish, english] of refused) {
        const { numbers, error } = readNumbers(text);
        if (numbers !== undefined || !error.pl.includes(polish) || !error.en.includes(english)) {
            found.push(`${shown(text)}: ${JSON.stringify(error ?? numbers).slice(0, 400)}`);
        }
        if (error !== undefined && (error.pl.length > 400 || error.en.length > 400)) {
            found.push(`${shown(text)}: a message of ${error.pl.length} and ${error.en.length} characters`);
        }
    }
    return found;
}

describe("in Node.js", () => {
    test("the table: integers read in any decimal digits; every refusal names the entry, from the left, quoted in isolates, and the rule", () => {
        assert.deepEqual(failures(read, refused, readNumbers), []);
        assert.ok(Object.is(readNumbers("-0").numbers[0], 0), "-0 is read as 0");
    });
});

const served = servedSite();
inEachBrowser(served, (opened) => {
    test("the table, inside the browser", async () => {
        await opened.page.evaluate(async () => {
            globalThis.readNumbersUnderTest = (await import(new URL("numbers.js", location.href).href)).readNumbers;
        });
        assert.deepEqual(await opened.page.evaluate(failures, read, refused), []);
    });
});
