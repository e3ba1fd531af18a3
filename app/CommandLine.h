// The program's command line, in the usual form of Qt programs: -h/--help and -v/--version
// print and end the program, any other option or argument is refused with exit status 2
// before a window is made, and no arguments start the program. Qt's own options (-platform,
// -style, ...) are taken out by the application object before the refusal is decided.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The version of this build, from the project's one version number.
QString ProgramVersion();

// Answers --help and --version (on standard output) and gives the exit status; nothing for
// any other command line. Needs neither an application object nor a display, so that an
// administrator can ask from a plain terminal.
std::optional<int> AnswerInformationRequest(const QStringList& arguments);

// Given the arguments left once the application object has taken its own: exit status 2,
// with the reason on standard error, when anything is left; nothing when the program may start.
std::optional<int> RefuseUnknownArguments(const QStringList& arguments);
