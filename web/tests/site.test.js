// The built site's files, in Node.js: their budget, policy, preloads,
// notices and links, the program's module, and the site's script itself.
// Each test's name says what it checks.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { dataSegmentStarts } from "./data-segments.js";
import { siteDir } from "./serve-site.js";
import { budgetFiles, compressedSize, siteFiles } from "./site-files.js";

const site = siteDir();
const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const files = siteFiles(site);
const read = (name) => readFileSync(path.join(site, name), "utf8");

test("the whole site but its one-file download, each file compressed with gzip -9, is at most 145 KB", () => {
    const total = budgetFiles(site).reduce((sum, file) => sum + compressedSize(file), 0);
    assert.ok(total <= 145_000, `${total} bytes`);
    assert.deepEqual(files.filter((file) => /\.(map|ts|tsbuildinfo)$/.test(file)), []);
});

const policy =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; style-src 'self'; " +
    "img-src 'self'; base-uri 'none'; form-action 'none'";

// The lines of a source that hold nothing but comment: a script's // lines,
// a stylesheet's lines from one that opens /* to the one that closes it.
function commentLines(source, stylesheet) {
    let inside = false;
    return source.map((line) => {
        if (!stylesheet) {
            return /^\s*\/\//.test(line);
        }
        const opens = line.trimStart().startsWith("/*");
        const comment = inside || opens;
        inside = comment && !line.includes("*/");
        return comment;
    });
}

test("each script and the stylesheet is its source with the comments blanked, every line of code where it stands", () => {
    const shipped = files.filter((file) => /\.(js|css)$/.test(file) && !file.includes(`${path.sep}vendor${path.sep}`));
    assert.ok(shipped.length > 5);
    for (const file of shipped) {
        const source = readFileSync(path.join(web, "src", path.basename(file)), "utf8").split("\n");
        const comments = commentLines(source, file.endsWith(".css"));
        const lines = readFileSync(file, "utf8").split("\n");
        assert.equal(lines.length, source.length, file);
        for (const [index, line] of lines.entries()) {
            assert.equal(line, comments[index] ? "" : source[index], `${file}:${index + 1}`);
        }
        assert.ok(comments.some(Boolean), `${file}: no comment blanked`);
    }
});

test("the page loads only relative URLs, under a policy with no inline code", () => {
    const html = read("index.html");
    const loaded = [...html.matchAll(/<(?:script|link)\b[^>]*\b(?:src|href)="([^"]*)"/g)].map((match) => match[1]);
    assert.ok(loaded.includes("main.js"));
    assert.deepEqual(loaded.filter((url) => /^(?:[a-z]+:|\/)/i.test(url)), []);
    assert.equal(html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1], policy);
    assert.doesNotMatch(html, /<script>|<style|\sstyle=|\son[a-z]+=/i);
    for (const script of files.filter((file) => file.endsWith(".js") || file.endsWith(".mjs"))) {
        const code = readFileSync(script, "utf8");
        const imports = [...code.matchAll(/\b(?:from|import)\s*\(?\s*"([^"]+)"/g)].map((match) => match[1]);
        assert.deepEqual(imports.filter((specifier) => !specifier.startsWith("./")), [], script);
    }
});

// Each module's imports, static and dynamic, by their paths in the site.
function importsOf(file) {
    const code = readFileSync(path.join(site, file), "utf8");
    const found = [...code.matchAll(/\b(?:from|import)\s*\(?\s*"(\.\/[^"]+)"/g)];
    return found.map((match) => path.posix.join(path.posix.dirname(file), match[1]));
}

test("the entry imports nothing up front, and the page asks at once for every module and file that it runs", () => {
    assert.doesNotMatch(read("main.js"), /^\s*import\s|\bfrom\s*"/m, "main.js has a static import");
    const html = read("index.html");
    const preloaded = [...html.matchAll(/<link rel="(?:modulepreload|preload)" href="([^"]*)"/g)].map((match) => match[1]);
    const needed = new Set();
    const pending = ["main.js"];
    while (pending.length > 0) {
        for (const module of importsOf(pending.pop())) {
            if (!needed.has(module)) {
                needed.add(module);
                pending.push(module);
            }
        }
    }
    for (const file of ["sortowanie-przez-wstawianie.wasm", "routine.wasm", "routine.json"]) {
        needed.add(file);
    }
    assert.deepEqual([...needed].sort(), [...preloaded].sort());
});

test("the program's data starts at 1024 or above, clear of asyncify's stack below it", () => {
    const starts = dataSegmentStarts(readFileSync(path.join(site, "sortowanie-przez-wstawianie.wasm")));
    assert.ok(starts.length > 0);
    assert.ok(Math.min(...starts) >= 1024, `data at ${Math.min(...starts)}`);
});

test("the notices carry every library's and package's licence", () => {
    const notices = read("THIRD-PARTY-NOTICES.txt");
    for (const heading of ["wasi-libc", "libc++, libc++abi and compiler-rt", "@bjorn3/browser_wasi_shim", "asyncify-wasm"]) {
        assert.ok(notices.includes(heading), heading);
    }
    assert.ok(notices.includes("LLVM Exceptions to the Apache 2.0 License"));
    assert.ok(notices.includes("Permission is hereby granted, free of charge"));
    assert.ok(notices.includes("TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION"));
});

// The site written again by its script, into a folder of its own, with the
// hosted CI's variables as given.
function makeSite(environment) {
    const folder = mkdtempSync(path.join(os.tmpdir(), "sortowanie-site-"));
    const result = spawnSync(
        "cmake",
        [
            `-DSOURCE_DIR=${path.dirname(web)}`,
            `-DWEB_DIR=${web}`,
            `-DMODULE=${path.join(site, "sortowanie-przez-wstawianie.wasm")}`,
            `-DROUTINE=${site}`,
            `-DSITE=${folder}/site`,
            "-DVERSION=9.8.7",
            "-DDOC_DIR=/usr/share/doc",
            `-DNODE=${process.execPath}`,
            "-P",
            path.join(web, "tools/make-site.cmake"),
        ],
        { env: { ...process.env, ...environment }, encoding: "utf8" },
    );
    const html = result.status === 0 ? readFileSync(`${folder}/site/index.html`, "utf8") : null;
    rmSync(folder, { recursive: true, force: true });
    return { html, stderr: result.stderr };
}

test("the site's script refuses to run without each of its variables", () => {
    const result = spawnSync("cmake", ["-DSITE=", "-P", path.join(web, "tools/make-site.cmake")], { encoding: "utf8" });
    assert.notEqual(result.status, 0);
    assert.match(result.stderr, /make-site\.cmake needs -DSOURCE_DIR=/);
});

test("the page names its version and commit, and links to the repository where CI gives it", () => {
    const commit = execFileSync("git", ["-C", web, "rev-parse", "HEAD"]).toString().trim();
    const short = commit.slice(0, 12);
    const plain = makeSite({ GITHUB_SERVER_URL: "", GITHUB_REPOSITORY: "" });
    assert.ok(plain.html.includes(`Wersja 9.8.7 (commit <code>${short}</code>)`));
    assert.ok(plain.html.includes(`Version 9.8.7 (commit <code>${short}</code>)`));
    assert.ok(plain.html.includes("gotowy program dla systemów Windows i Linux: strona wydań (po angielsku)."));
    assert.ok(plain.html.includes("the program built for Windows and Linux: the releases page."));
    assert.ok(plain.html.includes('<a href="THIRD-PARTY-NOTICES.txt">Licencje</a> (po angielsku).'));
    assert.doesNotMatch(plain.html, /<a href="http/);

    const hosted = makeSite({ GITHUB_SERVER_URL: "https://github.com", GITHUB_REPOSITORY: "Owner/name" });
    assert.ok(hosted.html.includes(`<a href="https://github.com/Owner/name/blob/${commit}/sortowanie-przez-wstawianie.cpp">`));
    assert.ok(hosted.html.includes('<a class="releases" href="https://github.com/Owner/name/releases">strona wydań</a> (po angielsku)'));
    assert.ok(hosted.html.includes('<a class="releases" href="https://github.com/Owner/name/releases">the releases page</a>'));

    const hostile = makeSite({ GITHUB_SERVER_URL: "https://github.com", GITHUB_REPOSITORY: 'x/"><script>' });
    assert.equal(hostile.html, null);
    assert.match(hostile.stderr, /GITHUB_REPOSITORY is not OWNER\/NAME/);
});
