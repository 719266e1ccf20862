"""The typography each language's texts keep, as a table of faults to look for.

Every language sets a non-breaking space (U+00A0, or the narrow U+202F) before a percent sign
and around a multiplication sign, and French also before the high marks : ; ? !, so that a line
never breaks between the sign and its word; an ordinary space there lets the sign start a line of
its own. Each .ts file's glossary (the translator comment of "Shadow diagram") says the same.
"""

import re

# Any white space that a line may break at: all but the two non-breaking ones.
_BREAKING = r"[^\S\u00a0\u202f]"

# A percent sign, not a placeholder such as %1, %L1 or %n, and the multiplication sign.
_PERCENT = re.compile(_BREAKING + r"%(?!L?\d|n)")
_TIMES = re.compile(_BREAKING + "×|×" + _BREAKING)

# (language, what is wrong, pattern that finds it)
RULES = [
    ("fr", "a breaking space before : ; ? or !", re.compile(_BREAKING + "[:;?!]")),
    ("fr", "a breaking space inside « »", re.compile("«" + _BREAKING + "|" + _BREAKING + "»")),
    ("fr", "a breaking space before a percent sign", _PERCENT),
    ("fr", "a breaking space beside ×", _TIMES),
    ("de", "a breaking space before a percent sign", _PERCENT),
    ("de", "a breaking space beside ×", _TIMES),
    ("es", "a breaking space before a percent sign", _PERCENT),
    ("es", "a breaking space beside ×", _TIMES),
]


def Faults(language, text):
    """What the text does wrong in the language, each named with the place it starts at."""
    faults = []
    for ruleLanguage, what, pattern in RULES:
        if ruleLanguage != language:
            continue
        for match in pattern.finditer(text):
            start = max(match.start() - 20, 0)
            faults.append(f'{what}: "…{text[start:match.end() + 10]}…"')
    return faults
