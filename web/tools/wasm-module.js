// Reads the sections of a WebAssembly module's binary, for the build's tools
// and the tests: which sections it has, the module without its custom
// sections (names and debug information), and where its data segments start.
// A module is an 8-byte header, then its sections, each an id byte, its size
// as an unsigned LEB128 number, and its contents.

const customSection = 0;
const dataSection = 11;

// An unsigned LEB128 number at offset: { value, next }.
function readUnsigned(bytes, offset) {
    let value = 0;
    let shift = 0;
    let next = offset;
    for (;;) {
        const byte = bytes[next++];
        if (byte === undefined) {
            throw new Error("the module ends inside a number");
        }
        value += (byte & 0x7f) * 2 ** shift;
        shift += 7;
        if ((byte & 0x80) === 0) {
            return { value, next };
        }
    }
}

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

// Each section in order: { id, start, end, contents }, start..end being the
// whole section, its id and size included, and contents where its contents
// begin.
export function sections(bytes) {
    const magic = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00];
    if (!magic.every((byte, index) => bytes[index] === byte)) {
        throw new Error("not a WebAssembly module, version 1");
    }
    const found = [];
    let offset = magic.length;
    while (offset < bytes.length) {
        const id = bytes[offset];
        const size = readUnsigned(bytes, offset + 1);
        const end = size.next + size.value;
        if (end > bytes.length) {
            throw new Error(`section ${id} runs past the end of the module`);
        }
        found.push({ id, start: offset, end, contents: size.next });
        offset = end;
    }
    return found;
}

// The module with its custom sections left out, every other byte as it was.
export function withoutCustomSections(bytes) {
    const kept = sections(bytes).filter((section) => section.id !== customSection);
    const parts = [bytes.subarray(0, 8), ...kept.map((section) => bytes.subarray(section.start, section.end))];
    const out = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let offset = 0;
    for (const part of parts) {
        out.set(part, offset);
        offset += part.length;
    }
    return out;
}

// The address at which each active data segment is placed in memory 0.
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
