#!/usr/bin/env python3
"""Puts the page together into one self-contained file: the style, the WebAssembly module (its
binary already embedded in its JavaScript), the page's scripts, the program's icon and the
message for a browser that runs no script go into the HTML template, so that the file works from disk, offline and from any web host. Comments
and indentation stay in the sources.

The page's scripts are JavaScript modules, which a browser will not import from a file opened
from disk; so they are inlined here, each into a function of its own whose result is the module's
exports, in an order where every module comes after those it imports. Only the forms of import and
export that the page uses are understood, and anything else stops the build:

    import { name, other as alias } from './Module.mjs';
    export function name / export async function name / export class Name / export const name

    assemble-page.py TEMPLATE STYLE MODULE ICON NOT-STARTED OUTPUT ENTRY-SCRIPT
"""
import base64
import os
import re
import sys

IMPORT = re.compile(r"^import\s*\{([^}]*)\}\s*from\s*'(\./[A-Za-z0-9_]+\.mjs)';[ \t]*$", re.M)
EXPORT = re.compile(r"^export\s+(?:async\s+function|function|class|const)\s+([A-Za-z_$][\w$]*)",
                    re.M)
NAME = re.compile(r"^[A-Za-z_$][\w$]*$")


def fail(message):
    sys.exit(f"assemble-page.py: {message}")


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def imported_names(clause, path):
    """`a, b as c` as the destructuring `a, b: c`."""
    parts = []
    for item in clause.split(","):
        words = item.split()
        if not words:
            continue
        if len(words) == 1 and NAME.match(words[0]):
            parts.append(words[0])
        elif len(words) == 3 and words[1] == "as" and all(NAME.match(w) for w in words[::2]):
            parts.append(f"{words[0]}: {words[2]}")
        else:
            fail(f"{path}: cannot read the import of '{item.strip()}'")
    return ", ".join(parts)


def compact_script(text, path):
    """The script without its whole-line comments, indentation and blank lines, which the page
    need not carry: a third of its size. Only a template literal over several lines would change
    meaning, so one stops the build."""
    lines = []
    for line in text.split("\n"):
        if line.count("`") % 2:
            fail(f"{path}: a template literal over several lines cannot be compacted")
        line = line.strip()
        if line and not line.startswith("//"):
            lines.append(line)
    return "\n".join(lines)


def compact_style(text):
    """The style sheet without its comments, indentation and blank lines."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return "\n".join(line.strip() for line in text.split("\n") if line.strip())


def variable(path):
    return "module" + re.sub(r"\W", "_", os.path.splitext(os.path.basename(path))[0])


def bundle(entry):
    """The modules reachable from `entry`, each wrapped in a function, dependencies first."""
    ordered = []
    visiting = set()

    def visit(path):
        if path in ordered:
            return
        if path in visiting:
            fail(f"{path} imports itself through others")
        visiting.add(path)
        text = read(path).rstrip("\n")
        for match in re.finditer(r"^(import|export)\b.*$", text, re.M):
            if not IMPORT.match(text, match.start()) and not EXPORT.match(text, match.start()):
                fail(f"{path}: cannot inline '{match.group(0)}'")
        for match in re.finditer(r"^[ \t]+(import|export)\b.*$", text, re.M):
            fail(f"{path}: cannot inline the indented '{match.group(0).strip()}'")
        for match in IMPORT.finditer(text):
            visit(os.path.normpath(os.path.join(os.path.dirname(path), match.group(2))))
        visiting.discard(path)
        ordered.append(path)

    visit(os.path.normpath(entry))
    seen = {}
    wrapped = []
    for path in ordered:
        name = variable(path)
        if name in seen:
            fail(f"{path} and {seen[name]} would share the name {name}")
        seen[name] = path
        text = compact_script(read(path), path)
        exports = EXPORT.findall(text)
        text = EXPORT.sub(lambda m: m.group(0)[len("export"):].lstrip(), text)
        text = IMPORT.sub(lambda m: "const { " + imported_names(m.group(1), path) + " } = " +
                          variable(os.path.join(os.path.dirname(path), m.group(2))) + ";", text)
        result = "return { " + ", ".join(exports) + " };" if exports else ""
        wrapped.append(f"const {name} = (() => {{\n{text}\n{result}\n}})();")
    return "(() => {\n'use strict';\n" + "\n".join(wrapped) + "\n})();"


def main(arguments):
    if len(arguments) != 7:
        fail("usage: assemble-page.py TEMPLATE STYLE MODULE ICON NOT-STARTED OUTPUT ENTRY-SCRIPT")
    template, style, module, icon, not_started, output, entry = arguments
    with open(icon, "rb") as file:
        favicon = "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")
    parts = {
        "@STYLE@": compact_style(read(style)),
        "@MODULE@": read(module).rstrip("\n"),
        "@SCRIPT@": bundle(entry),
        "@FAVICON@": favicon,
        "@NOT_STARTED@": read(not_started).rstrip("\n"),
    }
    for name, text in parts.items():
        # A closing tag inside an inlined part would end its element early.
        if re.search(r"</(script|style)", text, re.IGNORECASE):
            fail(f"{name} holds a closing script or style tag")
    page = read(template)
    for name, text in parts.items():
        if page.count(name) != 1:
            fail(f"the template must hold {name} exactly once")
        page = page.replace(name, text)
    # Written beside the target and renamed into place, so a failed run leaves no half page.
    temporary = output + ".part"
    with open(temporary, "w", encoding="utf-8") as file:
        file.write(page)
    os.replace(temporary, output)


if __name__ == "__main__":
    main(sys.argv[1:])
