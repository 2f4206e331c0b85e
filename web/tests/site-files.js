// The built site's files, and each one's size compressed with gzip -9, the
// measure of the page's size budget (tests/site.test.js, bench/page-times.js).
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

export function siteFiles(site) {
    return readdirSync(site, { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile())
        .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name))
        .sort();
}

export const compressedSize = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
