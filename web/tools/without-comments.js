// Writes a page's script or stylesheet as the site ships it: its comments
// blanked, every line of code as it is and where it is, so that what the
// browser reports points at the source's own lines. The comments, which
// are for whoever reads the tree, are most of the bytes that a browser
// would fetch for nothing. Blanked are a script's lines that hold only a
// // comment, and a stylesheet's /* */ comments, each kept as its line ends.
// Usage: node without-comments.js IN OUT   (tools/make-site.cmake runs it)
import { readFileSync, writeFileSync } from "node:fs";

const [input, output] = process.argv.slice(2);
if (output === undefined) {
    console.error("usage: node without-comments.js IN OUT");
    process.exit(2);
}
const text = readFileSync(input, "utf8");
const blanked = input.endsWith(".css")
    ? text.replace(/[ \t]*\/\*[\s\S]*?\*\//g, (comment) => "\n".repeat(comment.split("\n").length - 1))
    : text.replace(/^[ \t]*\/\/.*$/gm, "");
writeFileSync(output, blanked);
