// The entry of the page that is one file (tools/make-one-file.js bundles it
// with the site's scripts): it hands the page its files from the data
// blocks that the file carries, each gzip in base64, unpacked here with
// DecompressionStream, since a page opened from the disk may fetch nothing;
// then it starts the page as main.js starts the site.
import { handIn } from "./site-files.js";

const bytesOf = (base64) => Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));

async function unpack(block) {
    const packed = new Blob([bytesOf(block.textContent.trim())]).stream();
    const unpacked = await new Response(packed.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
    handIn(block.dataset.file, unpacked);
}

await Promise.all([...document.querySelectorAll("script[data-file]")].map(unpack));
await import("./main.js");
