// The page's code page 852 table against iconv's, byte for byte, both ways.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { decodeCp852, encodeCp852 } from "../src/cp852.js";

const everyByte = Uint8Array.from({ length: 256 }, (_, byte) => byte);
const iconvText = execFileSync("iconv", ["-f", "CP852", "-t", "UTF-8"], { input: everyByte }).toString("utf8");
const iconvCharacters = [...iconvText];

test("every byte decodes to iconv's character", () => {
    const decoded = [...decodeCp852(everyByte)];
    assert.equal(decoded.length, 256);
    for (const byte of everyByte) {
        assert.equal(decoded[byte], iconvCharacters[byte], `byte 0x${byte.toString(16)}`);
    }
});

test("every character of the code page encodes to its byte", () => {
    assert.deepEqual(encodeCp852(iconvText), everyByte);
});

test("a character outside the code page is typed as a question mark", () => {
    assert.deepEqual(encodeCp852("a€ś😀"), Uint8Array.from([0x61, 0x3f, 0x98, 0x3f]));
});
