#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace dimmerlin {

// The languages whose translations are built into the program (ui/translations/dimmerlin_*.ts,
// listed in ui/CMakeLists.txt), as two-letter codes: "de", "es", "fr".
QStringList BuiltInLanguages();

// The language to speak to a user who prefers `preferred`, most wanted first, as
// QLocale::uiLanguages() lists them ("de-AT", "fr", "C", ...): the first one of `spoken` or
// English, the window's own language, so that "en-GB" before "de" keeps English. "en" when
// none matches.
QString ChooseLanguage(const QStringList& preferred, const QStringList& spoken);

// Chooses the language from the user's locale as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) and installs into `application` the translations of our texts and of Qt's own (the
// buttons of message boxes). Qt's come from the system's Qt translations folder; without them
// the buttons stay English. Returns the language chosen.
QString InstallTranslations(QCoreApplication& application);

// English is the language of the sources, so it needs a translation only for the texts with a
// count (written "pixel(s)"), whose forms it installs. InstallTranslations does this for English.
void InstallEnglishPlurals(QCoreApplication& application);

} // namespace dimmerlin
