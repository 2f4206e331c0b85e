// Reads the sort routine in the program's source text, for the map of
// tools/map-routine.js: where the routine's definition begins and ends, by
// its braces, and the whole statement that a line belongs to, its lines
// joined, with what that statement is in the algorithm. So a comment after a brace,
// or a statement wrapped over two lines, changes neither the panel nor the
// kinds. Line comments are read past; the routine has no block comment or
// brace in a string, and a source that gives no extent is refused by name.
// Lines are numbered from 1, as the debug line table has them.

// A line's code, without its line comment.
const code = (text) => text.replace(/\/\/.*$/, "").trim();

// { first, last }: the line that defines name at the margin (not a
// declaration, which ends at its ";"), to the line of the brace that closes
// its body; null when there is none.
export function routineExtent(lines, name) {
    for (let start = 0; start < lines.length; start++) {
        if (!/^\S/.test(lines[start]) || !lines[start].includes(` ${name}(`)) {
            continue;
        }
        let depth = 0;
        let opened = false;
        for (let at = start; at < lines.length; at++) {
            for (const character of code(lines[at])) {
                if (character === ";" && !opened) {
                    break;
                }
                if (character === "{") {
                    depth += 1;
                    opened = true;
                } else if (character === "}") {
                    depth -= 1;
                }
            }
            if (!opened && code(lines[at]).includes(";")) {
                break; // a declaration: look for the definition further on
            }
            if (opened && depth === 0) {
                return { first: start + 1, last: at + 1 };
            }
        }
    }
    return null;
}

// The statements of lines: { first, last, text }, each ending at a ";"
// outside parentheses (so a for's header is one), a "{" or a "}", its text
// its code with the lines joined by a space.
function statements(lines) {
    const found = [];
    let current = null;
    let depth = 0;
    lines.forEach((line, index) => {
        if (current !== null) {
            current.text += " ";
        }
        for (const character of code(line)) {
            if (current === null) {
                if (/\s/.test(character)) {
                    continue;
                }
                current = { first: index + 1, text: "" };
            }
            current.text += character;
            depth += character === "(" ? 1 : character === ")" ? -1 : 0;
            if ((character === ";" && depth === 0) || character === "{" || character === "}") {
                found.push({ first: current.first, last: index + 1, text: current.text.trim() });
                current = null;
            }
        }
    });
    return found;
}

// { first, last, text }: the first statement that line belongs to, or the
// line alone where none is.
export function statementAt(lines, line) {
    return statements(lines).find((statement) => statement.first <= line && line <= statement.last) ?? { first: line, last: line, text: code(lines[line - 1] ?? "") };
}

// The routine's own words, which the view says as the source has them:
// { key, array, insertion, scan, bound, comparison, decrement }, the names of
// klucz, tablica, pozycjaWstawiania and pozycjaSkanowania, the while
// condition's two parts (the test of the scan position, and the comparison
// of the key with an element), and the lines of the statement that lowers the
// scan position. keyStatement and whileStatement are those statements'
// texts; the others are found in lines from first to last. Returns
// { problem } where the source does not say one of them plainly.
export function routineWords(lines, { first, last }, keyStatement, whileStatement) {
    const read = keyStatement.match(/\b(\w+)\s*=\s*(\w+)\s*\[\s*(\w+)\s*\]\s*;$/);
    if (read === null) {
        return { problem: `the key's read (${keyStatement}) is not NAME = ARRAY[POSITION];` };
    }
    const [, key, array, insertion] = read;
    const condition = whileStatement.match(/\bwhile\s*\((.*)\)\s*\{?$/)?.[1].replace(/\s+/g, " ").trim();
    const parts = condition?.split(/\s*&&\s*/) ?? [];
    const comparison = parts.find((part) => part.includes(`${array}[`));
    const bound = parts.find((part) => !part.includes("["));
    const scan = comparison?.match(new RegExp(`\\b${array}\\s*\\[\\s*(\\w+)\\s*\\]`))?.[1];
    if (parts.length !== 2 || comparison === undefined || bound === undefined || scan === undefined) {
        return { problem: `the while condition (${condition ?? whileStatement}) is not a test of the scan position && a comparison with ${array}[...]` };
    }
    const lowered = new RegExp(`^(--\\s*${scan}|${scan}\\s*--|${scan}\\s*-=\\s*1)\\s*;$`);
    const decrement = statements(lines).find((statement) => statement.first >= first && statement.last <= last && lowered.test(statement.text));
    if (decrement === undefined) {
        return { problem: `no statement lowers ${scan} by one` };
    }
    return { key, array, insertion, scan, bound, comparison, decrement: [decrement.first, decrement.last] };
}

// What an access ("read" or "write") by a statement is in the algorithm:
// "key", "comparison", "move", "store", or null.
export function kindOf(access, statement) {
    if (access === "read" && /\bwhile\s*\(/.test(statement)) {
        return "comparison";
    }
    if (access === "read" && /\bklucz\s*=/.test(statement)) {
        return "key";
    }
    if (access === "write" && /=\s*klucz\s*;/.test(statement)) {
        return "store";
    }
    if (access === "write" && /(\w+)\[[^\]]*\]\s*=\s*\1\[[^\]]*\]\s*;/.test(statement)) {
        return "move";
    }
    return null;
}
