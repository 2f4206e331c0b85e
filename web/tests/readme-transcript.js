// The transcript that the README shows, for the tests that compare the
// page's console with it, as .ci/helpers/readme-transcript reads it for the
// checks of the built programs: one reader of it for both.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const reader = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../.ci/helpers/readme-transcript");

export const readmeTranscript = () => execFileSync(reader, { encoding: "utf8" });
