// What the view of the sort takes as the learner's numbers (src/numbers.js):
// the integers that it reads, and for what it refuses, the entry at fault
// and the rule, in Polish and English.
import assert from "node:assert/strict";
import { test } from "node:test";
import { readNumbers } from "../src/numbers.js";

test("reads integers separated by spaces, commas or both, with any sign", () => {
    const cases = [
        ["9 7 5 2", [9, 7, 5, 2]],
        ["9,7,5,2", [9, 7, 5, 2]],
        ["  9 ,, 7 ,\t5,2 , ", [9, 7, 5, 2]],
        ["007 +3 -0", [7, 3, 0]],
        ["\u22125 -5 +5", [-5, -5, 5]],
        ["-2147483648 2147483647", [-2147483648, 2147483647]],
        ["42", [42]],
        [Array.from({ length: 100 }, (_, index) => index).join(" "), Array.from({ length: 100 }, (_, index) => index)],
    ];
    for (const [text, numbers] of cases) {
        assert.deepEqual(readNumbers(text), { numbers }, JSON.stringify(text));
    }
    assert.ok(Object.is(readNumbers("-0").numbers[0], 0), "-0 is read as 0");
});

test("refuses what is no list of 1 to 100 signed 32-bit integers, naming the entry and the rule", () => {
    const cases = [
        // text, the Polish message's part, the English message's part
        ["3 abc 1", "„abc” (2. na liście) nie jest liczbą całkowitą", '"abc" (entry 2) is not an integer'],
        ["1.5", "„1.5” (1. na liście) ma część ułamkową", '"1.5" (entry 1) has a fractional part'],
        ["4 .5", "„.5” (2. na liście) ma część ułamkową", "has a fractional part"],
        ["1/2", "„1/2” (1. na liście) ma część ułamkową", "has a fractional part"],
        ["1e3", "„1e3” (1. na liście) to zapis z wykładnikiem", '"1e3" (entry 1) is written with an exponent'],
        ["0x10", "„0x10” (1. na liście) to zapis szesnastkowy", '"0x10" (entry 1) is hexadecimal'],
        ["1 2 2147483648", "„2147483648” (3. na liście) jest poza zakresem: liczba musi być od -2147483648 do 2147483647", "is out of range"],
        ["-2147483649", "„-2147483649” (1. na liście) jest poza zakresem", "is out of range"],
        ["99999999999999999999", "jest poza zakresem", "is out of range"],
        ["--5", "„--5” (1. na liście) nie jest liczbą całkowitą", "is not an integer"],
        ["5-", "„5-” (1. na liście) nie jest liczbą całkowitą", "is not an integer"],
        ["1;2", "„1;2” (1. na liście) nie jest liczbą całkowitą", "is not an integer"],
        ["", "Nie wpisano żadnej liczby", "No number was typed"],
        [" , ,, ", "Nie wpisano żadnej liczby", "No number was typed"],
        [Array(101).fill("1").join(" "), "Za dużo liczb: 101. Można wpisać najwyżej 100.", "Too many numbers: 101"],
    ];
    for (const [text, polish, english] of cases) {
        const { numbers, error } = readNumbers(text);
        assert.equal(numbers, undefined, JSON.stringify(text));
        assert.ok(error.pl.includes(polish), `${JSON.stringify(text)}: ${error.pl}`);
        assert.ok(error.en.includes(english), `${JSON.stringify(text)}: ${error.en}`);
    }
});
