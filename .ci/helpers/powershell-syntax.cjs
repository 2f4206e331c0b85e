// Fails when a PowerShell text does not parse: each file named, or, for a
// Markdown file, each of its ```powershell blocks and each indented code
// block that calls a cmdlet (a Verb-Noun name with a verb that PowerShell
// approves, such as Get-FileHash). No PowerShell runs here, so this is what
// catches an unclosed brace or quote before the hosted Windows job does; it
// parses with tree-sitter's PowerShell grammar, and judges the syntax alone,
// not what the text does.
// Usage: NODE_PATH="$(npm root -g)" node .ci/helpers/powershell-syntax.cjs FILE...
const { Parser, Language } = require("web-tree-sitter");
const { readFileSync } = require("node:fs");

const cmdlet = /\b(?:Get|Set|New|Remove|Format|Select|Where|ForEach|Out|Expand|Test|Invoke)-[A-Z][A-Za-z]*/;

// The texts in FILE to parse, each with the line that it starts on.
function texts(path) {
  const content = readFileSync(path, "utf8");
  if (!path.endsWith(".md")) {
    return [{ text: content, line: 1 }];
  }
  const found = [];
  const fenced = /^```powershell\r?\n([\s\S]*?)^```$/gm;
  for (let match; (match = fenced.exec(content)) !== null; ) {
    found.push({ text: match[1], line: content.slice(0, match.index).split("\n").length + 1 });
  }
  // An indented code block: lines of four spaces or more, after a blank line.
  const indented = /(?<=^\r?\n)((?: {4}.*\r?\n)+)/gm;
  for (let match; (match = indented.exec(content)) !== null; ) {
    if (cmdlet.test(match[1])) {
      const text = match[1].replace(/^ {4}/gm, "");
      found.push({ text, line: content.slice(0, match.index).split("\n").length });
    }
  }
  if (found.length === 0) {
    throw new Error(`${path}: no powershell block`);
  }
  return found;
}

// The nodes that the parser could not place, or had to make up.
function faults(node, out = []) {
  if (node.type === "ERROR" || node.isMissing) {
    out.push(node);
  }
  for (const child of node.children) {
    faults(child, out);
  }
  return out;
}

(async () => {
  await Parser.init();
  const parser = new Parser();
  parser.setLanguage(await Language.load(require.resolve("tree-sitter-powershell/tree-sitter-powershell.wasm")));
  let failed = 0;
  for (const path of process.argv.slice(2)) {
    for (const { text, line } of texts(path)) {
      for (const node of faults(parser.parse(text).rootNode)) {
        const where = `${path}:${line + node.startPosition.row}:${node.startPosition.column + 1}`;
        const what = node.isMissing ? `missing ${node.type}` : "does not parse";
        console.log(`${where}: ${what}: ${JSON.stringify(node.text.slice(0, 60))}`);
        failed += 1;
      }
    }
  }
  if (failed === 0) {
    console.log(`${process.argv.slice(2).join(" ")}: the PowerShell parses`);
  }
  process.exit(failed === 0 ? 0 : 1);
})();
