// The transcript that the README shows (its ```text blocks that begin with
// the first caption, which must all be the same), for the tests that compare
// the page's console with it.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const readme = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../README.md");

export function readmeTranscript() {
    const blocks = [...readFileSync(readme, "utf8").matchAll(/^```text\n([\s\S]*?)^```$/gm)]
        .map((match) => match[1])
        .filter((block) => block.startsWith("Tablica przed sortowaniem:"));
    if (blocks.length === 0) {
        throw new Error(`${readme}: no transcript found`);
    }
    if (blocks.some((block) => block !== blocks[0])) {
        throw new Error(`${readme}: two transcripts differ`);
    }
    return blocks[0];
}
