// Where the page's own files (its WebAssembly modules, the routine's map)
// come from: fetched from beside the page, or, in the page that is one
// file (tools/make-one-file.js), handed in whole before the page starts,
// since a page opened from the disk may fetch nothing. The one place that
// says where they are.
const handed = new Map();

// Hands in the bytes of the file name, which the page then takes rather
// than fetch it.
export function handIn(name, bytes) {
    handed.set(name, bytes);
}

// Resolves to the bytes of the file name, as an ArrayBuffer or a typed array.
export async function fileBytes(name) {
    if (handed.has(name)) {
        return handed.get(name);
    }
    const url = new URL(name, import.meta.url);
    const response = await fetch(url);
    if (!response.ok) {
        throw new Error(`${url}: HTTP ${response.status}`);
    }
    return response.arrayBuffer();
}
