// Turns a trace of the sort routine (src/routine.js) into what the view
// shows: one row for each pass (the insertion position, the key, the
// elements moved up one place, the array after the pass), the totals, and
// one step for each read or write, with a sentence in Polish and English.
// Everything here comes from the trace's accesses: there is no sort of its
// own. Runs in the browser and in Node.js alike.

// Each element's first position, carried along as it moves, so that equal
// values can be told apart: a move carries the origin of the element read
// last, the key's store the key's.
export function walkThrough({ numbers, accesses }) {
    const values = [...numbers];
    const origins = numbers.map((_, index) => index);
    const passes = [];
    const steps = [];
    let pass = null;
    let key = null; // { value, origin } while it is held aside
    let lastRead = null; // { index, value, origin }
    let comparisons = 0;
    let moves = 0;

    for (const access of accesses) {
        const { kind, index, value } = access;
        if (kind === "key") {
            pass = { position: index, key: value, moved: [], after: null };
            passes.push(pass);
            key = { value, origin: origins[index] };
        }
        if (pass === null) {
            throw new Error(`the routine's first access is a ${kind}, not the key's read`);
        }
        let origin = null;
        let previousOrigin = null;
        let from = null;
        if (kind === "key" || kind === "comparison") {
            lastRead = { index, value, origin: origins[index] };
            origin = lastRead.origin;
            comparisons += kind === "comparison" ? 1 : 0;
        } else {
            // A move copies the element read last; the store writes the key.
            const source = kind === "move" ? lastRead : key;
            from = kind === "move" && lastRead !== null ? lastRead.index : null;
            origin = source !== null && source.value === value ? source.origin : null;
            previousOrigin = origins[index];
            values[index] = value;
            origins[index] = origin;
            if (kind === "move") {
                moves += 1;
                pass.moved.push(value);
            } else {
                pass.after = [...values];
            }
        }
        steps.push({
            kind,
            line: access.line,
            index,
            value,
            previous: access.previous,
            pass: passes.length,
            position: pass.position,
            from,
            origin,
            previousOrigin,
            key,
            movedInPass: pass.moved.length,
            comparisons,
            moves,
        });
        if (kind === "store") {
            key = null;
        }
    }
    for (const each of passes) {
        each.after ??= [...values];
    }
    return { numbers: [...numbers], passes, comparisons, moves, steps };
}

// How an element compares with the key, said of the element.
function relation(value, key) {
    if (value > key) {
        return { pl: `jest większy od klucza (${value} > ${key})`, en: `is greater than the key (${value} > ${key})` };
    }
    if (value === key) {
        return { pl: `jest równy kluczowi (${value} = ${key})`, en: `equals the key (${value} = ${key})` };
    }
    return { pl: `jest mniejszy od klucza (${value} < ${key})`, en: `is less than the key (${value} < ${key})` };
}

// The sentence that tells what a step did: { pl, en }.
export function describeStep(step) {
    const { kind, index, value, pass } = step;
    const keyValue = step.key?.value;
    if (kind === "key") {
        return {
            pl: `Przebieg ${pass}: klucz ${value} odczytany z pozycji ${index} i odłożony na bok.`,
            en: `Pass ${pass}: the key ${value} is read from position ${index} and held aside.`,
        };
    }
    if (kind === "comparison") {
        const how = relation(value, keyValue);
        return {
            pl: `Klucz ${keyValue} porównany z elementem ${value} na pozycji ${index}: element ${how.pl}.`,
            en: `The key ${keyValue} is compared with the element ${value} at position ${index}: the element ${how.en}.`,
        };
    }
    if (kind === "move") {
        if (step.from === null) {
            return {
                pl: `Element ${value} przesunięty na pozycję ${index}.`,
                en: `The element ${value} is moved up to position ${index}.`,
            };
        }
        // A copy is what memory then holds twice: said, so that it is not
        // taken for a fault.
        return {
            pl: `Element ${value} przesunięty z pozycji ${step.from} na pozycję ${index}. Na pozycji ${step.from} została jego kopia, dopóki coś jej nie nadpisze.`,
            en: `The element ${value} is moved up from position ${step.from} to position ${index}. A copy of it stays at position ${step.from} until something overwrites it.`,
        };
    }
    if (step.movedInPass === 0 && index === step.position) {
        return {
            pl: `Klucz ${value} zapisany z powrotem na pozycji ${index}: nic się nie przesunęło. Koniec przebiegu ${pass}.`,
            en: `The key ${value} is stored back at position ${index}: nothing moved. Pass ${pass} ends.`,
        };
    }
    return {
        pl: `Klucz ${value} zapisany na pozycji ${index}. Koniec przebiegu ${pass}.`,
        en: `The key ${value} is stored at position ${index}. Pass ${pass} ends.`,
    };
}
