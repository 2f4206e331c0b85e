// Serves the built site on 127.0.0.1 under a sub-path, as a project's page
// is served at https://OWNER.github.io/NAME/: a URL that the page makes
// absolute misses it and fails. Used by the browser tests and the benchmark.
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { after, before } from "node:test";
import path from "node:path";
import { promisify } from "node:util";
import { gzip as gzipCallback } from "node:zlib";

const gzip = promisify(gzipCallback);

export const subPath = "/sortowanie-przez-wstawianie/";

const types = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".txt": "text/plain; charset=utf-8",
};

export function siteDir() {
    const site = process.env.SITE;
    if (!site) {
        throw new Error("SITE must name the built site (build/web/site): ctest --preset web sets it");
    }
    return path.resolve(site);
}

// Resolves to { url, close() }, the url being the page's own address.
// Options: overrides, a file served in place of each site's file that it
// names ({ "routine.wasm": "/path/to/other.wasm" }); gzip, to send each file
// compressed where the browser accepts it, as GitHub Pages does; delays,
// the milliseconds by which each file that it names is held back, as a slow
// link or machine holds it ({ "sort-view.js": 3000 }).
export async function serveSite(site, { overrides = {}, gzip: compress = false, delays = {} } = {}) {
    const server = createServer(async (request, response) => {
        const { pathname } = new URL(request.url, "http://127.0.0.1");
        const name = pathname.slice(subPath.length);
        if (name in delays) {
            await new Promise((resolve) => setTimeout(resolve, delays[name]));
        }
        let relative = pathname.startsWith(subPath) ? pathname.slice(subPath.length) : null;
        if (relative === "") {
            relative = "index.html";
        }
        const file = relative === null ? null : (overrides[relative] ?? path.join(site, relative));
        if (file === null || !(relative in overrides || file.startsWith(site + path.sep))) {
            response.writeHead(404).end();
            return;
        }
        try {
            let body = await readFile(file);
            const headers = { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" };
            if (compress && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
                body = await gzip(body, { level: 9 });
                headers["Content-Encoding"] = "gzip";
            }
            response.writeHead(200, headers);
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}${subPath}`,
        close: () =>
            new Promise((resolve) => {
                server.close(resolve);
                server.closeAllConnections();
            }),
    };
}

// The built site, served before the tests of the file that calls this and
// closed after them: the returned object's url, once they run.
export function servedSite(options) {
    const served = { url: null, close: null };
    before(async () => Object.assign(served, await serveSite(siteDir(), options)));
    after(() => served.close?.());
    return served;
}
