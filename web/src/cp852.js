// Code page 852 (DOS Latin-2), in which the program writes its Polish
// letters, as a Windows console set to it shows them. No browser's
// TextDecoder knows it, so the page has its own table; web/tests/cp852.test.js
// holds it to iconv's.

// The characters of bytes 0x80 to 0xFF, in order; bytes below 0x80 are ASCII.
const upperHalf =
    "ÇüéâäůćçłëŐőîŹÄĆ" +
    "ÉĹĺôöĽľŚśÖÜŤťŁ×č" +
    "áíóúĄąŽžĘę¬źČş«»" +
    "░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐" +
    "└┴┬├─┼Ăă╚╔╩╦╠═╬¤" +
    "đĐĎËďŇÍÎě┘┌█▄ŢŮ▀" +
    "ÓßÔŃńňŠšŔÚŕŰýÝţ´" +
    "\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0";

const byteOf = new Map([...upperHalf].map((character, index) => [character, 0x80 + index]));

export function decodeCp852(bytes) {
    let text = "";
    for (const byte of bytes) {
        text += byte < 0x80 ? String.fromCharCode(byte) : upperHalf[byte - 0x80];
    }
    return text;
}

// What a console in code page 852 hands a program for typed text: a
// character that the code page lacks becomes "?".
export function encodeCp852(text) {
    return Uint8Array.from([...text], (character) => {
        const code = character.codePointAt(0);
        return code < 0x80 ? code : (byteOf.get(character) ?? 0x3f);
    });
}
