// Writes the page that is one file, SITE/sortowanie-przez-wstawianie.html,
// from the site that tools/make-site.cmake has written into SITE: the same
// page, for a computer with no network and nothing installed, opened from
// the disk. Into its index.html go, inline:
//  - the site's scripts, joined by esbuild (the npm package esbuild-wasm,
//    which needs no binary of the platform's) from tools/one-file-entry.js;
//  - the stylesheet;
//  - the program's and the routine's modules and the routine's map, each
//    gzip in base64, in a data block that the entry unpacks;
//  - the favicon, as a data: address, and the notices, at the page's end.
// Its policy allows the inline script and style by their hashes alone, and
// reaches nothing (connect-src 'none'). What only the site has goes: the
// preloads, the link to this file, and the check of a copy opened from the
// disk. Like the archives that a release publishes beside it, it names its
// version, not its commit (BUILD-INFO.txt does), and links to the source of
// that version's tag: so a release commit that changes CHANGELOG.md alone
// gives the same bytes. The same site gives the same bytes.
// Usage: node make-one-file.js SITE (tools/make-site.cmake runs it)
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import * as esbuild from "esbuild-wasm";

const site = process.argv[2];
if (site === undefined) {
    console.error("usage: node make-one-file.js SITE");
    process.exit(2);
}
const tools = path.dirname(fileURLToPath(import.meta.url));
const read = (name) => readFileSync(path.join(site, name));
const fail = (message) => {
    console.error(`make-one-file: ${message}`);
    process.exit(1);
};

// An inline script or style may hold anything but its own end tag.
function inline(text, tag) {
    if (new RegExp(`</${tag}`, "i").test(text)) {
        fail(`the inline ${tag} would hold "</${tag}"`);
    }
    return text;
}
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
const escaped = (text) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");

await esbuild.initialize({});
const bundle = await esbuild.build({
    stdin: { contents: readFileSync(path.join(tools, "one-file-entry.js"), "utf8"), resolveDir: path.resolve(site), sourcefile: "one-file-entry.js" },
    bundle: true,
    format: "esm",
    target: "es2022",
    minify: true,
    legalComments: "none",
    charset: "utf8",
    write: false,
    logLevel: "error",
});
const script = inline(bundle.outputFiles[0].text.trim(), "script");
const style = inline((await esbuild.transform(read("page.css").toString("utf8"), { loader: "css", minify: true, charset: "utf8" })).code.trim(), "style");
esbuild.stop();

const blocks = ["sortowanie-przez-wstawianie.wasm", "routine.wasm", "routine.json"]
    .map((name) => `<script type="application/octet-stream" data-file="${name}">${gzipSync(read(name), { level: 9 }).toString("base64")}</script>`)
    .join("\n");
const favicon = `data:image/svg+xml;base64,${read("favicon.svg").toString("base64")}`;
const policy = [
    "default-src 'none'",
    `script-src ${hash(script)} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)}`,
    "img-src data:",
    "connect-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");

let html = read("index.html").toString("utf8");
const version = html.match(/Wersja (\S+) \(commit /)?.[1];
if (version === undefined) {
    fail("index.html's footer names no version: has the page changed?");
}
html = html.replace(/ \(commit (?:<code>[0-9a-f]{12}<\/code>|nieznany|unknown)\)/g, "").replace(/\/blob\/[0-9a-f]{40}\//g, `/blob/v${version}/`);
const replacements = [
    // what goes, what it becomes
    [/^<meta http-equiv="Content-Security-Policy" content="[^"]*">$/m, `<meta http-equiv="Content-Security-Policy" content="${policy}">`],
    [/^<link rel="icon" href="favicon\.svg" type="image\/svg\+xml">$/m, `<link rel="icon" href="${favicon}" type="image/svg+xml">`],
    [/^<link rel="stylesheet" href="page\.css">$/m, `<style>${style}</style>`],
    [/^<script type="module" src="main\.js"><\/script>\n/m, ""],
    [/^<script src="file-check\.js" defer><\/script>\n/m, ""],
    [/^<p id="offline" class="offline">.*\n\n?/m, ""],
    [/href="THIRD-PARTY-NOTICES\.txt"/g, 'href="#licencje"'],
    [/^<\/body>$/m, `<section id="licencje" class="notices" aria-label="Licencje / Licences">\n<pre>${escaped(read("THIRD-PARTY-NOTICES.txt").toString("utf8"))}</pre>\n</section>\n${blocks}\n<script type="module">${script}</script>\n</body>`],
];
for (const [pattern, replacement] of replacements) {
    if (!pattern.test(html)) {
        fail(`index.html has no ${pattern}: has the page changed?`);
    }
    html = html.replace(pattern, () => replacement);
}
html = html.replace(/^<link rel="(?:module)?preload"[^\n]*\n/gm, "");
writeFileSync(path.join(site, "sortowanie-przez-wstawianie.html"), html);
console.log(`${path.join(site, "sortowanie-przez-wstawianie.html")}: ${html.length} bytes`);
