#include "toolkit/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString TranslationsFolder = QStringLiteral(":/i18n");

// The kinds of file that the save dialog names ("Folder", "File" …) moved in Qt 6 to a context
// of their own, which some of Qt's catalogues of this release (the Russian one) do not have yet;
// they still have them where Qt 5 kept them.
class TFileKindTranslations : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char*, int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        const QString moved = QCoreApplication::translate("QFileDialog", source, nullptr, n);
        return moved == QLatin1String(source) ? QString() : moved;
    }
    bool isEmpty() const override { return false; }
};

// Installs a translator of a catalogue; false when there is none for the language.
bool install(QCoreApplication* application, const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(application);
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

QLocale ChooseInterfaceLocale(const QStringList& desktopLanguages, const QStringList& translations) {
    for (const QString& name : desktopLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::C || locale.language() == QLocale::Russian)
            return QLocale(QLocale::Russian, QLocale::Russia);
        // The most particular translation first ("pt_BR"), then the language's ("pt").
        QString wanted = name;
        wanted.replace(u'-', u'_');
        if (translations.contains(wanted))
            return QLocale(wanted);
        for (const QString& translation : translations)
            if (QLocale(translation).language() == locale.language())
                return QLocale(translation);
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QLocale InterfaceLocale() {
    static const QLocale chosen = [] {
        QStringList translations;
        for (QString file : QDir(TranslationsFolder).entryList({QStringLiteral("arifmora_*.qm")}, QDir::Files))
            translations << file.mid(9, file.size() - 12); // "arifmora_" NAME ".qm"
        const QLocale system = QLocale::system();
        const QStringList languages =
            system.language() == QLocale::C ? QStringList{QStringLiteral("C")} : system.uiLanguages();
        return ChooseInterfaceLocale(languages, translations);
    }();
    return chosen;
}

QChar DecimalSeparator() { return InterfaceLocale().decimalPoint().front(); }

void InstallInterfaceLanguage(QCoreApplication* application) {
    const QLocale locale = InterfaceLocale();
    QLocale::setDefault(locale);
    if (locale.language() != QLocale::Russian)
        install(application, locale, QStringLiteral("arifmora"), TranslationsFolder);
    // Qt's own texts (the edit boxes' context menu, the save dialog, its questions, the reasons
    // of a failed write) in the same language; Qt speaks English without a catalogue.
    if (install(application, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(new TFileKindTranslations(application));
}
