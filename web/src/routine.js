// Runs the program's own sort routine, compiled to WebAssembly on its own
// with every read and write of memory passed to a hook (web/CMakeLists.txt),
// and records them: the trace that the view of the sort shows, step by step,
// or only how many comparisons and moves they were.
// The map (routine.json, from web/tools/map-routine.js) says for each hook's
// id what the access is in the algorithm and on which line of the source.
// Runs in the browser and in Node.js alike.
import { fileBytes } from "./site-files.js";

// The hooks that wasm-opt's memory instrumentation calls, and that are
// answered here, each with how many arguments it takes; a module that
// imports anything else is refused, here and by web/tools/map-routine.js.
export const hooks = { load_ptr: 4, load_val_i32: 2, store_ptr: 4, store_val_i32: 2 };

// Returns { map, trace(numbers), count(numbers) }: trace sorts a copy of
// numbers with the routine and returns its accesses in order, the numbers
// as sorted, and the routine's words from its map (code); count sorts them
// too, but keeps only how many comparisons and moves it made, for the
// figure of how the work grows.
export function loadRoutine(module, map) {
    for (const entry of WebAssembly.Module.imports(module)) {
        if (entry.module !== "env" || !(entry.name in hooks)) {
            throw new Error(`the routine imports ${entry.module}.${entry.name}, which is none of its hooks`);
        }
    }
    let record = null; // (site, index, previous) for each access, while a sort runs
    let elements = null; // { base, count, view } of the array being sorted
    let memory = null;

    // The index of the element that an access of the site id touches, which
    // must be a read or a write as expected, at an address in the array.
    function elementAt(expected, site, id, bytes, offset, pointer) {
        if (site?.access !== expected) {
            throw new Error(`the routine made a ${expected} (id ${id}) that its map does not know`);
        }
        const address = (pointer + offset) >>> 0;
        const index = (address - elements.base) / 4;
        if (bytes !== 4 || !Number.isInteger(index) || index < 0 || index >= elements.count) {
            throw new Error(`the routine touched ${bytes} bytes at ${address}, outside the array`);
        }
        return index;
    }
    let last = null; // the access recorded last, whose value the next hook gives
    const env = {
        load_ptr(id, bytes, offset, pointer) {
            const site = map.sites[id];
            last = record(site, elementAt("read", site, id, bytes, offset, pointer), undefined);
            return pointer;
        },
        load_val_i32(id, read) {
            if (last !== null) {
                last.value = read;
            }
            return read;
        },
        store_ptr(id, bytes, offset, pointer) {
            const site = map.sites[id];
            const index = elementAt("write", site, id, bytes, offset, pointer);
            last = record(site, index, elements.view[index]);
            return pointer;
        },
        store_val_i32(id, written) {
            if (last !== null) {
                last.value = written;
            }
            return written;
        },
    };
    const instance = new WebAssembly.Instance(module, { env });
    memory = instance.exports.memory;
    const sort = instance.exports[map.export];
    const base = instance.exports.__heap_base.value;

    // Sorts numbers in the module's memory, each access told to onAccess,
    // which returns the object whose value the access's value becomes, or
    // null; returns the sorted numbers.
    function run(numbers, onAccess) {
        // The numbers are at most mostNumbers (src/numbers.js), which the
        // module's first page of memory holds many times over above
        // __heap_base.
        if (base + numbers.length * 4 > memory.buffer.byteLength) {
            throw new Error(`${numbers.length} numbers do not fit in the routine's memory`);
        }
        elements = { base, count: numbers.length, view: new Int32Array(memory.buffer, base, numbers.length) };
        record = onAccess;
        elements.view.set(numbers);
        sort(base, numbers.length);
        record = null;
        last = null;
        return [...elements.view];
    }

    function trace(numbers) {
        const accesses = [];
        const sorted = run(numbers, (site, index, previous) => {
            const access = { kind: site.kind, line: site.line, lines: site.lines, index, value: undefined, previous };
            accesses.push(access);
            return access;
        });
        // Every change of the array passed a hook: the writes, replayed on
        // the numbers, give the routine's result.
        const replayed = [...numbers];
        for (const { kind, index, value: written } of accesses) {
            if (kind === "move" || kind === "store") {
                replayed[index] = written;
            }
        }
        if (replayed.some((each, index) => each !== sorted[index])) {
            throw new Error("the routine changed the array without a hook seeing it");
        }
        return { numbers: [...numbers], accesses, sorted, code: map.code };
    }

    function count(numbers) {
        const counts = { comparisons: 0, moves: 0 };
        run(numbers, (site) => {
            counts.comparisons += site.kind === "comparison" ? 1 : 0;
            counts.moves += site.kind === "move" ? 1 : 0;
            return null;
        });
        return counts;
    }
    return { map, trace, count };
}

// Compiles the routine and reads its map, from the page's files of those
// names (src/site-files.js).
export async function fetchRoutine(moduleName, mapName) {
    const [moduleBytes, mapBytes] = await Promise.all([fileBytes(moduleName), fileBytes(mapName)]);
    const module = await WebAssembly.compile(moduleBytes);
    return loadRoutine(module, JSON.parse(new TextDecoder().decode(mapBytes)));
}
