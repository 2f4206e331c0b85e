// The transcript that the README shows, for the tests that compare the
// page's console with it, read by tests/readme-transcript, the one reader of
// it, which CI's checks of the built programs call too.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const reader = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../tests/readme-transcript");

export const readmeTranscript = () => execFileSync(reader, { encoding: "utf8" });
