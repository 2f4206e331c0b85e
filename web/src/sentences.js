// What the view says of the walk-through (src/walkthrough.js), each text as
// { pl, en }: a step, the sorted part, the counts so far, and the question
// of "Sprawdź się" with its answer. Whether an element moves or stays, and
// why a loop ends, is read from the trace, never from the comparison in the
// source, so that an edited routine is told truly too. Runs in the browser
// and in Node.js alike.

import { sortedPositions } from "./walkthrough.js";

const both = (pl, en) => ({ pl, en });

// A list of positions as ranges: { pl: "pozycje 0–1 i 3", en: "positions
// 0–1 and 3", plainPl, plainEn: the same without the noun, many }.
export function positions(list) {
    const ranges = [];
    for (const index of list) {
        const last = ranges.at(-1);
        if (last !== undefined && last[1] === index - 1) {
            last[1] = index;
        } else {
            ranges.push([index, index]);
        }
    }
    const parts = ranges.map(([from, to]) => (from === to ? String(from) : `${from}–${to}`));
    const joined = (and) => (parts.length === 1 ? parts[0] : `${parts.slice(0, -1).join(", ")} ${and} ${parts.at(-1)}`);
    const many = list.length > 1;
    return {
        pl: `${many ? "pozycje" : "pozycja"} ${joined("i")}`,
        en: `${many ? "positions" : "position"} ${joined("and")}`,
        plainPl: joined("i"),
        plainEn: joined("and"),
        many,
    };
}

// How an element compares with the key, as the values give it.
const symbol = (value, key) => (value > key ? ">" : value < key ? "<" : "=");

function relation(value, key) {
    const sign = symbol(value, key);
    if (sign === ">") {
        return both(`jest większy od klucza (${value} > ${key})`, `is greater than the key (${value} > ${key})`);
    }
    if (sign === "=") {
        return both(`jest równy kluczowi (${value} = ${key})`, `equals the key (${value} = ${key})`);
    }
    return both(`jest mniejszy od klucza (${value} < ${key})`, `is less than the key (${value} < ${key})`);
}

// The sentence that tells what a step did.
export function describeStep(step) {
    const { kind, index, value, pass } = step;
    const key = step.variables.klucz;
    if (kind === "key") {
        return both(
            `Przebieg ${pass}: klucz ${value} odczytany z pozycji ${index} i odłożony na bok.`,
            `Pass ${pass}: the key ${value} is read from position ${index} and held aside.`,
        );
    }
    if (kind === "comparison") {
        const how = relation(value, key);
        const compared = both(
            `Klucz ${key} porównany z elementem ${value} na pozycji ${index}: element ${how.pl}`,
            `The key ${key} is compared with the element ${value} at position ${index}: the element ${how.en}`,
        );
        if (!step.ends) {
            return both(
                `${compared.pl}, więc zostanie przesunięty o jedną pozycję w prawo.`,
                `${compared.en}, so it will be moved one position to the right.`,
            );
        }
        const equal = symbol(value, key) === "=";
        return both(
            `${compared.pl}. ${equal ? "Element równy kluczowi nie jest przesuwany: zostaje" : "Zostaje"} na miejscu i na tym pętla się kończy.`,
            `${compared.en}. ${equal ? "An element equal to the key is not moved: it stays" : "It stays"} where it is, and the loop ends here.`,
        );
    }
    if (kind === "end") {
        return both(
            "Skanowanie doszło do początku tablicy: pozycjaSkanowania ma wartość -1, więc warunek pozycjaSkanowania >= 0 jest fałszywy i pętla while kończy się bez odczytu tablicy. Druga część warunku nie jest już sprawdzana, bo pozycji -1 nie ma.",
            "The scan has reached the start of the array: pozycjaSkanowania is -1, so the condition pozycjaSkanowania >= 0 is false and the while loop ends without reading the array. The second part of the condition is not checked, for there is no position -1.",
        );
    }
    if (kind === "move") {
        return both(
            `Element ${value} przesunięty o jedną pozycję w prawo, z pozycji ${step.from} na pozycję ${index}. Na pozycji ${step.from} zostaje na razie jego kopia; w dalszych krokach zostanie nadpisana.`,
            `The element ${value} is moved one position to the right, from position ${step.from} to position ${index}. A copy of it stays at position ${step.from} for now; a later step overwrites it.`,
        );
    }
    if (index === step.position) {
        return both(
            `Klucz ${value} wstawiony z powrotem na pozycję ${index}: żaden element nie został przesunięty. Koniec przebiegu ${pass}.`,
            `The key ${value} is put back at position ${index}: no element was moved. Pass ${pass} ends.`,
        );
    }
    return both(`Klucz ${value} wstawiony na pozycję ${index}. Koniec przebiegu ${pass}.`, `The key ${value} is inserted at position ${index}. Pass ${pass} ends.`);
}

// Which positions are sorted at a step; during a pass, where its sorted
// elements stand once a move has shifted them.
export function describeSorted(step, count) {
    const { sorted } = step;
    const range = positions(Array.from({ length: sorted.upTo + 1 }, (_, index) => index));
    if (!sorted.before) {
        const whole = sorted.upTo === count - 1;
        return both(
            `Część posortowana: ${range.pl}${whole ? ", cała tablica" : ""}.`,
            `The sorted part: ${range.en}${whole ? ", the whole array" : ""}.`,
        );
    }
    const standing = positions(sortedPositions(step));
    const shifted = sorted.gap !== sorted.position;
    const where = standing.many
        ? both(` Stoją teraz na pozycjach ${standing.plainPl}.`, ` They now stand at positions ${standing.plainEn}.`)
        : both(` Stoi teraz na pozycji ${standing.plainPl}.`, ` It now stands at position ${standing.plainEn}.`);
    return both(
        `Posortowane przed tym przebiegiem: ${range.pl}.${shifted ? where.pl : ""}`,
        `Sorted before this pass: ${range.en}.${shifted ? where.en : ""}`,
    );
}

export const describeCounts = (step) =>
    both(`Dotąd porównań: ${step.comparisons}, przesunięć: ${step.moves}.`, `So far, comparisons: ${step.comparisons}, moves: ${step.moves}.`);

export const describeTotals = (walk) => ({
    comparisons: both(`Liczba porównań: ${walk.comparisons}`, `Comparisons: ${walk.comparisons}`),
    moves: both(`Liczba przesunięć: ${walk.moves}`, `Moves: ${walk.moves}`),
});

// What the view says where there is no step: a single number.
export const noSteps = both(
    "Jedna liczba jest już posortowana: funkcja nie ma czego porównać, więc nie odczytuje ani nie zapisuje tablicy.",
    "One number is sorted already: the function has nothing to compare, so it neither reads nor writes the array.",
);

// "Sprawdź się": the question at a pass's key read.
export const question = (pass) =>
    both(`Na którą pozycję zostanie wstawiony klucz ${pass.key}?`, `At which position will the key ${pass.key} be inserted?`);

// The Polish noun for a count of elements: 2–4 "elementy" (but not 12–14),
// else "elementów".
function elements(count) {
    const last = count % 10;
    const tens = count % 100;
    return last >= 2 && last <= 4 && (tens < 12 || tens > 14) ? "elementy" : "elementów";
}

// Why the key of a pass goes where it goes, from its comparisons in the
// trace: the elements that moved, then what stopped the scan.
function reason(pass) {
    const moved = pass.comparisons.filter((each) => each.moves);
    const listed = moved.slice(0, 5).map((each) => `${each.value} ${symbol(each.value, pass.key)} ${pass.key}`).join(", ");
    const more = moved.length > 5 ? both(`, … (razem ${moved.length} ${elements(moved.length)})`, `, … (${moved.length} elements in all)`) : both("", "");
    let first = both("Żaden element nie jest przesuwany", "No element is moved");
    if (moved.length > 0) {
        first = moved.length === 1
            ? both(`${listed}, więc przesuwa się o jedną pozycję w prawo`, `${listed}, so it moves one position to the right`)
            : both(`${listed}${more.pl}, więc przesuwają się o jedną pozycję w prawo`, `${listed}${more.en}, so they move one position to the right`);
    }
    const stopper = pass.comparisons.find((each) => !each.moves);
    const stop =
        stopper === undefined
            ? both("skanowanie dochodzi do początku tablicy", "the scan reaches the start of the array")
            : both(
                  `${stopper.value} ${symbol(stopper.value, pass.key)} ${pass.key}, więc element ${stopper.value} na pozycji ${stopper.index} zostaje na miejscu i kończy skanowanie`,
                  `${stopper.value} ${symbol(stopper.value, pass.key)} ${pass.key}, so the element ${stopper.value} at position ${stopper.index} stays and ends the scan`,
              );
    return both(`${first.pl}; ${stop.pl}.`, `${first.en}; ${stop.en}.`);
}

// The judgement of an answer: right when it is where the trace stores the key.
export function judge(pass, answer) {
    const right = answer === pass.storedAt;
    const why = reason(pass);
    if (right) {
        return {
            right,
            ...both(
                `Dobrze: klucz ${pass.key} zostanie wstawiony na pozycję ${pass.storedAt}. ${why.pl}`,
                `Right: the key ${pass.key} will be inserted at position ${pass.storedAt}. ${why.en}`,
            ),
        };
    }
    return {
        right,
        ...both(
            `Nie: klucz ${pass.key} zostanie wstawiony na pozycję ${pass.storedAt}, nie na pozycję ${answer}. ${why.pl}`,
            `No: the key ${pass.key} will be inserted at position ${pass.storedAt}, not at position ${answer}. ${why.en}`,
        ),
    };
}

export const describeScore = (score) =>
    both(`Trafione: ${score.right} z ${score.asked}`, `Correct: ${score.right} of ${score.asked}`);
