#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

// Exit status of a command line that cannot be used, as in most command-line programs.
constexpr int UsageError = 2;

// The command line's texts are written in Russian, the program's own language, and marked for
// Qt's translation tools; translations/arifmora_en.ts gives them in English. They are printed
// before the application object exists (an administrator's terminal may have no display), so
// they are looked up in a translator of their own, chosen as Qt chooses one: the first of the
// user's languages (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) that has a translation, and
// English when none has. Russian has an empty one, its texts being the source.
QString translated(const char* source) {
    static QTranslator translator;
    static const bool loaded =
        translator.load(QLocale::system(), QStringLiteral("arifmora"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        translator.load(QStringLiteral("arifmora_en"), QStringLiteral(":/i18n"));
    const QString text = loaded ? translator.translate("CommandLine", source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

const char* const Help =
    QT_TRANSLATE_NOOP("CommandLine", "Использование: arifmora [параметры]\n"
                                     "Арифмора — интерактивный справочник по числам для школьников.\n"
                                     "Без параметров открывает главное меню.\n"
                                     "\n"
                                     "Параметры:\n"
                                     "  -h, --help     показать эту справку и выйти\n"
                                     "  -v, --version  показать версию программы и выйти\n"
                                     "\n"
                                     "Принимаются и параметры библиотеки Qt, например -platform ИМЯ или -style ИМЯ.\n");
const char* const Refusal = QT_TRANSLATE_NOOP("CommandLine", "arifmora: %1\n"
                                                             "Справка о параметрах: arifmora --help\n");
const char* const UnknownOption = QT_TRANSLATE_NOOP("CommandLine", "Неизвестный параметр «%1».");
const char* const UnexpectedArgument = QT_TRANSLATE_NOOP("CommandLine", "Лишний аргумент «%1».");
const char* const MissingValue = QT_TRANSLATE_NOOP("CommandLine", "Не указано значение параметра «%1».");
const char* const NoDisplay =
    QT_TRANSLATE_NOOP("CommandLine", "arifmora: не найден графический дисплей (DISPLAY: %1, WAYLAND_DISPLAY: %2). "
                                     "Запустите программу на рабочем столе.\n");
const char* const OutOfMemory = QT_TRANSLATE_NOOP("CommandLine", "arifmora: не хватило памяти, программа завершена. "
                                                                 "Закройте другие программы и запустите её снова.\n");
const char* const NotSet = QT_TRANSLATE_NOOP("CommandLine", "не задан");
const char* const Value = QT_TRANSLATE_NOOP("CommandLine", "«%1»");

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QString()};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, QString()};

    explicit Parser(const QStringList& arguments, bool knowQtOptions = false) {
        // Qt's options are single-dash words (-platform, -reverse): read as letters, "-reverse"
        // would hold a "-v".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        if (knowQtOptions)
            addQtOptions();
        parsed = parser.parse(arguments);
    }
    bool parsed;

    // The options that Qt's application object and its X11 platform take out of the command
    // line, some only on some platforms: a superset, so that none of them is refused before
    // Qt has had its say.
    void addQtOptions() {
        for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "style", "stylesheet",
                                 "session", "display", "name", "visual", "ncols", "cmap", "qmljsdebugger"})
            parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
        for (const char* name : {"reverse", "testability", "widgetcount", "sync", "nograb", "dograb", "qdevel"})
            parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
};

// The only other fault the parser finds here is a Qt option without its value ("-style" last).
// Qt's catalogues leave the parser's words for it untranslated, so ours say it; any other
// fault is told in Qt's words.
QString missingValue(const QString& parserError) {
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    const QRegularExpressionMatch match = missing.match(parserError);
    return match.hasMatch() ? translated(MissingValue).arg(match.captured(1)) : parserError;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

QString ProgramVersion() { return QStringLiteral(ARIFMORA_VERSION); }

std::optional<int> AnswerInformationRequest(const QStringList& arguments) {
    Parser p(arguments);
    if (p.parser.isSet(p.help)) {
        print(stdout, translated(Help));
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        print(stdout, QStringLiteral("arifmora %1\n").arg(ProgramVersion()));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseUnknownArguments(const QStringList& arguments, Stage stage) {
    Parser p(arguments, stage == Stage::BeforeQt);
    QString reason;
    if (!p.parser.unknownOptionNames().isEmpty())
        reason = translated(UnknownOption).arg(p.parser.unknownOptionNames().constFirst());
    else if (!p.parsed)
        reason = missingValue(p.parser.errorText());
    else if (!p.parser.positionalArguments().isEmpty())
        reason = translated(UnexpectedArgument).arg(p.parser.positionalArguments().constFirst());
    else
        return std::nullopt;
    print(stderr, translated(Refusal).arg(reason));
    return UsageError;
}

QByteArray OutOfMemoryLine() { return translated(OutOfMemory).toLocal8Bit(); }

namespace {

// A message of Qt's held back while the application object is being made.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void passOnHeld() {
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(message.type, context, message.text);
    }
}

// The platform plugin was there but could not reach its display: the X11 plugin says so in
// its category, the Wayland one in its own words. A plugin that is missing or cannot be
// loaded is another fault, which Qt's own messages tell better.
bool displayUnreachable() {
    for (const HeldMessage& message : held)
        if ((message.category == "qt.qpa.xcb" && message.text.startsWith(u"could not connect to display")) ||
            message.text.startsWith(u"Failed to create wl_display"))
            return true;
    return false;
}

QString variable(const char* name) {
    return qEnvironmentVariableIsSet(name) ? translated(Value).arg(qEnvironmentVariable(name)) : translated(NotSet);
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.append({type, QByteArray(context.category), text});
        return;
    }
    if (text.contains(u"no Qt platform plugin could be initialized") && displayUnreachable()) {
        print(stderr, translated(NoDisplay).arg(variable("DISPLAY"), variable("WAYLAND_DISPLAY")));
        _exit(1); // nothing of Qt's is in a state to be ended tidily
    }
    passOnHeld();
    passOn(type, context, text);
}

} // namespace

void WatchForMissingDisplay() { passOn = qInstallMessageHandler(holdBack); }

void StopWatchingForMissingDisplay() {
    qInstallMessageHandler(passOn);
    passOnHeld();
}
