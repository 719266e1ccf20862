#!/usr/bin/env python3
"""Writes the page's catalogue, a JavaScript module, from the window's translation files: every
text that PageTexts.cpp names, in English and in each language of ui/translations/dimmerlin_*.ts.
Stops the build, naming the text, when one is missing from a language or not finished there, so
the page never shows a text the window does not say in the same words.

English is the sources' own language; a text with a count (%n) takes its English plural forms
from plurals_en.ts in the same folder.

It also writes the message for a page whose scripts never run, in every language at once, as
HTML for the page's template, since no script can choose one then.

    make-page-texts.py PAGE_TEXTS_CPP TRANSLATIONS_FOLDER OUTPUT_MJS OUTPUT_HTML
"""
import glob
import html
import json
import os
import re
import sys
import xml.etree.ElementTree as tree

# Qt's plural rules for the languages we speak, by the number of forms a .ts file gives and how
# the page picks one; a language that is not here must be added, with its rule, before the page
# can speak it.
PLURAL_RULES = {
    "en": "oneIsSingular",
    "de": "oneIsSingular",
    "es": "oneIsSingular",
    "fr": "zeroAndOneAreSingular",
}

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
ENTRY = re.compile(
    r'\{\s*"(\w+)"\s*,\s*(QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP|WindowText|WindowTextWithCount)\('
    r'\s*"([^"]+)"\s*,'
    rf"\s*((?:{LITERAL}\s*)+)\)\s*\}}")


def fail(message):
    sys.exit(f"make-page-texts.py: {message}")


def unquote(literals):
    """The text of adjacent C++ string literals."""
    text = ""
    for literal in re.findall(LITERAL, literals):
        body = literal[1:-1]
        if re.search(r"\\[^\"\\]", body):
            fail(f"cannot read the escape in {literal}")
        text += body.replace('\\"', '"').replace("\\\\", "\\")
    return text


def page_texts(path):
    """(name, context, source, has a count) for each entry of PageTexts.cpp, in its order."""
    with open(path, encoding="utf-8") as file:
        source = file.read()
    table = source[source.index("PageTexts[]"):]
    entries = []
    for match in ENTRY.finditer(table):
        name, macro, context, literals = match.groups()
        if macro == "QT_TRANSLATE_NOOP" or macro == "QT_TRANSLATE_N_NOOP":
            if context != "Page":
                fail(f"{name}: the page's own texts are in the context Page, not {context}")
        counted = macro in ("QT_TRANSLATE_N_NOOP", "WindowTextWithCount")
        entries.append((name, context, unquote(literals), counted))
    # Every entry must have been read: an entry in a form the pattern misses would be lost.
    if len(entries) != table.count('{"'):
        fail(f"{path}: read {len(entries)} of {table.count(chr(123) + chr(34))} entries")
    names = [entry[0] for entry in entries]
    if len(set(names)) != len(names):
        fail(f"{path}: a name is given twice")
    return entries


def catalogue(path):
    """(context, source) -> (finished, [translation, or one per plural form], has a count)."""
    messages = {}
    for context in tree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.findall("numerusform")]
            counted = message.get("numerus") == "yes"
            finished = translation.get("type") is None and all(forms if counted else
                                                               [translation.text])
            messages[(context.findtext("name"), message.findtext("source"))] = (
                finished, forms if counted else [translation.text or ""], counted)
    return messages


def main(arguments):
    if len(arguments) != 4:
        fail("usage: make-page-texts.py PAGE_TEXTS_CPP TRANSLATIONS_FOLDER OUTPUT_MJS OUTPUT_HTML")
    texts_path, folder, output, output_html = arguments
    entries = page_texts(texts_path)
    files = sorted(glob.glob(os.path.join(folder, "dimmerlin_*.ts")))
    if not files:
        fail(f"no translations in {folder}")
    plurals_path = os.path.join(folder, "plurals_en.ts")
    english_plurals = catalogue(plurals_path) if os.path.exists(plurals_path) else {}
    languages = {"en": None}
    for path in files:
        languages[re.fullmatch(r"dimmerlin_(\w+)\.ts", os.path.basename(path)).group(1)] = path

    window_texts = catalogue(files[0])
    problems = []
    result = {}
    for language, path in languages.items():
        if language not in PLURAL_RULES:
            problems.append(f"{language}: no plural rule is known; add it to {sys.argv[0]}")
            continue
        messages = catalogue(path) if path else {}
        texts = {}
        for name, context, source, counted in entries:
            where = f'{language}: {name} ({context}: "{source}")'
            if language == "en" and not counted:
                # The source is the English text; the window must still say it.
                if context != "Page" and (context, source) not in window_texts:
                    problems.append(f"{where} is not a text of the window")
                texts[name] = source
                continue
            found = (english_plurals if language == "en" else messages).get((context, source))
            if found is None:
                problems.append(f"{where} is missing")
            elif not found[0]:
                problems.append(f"{where} is not finished")
            elif found[2] != counted:
                problems.append(f"{where} has a count in one place and not in the other")
            else:
                texts[name] = found[1] if counted else found[1][0]
        result[language] = {"pluralRule": PLURAL_RULES.get(language), "texts": texts}
    if problems:
        fail("the page's texts are not all translated:\n  " + "\n  ".join(problems) +
             "\nRun scripts/update-translations and translate them in ui/translations.")

    not_started = "".join(f'<p lang="{language}">{html.escape(entry["texts"]["notStarted"])}</p>'
                          for language, entry in result.items())
    write(output_html, not_started + "\n")
    module = ("// Made by web/make-page-texts.py from ui/translations; do not edit.\n"
              "export const catalogues = " +
              json.dumps(result, ensure_ascii=False, separators=(",", ":")) +
              ";\n")
    write(output, module)


def write(path, text):
    """Written beside the target and renamed into place, so a failed run leaves no half file."""
    temporary = path + ".part"
    with open(temporary, "w", encoding="utf-8") as file:
        file.write(text)
    os.replace(temporary, path)


if __name__ == "__main__":
    main(sys.argv[1:])
