// What the page says (src/sentences.js), pinned word for word in Polish and
// in English, in Node.js, from the walk-throughs of real traces of the
// built routine (tests/built-routine.js), and of routines built from edited
// sources where a case needs one: a step of every kind, the sorted part,
// the counts and their plural forms, the answers of "Sprawdź się", and how
// the figure reads the growth.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
    describeAnswer,
    describeCounts,
    describeDoubling,
    describeLines,
    describeSorted,
    describeStep,
    plural,
    whatIsCounted,
} from "../src/sentences.js";
import { walkThrough } from "../src/walkthrough.js";
import { editedFolder, routineIn, siteRoutine, skippedEdit } from "./built-routine.js";

const routine = siteRoutine();
const walkOf = (numbers, traced = routine) => walkThrough(traced.trace(numbers));
const step = (numbers, number, traced = routine) => {
    const walk = walkOf(numbers, traced);
    return { step: walk.steps[number - 1], code: walk.code };
};

describe("a step of each kind", () => {
    const cases = [
        // what the step is: numbers, the step's number, its Polish, its English
        ["the key's read", [9, 7, 5, 2], 1, "Przebieg 1: klucz 7 odczytany z pozycji 1 i odłożony na bok.", "Pass 1: the key 7 is read from position 1 and held aside."],
        [
            "a comparison that moves the element",
            [9, 7, 5, 2],
            2,
            "Klucz 7 porównany z elementem 9 na pozycji 0: element jest większy od klucza (9 > 7), więc zostanie przesunięty o jedną pozycję w prawo.",
            "The key 7 is compared with the element 9 at position 0: the element is greater than the key (9 > 7), so it will be moved one position to the right.",
        ],
        [
            "a move, and the decrement after it",
            [9, 7, 5, 2],
            3,
            "Element 9 przesunięty o jedną pozycję w prawo, z pozycji 0 na pozycję 1; potem pozycjaSkanowania zmniejsza się o jeden, z 0 na −1. Na pozycji 0 zostaje na razie jego kopia; w jednym z następnych kroków zostanie nadpisana: przez kolejny przesuwany element albo przez klucz.",
            "The element 9 is moved one position to the right, from position 0 to position 1; then pozycjaSkanowania drops by one, from 0 to −1. A copy of it stays at position 0 for now; one of the next steps overwrites it: with the next element moved, or with the key.",
        ],
        [
            "the loop's end",
            [9, 7, 5, 2],
            4,
            "Skanowanie doszło do początku tablicy: pozycjaSkanowania ma wartość −1, więc pierwsza część warunku, pozycjaSkanowania >= 0, jest fałszywa i operator && nie sprawdza już drugiej; to dobrze, bo pozycji −1 w tablicy nie ma. Pętla while kończy się bez odczytu tablicy.",
            "The scan has reached the start of the array: pozycjaSkanowania is −1, so the first part of the condition, pozycjaSkanowania >= 0, is false, and the && operator does not check the second, which is as well, for the array has no position −1. The while loop ends without reading the array.",
        ],
        [
            "a store that moved the key",
            [9, 7, 5, 2],
            12,
            "Klucz 5 wstawiony na pozycję 0. Koniec przebiegu 2: część posortowana to teraz 5, 7, 9 (pozycje 0–2).",
            "The key 5 is inserted at position 0. Pass 2 ends: the sorted part is now 5, 7, 9 (positions 0–2).",
        ],
        [
            "the last store, after which every element is in its final place",
            [9, 7, 5, 2],
            21,
            "Klucz 2 wstawiony na pozycję 0. Koniec przebiegu 3: część posortowana to teraz 2, 5, 7, 9 (pozycje 0–3). Każdy element stoi już na swoim ostatecznym miejscu: tablica jest posortowana.",
            "The key 2 is inserted at position 0. Pass 3 ends: the sorted part is now 2, 5, 7, 9 (positions 0–3). Every element now stands in its final place: the array is sorted.",
        ],
        [
            "a comparison that stops on a smaller element",
            [1, 2, 0],
            2,
            "Klucz 2 porównany z elementem 1 na pozycji 0: element jest mniejszy od klucza (1 < 2), więc zostaje na miejscu; na tym pętla się kończy.",
            "The key 2 is compared with the element 1 at position 0: the element is less than the key (1 < 2), so it stays where it is; the loop ends here.",
        ],
        [
            "a store that left the key in place",
            [1, 2, 0],
            3,
            "Klucz 2 wstawiony z powrotem na pozycję 1: żaden element nie został przesunięty. Koniec przebiegu 1: część posortowana to teraz 1, 2 (pozycje 0–1).",
            "The key 2 is put back at position 1: no element was moved. Pass 1 ends: the sorted part is now 1, 2 (positions 0–1).",
        ],
        [
            "a comparison that stops on an equal element",
            [2, 2],
            2,
            "Klucz 2 porównany z elementem 2 na pozycji 0: element jest równy kluczowi (2 = 2), więc nie jest przesuwany i zostaje na miejscu; na tym pętla się kończy. Dzięki temu sortowanie jest stabilne: równe wartości zachowują swoją kolejność.",
            "The key 2 is compared with the element 2 at position 0: the element equals the key (2 = 2), so it is not moved and stays where it is; the loop ends here. That keeps the sort stable: equal values keep their order.",
        ],
        [
            "negative values, with a minus sign",
            [-1, -5],
            2,
            "Klucz −5 porównany z elementem −1 na pozycji 0: element jest większy od klucza (−1 > −5), więc zostanie przesunięty o jedną pozycję w prawo.",
            "The key −5 is compared with the element −1 at position 0: the element is greater than the key (−1 > −5), so it will be moved one position to the right.",
        ],
    ];
    for (const [what, numbers, number, polish, english] of cases) {
        test(what, () => {
            const found = step(numbers, number);
            assert.deepEqual(describeStep(found.step, found.code), { pl: polish, en: english });
        });
    }

    test("an equal element that a variant moves is told as moved", { skip: skippedEdit("moves-equal") }, () => {
        const found = step([5, 5], 2, routineIn(editedFolder("moves-equal")));
        assert.deepEqual(describeStep(found.step, found.code), {
            pl: "Klucz 5 porównany z elementem 5 na pozycji 0: element jest równy kluczowi (5 = 5), więc zostanie przesunięty o jedną pozycję w prawo.",
            en: "The key 5 is compared with the element 5 at position 0: the element equals the key (5 = 5), so it will be moved one position to the right.",
        });
    });

    test("the loop's end names the condition as the routine's source writes it", { skip: skippedEdit("reversed-bound") }, () => {
        const found = step([9, 7], 4, routineIn(editedFolder("reversed-bound")));
        assert.equal(found.step.kind, "end");
        const said = describeStep(found.step, found.code);
        assert.match(said.pl, /pierwsza część warunku, 0 <= pozycjaSkanowania, jest fałszywa i operator && nie sprawdza już drugiej/);
        assert.match(said.en, /the first part of the condition, 0 <= pozycjaSkanowania, is false/);
        assert.doesNotMatch(said.pl, />= 0/);
    });

    test("a step's lines: one line, or a move's with the decrement's", () => {
        const walk = walkOf([9, 7]);
        assert.deepEqual(describeLines(walk.steps[0].lines), { pl: `wiersz ${walk.steps[0].line}`, en: `line ${walk.steps[0].line}` });
        const [move, decrement] = walk.steps[2].lines;
        assert.deepEqual(describeLines(walk.steps[2].lines), { pl: `wiersze ${move[0]}–${decrement[1]}`, en: `lines ${move[0]}–${decrement[1]}` });
    });
});

test("the sorted part: before a pass, shifted by a move (the first move saying that the part is not yet final), after a pass, and the whole array", () => {
    const cases = [
        // numbers, the step's number, its Polish, its English
        [[9, 7, 5, 2], 1, "Część posortowana przed tym przebiegiem: pozycja 0.", "The sorted part before this pass: position 0."],
        [
            [9, 7, 5, 2],
            3,
            "Część posortowana przed tym przebiegiem: pozycja 0. Jej element stoi teraz na pozycji 1. Elementy części posortowanej są uporządkowane między sobą, ale nie stoją jeszcze na swoich ostatecznych miejscach: mogą się jeszcze przesuwać w prawo, tak jak teraz.",
            "The sorted part before this pass: position 0. Its element now stands at position 1. The sorted part's elements are in order among themselves, but not yet in their final places: they can still move to the right, as now.",
        ],
        [[9, 7, 5, 2], 5, "Część posortowana: pozycje 0–1.", "The sorted part: positions 0–1."],
        [
            [9, 7, 5, 2],
            15,
            "Część posortowana przed tym przebiegiem: pozycje 0–2. Jej elementy stoją teraz na pozycjach 0–1 i 3.",
            "The sorted part before this pass: positions 0–2. Its elements now stand at positions 0–1 and 3.",
        ],
        [[9, 7, 5, 2], 21, "Część posortowana: pozycje 0–3, czyli cała tablica.", "The sorted part: positions 0–3, that is, the whole array."],
    ];
    for (const [numbers, number, polish, english] of cases) {
        assert.deepEqual(describeSorted(walkOf(numbers).steps[number - 1], numbers.length), { pl: polish, en: english }, `step ${number}`);
    }
});

test("the plural forms of the counts: 1, 2 to 4 but 12 to 14, and the rest", () => {
    const forms = [
        // count, then porównanie's, przesunięcie's and element's form
        [0, "porównań", "przesunięć", "elementów"],
        [1, "porównanie", "przesunięcie", "element"],
        [2, "porównania", "przesunięcia", "elementy"],
        [4, "porównania", "przesunięcia", "elementy"],
        [5, "porównań", "przesunięć", "elementów"],
        [12, "porównań", "przesunięć", "elementów"],
        [14, "porównań", "przesunięć", "elementów"],
        [21, "porównań", "przesunięć", "elementów"],
        [22, "porównania", "przesunięcia", "elementy"],
        [25, "porównań", "przesunięć", "elementów"],
        [102, "porównania", "przesunięcia", "elementy"],
        [112, "porównań", "przesunięć", "elementów"],
        [122, "porównania", "przesunięcia", "elementy"],
    ];
    for (const [count, comparisons, moves, elements] of forms) {
        assert.deepEqual(
            [plural(count, "porównanie", "porównania", "porównań"), plural(count, "przesunięcie", "przesunięcia", "przesunięć"), plural(count, "element", "elementy", "elementów")],
            [comparisons, moves, elements],
            String(count),
        );
    }
    const counts = (comparisons, moves) => describeCounts({ comparisons, moves });
    assert.deepEqual(counts(3, 3), { pl: "Do tej pory: 3 porównania, 3 przesunięcia.", en: "So far: 3 comparisons, 3 moves." });
    assert.deepEqual(counts(1, 0), { pl: "Do tej pory: 1 porównanie, 0 przesunięć.", en: "So far: 1 comparison, 0 moves." });
    assert.deepEqual(counts(22, 25), { pl: "Do tej pory: 22 porównania, 25 przesunięć.", en: "So far: 22 comparisons, 25 moves." });
    assert.deepEqual(whatIsCounted(routine.map.code), {
        pl: "Liczone są porównania klucza z elementem tablicy (klucz < tablica[pozycjaSkanowania]), a nie sprawdzenia warunku pozycjaSkanowania >= 0.",
        en: "What is counted is each comparison of the key with an element of the array (klucz < tablica[pozycjaSkanowania]), not the tests of pozycjaSkanowania >= 0.",
    });
});

test("an answer of Sprawdź się: right or wrong where the trace stores the key, and why, the elements that moved and the one that stopped the scan named", () => {
    const cases = [
        // numbers, the pass, the answer, the Polish, the English
        [
            [9, 7, 5, 2],
            1,
            0,
            "Dobrze: klucz 7 zostanie wstawiony na pozycję 0. Element 9 jest większy od klucza 7 (9 > 7), więc przesuwa się o jedną pozycję w prawo; skanowanie dochodzi do początku tablicy.",
            "Right: the key 7 will be inserted at position 0. The element 9 is greater than the key 7 (9 > 7), so it moves one position to the right; the scan reaches the start of the array.",
        ],
        [
            [9, 7, 5, 2],
            2,
            2,
            "Źle: klucz 5 zostanie wstawiony na pozycję 0, nie na pozycję 2. Elementy 9 i 7 są większe od klucza 5 (9 > 5, 7 > 5), więc przesuwają się o jedną pozycję w prawo; skanowanie dochodzi do początku tablicy.",
            "Wrong: the key 5 will be inserted at position 0, not at position 2. The elements 9 and 7 are greater than the key 5 (9 > 5, 7 > 5), so they move one position to the right; the scan reaches the start of the array.",
        ],
        [
            [3, 5, 4],
            2,
            2,
            "Źle: klucz 4 zostanie wstawiony na pozycję 1, nie na pozycję 2. Element 5 jest większy od klucza 4 (5 > 4), więc przesuwa się o jedną pozycję w prawo; element 3 na pozycji 0 jest mniejszy od klucza 4 (3 < 4), więc zostaje na miejscu i kończy skanowanie.",
            "Wrong: the key 4 will be inserted at position 1, not at position 2. The element 5 is greater than the key 4 (5 > 4), so it moves one position to the right; the element 3 at position 0 is less than the key 4 (3 < 4), so it stays and ends the scan.",
        ],
        [
            [2, 2],
            1,
            1,
            "Dobrze: klucz 2 zostanie wstawiony na pozycję 1. Żaden element nie jest przesuwany; element 2 na pozycji 0 jest równy kluczowi 2 (2 = 2), więc zostaje na miejscu i kończy skanowanie.",
            "Right: the key 2 will be inserted at position 1. No element is moved; the element 2 at position 0 equals the key 2 (2 = 2), so it stays and ends the scan.",
        ],
        [
            [9, 8, 7, 6, 5, 4, 3, 2],
            7,
            3,
            "Źle: klucz 2 zostanie wstawiony na pozycję 0, nie na pozycję 3. Elementy 9, 8, 7, 6, 5, … (razem 7 elementów) są większe od klucza 2, więc przesuwają się o jedną pozycję w prawo; skanowanie dochodzi do początku tablicy.",
            "Wrong: the key 2 will be inserted at position 0, not at position 3. The elements 9, 8, 7, 6, 5, … (7 elements in all) are greater than the key 2, so they move one position to the right; the scan reaches the start of the array.",
        ],
    ];
    for (const [numbers, pass, answer, polish, english] of cases) {
        assert.deepEqual(describeAnswer(walkOf(numbers).passes[pass - 1], answer), { pl: polish, en: english }, JSON.stringify(numbers));
    }
    const many = describeAnswer(walkOf([...Array.from({ length: 22 }, (_, index) => 30 - index), 1]).passes[21], 5);
    assert.match(many.pl, /\(razem 22 elementy\) są większe od klucza 1/);
});

test("the growth from n = 50 to 100, read from the counts, in words", () => {
    assert.deepEqual(describeDoubling(1225, 4950, 50, 100), {
        pl: "W odwrotnej kolejności: n = 50: 1225 porównań; n = 100: 4950 — dwa razy więcej liczb, około cztery razy więcej pracy.",
        en: "Reversed: n = 50: 1225 comparisons; n = 100: 4950: twice the numbers, about four times the work.",
    });
    assert.match(describeDoubling(49, 99, 50, 100).pl, /około dwa razy więcej pracy/);
});
