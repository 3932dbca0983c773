// SPDX-License-Identifier: MIT
#pragma once
// The pack's texts in the player's language. The catalogues are compiled from
// translations/vexlor_<language>.ts and travel inside the program under :/i18n;
// the language follows the desktop (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG).
// Where no language of the desktop has a catalogue, the texts stay as written.

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace vx {

/// The languages the program carries a catalogue for, as the catalogues name them
/// ("de", "pt_BR"), in alphabetical order. English is the texts as written.
QStringList ShippedLanguages();

/// Loads into translator the catalogue of the first of locale's interface languages
/// that the program carries, and gives that language; gives an empty string and
/// loads nothing when English (or "C") comes first or no language has one.
QString LoadPackTranslation(QTranslator& translator, const QLocale& locale = QLocale());

/// Loads Qt's own catalogue of its standard texts for language (as
/// LoadPackTranslation gives it), where the system has it installed.
bool LoadQtTranslation(QTranslator& translator, const QString& language);

}  // namespace vx
