// Runs the program's own sort routine, compiled to WebAssembly on its own
// with every read and write of memory passed to a hook (web/CMakeLists.txt),
// and records them: the trace that the view of the sort shows, step by step.
// The map (routine.json, from web/tools/map-routine.js) says for each hook's
// id what the access is in the algorithm and on which line of the source.
// Runs in the browser and in Node.js alike.

// The hooks that wasm-opt's memory instrumentation calls, and that are
// answered here, each with how many arguments it takes; a module that
// imports anything else is refused, here and by web/tools/map-routine.js.
export const hooks = { load_ptr: 4, load_val_i32: 2, store_ptr: 4, store_val_i32: 2 };

// One access, as the view needs it: kind ("key", "comparison", "move" or
// "store"), the source line, the element's index, the value read or written
// and, for a write, the value that it replaced.
function access(site, index, previous) {
    return { kind: site.kind, line: site.line, index, value: undefined, previous };
}

// Returns { map, trace(numbers) }: trace sorts a copy of numbers with the
// routine and returns its accesses in order, and the numbers as sorted.
export function loadRoutine(module, map) {
    for (const entry of WebAssembly.Module.imports(module)) {
        if (entry.module !== "env" || !(entry.name in hooks)) {
            throw new Error(`the routine imports ${entry.module}.${entry.name}, which is none of its hooks`);
        }
    }
    let accesses = null;
    let elements = null; // { base, count } of the array being sorted
    let memory = null;

    // The site of the access id, which must be a read or a write as expected,
    // and the index of the element at its address, which must lie in the array.
    function elementAt(expected, id, bytes, offset, pointer) {
        const site = map.sites[id];
        if (site?.access !== expected) {
            throw new Error(`the routine made a ${expected} (id ${id}) that its map does not know`);
        }
        const address = (pointer + offset) >>> 0;
        const index = (address - elements.base) / 4;
        if (bytes !== 4 || !Number.isInteger(index) || index < 0 || index >= elements.count) {
            throw new Error(`the routine touched ${bytes} bytes at ${address}, outside the array`);
        }
        return { site, index, address };
    }
    const env = {
        load_ptr(id, bytes, offset, pointer) {
            const { site, index } = elementAt("read", id, bytes, offset, pointer);
            accesses.push(access(site, index, undefined));
            return pointer;
        },
        load_val_i32(id, value) {
            accesses.at(-1).value = value;
            return value;
        },
        store_ptr(id, bytes, offset, pointer) {
            const { site, index, address } = elementAt("write", id, bytes, offset, pointer);
            accesses.push(access(site, index, new DataView(memory.buffer).getInt32(address, true)));
            return pointer;
        },
        store_val_i32(id, value) {
            accesses.at(-1).value = value;
            return value;
        },
    };
    const instance = new WebAssembly.Instance(module, { env });
    memory = instance.exports.memory;
    const sort = instance.exports[map.export];
    const base = instance.exports.__heap_base.value;

    function trace(numbers) {
        const needed = base + numbers.length * 4 - memory.buffer.byteLength;
        if (needed > 0) {
            memory.grow(Math.ceil(needed / 65536));
        }
        elements = { base, count: numbers.length };
        accesses = [];
        new Int32Array(memory.buffer, base, numbers.length).set(numbers);
        sort(base, numbers.length);
        const sorted = [...new Int32Array(memory.buffer, base, numbers.length)];
        // Every change of the array passed a hook: the writes, replayed on
        // the numbers, give the routine's result.
        const replayed = [...numbers];
        for (const { kind, index, value } of accesses) {
            if (kind === "move" || kind === "store") {
                replayed[index] = value;
            }
        }
        if (replayed.some((value, index) => value !== sorted[index])) {
            throw new Error("the routine changed the array without a hook seeing it");
        }
        return { numbers: [...numbers], accesses, sorted };
    }
    return { map, trace };
}

// Fetches and compiles the routine and its map, from URLs relative to the page.
export async function fetchRoutine(moduleUrl, mapUrl) {
    const [moduleResponse, mapResponse] = await Promise.all([fetch(moduleUrl), fetch(mapUrl)]);
    for (const response of [moduleResponse, mapResponse]) {
        if (!response.ok) {
            throw new Error(`${response.url}: HTTP ${response.status}`);
        }
    }
    const [module, map] = await Promise.all([
        WebAssembly.compile(await moduleResponse.arrayBuffer()),
        mapResponse.json(),
    ]);
    return loadRoutine(module, map);
}
