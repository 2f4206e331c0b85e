// Where each active data segment of a WebAssembly module is placed in
// memory 0, for the test that the program's data stays clear of what
// asyncify keeps below it (tests/site.test.js).
import { readUnsigned, sections } from "../tools/wasm-module.js";

const dataSection = 11;

// A signed LEB128 number of at most 32 bits at offset: { value, next }.
function readSigned(bytes, offset) {
    let value = 0;
    let shift = 0;
    let next = offset;
    let byte;
    do {
        byte = bytes[next++];
        if (byte === undefined) {
            throw new Error("the module ends inside a number");
        }
        value |= (byte & 0x7f) << shift;
        shift += 7;
    } while (byte & 0x80);
    if (shift < 32 && byte & 0x40) {
        value |= -1 << shift;
    }
    return { value, next };
}

export function dataSegmentStarts(bytes) {
    const section = sections(bytes).find((candidate) => candidate.id === dataSection);
    if (section === undefined) {
        return [];
    }
    const count = readUnsigned(bytes, section.contents);
    let offset = count.next;
    const starts = [];
    for (let segment = 0; segment < count.value; segment++) {
        const flags = readUnsigned(bytes, offset);
        offset = flags.next;
        if (flags.value === 2) {
            offset = readUnsigned(bytes, offset).next; // memory index
        }
        if (flags.value === 0 || flags.value === 2) {
            if (bytes[offset] !== 0x41) {
                throw new Error(`data segment ${segment} is not placed by an i32.const`);
            }
            const start = readSigned(bytes, offset + 1);
            if (bytes[start.next] !== 0x0b) {
                throw new Error(`data segment ${segment}'s placement is more than a constant`);
            }
            starts.push(start.value >>> 0);
            offset = start.next + 1;
        }
        const size = readUnsigned(bytes, offset);
        offset = size.next + size.value;
    }
    return starts;
}
