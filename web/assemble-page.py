#!/usr/bin/env python3
"""Puts the page together into one self-contained file: the style, the WebAssembly module (its
binary already embedded in its JavaScript), the page's scripts and the program's icon go into
the HTML template, so that the file works from disk, offline and from any web host. The
scripts are joined in the order given, into one function scope of their own.

    assemble-page.py TEMPLATE STYLE MODULE ICON OUTPUT SCRIPT...
"""
import base64
import os
import re
import sys


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def main(arguments):
    if len(arguments) < 6:
        sys.exit("usage: assemble-page.py TEMPLATE STYLE MODULE ICON OUTPUT SCRIPT...")
    template, style, module, icon, output = arguments[:5]
    scripts = [read(script).rstrip("\n") for script in arguments[5:]]
    with open(icon, "rb") as file:
        favicon = "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")
    parts = {
        "@STYLE@": read(style).rstrip("\n"),
        "@MODULE@": read(module).rstrip("\n"),
        "@SCRIPT@": "(function () {\n'use strict';\n\n" + "\n\n".join(scripts) + "\n})();",
        "@FAVICON@": favicon,
    }
    for name, text in parts.items():
        # A closing tag inside an inlined part would end its element early.
        if re.search(r"</(script|style)", text, re.IGNORECASE):
            sys.exit(f"assemble-page.py: {name} holds a closing script or style tag")
    page = read(template)
    for name, text in parts.items():
        if page.count(name) != 1:
            sys.exit(f"assemble-page.py: the template must hold {name} exactly once")
        page = page.replace(name, text)
    # Written beside the target and renamed into place, so a failed run leaves no half page.
    temporary = output + ".part"
    with open(temporary, "w", encoding="utf-8") as file:
        file.write(page)
    os.replace(temporary, output)


if __name__ == "__main__":
    main(sys.argv[1:])
