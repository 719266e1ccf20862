#!/usr/bin/env python3
"""Writes dimmerlin-render's table of texts, a C++ header, from the window's translation files:
every text that ToolTexts.cpp names, in English and in each language of
ui/translations/dimmerlin_*.ts. Stops the build, naming the text, when one is missing from a
language or not finished there, so the tool never draws a text the window does not say in the
same words. It reads the texts as the page's catalogue does (web/make-page-texts.py), but keeps a
text's disambiguating comment, since the window's "umbra" of the graph and of the eclipse differ.

    make-tool-texts.py TOOL_TEXTS_CPP TRANSLATIONS_FOLDER OUTPUT_H
"""
import glob
import importlib.util
import json
import os
import re
import sys
import xml.etree.ElementTree as tree

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "page_texts", os.path.join(HERE, "..", "web", "make-page-texts.py"))
page_texts = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(page_texts)

LITERAL = page_texts.LITERAL
ENTRY = re.compile(
    r'\{\s*"(\w+)"\s*,\s*(QT_TRANSLATE_NOOP|WindowText|WindowTextWithComment)\('
    r'\s*"([^"]+)"\s*,'
    rf"\s*((?:{LITERAL}\s*)+)(?:,\s*((?:{LITERAL}\s*)+))?\)\s*\}}")


def fail(message):
    sys.exit(f"make-tool-texts.py: {message}")


def tool_texts(path):
    """(name, context, source, comment) for each entry of ToolTexts.cpp, in its order."""
    with open(path, encoding="utf-8") as file:
        source = file.read()
    table = source[source.index("ToolTexts[]"):]
    entries = []
    for match in ENTRY.finditer(table):
        name, macro, context, literals, comment = match.groups()
        if macro == "QT_TRANSLATE_NOOP" and context != "Tool":
            fail(f"{name}: the tool's own texts are in the context Tool, not {context}")
        if (macro == "WindowTextWithComment") != (comment is not None):
            fail(f"{name}: only WindowTextWithComment takes a comment")
        entries.append((name, context, page_texts.unquote(literals),
                        page_texts.unquote(comment) if comment else ""))
    if len(entries) != table.count('{"'):
        fail(f"{path}: read {len(entries)} of {table.count(chr(123) + chr(34))} entries")
    names = [entry[0] for entry in entries]
    if len(set(names)) != len(names):
        fail(f"{path}: a name is given twice")
    return entries


def catalogue(path):
    """(context, source, comment) -> (finished, translation); texts with a count are left out,
    since the tool draws none."""
    messages = {}
    for context in tree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            if message.get("numerus") == "yes":
                continue
            translation = message.find("translation")
            finished = translation.get("type") is None and bool(translation.text)
            key = (context.findtext("name"), message.findtext("source"),
                   message.findtext("comment") or "")
            messages[key] = (finished, translation.text or "")
    return messages


def literal(text):
    """A C++ string literal of the UTF-8 text; JSON's escapes are C++'s for what the texts hold."""
    if any(ord(character) < 0x20 for character in text):
        fail(f"a control character in {text!r}")
    return json.dumps(text, ensure_ascii=False)


def main(arguments):
    if len(arguments) != 3:
        fail("usage: make-tool-texts.py TOOL_TEXTS_CPP TRANSLATIONS_FOLDER OUTPUT_H")
    texts_path, folder, output = arguments
    entries = tool_texts(texts_path)
    files = sorted(glob.glob(os.path.join(folder, "dimmerlin_*.ts")))
    if not files:
        fail(f"no translations in {folder}")
    languages = {"en": None}
    for path in files:
        languages[re.fullmatch(r"dimmerlin_(\w+)\.ts", os.path.basename(path)).group(1)] = path

    window_texts = catalogue(files[0])
    problems = []
    rows = []
    for language, path in languages.items():
        messages = catalogue(path) if path else {}
        texts = []
        for name, context, source, comment in entries:
            where = f'{language}: {name} ({context}: "{source}")'
            key = (context, source, comment)
            if language == "en":
                # The source is the English text; the window must still say it.
                if context != "Tool" and key not in window_texts:
                    problems.append(f"{where} is not a text of the window")
                texts.append(source)
                continue
            found = messages.get(key)
            if found is None:
                problems.append(f"{where} is missing")
            elif not found[0]:
                problems.append(f"{where} is not finished")
            else:
                texts.append(found[1])
        rows.append((language, texts))
    if problems:
        fail("the tool's texts are not all translated:\n  " + "\n  ".join(problems) +
             "\nRun scripts/update-translations and translate them in ui/translations.")

    names = ", ".join(entry[0] for entry in entries)
    catalogues = "".join(
        f"    {{{literal(language)},\n     {{" + ",\n      ".join(literal(text) for text in texts) +
        "}},\n" for language, texts in rows)
    header = ("// Made by tools/make-tool-texts.py from tools/ToolTexts.cpp and ui/translations; "
              "do not edit.\n#pragma once\n\n#include <array>\n#include <string_view>\n\n"
              "namespace dimmerlin {\n\n"
              f"enum class ToolText {{ {names} }};\n\n"
              f"inline constexpr int ToolTextCount = {len(entries)};\n\n"
              "struct ToolCatalogue {\n    std::string_view Language;\n"
              "    std::array<std::string_view, ToolTextCount> Texts;\n};\n\n"
              f"inline constexpr ToolCatalogue ToolCatalogues[] = {{\n{catalogues}}};\n\n"
              "} // namespace dimmerlin\n")
    page_texts.write(output, header)


if __name__ == "__main__":
    main(sys.argv[1:])
