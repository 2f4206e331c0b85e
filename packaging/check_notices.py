#!/usr/bin/env python3
"""Fails unless every section of THIRD-PARTY-NOTICES.txt states what the
Debian package's copyright file states for the same files: the same copyright
holders, the same licence, and the licence's text word for word. A newer
toolchain whose terms have changed then fails CI until the notices follow.

A section lies between two lines of "=" and holds, after a free first
paragraph, the fields "Package:", "Files:", "Copyright:" and "License:" as in
the Debian file, then a blank line and the licence text.

Usage: check_notices.py NOTICES [DOC_DIR]   (DOC_DIR: /usr/share/doc)"""
import functools
import os
import re
import sys

SEPARATOR = re.compile(r"^=+$", re.MULTILINE)


@functools.cache  # every section of a package reads the same file
def debian_paragraphs(path):
    """The copyright file's paragraphs, each as {field: [first line, more...]}."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    paragraphs = []
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line and not line[0].isspace() and ":" in line:
                name, _, value = line.partition(":")
                fields[name] = [value.strip()]
            elif name:
                fields[name].append(line)
        paragraphs.append(fields)
    return paragraphs


def field_words(lines):
    return " ".join(" ".join(lines).split())


def licence_text(lines):
    """A licence's text as the copyright file gives it: one space of
    indentation off each line, and " ." as an empty line."""
    text = [("" if line.strip() == "." else line[1:]).rstrip() for line in lines]
    return "\n".join(text).strip("\n")


def stated(paragraphs, files):
    """(copyright, licence name, text) that the copyright file states for
    the paragraph whose Files field starts with FILES."""
    for fields in paragraphs:
        if fields.get("Files", [""])[0] == files:
            name = fields["License"][0]
            body = fields["License"][1:]
            if not body:
                # The text stands once, in a paragraph of its own.
                standalone = [p["License"] for p in paragraphs
                              if "Files" not in p and p.get("License", [""])[0] == name]
                body = standalone[0][1:] if standalone else []
            return field_words(fields["Copyright"]), name, licence_text(body)
    return None


def sections(path):
    with open(path, encoding="utf-8-sig") as file:
        text = file.read().replace("\r\n", "\n")
    return [part.strip("\n") for part in SEPARATOR.split(text)[1:] if part.strip()]


def check(section, doc_dir):
    head, _, body = section.partition("\nLicense:")
    name, _, text = body.partition("\n\n")
    fields = {}
    for line in head.splitlines():
        match = re.match(r"^(Package|Files|Copyright):\s*(.*)$", line)
        if match:
            key = match.group(1)
            fields[key] = [match.group(2)]
        elif line.startswith(" ") and fields:
            fields[key].append(line)
    missing = {"Package", "Files", "Copyright"} - fields.keys()
    if missing:
        return f"a section lacks {', '.join(sorted(missing))}:\n{section[:200]}"
    package = fields["Package"][0]
    path = os.path.join(doc_dir, package, "copyright")
    if not os.path.exists(path):
        return f"{path} not found: is {package} installed?"
    found = stated(debian_paragraphs(path), fields["Files"][0])
    if found is None:
        return f"{path} has no paragraph for Files: {fields['Files'][0]}"
    copyright_, licence, expected = found
    problems = []
    given = field_words(fields["Copyright"])
    if given != copyright_:
        problems.append(f"copyright {given!r}, the package states {copyright_!r}")
    if name.strip() != licence:
        problems.append(f"licence {name.strip()!r}, the package states {licence!r}")
    if "\n".join(line.rstrip() for line in text.strip("\n").splitlines()) != expected:
        problems.append(f"the text of {licence} differs from the package's")
    if problems:
        return f"{fields['Files'][0]} ({package}): " + "; ".join(problems)
    return None


def main(notices, doc_dir):
    found = sections(notices)
    if not found:
        print(f"check_notices.py: no sections in {notices}")
        return 1
    failures = [problem for problem in (check(s, doc_dir) for s in found) if problem]
    for problem in failures:
        print(f"check_notices.py: {problem}")
    if not failures:
        print(f"{notices}: {len(found)} notices, each as its package's copyright file states it")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: check_notices.py NOTICES [DOC_DIR]")
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else "/usr/share/doc"))
