// What the view of the sort takes as the learner's numbers (src/numbers.js):
// the integers that it reads, and for what it refuses, the entry at fault
// and the rule, in Polish and English.
import assert from "node:assert/strict";
import { test } from "node:test";
import { readNumbers } from "../src/numbers.js";

test("reads integers separated by spaces, or by a comma after a number, with any sign, in any digits NFKC folds", () => {
    const cases = [
        ["9 7 5 2", [9, 7, 5, 2]],
        ["1, 2, 3", [1, 2, 3]],
        ["  9 , 7 ,\t5, 2 , ", [9, 7, 5, 2]],
        ["5, 3 8,,1", [5, 3, 8, 1]],
        ["007 +3 -0", [7, 3, 0]],
        ["\u22125 -5 +5", [-5, -5, 5]],
        ["１２ ３", [12, 3]],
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
        ["1,5 2,5", "„1,5” (wpis nr 1) wygląda na ułamek dziesiętny: przecinek między cyframi", '"1,5" (entry 1) looks like a decimal fraction'],
        ["１，５", "„1,5” (wpis nr 1) wygląda na ułamek dziesiętny", "looks like a decimal fraction"],
        ["9,7,5,2", "„9,7,5,2” (wpis nr 1) wygląda na kilka liczb oddzielonych przecinkami bez spacji; oddzielaj liczby spacjami albo przecinkiem i spacją", "separate the numbers with spaces, or with a comma and a space"],
        ["3 abc 1", "„abc” (wpis nr 2) nie jest liczbą całkowitą", '"abc" (entry 2) is not an integer'],
        ["1.5", "„1.5” (wpis nr 1) to nie jest zapis liczby całkowitej", '"1.5" (entry 1) is not how an integer is written'],
        ["2.0", "„2.0” (wpis nr 1) to nie jest zapis liczby całkowitej", "is not how an integer is written"],
        ["4/2", "„4/2” (wpis nr 1) to nie jest zapis liczby całkowitej", "is not how an integer is written"],
        ["4 .5", "„.5” (wpis nr 2) to nie jest zapis liczby całkowitej", "is not how an integer is written"],
        ["1e3", "„1e3” (wpis nr 1) to zapis wykładniczy", '"1e3" (entry 1) is written with an exponent'],
        ["0x10", "„0x10” (wpis nr 1) to zapis szesnastkowy", '"0x10" (entry 1) is hexadecimal'],
        ["1 2 2147483648", "„2147483648” (wpis nr 3) jest poza zakresem: liczba musi się mieścić w zakresie od -2147483648 do 2147483647", "is out of range"],
        ["-2147483649", "„-2147483649” (wpis nr 1) jest poza zakresem", "is out of range"],
        ["99999999999999999999", "„99999999999999999999” (wpis nr 1) jest poza zakresem", "is out of range"],
        ["999999999999999999999", "„99999999999999999999…” (wpis nr 1) jest poza zakresem", '"99999999999999999999…" (entry 1)'],
        ["--5", "„--5” (wpis nr 1) nie jest liczbą całkowitą", "is not an integer"],
        ["5-", "„5-” (wpis nr 1) nie jest liczbą całkowitą", "is not an integer"],
        ["1;2", "„1;2” (wpis nr 1) nie jest liczbą całkowitą", "is not an integer"],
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

test("a message quotes a long entry cut to 20 characters, however long it is", () => {
    const { error } = readNumbers(`1 ${"7".repeat(100_000)}x`);
    assert.ok(error.pl.startsWith(`„${"7".repeat(20)}…” (wpis nr 2)`), error.pl.slice(0, 60));
    assert.ok(error.pl.length < 300 && error.en.length < 300, `${error.pl.length} and ${error.en.length} characters`);
});
