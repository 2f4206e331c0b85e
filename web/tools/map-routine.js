// Makes the sort routine's traced module and its map for the page's view of
// the sort, from the module that wasm-opt --instrument-memory made with -g:
//  - each read and write of memory calls a hook with an id of its own; the
//    map ties each id to the source line of its access, read from the
//    module's debug line table (llvm-objdump -d -l), and from the whole
//    statement of that line (tools/routine-source.js) to what the access is
//    in the algorithm: the key read, a comparison (a read by the while
//    statement), a move (a write that copies an element) or the key stored
//    (a write of the key);
//  - the map holds the routine's text too, from its signature to the brace
//    that closes it, with the file's line numbers, and the words that the
//    view says as the source has them (tools/routine-source.js's
//    routineWords): the variables' names, the while condition's two parts,
//    and the line that lowers the scan position;
//  - the module is written without its debug information and names, every
//    other byte as it was, so that the sites shipped are the ones mapped.
// Anything that the view could not follow stops the build, named: an import
// that is not one of the four hooks, an access that is not a whole 32-bit
// element, an id that no constant gives, memory.copy or memory.fill (which
// pass no hook), an access on a line of no known kind, a key read, while
// condition or decrement that the view could not name.
// Usage: node map-routine.js INSTRUMENTED_MODULE SOURCE_FILE EXPORT OBJDUMP OUT_FOLDER
//   (web/CMakeLists.txt runs it; OUT_FOLDER gets routine.wasm and routine.json)
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { hooks } from "../src/routine.js";
import { kindOf, routineExtent, routineWords, statementAt } from "./routine-source.js";
import { withoutCustomSections } from "./wasm-module.js";

const [modulePath, sourcePath, exportName, objdump, outFolder] = process.argv.slice(2);
if (outFolder === undefined) {
    console.error("usage: node map-routine.js INSTRUMENTED_MODULE SOURCE_FILE EXPORT OBJDUMP OUT_FOLDER");
    process.exit(2);
}

function fail(message) {
    console.error(`map-routine: ${message}`);
    process.exit(1);
}

const bytes = readFileSync(modulePath);
const module = new WebAssembly.Module(bytes);
const functionImports = WebAssembly.Module.imports(module).filter((entry) => entry.kind === "function");
for (const entry of WebAssembly.Module.imports(module)) {
    if (entry.module !== "env" || !(entry.name in hooks)) {
        fail(`${modulePath} imports ${entry.module}.${entry.name}, which is none of the hooks ${Object.keys(hooks).join(", ")}`);
    }
}
const exported = WebAssembly.Module.exports(module).map((entry) => entry.name);
for (const name of [exportName, "memory", "__heap_base"]) {
    if (!exported.includes(name)) {
        fail(`${modulePath} does not export ${name}`);
    }
}

// How many values an instruction takes from the stack and gives back, for the
// instructions that the routine's code has; control instructions end a walk.
const binary = /^i32\.(add|sub|mul|and|or|xor|shl|shr_s|shr_u|eq|ne|lt_s|lt_u|gt_s|gt_u|le_s|le_u|ge_s|ge_u)$/;
function stackEffect({ mnemonic, operand }) {
    if (mnemonic === "call") {
        const hook = functionImports[Number(operand)]?.name;
        if (hook === undefined) {
            return null;
        }
        return { takes: hooks[hook], gives: 1 };
    }
    if (/^(i32\.const|local\.get|global\.get)$/.test(mnemonic)) {
        return { takes: 0, gives: 1 };
    }
    if (/^(local\.set|global\.set|drop)$/.test(mnemonic)) {
        return { takes: 1, gives: 0 };
    }
    if (/^(local\.tee|i32\.eqz|i32\.load)$/.test(mnemonic)) {
        return { takes: 1, gives: 1 };
    }
    if (binary.test(mnemonic)) {
        return { takes: 2, gives: 1 };
    }
    if (mnemonic === "i32.store") {
        return { takes: 2, gives: 0 };
    }
    if (mnemonic === "select") {
        return { takes: 3, gives: 1 };
    }
    return null; // control flow, or an instruction that this tool does not know
}

// The disassembly, each instruction with the source file and line that the
// debug line table gives its address.
const listing = execFileSync(objdump, ["--disassemble", "--line-numbers", modulePath], {
    encoding: "utf8",
    maxBuffer: 64 * 1024 * 1024,
});
const instructions = [];
let where = null;
for (const text of listing.split("\n")) {
    const location = text.match(/^; (.+):(\d+)$/);
    if (location) {
        where = { file: location[1], line: Number(location[2]) };
        continue;
    }
    const instruction = text.match(/^\s+([0-9a-f]+):\s+(?:[0-9a-f]{2} )+\s*\t(\S+) *(?:\t(\S*))?/);
    if (instruction) {
        instructions.push({ address: instruction[1], mnemonic: instruction[2], operand: instruction[3], where });
    }
}
if (instructions.length === 0) {
    fail(`${objdump} listed no instructions of ${modulePath}`);
}
const named = (instruction) => `${instruction.mnemonic} at 0x${instruction.address}`;
for (const instruction of instructions) {
    if (/^memory\.(copy|fill|init)$/.test(instruction.mnemonic)) {
        fail(`${named(instruction)}: it writes memory without calling a hook, so the view would miss it`);
    }
    if (/\.(load|store)/.test(instruction.mnemonic) && !/^i32\.(load|store)$/.test(instruction.mnemonic)) {
        fail(`${named(instruction)}: the view follows whole 32-bit elements only`);
    }
}

// The instruction that gives the first argument of the call at index, found
// by walking back over what the call's arguments were computed with.
function firstArgument(index, count) {
    let needed = count;
    for (let at = index - 1; at >= 0; at--) {
        const effect = stackEffect(instructions[at]);
        if (effect === null) {
            break;
        }
        needed -= effect.gives;
        if (needed === 0) {
            return instructions[at];
        }
        needed += effect.takes;
    }
    fail(`the arguments of ${named(instructions[index])} are not computed in straight-line code`);
}

// The instruction that takes the value given by the instruction at index.
function consumer(index) {
    let above = 0; // values pushed on top of it since
    for (let at = index + 1; at < instructions.length; at++) {
        const effect = stackEffect(instructions[at]);
        if (effect === null) {
            break;
        }
        if (effect.takes > above) {
            return instructions[at];
        }
        above += effect.gives - effect.takes;
    }
    fail(`the address given by ${named(instructions[index])} is not used in straight-line code`);
}

const source = readFileSync(sourcePath, "utf8").split("\n");
const sourceName = path.basename(sourcePath);

// The routine's text (tools/routine-source.js): from the line at the margin
// that defines it to the brace that closes it. Its name is the export's (an
// Itanium C++ name of a free function: _Z, its length, the name, the
// parameters).
const mangled = exportName.match(/^_Z(\d+)/);
const routineName = mangled ? exportName.substr(mangled[0].length, Number(mangled[1])) : exportName;
const extent = routineExtent(source, routineName);
if (extent === null) {
    fail(`${sourceName} has no definition of ${routineName} at the margin whose braces close`);
}

// Where each access comes from in the algorithm, by the whole statement of
// its line: { kind, line, lines }, line being the statement's first.
function siteOf(access, line) {
    const statement = statementAt(source, line);
    const kind = kindOf(access, statement.text);
    if (kind === null) {
        fail(`a ${access} on ${sourceName}:${line} (${statement.text}), which is no key read, comparison, move or key store`);
    }
    return { kind, line: statement.first, lines: [statement.first, statement.last] };
}

const sites = {};
const paired = new Set();
instructions.forEach((instruction, index) => {
    if (instruction.mnemonic !== "call") {
        return;
    }
    const hook = functionImports[Number(instruction.operand)]?.name;
    if (hook === undefined) {
        fail(`${named(instruction)} calls function ${instruction.operand}, which is no hook`);
    }
    const id = firstArgument(index, hooks[hook]);
    if (id.mnemonic !== "i32.const") {
        fail(`${hook} at 0x${instruction.address} is not given its id by a constant`);
    }
    if (hook === "load_val_i32" || hook === "store_val_i32") {
        paired.add(`${hook === "load_val_i32" ? "read" : "write"} ${id.operand}`);
        return;
    }
    const access = consumer(index);
    const expected = hook === "load_ptr" ? "i32.load" : "i32.store";
    if (access.mnemonic !== expected) {
        fail(`the address from ${hook} at 0x${instruction.address} goes to ${named(access)}, not ${expected}`);
    }
    if (access.where === null || path.basename(access.where.file) !== sourceName) {
        fail(`${named(access)} has no line of ${sourceName} in the debug line table`);
    }
    if (id.operand in sites) {
        fail(`the id ${id.operand} is given to two sites`);
    }
    const kind = hook === "load_ptr" ? "read" : "write";
    sites[id.operand] = { access: kind, ...siteOf(kind, access.where.line) };
});
for (const [id, site] of Object.entries(sites)) {
    if (!paired.has(`${site.access} ${id}`)) {
        fail(`the ${site.access} with id ${id} passes its address but not its value to a hook`);
    }
}
const accesses = instructions.filter((instruction) => /^i32\.(load|store)$/.test(instruction.mnemonic));
if (accesses.length !== Object.keys(sites).length) {
    fail(`${accesses.length} accesses, but ${Object.keys(sites).length} of them call a hook`);
}
for (const kind of ["key", "comparison", "move", "store"]) {
    if (!Object.values(sites).some((site) => site.kind === kind)) {
        fail(`no ${kind} site found: is ${sourceName} still the insertion sort that the view explains?`);
    }
}

for (const [id, site] of Object.entries(sites)) {
    if (site.lines[0] < extent.first || site.lines[1] > extent.last) {
        fail(`the access with id ${id} is on lines ${site.lines.join(" to ")}, outside ${routineName} (lines ${extent.first} to ${extent.last})`);
    }
}

const statementOf = (kind) => statementAt(source, Object.values(sites).find((site) => site.kind === kind).line).text;
const code = routineWords(source, extent, statementOf("key"), statementOf("comparison"));
if (code.problem !== undefined) {
    fail(`${sourceName}: ${code.problem}, so the view could not say it as the source does`);
}

const stripped = withoutCustomSections(bytes);
new WebAssembly.Module(stripped); // still a module
writeFileSync(path.join(outFolder, "routine.wasm"), stripped);
const map = {
    export: exportName,
    file: sourceName,
    firstLine: extent.first,
    lines: source.slice(extent.first - 1, extent.last),
    code: { routine: routineName, ...code },
    sites,
};
writeFileSync(path.join(outFolder, "routine.json"), JSON.stringify(map) + "\n");
console.log(
    `${routineName}: ${Object.keys(sites).length} sites, ` +
        Object.entries(sites)
            .map(([id, site]) => `${id} ${site.kind} (${site.lines[0] === site.lines[1] ? `line ${site.line}` : `lines ${site.lines.join(" to ")}`})`)
            .join(", "),
);
