// Reads the numbers that a learner types for the view of the sort: from 1 to
// 100 integers in the signed 32-bit range that the routine sorts, separated
// by spaces, commas or both (a run of them counts as one). An integer is
// decimal digits with an optional sign: "+", "-", or the minus sign "−"
// that some keyboards give. What is refused is named, with the rule, in
// Polish and English.

export const mostNumbers = 100;
const smallest = -(2n ** 31n);
const largest = 2n ** 31n - 1n;

const sign = "[+\\-\u2212]?";
const integer = new RegExp(`^${sign}[0-9]+$`);
const exponent = new RegExp(`^${sign}[0-9]*\\.?[0-9]+e${sign}[0-9]+$`, "i");
const hexadecimal = new RegExp(`^${sign}0x[0-9a-f]+$`, "i");
const fraction = new RegExp(`^${sign}([0-9]*\\.[0-9]*|[0-9]+/[0-9]+)$`);

// What is wrong with an entry that is no integer, in both languages.
function notAnInteger(entry) {
    if (exponent.test(entry)) {
        return {
            pl: "to zapis z wykładnikiem; wpisz liczbę samymi cyframi.",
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
            pl: "ma część ułamkową; wpisz liczby całkowite.",
            en: "has a fractional part; type whole numbers.",
        };
    }
    return {
        pl: "nie jest liczbą całkowitą; wpisz same cyfry, ewentualnie ze znakiem minus, na przykład -12.",
        en: "is not an integer; type digits alone, with a minus sign if needed, for example -12.",
    };
}

// Returns { numbers } or { error: { pl, en } }.
export function readNumbers(text) {
    const entries = text.split(/[\s,]+/).filter((entry) => entry !== "");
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
        const place = { pl: `„${entry}” (${index + 1}. na liście)`, en: `"${entry}" (entry ${index + 1})` };
        if (!integer.test(entry)) {
            const why = notAnInteger(entry);
            return { error: { pl: `${place.pl} ${why.pl}`, en: `${place.en} ${why.en}` } };
        }
        const value = BigInt(entry.replace("\u2212", "-"));
        if (value < smallest || value > largest) {
            return {
                error: {
                    pl: `${place.pl} jest poza zakresem: liczba musi być od ${smallest} do ${largest}.`,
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
