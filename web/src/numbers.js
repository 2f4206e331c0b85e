// Reads the numbers that a learner types for the view of the sort: from 1 to
// mostNumbers integers in the signed 32-bit range that the routine sorts,
// separated by spaces, or by a comma after a number ("1, 2, 3"). In Polish
// the comma is the decimal mark, so a comma between two digits ("1,5") is
// refused rather than read as two numbers, and so is a thousand written with
// a space ("1 000"), which would read as 1 and 0. An integer is decimal
// digits with an optional sign: "+", "-", or the minus sign "−" that some
// keyboards give. Digits are any script's decimal digits: those that Unicode
// folds to ASCII (NFKC: full-width "１２") are read as those, the others
// ("٣", "३") by their place among their script's ten. What is refused is
// named, with the rule, in Polish and English, the entry quoted at most some
// 20 characters long and isolated, so that no text of its own turns the
// message around it.

// The one limit of how many numbers the page takes: the field's hint, the
// view and the figure of how the work grows all read it.
export const mostNumbers = 100;
const smallest = -2147483648;
const largest = 2147483647;
const longestQuote = 20;
// More digits than this, leading zeros aside, is out of range whatever they
// are, and is refused so before any number is made of them.
const mostDigits = String(largest).length;

const sign = "[+\\-\u2212]?";
const integer = new RegExp(`^${sign}[0-9]+$`);
const exponent = new RegExp(`^${sign}[0-9]*\\.?[0-9]+e${sign}[0-9]+$`, "i");
const hexadecimal = new RegExp(`^${sign}0x[0-9a-f]+$`, "i");
const decimalPoint = new RegExp(`^${sign}[0-9]*\\.[0-9]*$`);
const slash = new RegExp(`^${sign}[0-9]+/[0-9]+$`);
const decimalComma = /[0-9],[0-9]/;
const thousands = /^0[0-9]{2}$/;

// The text with every decimal digit of another script made its ASCII digit:
// Unicode gives each script's ten digits in a row, from zero up.
const digitValues = new Map();
function asciiDigits(text) {
    const isDigit = (code) => /\p{Nd}/u.test(String.fromCodePoint(code));
    return text.replace(/[^\0-\x7f]/gu, (character) => {
        if (!digitValues.has(character)) {
            const code = character.codePointAt(0);
            let zero = code;
            while (isDigit(zero - 1)) {
                zero -= 1;
            }
            digitValues.set(character, isDigit(code) ? String((code - zero) % 10) : character);
        }
        return digitValues.get(character);
    });
}

// An entry as a message quotes it: cut short, so that a long one neither
// floods the alert nor widens the page, and between direction isolates
// (U+2068, U+2069), so that a right-to-left mark in it stays inside.
function quoted(entry) {
    const characters = [...entry];
    const shown = characters.length > longestQuote ? `${characters.slice(0, longestQuote).join("")}…` : entry;
    return `\u2068${shown}\u2069`;
}

const both = (pl, en) => ({ pl, en });

// "1st", "2nd", "3rd", "4th", "11th", "21st"...
function englishOrdinal(number) {
    const tens = number % 100;
    const suffix = tens >= 11 && tens <= 13 ? "th" : ({ 1: "st", 2: "nd", 3: "rd" }[number % 10] ?? "th");
    return `${number}${suffix}`;
}

// Where an entry stands: counted from 1, from the left, so that it is not
// taken for a position of the array, which counts from 0.
const place = (entry, index) =>
    both(`„${quoted(entry)}” (${index + 1}. wpis od lewej)`, `"${quoted(entry)}" (the ${englishOrdinal(index + 1)} entry from the left)`);

// What is wrong with an entry that is no integer, in both languages.
function notAnInteger(entry) {
    if (decimalComma.test(entry)) {
        if ((entry.match(/[0-9],(?=[0-9])/g) ?? []).length > 1) {
            return both(
                "wygląda na kilka liczb oddzielonych przecinkami bez spacji; oddzielaj liczby spacjami albo przecinkiem i spacją, na przykład 9, 7, 5, 2.",
                "looks like several numbers separated by commas without spaces; separate the numbers with spaces, or with a comma and a space, for example 9, 7, 5, 2.",
            );
        }
        return both(
            "wygląda na ułamek dziesiętny: w polskim zapisie przecinek między cyframi oddziela część całkowitą od ułamkowej. Wpisz liczby całkowite, a kilka liczb oddziel spacjami albo przecinkiem i spacją.",
            "looks like a decimal fraction: in Polish, a comma between digits separates the whole part from the fraction. Type integers, and separate numbers with spaces, or with a comma and a space.",
        );
    }
    if (exponent.test(entry)) {
        return both("to zapis wykładniczy; wpisz liczbę samymi cyframi.", "is written with an exponent; type the number in digits alone.");
    }
    if (hexadecimal.test(entry)) {
        return both("to zapis szesnastkowy; wpisz liczbę w zapisie dziesiętnym.", "is hexadecimal; type the number in decimal.");
    }
    if (decimalPoint.test(entry) && /[0-9]/.test(entry)) {
        return both(
            "to nie jest zapis liczby całkowitej: kropka oznacza tu ułamek dziesiętny. Wpisz samą liczbę całkowitą, na przykład 2.",
            "is not how an integer is written: the point makes it a decimal fraction. Type the integer alone, for example 2.",
        );
    }
    if (slash.test(entry)) {
        return both(
            "to nie jest zapis liczby całkowitej: kreska ułamkowa oznacza ułamek zwykły. Wpisz samą liczbę całkowitą, na przykład 2.",
            "is not how an integer is written: the slash makes it a fraction. Type the integer alone, for example 2.",
        );
    }
    return both(
        "nie jest liczbą całkowitą; wpisz same cyfry, ewentualnie ze znakiem minus, na przykład -12.",
        "is not an integer; type digits alone, with a minus sign if needed, for example -12.",
    );
}

// Why an integer's entry is out of range, or null: too many digits, leading
// zeros aside, before any number is made of them, then the value.
function outOfRange(entry) {
    if (entry.length <= mostDigits - 1) {
        return null;
    }
    const negative = /^[-\u2212]/.test(entry);
    const digits = entry.replace(/^[+\-\u2212]/, "").replace(/^0+(?=[0-9])/, "");
    const value = digits.length > mostDigits ? null : (negative ? -1 : 1) * Number(digits);
    if (value !== null && value >= smallest && value <= largest) {
        return null;
    }
    const range = both(
        `program sortuje liczby od ${String(smallest).replace("-", "\u2212")} do ${largest} (typ int32_t).`,
        `the program sorts numbers from ${String(smallest).replace("-", "\u2212")} to ${largest} (the type int32_t).`,
    );
    return negative
        ? both(`jest za mała: ${range.pl}`, `is too small: ${range.en}`)
        : both(`jest za duża: ${range.pl}`, `is too large: ${range.en}`);
}

// count numbers, from fewest to most of them, each a whole number from 1 to
// 99, drawn with random() (Math.random, or a stand-in): the page's random
// examples.
export function randomNumbers(fewest, most, random = Math.random) {
    const count = fewest + Math.floor(random() * (most - fewest + 1));
    return Array.from({ length: count }, () => 1 + Math.floor(random() * 99));
}

// The rule, as the field's hint gives it.
export const numbersRule = both(
    `Od 1 do ${mostNumbers} liczb całkowitych. Oddzielaj liczby spacjami; przecinek może stać po liczbie (1, 2, 3), nie między cyframi. Tysięcy nie oddzielaj spacją: pisz 1000, nie 1 000.`,
    `From 1 to ${mostNumbers} integers. Separate them with spaces; a comma may follow a number (1, 2, 3), not stand between digits. Do not separate thousands: write 1000, not 1 000.`,
);

// Returns { numbers } or { error: { pl, en } }.
export function readNumbers(text) {
    // A comma separates where it does not stand between two digits.
    const entries = asciiDigits(text.normalize("NFKC"))
        .replace(/,(?![0-9])|(?<![0-9]),/g, " ")
        .split(/\s+/)
        .filter((entry) => entry !== "");
    if (entries.length === 0) {
        return {
            error: both(
                `Nie wpisano żadnej liczby. Wpisz od 1 do ${mostNumbers} liczb całkowitych.`,
                `No number was typed. Type from 1 to ${mostNumbers} integers.`,
            ),
        };
    }
    const numbers = [];
    for (let index = 0; index < entries.length; index++) {
        const entry = entries[index];
        const before = entries[index - 1];
        if (thousands.test(entry) && before !== undefined && /^[+\-\u2212]?[0-9]{1,3}$/.test(before)) {
            const written = place(`${before} ${entry}`, index - 1);
            return {
                error: both(
                    `${written.pl} wygląda na liczbę zapisaną ze spacją między tysiącami. Tysięcy nie oddzielaj spacją: wpisz ${before}${entry}, a spacją oddzielaj tylko kolejne liczby.`,
                    `${written.en} looks like a number written with a space between its thousands. Do not separate thousands: type ${before}${entry}, and use spaces only between numbers.`,
                ),
            };
        }
        const why = integer.test(entry) ? outOfRange(entry) : notAnInteger(entry);
        if (why !== null) {
            const where = place(entry, index);
            return { error: both(`${where.pl} ${why.pl}`, `${where.en} ${why.en}`) };
        }
        numbers.push(Number(entry.replace("\u2212", "-")) || 0);
    }
    if (numbers.length > mostNumbers) {
        return {
            error: both(
                `Za dużo liczb: ${numbers.length}. Można wpisać najwyżej ${mostNumbers}.`,
                `Too many numbers: ${numbers.length}. At most ${mostNumbers} can be typed.`,
            ),
        };
    }
    return { numbers };
}
