#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

namespace {

// Exit status of a command line that cannot be used, as in most command-line programs.
constexpr int UsageError = 2;

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};

    explicit Parser(const QStringList& arguments, bool knowQtOptions = false) {
        parser.setApplicationDescription(
            QStringLiteral("Арифмора (Arifmora): an interactive reference book on numbers for school pupils.\n"
                           "Started without arguments, it opens its main menu."));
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

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

QString ProgramVersion() { return QStringLiteral(ARIFMORA_VERSION); }

std::optional<int> AnswerInformationRequest(const QStringList& arguments) {
    Parser p(arguments);
    if (p.parser.isSet(p.help)) {
        // Without an application object the parser cannot know the program's name.
        print(stdout, p.parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("arifmora")));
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
    if (!p.parsed)
        reason = p.parser.errorText();
    else if (!p.parser.positionalArguments().isEmpty())
        reason = QStringLiteral("Unexpected argument '%1'.").arg(p.parser.positionalArguments().constFirst());
    else
        return std::nullopt;
    print(stderr, QStringLiteral("arifmora: %1\nTry 'arifmora --help' for more information.\n").arg(reason));
    return UsageError;
}
