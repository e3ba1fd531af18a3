// The language the program speaks: Russian, the language its windows are designed in, or one of
// the translations in translations/, chosen by the desktop's list of languages.
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The first of the listed languages (as QLocale::uiLanguages() lists them: "de-DE", "ru", "C")
// that the program speaks: Russian (also for a locale that names no language, C or POSIX), or
// one of the available translations (their names: "en", "pt_BR"); English when none is.
QLocale ChooseInterfaceLocale(const QStringList& desktopLanguages, const QStringList& translations);

// The interface's language for this run, chosen from the desktop's list of languages (LANGUAGE,
// then LC_ALL, LC_MESSAGES or LANG) among the translations built into the program.
QLocale InterfaceLocale();

// The decimal separator of the interface's language: the comma in Russian, the point in English.
QChar DecimalSeparator();

// Installs the program's translation and Qt's own for the interface's language, and makes that
// language the default locale, which picks the pictures drawn with its words. Call once the
// application object exists, before any window is built.
void InstallInterfaceLanguage(QCoreApplication* application);
