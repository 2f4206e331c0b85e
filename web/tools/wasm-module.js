// Reads the sections of a WebAssembly module's binary, for the build's tools
// and the tests: which sections it has, and the module without its custom
// sections (names and debug information).
// A module is an 8-byte header, then its sections, each an id byte, its size
// as an unsigned LEB128 number, and its contents.

const customSection = 0;

// An unsigned LEB128 number at offset: { value, next }.
export function readUnsigned(bytes, offset) {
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
