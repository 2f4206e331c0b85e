// The built site's files: within the size budget, loading nothing from
// elsewhere under a policy that allows no inline code, carrying the notices
// of what it ships, and naming where it was built from, with links only to
// a repository's address of the form that the hosted CI gives.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { siteDir } from "./serve-site.js";
import { compressedSize, siteFiles } from "./site-files.js";

const site = siteDir();
const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const files = siteFiles(site);
const read = (name) => readFileSync(path.join(site, name), "utf8");

test("the whole site, each file compressed with gzip -9, is at most 120 KB", () => {
    const total = files.reduce((sum, file) => sum + compressedSize(file), 0);
    assert.ok(total <= 120_000, `${total} bytes`);
    assert.deepEqual(files.filter((file) => /\.(map|ts|tsbuildinfo)$/.test(file)), []);
});

test("the page loads only relative URLs, under a policy with no inline code", () => {
    const html = read("index.html");
    const loaded = [...html.matchAll(/<(?:script|link)\b[^>]*\b(?:src|href)="([^"]*)"/g)].map((match) => match[1]);
    assert.ok(loaded.includes("page.js"));
    assert.deepEqual(loaded.filter((url) => /^(?:[a-z]+:|\/)/i.test(url)), []);
    const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.doesNotMatch(policy, /unsafe-inline|\*|https?:/);
    assert.doesNotMatch(html, /<script>|<style|\sstyle=|\son[a-z]+=/i);
    for (const script of files.filter((file) => file.endsWith(".js") || file.endsWith(".mjs"))) {
        const code = readFileSync(script, "utf8");
        const imports = [...code.matchAll(/\bfrom\s*"([^"]+)"/g)].map((match) => match[1]);
        assert.deepEqual(imports.filter((specifier) => !specifier.startsWith("./")), [], script);
    }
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
            `-DSITE=${folder}/site`,
            "-DVERSION=9.8.7",
            "-DDOC_DIR=/usr/share/doc",
            "-P",
            path.join(web, "cmake/make-site.cmake"),
        ],
        { env: { ...process.env, ...environment }, encoding: "utf8" },
    );
    const html = result.status === 0 ? readFileSync(`${folder}/site/index.html`, "utf8") : null;
    rmSync(folder, { recursive: true, force: true });
    return { html, stderr: result.stderr };
}

test("the page names its version and commit, and links to the repository where CI gives it", () => {
    const commit = execFileSync("git", ["-C", web, "rev-parse", "HEAD"]).toString().trim();
    const plain = makeSite({ GITHUB_SERVER_URL: "", GITHUB_REPOSITORY: "" });
    assert.ok(plain.html.includes("Wersja 9.8.7, commit <code>" + commit.slice(0, 12)));
    assert.doesNotMatch(plain.html, /<a href="http/);

    const hosted = makeSite({ GITHUB_SERVER_URL: "https://github.com", GITHUB_REPOSITORY: "Owner/name" });
    assert.ok(hosted.html.includes(`<a href="https://github.com/Owner/name/blob/${commit}/sortowanie-przez-wstawianie.cpp">`));
    assert.ok(hosted.html.includes('<a href="https://github.com/Owner/name/releases">'));

    const hostile = makeSite({ GITHUB_SERVER_URL: "https://github.com", GITHUB_REPOSITORY: 'x/"><script>' });
    assert.equal(hostile.html, null);
    assert.match(hostile.stderr, /GITHUB_REPOSITORY is not OWNER\/NAME/);
});
