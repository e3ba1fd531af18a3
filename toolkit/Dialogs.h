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

// Asks where to save a file: a save dialog showing the suggested path, with one file type
// (e.g. "Рисунок PNG (*.png)") whose suffix is added to a name typed without one. Gives the
// chosen path, or an empty text when the question was cancelled.
QString AskSaveFileName(const QString& caption, const QString& suggested, const QString& filter,
                        const QString& defaultSuffix);

// Answers the save question in place of the dialog (tests); returns the previous source. An
// empty source shows the real dialog.
using SaveNameSource = std::function<QString(const QString& caption, const QString& suggested)>;
SaveNameSource SetSaveNameSource(SaveNameSource source);
