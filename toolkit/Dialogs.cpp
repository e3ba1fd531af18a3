#include "toolkit/Dialogs.h"

#include "common/errors.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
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

// A box raised from a dialog of the program's belongs to that dialog; any other to the window
// whose handler raised it.
void deliver(MessageKind kind, const QString& text, QWidget* dialog = nullptr) {
    if (sink()) {
        sink()({kind, text});
        return;
    }
    const OwnedDialog owned;
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, TApplication::Title(),
                    text, QMessageBox::Ok, dialog ? dialog : owned.owner());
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

// Qt's own save dialog, not the desktop's: it takes the program's light palette and texts. The
// suffix is added here, not by the dialog, which adds it only to a name without a dot; the
// dialog itself asks before replacing a file named as typed, this one before replacing a file
// whose name got the suffix. A name refused is refused before either question.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* owner, const QString& caption, const QString& start, const QString& filter, QString suffix,
               NameRefusal refusal)
        : QFileDialog(owner, caption, start, filter), m_suffix(std::move(suffix)), m_refusal(std::move(refusal)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
    }

    QString chosen() const { return m_chosen; }

protected:
    void accept() override {
        const QString typed = selectedFiles().value(0);
        if (typed.isEmpty() || QFileInfo(typed).isDir())
            return QFileDialog::accept(); // an empty name does nothing, a folder's opens it
        const QString name = WithSuffix(typed, m_suffix);
        if (m_refusal) {
            if (const QString refused = m_refusal(name); !refused.isEmpty())
                return deliver(MessageKind::Information, refused, this);
        }
        if (name != typed && QFileInfo::exists(name) && !replaceConfirmed(name))
            return;
        m_chosen = name;
        if (name == typed)
            QFileDialog::accept(); // which asks about an existing file, as above
        else
            QDialog::accept();
    }

private:
    // The dialog's own question, in its words (from Qt's catalogue), about the name to be written.
    bool replaceConfirmed(const QString& name) {
        // Not marked for our catalogue: the text is Qt's, and Qt's catalogue translates it.
        static const char* const Question = "%1 already exists.\nDo you want to replace it?";
        const QString question =
            QCoreApplication::translate("QFileDialog", Question).arg(ShortenedPath(QFileInfo(name).fileName()));
        return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    }

    QString m_suffix;
    NameRefusal m_refusal;
    QString m_chosen;
};

} // namespace

QString AskSaveFileName(const QString& caption, const QString& suggested, const QString& filter,
                        const QString& defaultSuffix, const NameRefusal& refusal) {
    if (saveNameSource()) {
        const QString typed = saveNameSource()(caption, suggested);
        return typed.isEmpty() ? typed : WithSuffix(typed, defaultSuffix);
    }
    // The folder chosen last in this run, if any: nothing is kept between runs.
    static QString lastFolder;
    QString start = suggested;
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        start = QDir(lastFolder).filePath(QFileInfo(suggested).fileName());
    const OwnedDialog owned;
    SaveDialog dialog(owned.owner(), caption, start, filter, defaultSuffix, refusal);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return {};
    lastFolder = QFileInfo(dialog.chosen()).absolutePath();
    return dialog.chosen();
}

QString WithSuffix(const QString& fileName, const QString& suffix) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + u'.' + suffix : fileName;
}

QString ShortenedPath(const QString& path) {
    // A message box lets its text grow to the screen's width and more: a path is the one word
    // that it cannot break. Half the screen is left to it, and its end (the file's name) gets
    // two thirds of that.
    const QWidget* owner = DialogOwner();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() / 2 : 480;
    const QFontMetrics metrics(QApplication::font());
    if (metrics.horizontalAdvance(path) <= room)
        return path;
    const auto fits = [&](qsizetype from, qsizetype length, int width) {
        return metrics.horizontalAdvance(path.mid(from, length)) <= width;
    };
    const int endRoom = (room - metrics.horizontalAdvance(u'…')) * 2 / 3;
    const int startRoom = room - metrics.horizontalAdvance(u'…') - endRoom;
    qsizetype end = 0, start = 0;
    while (end < path.size() && fits(path.size() - end - 1, end + 1, endRoom))
        ++end;
    while (start < path.size() - end && fits(0, start + 1, startRoom))
        ++start;
    if (end > 0 && path[path.size() - end].isLowSurrogate()) // never half a character
        --end;
    if (start > 0 && path[start - 1].isHighSurrogate())
        --start;
    return path.left(start) + u'…' + path.right(end);
}

SaveNameSource SetSaveNameSource(SaveNameSource next) {
    SaveNameSource previous = std::move(saveNameSource());
    saveNameSource() = std::move(next);
    return previous;
}
