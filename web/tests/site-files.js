// The built site's files, and each one's size compressed with gzip -9, the
// measure of the page's size budget (tests/site.test.js, bench/page-times.js),
// which counts every file but the page that is one file, a download that
// the site only links to.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

export function siteFiles(site) {
    return readdirSync(site, { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile())
        .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name))
        .sort();
}

export const oneFile = "sortowanie-przez-wstawianie.html";
export const budgetFiles = (site) => siteFiles(site).filter((file) => path.basename(file) !== oneFile);

export const compressedSize = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
