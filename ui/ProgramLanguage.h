#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace dimmerlin {

// The languages the window speaks besides English, its source language, as two-letter codes.
// Each has ui/translations/dimmerlin_CODE.ts, built into the program.
inline const QStringList TranslatedLanguages{QStringLiteral("de"), QStringLiteral("fr"),
                                             QStringLiteral("es")};

// The language to speak to a user who prefers `preferred`, most wanted first, as
// QLocale::uiLanguages() lists them ("de-AT", "fr", "C", ...): the first one the window speaks,
// where English counts as spoken, so "en-GB" before "de" keeps English. "en" when none matches.
QString ChooseLanguage(const QStringList& preferred);

// Chooses the language from the user's locale as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) and installs into `application` the translations of our texts and of Qt's own (the
// buttons of message boxes). Qt's come from the system's Qt translations folder; without them
// the buttons stay English. Returns the language chosen.
QString InstallTranslations(QCoreApplication& application);

} // namespace dimmerlin
