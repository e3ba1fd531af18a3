// The program's two kinds of message box: its own complaints and the default error report.
// Both go through one sink, which tests replace to record what would have been shown.
#pragma once

#include <QString>
#include <functional>

enum class MessageKind { Information, Error };

struct ShownMessage {
    MessageKind kind;
    QString text;
};

using MessageSink = std::function<void(const ShownMessage&)>;

// Modal box with the application title as caption, the text and one OK button.
void ShowMessage(const QString& text);

// The default error report: error icon, and a full stop appended to the message when its
// last character comes after the full stop in the character table.
void ShowError(const QString& message);

// Reports the exception being handled; call only from inside a catch block. Memory that ran
// out (std::bad_alloc) ends the program instead: see EndForLackOfMemory.
void ReportCurrentException();

// Ends the program with status 1 and one line on standard error, without asking Qt for anything
// more: an allocation that fails inside Qt's code leaves Qt in a state that nothing should
// build on (showing a report then crashed the program), and a report needs memory too.
[[noreturn]] void EndForLackOfMemory();

// The line EndForLackOfMemory writes, in the user's language (prepared while memory is there);
// by default the Russian one.
void SetOutOfMemoryLine(const QByteArray& line);

// Installs a sink and returns the previous one; an empty sink shows real message boxes.
MessageSink SetMessageSink(MessageSink sink);

// Gives the reason a file of this name cannot be written, as a whole message for the pupil, or
// nothing when it can.
using NameRefusal = std::function<QString(const QString& fileName)>;

// Asks where to save a file: a save dialog showing the suggested path, with one file type
// (e.g. "Рисунок PNG (*.png)"). Gives the path to write, or an empty text when the question was
// cancelled: the name as typed, with the type's suffix added when it has none (WithSuffix). If
// that file exists the pupil has agreed to replace it: the dialog asks about a name as typed, and
// about a name given a suffix this function asks itself. A name that `refusal` refuses is
// refused in the dialog with its message, and the pupil chooses again.
QString AskSaveFileName(const QString& caption, const QString& suggested, const QString& filter,
                        const QString& defaultSuffix, const NameRefusal& refusal = {});

// The name with ".suffix" added when it has no suffix of its own, also when it ends in a dot
// ("рисунок." becomes "рисунок..png").
QString WithSuffix(const QString& fileName, const QString& suffix);

// A path as a message box quotes it: whole when it takes at most half the width of the screen,
// else its beginning and its end (the file's name, as much as fits) with an ellipsis between,
// so that the box fits the screen.
QString ShortenedPath(const QString& path);

// Answers the save question in place of the dialog and the pupil (tests): the answer is the
// name as typed, which gets the suffix, and nothing is asked about it. Returns the previous
// source; an empty source shows the real dialog.
using SaveNameSource = std::function<QString(const QString& caption, const QString& suggested)>;
SaveNameSource SetSaveNameSource(SaveNameSource source);
