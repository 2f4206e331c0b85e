// Reads the numbers that a learner types for the view of the sort: from 1 to
// 100 integers in the signed 32-bit range that the routine sorts, separated
// by spaces, or by a comma after a number ("1, 2, 3"). In Polish the comma
// is the decimal mark, so a comma between two digits ("1,5") is refused
// rather than read as two numbers. An integer is decimal digits with an
// optional sign: "+", "-", or the minus sign "−" that some keyboards give;
// digits that Unicode folds to ASCII (NFKC: full-width "１２") are read as
// those. What is refused is named, with the rule, in Polish and English,
// the entry quoted at most some 20 characters long.

export const mostNumbers = 100;
const smallest = -(2n ** 31n);
const largest = 2n ** 31n - 1n;
const longestQuote = 20;

const sign = "[+\\-\u2212]?";
const integer = new RegExp(`^${sign}[0-9]+$`);
const exponent = new RegExp(`^${sign}[0-9]*\\.?[0-9]+e${sign}[0-9]+$`, "i");
const hexadecimal = new RegExp(`^${sign}0x[0-9a-f]+$`, "i");
const fraction = new RegExp(`^${sign}([0-9]*\\.[0-9]*|[0-9]+/[0-9]+)$`);
const decimalComma = /[0-9],[0-9]/;

// An entry as a message quotes it: cut short, so that a long one neither
// floods the alert nor widens the page.
function quoted(entry) {
    const characters = [...entry];
    return characters.length > longestQuote ? `${characters.slice(0, longestQuote).join("")}…` : entry;
}

// What is wrong with an entry that is no integer, in both languages.
function notAnInteger(entry) {
    if (decimalComma.test(entry)) {
        if ((entry.match(/[0-9],(?=[0-9])/g) ?? []).length > 1) {
            return {
                pl: "wygląda na kilka liczb oddzielonych przecinkami bez spacji; oddzielaj liczby spacjami albo przecinkiem i spacją, na przykład 9, 7, 5, 2.",
                en: "looks like several numbers separated by commas without spaces; separate the numbers with spaces, or with a comma and a space, for example 9, 7, 5, 2.",
            };
        }
        return {
            pl: "wygląda na ułamek dziesiętny: przecinek między cyframi oznacza po polsku część ułamkową. Wpisz liczby całkowite, a kilka liczb oddziel spacjami albo przecinkiem i spacją.",
            en: "looks like a decimal fraction: in Polish a comma between digits is the decimal mark. Type integers, and separate numbers with spaces, or with a comma and a space.",
        };
    }
    if (exponent.test(entry)) {
        return {
            pl: "to zapis wykładniczy; wpisz liczbę samymi cyframi.",
            en: "is written with an exponent; type the number in digits alone.",
        };
    }
    if (hexadecimal.test(entry)) {
        return {
            pl: "to zapis szesnastkowy; wpisz liczbę w zapisie dziesiętnym.",
            en: "is hexadecimal; type the number in decimal.",
        };
    }
    if (fraction.test(entry) && /[0-9]/.test(entry)) {
        return {
            pl: "to nie jest zapis liczby całkowitej: kropka i kreska ułamkowa oznaczają ułamek. Wpisz samą liczbę całkowitą, na przykład 2.",
            en: "is not how an integer is written: a point or a slash makes a fraction. Type the integer alone, for example 2.",
        };
    }
    return {
        pl: "nie jest liczbą całkowitą; wpisz same cyfry, ewentualnie ze znakiem minus, na przykład -12.",
        en: "is not an integer; type digits alone, with a minus sign if needed, for example -12.",
    };
}

// Returns { numbers } or { error: { pl, en } }.
export function readNumbers(text) {
    // A comma separates where it does not stand between two digits.
    const entries = text
        .normalize("NFKC")
        .replace(/,(?![0-9])|(?<![0-9]),/g, " ")
        .split(/\s+/)
        .filter((entry) => entry !== "");
    if (entries.length === 0) {
        return {
            error: {
                pl: `Nie wpisano żadnej liczby. Wpisz od 1 do ${mostNumbers} liczb całkowitych.`,
                en: `No number was typed. Type from 1 to ${mostNumbers} integers.`,
            },
        };
    }
    const numbers = [];
    for (const [index, entry] of entries.entries()) {
        const place = { pl: `„${quoted(entry)}” (wpis nr ${index + 1})`, en: `"${quoted(entry)}" (entry ${index + 1})` };
        if (!integer.test(entry)) {
            const why = notAnInteger(entry);
            return { error: { pl: `${place.pl} ${why.pl}`, en: `${place.en} ${why.en}` } };
        }
        const value = BigInt(entry.replace("\u2212", "-"));
        if (value < smallest || value > largest) {
            return {
                error: {
                    pl: `${place.pl} jest poza zakresem: liczba musi się mieścić w zakresie od ${smallest} do ${largest}.`,
                    en: `${place.en} is out of range: a number must be from ${smallest} to ${largest}.`,
                },
            };
        }
        numbers.push(Number(value));
    }
    if (numbers.length > mostNumbers) {
        return {
            error: {
                pl: `Za dużo liczb: ${numbers.length}. Można wpisać najwyżej ${mostNumbers}.`,
                en: `Too many numbers: ${numbers.length}. At most ${mostNumbers} can be typed.`,
            },
        };
    }
    return { numbers };
}
