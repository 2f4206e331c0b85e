// What the page says of the walk-through (src/walkthrough.js), each text as
// { pl, en }: a step, the sorted part, the counts, the passes' totals, the
// question of "Sprawdź się" with the explanation of its answer, and what
// "Posortuj sam" says of each move. Whether an element moves or stays, and
// why a loop ends, is read from the trace, never from the comparison in the
// source, so that an edited routine is told truly too; the routine's names
// and its condition are its own words from its map (code: { key, array,
// insertion, scan, bound, comparison }). Runs in the browser and in Node.js
// alike.

import { sortedPositions } from "./walkthrough.js";

const both = (pl, en) => ({ pl, en });

// A number as the page writes it in text: a minus sign (U+2212), not a
// hyphen, before a negative one.
export const shown = (value) => String(value).replace("-", "\u2212");

// The Polish noun for a count: one ("1 porównanie"), few (2–4, 22–24, but
// not 12–14: "3 porównania"), or many ("5 porównań", "12 porównań", "0
// porównań").
export function plural(count, one, few, many) {
    const last = count % 10;
    const tens = count % 100;
    if (count === 1) {
        return one;
    }
    return last >= 2 && last <= 4 && (tens < 12 || tens > 14) ? few : many;
}

const counted = {
    comparisons: (count) => both(`${count} ${plural(count, "porównanie", "porównania", "porównań")}`, `${count} ${count === 1 ? "comparison" : "comparisons"}`),
    moves: (count) => both(`${count} ${plural(count, "przesunięcie", "przesunięcia", "przesunięć")}`, `${count} ${count === 1 ? "move" : "moves"}`),
    elements: (count) => both(`${count} ${plural(count, "element", "elementy", "elementów")}`, `${count} ${count === 1 ? "element" : "elements"}`),
};
export { counted };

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

// The lines that a step covers, as its label gives them: "wiersz 21",
// "wiersze 26–27".
export function describeLines(lines) {
    const first = Math.min(...lines.map((range) => range[0]));
    const last = Math.max(...lines.map((range) => range[1]));
    return first === last ? both(`wiersz ${first}`, `line ${first}`) : both(`wiersze ${first}–${last}`, `lines ${first}–${last}`);
}

// How an element compares with the key, as the values give it.
export const symbol = (value, key) => (value > key ? ">" : value < key ? "<" : "=");
const relation = (value, key) => `${shown(value)} ${symbol(value, key)} ${shown(key)}`;

// "is greater than the key (9 > 7)", with the key named where given.
function compared(value, key, named = false) {
    const sign = symbol(value, key);
    const which = named ? ` ${shown(key)}` : "";
    const formula = `(${relation(value, key)})`;
    if (sign === ">") {
        return both(`jest większy od klucza${which} ${formula}`, `is greater than the key${which} ${formula}`);
    }
    if (sign === "=") {
        return both(`jest równy kluczowi${which} ${formula}`, `equals the key${which} ${formula}`);
    }
    return both(`jest mniejszy od klucza${which} ${formula}`, `is less than the key${which} ${formula}`);
}

const stable = both(
    "Dzięki temu sortowanie jest stabilne: równe wartości zachowują swoją kolejność.",
    "That keeps the sort stable: equal values keep their order.",
);

// The sentence that tells what a step did.
export function describeStep(step, code) {
    const { kind, index, value, pass } = step;
    const key = step.variables.klucz;
    if (kind === "key") {
        return both(
            `Przebieg ${pass}: klucz ${shown(value)} odczytany z pozycji ${index} i odłożony na bok.`,
            `Pass ${pass}: the key ${shown(value)} is read from position ${index} and held aside.`,
        );
    }
    if (kind === "comparison") {
        const how = compared(value, key);
        const said = both(
            `Klucz ${shown(key)} porównany z elementem ${shown(value)} na pozycji ${index}: element ${how.pl}`,
            `The key ${shown(key)} is compared with the element ${shown(value)} at position ${index}: the element ${how.en}`,
        );
        if (!step.ends) {
            return both(`${said.pl}, więc zostanie przesunięty o jedną pozycję w prawo.`, `${said.en}, so it will be moved one position to the right.`);
        }
        if (symbol(value, key) === "=") {
            return both(
                `${said.pl}, więc nie jest przesuwany i zostaje na miejscu; na tym pętla się kończy. ${stable.pl}`,
                `${said.en}, so it is not moved and stays where it is; the loop ends here. ${stable.en}`,
            );
        }
        return both(`${said.pl}, więc zostaje na miejscu; na tym pętla się kończy.`, `${said.en}, so it stays where it is; the loop ends here.`);
    }
    if (kind === "end") {
        const scan = code.scan;
        return both(
            `Skanowanie doszło do początku tablicy: ${scan} ma wartość −1, więc pierwsza część warunku, ${code.bound}, jest fałszywa i operator && nie sprawdza już drugiej; to dobrze, bo pozycji −1 w tablicy nie ma. Pętla while kończy się bez odczytu tablicy.`,
            `The scan has reached the start of the array: ${scan} is −1, so the first part of the condition, ${code.bound}, is false, and the && operator does not check the second, which is as well, for the array has no position −1. The while loop ends without reading the array.`,
        );
    }
    if (kind === "move") {
        const scanBefore = step.variables.pozycjaSkanowania;
        return both(
            `Element ${shown(value)} przesunięty o jedną pozycję w prawo, z pozycji ${step.from} na pozycję ${index}; potem ${code.scan} zmniejsza się o jeden, z ${shown(scanBefore)} na ${shown(scanBefore - 1)}. Na pozycji ${step.from} zostaje na razie jego kopia; w jednym z następnych kroków zostanie nadpisana: przez kolejny przesuwany element albo przez klucz.`,
            `The element ${shown(value)} is moved one position to the right, from position ${step.from} to position ${index}; then ${code.scan} drops by one, from ${shown(scanBefore)} to ${shown(scanBefore - 1)}. A copy of it stays at position ${step.from} for now; one of the next steps overwrites it: with the next element moved, or with the key.`,
        );
    }
    const part = positions(step.sortedValues.map((_, at) => at));
    const values = step.sortedValues.map(shown).join(", ");
    const ends = both(
        `Koniec przebiegu ${pass}: część posortowana to teraz ${values} (${part.pl}).`,
        `Pass ${pass} ends: the sorted part is now ${values} (${part.en}).`,
    );
    const final = step.final
        ? both(" Każdy element stoi już na swoim ostatecznym miejscu: tablica jest posortowana.", " Every element now stands in its final place: the array is sorted.")
        : both("", "");
    const stored =
        index === step.position
            ? both(`Klucz ${shown(value)} wstawiony z powrotem na pozycję ${index}: żaden element nie został przesunięty.`, `The key ${shown(value)} is put back at position ${index}: no element was moved.`)
            : both(`Klucz ${shown(value)} wstawiony na pozycję ${index}.`, `The key ${shown(value)} is inserted at position ${index}.`);
    return both(`${stored.pl} ${ends.pl}${final.pl}`, `${stored.en} ${ends.en}${final.en}`);
}

// Which positions the sorted part covers at a step; during a pass, where
// its elements stand once a move has shifted them, and, at the first move
// of all, that they are sorted among themselves but not yet in their final
// places.
export function describeSorted(step, count) {
    const { sorted } = step;
    const range = positions(Array.from({ length: sorted.upTo + 1 }, (_, index) => index));
    if (!sorted.before) {
        const whole = sorted.upTo === count - 1;
        return both(
            `Część posortowana: ${range.pl}${whole ? ", czyli cała tablica" : ""}.`,
            `The sorted part: ${range.en}${whole ? ", that is, the whole array" : ""}.`,
        );
    }
    const standing = positions(sortedPositions(step));
    const shifted = sorted.gap !== sorted.position;
    const where = standing.many
        ? both(` Jej elementy stoją teraz na pozycjach ${standing.plainPl}.`, ` Its elements now stand at positions ${standing.plainEn}.`)
        : both(` Jej element stoi teraz na pozycji ${standing.plainPl}.`, ` Its element now stands at position ${standing.plainEn}.`);
    const notFinal =
        step.kind === "move" && step.moves === 1
            ? both(
                  " Elementy części posortowanej są uporządkowane między sobą, ale nie stoją jeszcze na swoich ostatecznych miejscach: mogą się jeszcze przesuwać w prawo, tak jak teraz.",
                  " The sorted part's elements are in order among themselves, but not yet in their final places: they can still move to the right, as now.",
              )
            : both("", "");
    return both(
        `Część posortowana przed tym przebiegiem: ${range.pl}.${shifted ? where.pl : ""}${notFinal.pl}`,
        `The sorted part before this pass: ${range.en}.${shifted ? where.en : ""}${notFinal.en}`,
    );
}

export function describeCounts(step) {
    const comparisons = counted.comparisons(step.comparisons);
    const moves = counted.moves(step.moves);
    return both(`Do tej pory: ${comparisons.pl}, ${moves.pl}.`, `So far: ${comparisons.en}, ${moves.en}.`);
}

// What the counts count, said once beside them and in the figure's intro.
export const whatIsCounted = (code) =>
    both(
        `Liczone są porównania klucza z elementem tablicy (${code.comparison}), a nie sprawdzenia warunku ${code.bound}.`,
        `What is counted is each comparison of the key with an element of the array (${code.comparison}), not the tests of ${code.bound}.`,
    );

export const describeTotals = (walk) => ({
    comparisons: both(`Liczba porównań: ${walk.comparisons}`, `Comparisons: ${walk.comparisons}`),
    moves: both(`Liczba przesunięć: ${walk.moves}`, `Moves: ${walk.moves}`),
});

// What the view says where there is no step: a single number.
export const noSteps = both(
    "Tablica z jedną liczbą jest już posortowana: funkcja nie ma czego z czym porównać, więc nie odczytuje ani nie zapisuje tablicy.",
    "An array of one number is sorted already: the function has nothing to compare with anything, so it neither reads nor writes the array.",
);

export const noPasses = both("Brak przebiegów: tablica z jedną liczbą jest już posortowana.", "No passes: an array of one number is sorted already.");

// The step slider's value as it is read out.
export const describeSlider = (number, count) =>
    count === 0 ? both("brak kroków", "no steps") : both(`Krok ${number} z ${count}`, `Step ${number} of ${count}`);

// "Sprawdź się": the question at a pass's key read.
export const question = (pass) =>
    both(`Na którą pozycję zostanie wstawiony klucz ${shown(pass.key)}?`, `At which position will the key ${shown(pass.key)} be inserted?`);

// "Elementy 9 i 7", "Elementy 9, 8, 7, 6, 5, … (razem 7 elementów)".
function listed(values) {
    const first = values.slice(0, 5).map(shown);
    if (values.length > 5) {
        const all = counted.elements(values.length);
        return both(`Elementy ${first.join(", ")}, … (razem ${all.pl})`, `The elements ${first.join(", ")}, … (${all.en} in all)`);
    }
    const joined = (and) => (first.length === 1 ? first[0] : `${first.slice(0, -1).join(", ")} ${and} ${first.at(-1)}`);
    return first.length === 1 ? both(`Element ${first[0]}`, `The element ${first[0]}`) : both(`Elementy ${joined("i")}`, `The elements ${joined("and")}`);
}

// Why the key of a pass goes where it goes, from its comparisons in the
// trace: the elements that moved, then what stopped the scan.
function reason(pass) {
    const moved = pass.comparisons.filter((each) => each.moves);
    const key = shown(pass.key);
    let first = both("Żaden element nie jest przesuwany", "No element is moved");
    if (moved.length > 0) {
        const signs = new Set(moved.map((each) => symbol(each.value, pass.key)));
        const formulas = moved.length <= 5 ? ` (${moved.map((each) => relation(each.value, pass.key)).join(", ")})` : "";
        const one = moved.length === 1;
        let how = one ? both(`jest większy od klucza ${key}`, `is greater than the key ${key}`) : both(`są większe od klucza ${key}`, `are greater than the key ${key}`);
        if (signs.size === 1 && signs.has("=")) {
            how = one ? both(`jest równy kluczowi ${key}`, `equals the key ${key}`) : both(`są równe kluczowi ${key}`, `equal the key ${key}`);
        } else if (signs.size > 1 || !signs.has(">")) {
            how = one ? both(`nie jest mniejszy od klucza ${key}`, `is not less than the key ${key}`) : both(`nie są mniejsze od klucza ${key}`, `are not less than the key ${key}`);
        }
        const elements = listed(moved.map((each) => each.value));
        first = one
            ? both(`${elements.pl} ${how.pl}${formulas}, więc przesuwa się o jedną pozycję w prawo`, `${elements.en} ${how.en}${formulas}, so it moves one position to the right`)
            : both(`${elements.pl} ${how.pl}${formulas}, więc przesuwają się o jedną pozycję w prawo`, `${elements.en} ${how.en}${formulas}, so they move one position to the right`);
    }
    const stopper = pass.comparisons.find((each) => !each.moves);
    let stop = both("skanowanie dochodzi do początku tablicy", "the scan reaches the start of the array");
    if (stopper !== undefined) {
        const how = compared(stopper.value, pass.key, true);
        stop = both(
            `element ${shown(stopper.value)} na pozycji ${stopper.index} ${how.pl}, więc zostaje na miejscu i kończy skanowanie`,
            `the element ${shown(stopper.value)} at position ${stopper.index} ${how.en}, so it stays and ends the scan`,
        );
    }
    return both(`${first.pl}; ${stop.pl}.`, `${first.en}; ${stop.en}.`);
}

// The explanation of an answer to "Sprawdź się": right where the trace
// stores the key.
export function describeAnswer(pass, answer) {
    const why = reason(pass);
    const key = shown(pass.key);
    if (answer === pass.storedAt) {
        return both(
            `Dobrze: klucz ${key} zostanie wstawiony na pozycję ${pass.storedAt}. ${why.pl}`,
            `Right: the key ${key} will be inserted at position ${pass.storedAt}. ${why.en}`,
        );
    }
    return both(
        `Źle: klucz ${key} zostanie wstawiony na pozycję ${pass.storedAt}, nie na pozycję ${answer}. ${why.pl}`,
        `Wrong: the key ${key} will be inserted at position ${pass.storedAt}, not at position ${answer}. ${why.en}`,
    );
}

export const describeScore = (score) =>
    both(`Trafione: ${score.right} z ${score.asked}`, `Correct: ${score.right} of ${score.asked}`);

// How the work grows from n = 50 to n = 100, read from the figure's counts
// for the reversed input: the ratio in words, to the nearest whole.
const times = ["", "", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć", "dziesięć"];
const timesEnglish = ["", "", "twice", "three times", "four times", "five times", "six times", "seven times", "eight times", "nine times", "ten times"];
export function describeDoubling(atHalf, atWhole, half, whole) {
    const ratio = Math.round(atWhole / atHalf);
    const work = ratio >= 2 && ratio <= 10 ? both(`około ${times[ratio]} razy więcej pracy`, `about ${timesEnglish[ratio]} the work`) : both(`${ratio} razy więcej pracy`, `${ratio} times the work`);
    return both(
        `W odwrotnej kolejności: n = ${half}: ${counted.comparisons(atHalf).pl}; n = ${whole}: ${atWhole} — dwa razy więcej liczb, ${work.pl}.`,
        `Reversed: n = ${half}: ${counted.comparisons(atHalf).en}; n = ${whole}: ${atWhole}: twice the numbers, ${work.en}.`,
    );
}

// "Posortuj sam": where the learner is, what they should do, and what the
// page says of each move (src/exercise.js judges it). values is the array
// as the learner's moves have left it.

export function describeExercisePlace(walk, at, next, gap) {
    const total = walk.passes.length;
    if (next === null) {
        return { pass: both("Posortowane", "Sorted"), task: both("Gotowe", "Done") };
    }
    const number = walk.steps[next.step].pass;
    const pass =
        gap === null && at >= 0
            ? both(`Następny: przebieg ${number} z ${total}`, `Next: pass ${number} of ${total}`)
            : both(`Przebieg ${number} z ${total}`, `Pass ${number} of ${total}`);
    const task = gap === null ? both("Weź klucz", "Take the key") : both("Przesuń element albo wstaw klucz", "Move an element, or put the key in");
    return { pass, task };
}

// Why the routine makes a move or a store: the comparison that decided it,
// or the scan's end at the array's start.
function becauseOf(walk, next, decided) {
    const step = walk.steps[next.step];
    const key = shown(step.variables.klucz);
    if (next.kind === "move") {
        const rel = relation(decided.value, step.variables.klucz);
        return both(`${rel}, więc ${shown(decided.value)} przesuwa się w prawo`, `${rel}, so ${shown(decided.value)} moves to the right`);
    }
    if (decided.kind === "end") {
        return both(`Przed luką nie ma już elementów, więc klucz ${key} trafia w lukę`, `No element is left before the gap, so the key ${key} goes into it`);
    }
    const rel = relation(decided.value, step.variables.klucz);
    return both(
        `${rel}, więc ${shown(decided.value)} zostaje na miejscu, a klucz ${key} trafia w lukę`,
        `${rel}, so ${shown(decided.value)} stays, and the key ${key} goes into the gap`,
    );
}

export function describeExerciseRight(walk, next, decided) {
    const step = walk.steps[next.step];
    if (next.kind === "key") {
        const key = shown(step.variables.klucz);
        return both(
            `Klucz ${key} wzięty z pozycji ${step.index}; pozycja ${step.index} to teraz luka.`,
            `The key ${key} is taken from position ${step.index}; position ${step.index} is now the gap.`,
        );
    }
    const why = becauseOf(walk, next, decided);
    if (next.kind === "move") {
        return both(
            `${why.pl}, z pozycji ${step.from} na pozycję ${step.index}; luka jest teraz na pozycji ${step.from}.`,
            `${why.en}, from position ${step.from} to position ${step.index}; the gap is now at position ${step.from}.`,
        );
    }
    return both(`${why.pl} na pozycji ${step.index}. Koniec przebiegu ${step.pass}.`, `${why.en}, at position ${step.index}. Pass ${step.pass} ends.`);
}

export function describeExerciseMistake(walk, judgement, decided, values) {
    const { kind, next } = judgement;
    const step = walk.steps[next.step];
    if (kind === "key") {
        return both(
            `To nie jest klucz: kluczem jest następny element po części posortowanej, ${shown(values[next.cell])} na pozycji ${next.cell}.`,
            `That is not the key: the key is the next element after the sorted part, ${shown(values[next.cell])} at position ${next.cell}.`,
        );
    }
    const key = step.variables.klucz;
    const rel = relation(decided.value, key);
    const element = `${shown(decided.value)} na pozycji ${decided.index}`;
    const elementEnglish = `${shown(decided.value)} at position ${decided.index}`;
    if (kind === "stays") {
        const putKey = both(`Wstaw klucz w lukę na pozycji ${decided.index + 1}.`, `Put the key in the gap at position ${decided.index + 1}.`);
        if (symbol(decided.value, key) === "=") {
            return both(
                `${rel}: element ${element} jest równy kluczowi, więc nie jest przesuwany; dzięki temu równe wartości zachowują swoją kolejność, a sortowanie jest stabilne. ${putKey.pl}`,
                `${rel}: the element ${elementEnglish} equals the key, so it is not moved; that keeps equal values in their order, and the sort stable. ${putKey.en}`,
            );
        }
        return both(
            `${rel}: element ${element} zostaje na miejscu, więc skanowanie kończy się tutaj. ${putKey.pl}`,
            `${rel}: the element ${elementEnglish} stays where it is, so the scan ends here. ${putKey.en}`,
        );
    }
    return both(
        `${rel}: element ${element} musi się najpierw przesunąć w prawo; dopiero potem klucz trafi na swoje miejsce.`,
        `${rel}: the element ${elementEnglish} must move to the right first; only then does the key go to its place.`,
    );
}

// A cell that takes no part now, and what to do instead.
export function describeExerciseOther(cell, gap) {
    const instead =
        gap === 0
            ? both("Wstaw klucz w lukę (pozycja 0).", "Put the key in the gap (position 0).")
            : both(
                  `Przesuń element tuż przed luką (pozycja ${gap - 1}) albo wstaw klucz w lukę (pozycja ${gap}).`,
                  `Move the element just before the gap (position ${gap - 1}), or put the key in the gap (position ${gap}).`,
              );
    return both(`Pozycja ${cell} nie bierze teraz udziału. ${instead.pl}`, `Position ${cell} takes no part now. ${instead.en}`);
}

export function describeHint(walk, next, decided, values) {
    const where = both(`Podpowiedź: pozycja ${next.cell}.`, `Hint: position ${next.cell}.`);
    if (next.kind === "key") {
        const value = shown(values[next.cell]);
        return both(
            `${where.pl} Jej element ${value} jest następny po części posortowanej, więc staje się kluczem.`,
            `${where.en} Its element ${value} is the next after the sorted part, so it becomes the key.`,
        );
    }
    const why = becauseOf(walk, next, decided);
    return both(`${where.pl} ${why.pl}.`, `${where.en} ${why.en}.`);
}

export function describeExerciseEnd(walk, made) {
    const values = walk.passes.at(-1)?.after ?? walk.numbers;
    const comparisons = counted.comparisons(walk.comparisons);
    const moves = counted.moves(walk.moves);
    return both(
        `Posortowane: ${values.map(shown).join(" ")}. Twoje ruchy: ${made.moves}, błędy: ${made.mistakes}, podpowiedzi: ${made.hints}. Funkcja wykonała dla tych liczb ${comparisons.pl} i ${moves.pl}.`,
        `Sorted: ${values.map(shown).join(" ")}. Your moves: ${made.moves}, mistakes: ${made.mistakes}, hints: ${made.hints}. For these numbers, the function made ${comparisons.en} and ${moves.en}.`,
    );
}

export const describeMistakes = (count) => both(`Błędy: ${count}`, `Mistakes: ${count}`);
export const describeHints = (count) => both(`Podpowiedzi: ${count}`, `Hints: ${count}`);

export const describeTooMany = (count, most) =>
    both(
        `„Posortuj sam” przyjmuje najwyżej ${most} liczb, a pokazanych jest ${count}. Wylosuj nowe liczby albo wpisz najwyżej ${most}.`,
        `"Posortuj sam" takes at most ${most} numbers, and ${count} are shown. Draw new numbers, or type ${most} or fewer.`,
    );
