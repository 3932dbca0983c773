// SPDX-License-Identifier: MIT
#include "shell/translations.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace vx {

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("vexlor_");

// A language as the desktop names it ("pt-BR", "de_DE.UTF-8") in the catalogues'
// spelling, then without its country: "pt_BR", "pt".
QStringList catalogueNames(const QString& language)
{
    QString name = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    if (name.contains(QLatin1Char('_')))
        names << name.section(QLatin1Char('_'), 0, 0);
    return names;
}

bool isEnglish(const QString& language)
{
    const QString base = catalogueNames(language).last();
    return base == QLatin1String("en") || base == QLatin1String("C") || base == QLatin1String("POSIX");
}

}  // namespace

QStringList ShippedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(kCatalogues).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

QString LoadPackTranslation(QTranslator& translator, const QLocale& locale)
{
    QStringList shipped;  // listed once a language other than English asks for it
    for (const QString& language : locale.uiLanguages()) {
        // The texts are written in English: an English desktop gets them as they are,
        // even when a later language of its list has a catalogue.
        if (isEnglish(language))
            return {};
        if (shipped.isEmpty())
            shipped = ShippedLanguages();
        for (const QString& name : catalogueNames(language)) {
            if (shipped.contains(name) && translator.load(kPrefix + name, kCatalogues))
                return name;
        }
    }
    return {};
}

bool LoadQtTranslation(QTranslator& translator, const QString& language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : catalogueNames(language)) {
        if (translator.load(QStringLiteral("qtbase_") + name, folder))
            return true;
    }
    return false;
}

}  // namespace vx
