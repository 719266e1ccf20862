/*
 * Picks the interface language from the system's preference list and the translations compiled
 * into the resources, then installs the matching translators. English gets only its plural forms;
 * any other language gets the program's catalogue and, when the system has it, Qt's own.
 */
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace dimmerlin {

namespace {

// "de-AT", "de_AT.UTF-8" and "de" all name German.
QString LanguageCode(const QString& name) {
    // indexOf returns -1 when there is no separator, and left(-1) keeps the whole name. So
    // "de_AT.UTF-8" gives "de", and "fr" stays "fr".
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return name.left(end).toLower();
}

} // namespace

QStringList BuiltInLanguages() {
    const QString prefix = QStringLiteral("dimmerlin_");
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({prefix + "*" + suffix}, QDir::Files)) {
        languages.append(file.mid(prefix.size()).chopped(suffix.size()));
    }
    return languages;
}

QString ChooseLanguage(const QStringList& preferred, const QStringList& spoken) {
    for (const QString& name : preferred) {
        const QString code = LanguageCode(name);
        // English is accepted without a built-in file because it is the source language. The first
        // preferred name that matches wins, so later names are never consulted.
        if (code == QLatin1String("en") || spoken.contains(code)) {
            return code;
        }
    }
    return QStringLiteral("en");
}

void InstallEnglishPlurals(QCoreApplication& application) {
    auto* plurals = new QTranslator(&application);
    if (plurals->load(QStringLiteral(":/i18n/plurals/plurals_en"))) {
        QCoreApplication::installTranslator(plurals);
    }
}

QString InstallTranslations(QCoreApplication& application) {
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), BuiltInLanguages());
    if (language == QLatin1String("en")) {
        InstallEnglishPlurals(application);
        return language;
    }
    // Each translator is parented to the application, so it lives as long as the application does.
    // A failed load leaves it uninstalled, and those texts stay in English.
    auto* ours = new QTranslator(&application);
    if (ours->load(QStringLiteral(":/i18n/dimmerlin_") + language)) {
        QCoreApplication::installTranslator(ours);
    }
    auto* qts = new QTranslator(&application);
    if (qts->load(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts);
    }
    return language;
}

} // namespace dimmerlin
