#include "toolkit/Dialogs.h"

#include "common/errors.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <exception>
#include <new>
#include <unistd.h>

namespace {

MessageSink& sink() {
    static MessageSink current;
    return current;
}

// A dialog belongs to the window whose handler raised it: the window manager keeps it above
// that window, and once it is answered the keyboard goes back to that window and to the control
// that had it, whichever window the window manager would have activated next.
class OwnedDialog {
public:
    OwnedDialog() : m_owner(DialogOwner()), m_focus(m_owner ? m_owner->focusWidget() : nullptr) {}
    ~OwnedDialog() {
        if (!m_owner || !m_owner->isVisible())
            return;
        m_owner->activateWindow();
        if (m_focus && m_focus->isVisible())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;

    QWidget* owner() const { return m_owner; }

private:
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_focus;
};

void deliver(MessageKind kind, const QString& text) {
    if (sink()) {
        sink()({kind, text});
        return;
    }
    const OwnedDialog owned;
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, TApplication::Title(),
                    text, QMessageBox::Ok, owned.owner());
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
    } catch (const std::bad_alloc&) {
        EndForLackOfMemory();
    } catch (const EError& e) {
        ShowError(e.message()); // whole, even past a NUL
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
}

namespace {

QByteArray& outOfMemoryLine() {
    static QByteArray line = QByteArrayLiteral(
        "arifmora: не хватило памяти, программа завершена. Закройте другие программы и запустите её снова.\n");
    return line;
}

} // namespace

void EndForLackOfMemory() {
    const QByteArray& line = outOfMemoryLine();
    for (qsizetype written = 0; written < line.size();) {
        const ssize_t n = ::write(STDERR_FILENO, line.constData() + written, size_t(line.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    _exit(1);
}

void SetOutOfMemoryLine(const QByteArray& line) { outOfMemoryLine() = line; }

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
    // The folder chosen last in this run, if any: nothing is kept between runs.
    static QString lastFolder;
    QString start = suggested;
    if (!lastFolder.isEmpty())
        start = QDir(lastFolder).filePath(QFileInfo(suggested).fileName());
    const OwnedDialog owned;
    // Qt's own dialog, not the desktop's: it takes the program's light palette and texts.
    QFileDialog dialog(owned.owner(), caption, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that it asks before replacing the file that is
    // really written.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

SaveNameSource SetSaveNameSource(SaveNameSource next) {
    SaveNameSource previous = std::move(saveNameSource());
    saveNameSource() = std::move(next);
    return previous;
}
