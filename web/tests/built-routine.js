// The one loader of a built routine for the tests: the site's own, or one
// built from an edited copy of the program's source (tests/edited-source.cmake,
// built by the test web.edited_routines into EDITED_ROUTINES). An edit whose
// copy could not be made is skipped, with its reason, in a local run; where
// SORTOWANIE_EVERY_EDIT is set, as CI sets it, it fails instead, naming
// the edit, so that no edit's tests are lost without a word.
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { loadRoutine } from "../src/routine.js";
import { siteDir } from "./serve-site.js";

// { map, module, trace(numbers), count(numbers) } of the routine in folder.
export function routineIn(folder) {
    const map = JSON.parse(readFileSync(path.join(folder, "routine.json"), "utf8"));
    const module = new WebAssembly.Module(readFileSync(path.join(folder, "routine.wasm")));
    return { module, ...loadRoutine(module, map) };
}

export const siteRoutine = () => routineIn(siteDir());

// The folder of an edit's routine and its source.
export function editedFolder(edit) {
    const root = process.env.EDITED_ROUTINES;
    if (!root) {
        throw new Error("EDITED_ROUTINES must name the edited routines' folder: ctest --preset web sets it");
    }
    return path.join(root, edit);
}

// Why an edit's tests are skipped, or false where its routine was built.
export function skippedEdit(edit) {
    const reason = path.join(editedFolder(edit), "SKIPPED");
    if (!existsSync(reason)) {
        return false;
    }
    const why = readFileSync(reason, "utf8").trim();
    if (process.env.SORTOWANIE_EVERY_EDIT) {
        throw new Error(`the edited routine ${edit} could not be built, and every edit must be here: ${why}`);
    }
    return why;
}
