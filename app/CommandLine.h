// The program's command line, in the usual form of Qt programs: -h/--help and -v/--version
// print and end the program, any other option or argument is refused with exit status 2
// before a window is made, and no arguments start the program. Qt's own options (-platform,
// -style, ...) are let through to the application object, which takes them out. Started where
// no display can be reached, the program says so and ends with status 1. What it prints is in
// the user's language: Russian under a Russian locale, English otherwise.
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

enum class Stage {
    BeforeQt, // the whole command line: Qt's own options are let through
    AfterQt,  // what the application object left of it
};

// Exit status 2, with the reason on standard error, for an option or argument that is not the
// program's (nor, before Qt, one of Qt's); nothing when the program may start. Asked before
// the application object is made too, so that a refusal needs no display.
std::optional<int> RefuseUnknownArguments(const QStringList& arguments, Stage stage);

// Around the making of the application object: Qt aborts with a long message ("Reinstalling
// the application may fix this problem") when its platform plugin cannot reach a display.
// Between these two calls Qt's messages are held back; if that is how the start fails, one
// line on standard error names DISPLAY and WAYLAND_DISPLAY and the program ends with status 1.
// Any other message is passed on once the application object exists (or before any other
// fatal one).
void WatchForMissingDisplay();
void StopWatchingForMissingDisplay();

// The line the program ends with when memory runs out, in the user's language.
QByteArray OutOfMemoryLine();
