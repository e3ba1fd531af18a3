#include "toolkit/Dialogs.h"

#include "common/errors.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <exception>

namespace {

MessageSink& sink() {
    static MessageSink current;
    return current;
}

void deliver(MessageKind kind, const QString& text) {
    if (sink()) {
        sink()({kind, text});
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, TApplication::Title(),
                    text, QMessageBox::Ok, QApplication::activeWindow());
    box.setAccessibleDescription(text); // a screen reader reads it with the box's caption
    box.exec();
}

} // namespace

void ShowMessage(const QString& text) { deliver(MessageKind::Information, text); }

void ShowError(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    deliver(MessageKind::Error, text);
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const EError& e) {
        ShowError(e.message()); // whole, even past a NUL
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
}

MessageSink SetMessageSink(MessageSink next) {
    MessageSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

namespace {

SaveNameSource& saveNameSource() {
    static SaveNameSource current;
    return current;
}

} // namespace

QString AskSaveFileName(const QString& caption, const QString& suggested, const QString& filter,
                        const QString& defaultSuffix) {
    if (saveNameSource())
        return saveNameSource()(caption, suggested);
    QFileDialog dialog(QApplication::activeWindow(), caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that it asks before replacing the file that is
    // really written.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

SaveNameSource SetSaveNameSource(SaveNameSource next) {
    SaveNameSource previous = std::move(saveNameSource());
    saveNameSource() = std::move(next);
    return previous;
}
