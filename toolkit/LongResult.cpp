#include "toolkit/LongResult.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <utility>

namespace {

const QString PendingName = QStringLiteral("pendingWholeText");

// Keeps the whole text of a box that holds only its beginning, and puts it in when the pupil
// goes into the box. Something else writing the box makes it forget the text.
class TPendingText : public QObject {
public:
    explicit TPendingText(QLineEdit* edit) : QObject(edit), m_edit(edit) {
        setObjectName(PendingName);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!m_writing)
                whole = QString();
        });
    }

    void write(const QString& text) {
        m_writing = true;
        m_edit->setText(text);
        m_writing = false;
    }

    void complete() {
        if (whole.isNull())
            return;
        // The beginning is the same, so are the cursor and a selection in it.
        const int cursor = m_edit->cursorPosition();
        const int selectionStart = m_edit->selectionStart();
        const int selectionLength = m_edit->selectionLength();
        write(std::exchange(whole, QString()));
        if (selectionStart >= 0)
            m_edit->setSelection(cursor == selectionStart ? selectionStart + selectionLength : selectionStart,
                                 cursor == selectionStart ? -selectionLength : selectionLength);
        else
            m_edit->setCursorPosition(cursor);
    }

    QString whole; // null while the box holds its whole text

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
            complete();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    bool m_writing = false;
};

TPendingText* pendingOf(const QLineEdit* edit) {
    return static_cast<TPendingText*>(edit->findChild<QObject*>(PendingName, Qt::FindDirectChildrenOnly));
}

// How much of the text a box can show at its start, and a few characters more, so that the
// last one drawn is not the last one laid out.
qsizetype beginningThatFills(const QLineEdit* edit, const QString& text) {
    const QFontMetrics metrics = edit->fontMetrics();
    qsizetype n = 0;
    for (int used = 0; n < text.size() && used <= edit->width(); ++n)
        used += metrics.horizontalAdvance(text[n]);
    n = std::min(text.size(), n + 8);
    if (n < text.size() && text[n].isLowSurrogate())
        ++n;
    return n;
}

} // namespace

void WriteResult(QLineEdit* edit, const QString& text) {
    TPendingText* pending = pendingOf(edit);
    if (!pending)
        pending = new TPendingText(edit);
    // Only a box that shows its text from the left edge looks the same with its beginning.
    const bool fromLeft = edit->echoMode() == QLineEdit::Normal && !text.isRightToLeft() &&
                          (QStyle::visualAlignment(edit->layoutDirection(), edit->alignment()) & Qt::AlignLeft);
    const qsizetype shown = beginningThatFills(edit, text);
    if (shown == text.size() || !fromLeft || edit->hasFocus() || QAccessible::isActive()) {
        pending->write(text);
        pending->whole = QString();
    } else {
        pending->write(text.left(shown));
        pending->whole = text;
    }
    edit->setCursorPosition(0);
}

QString WholeText(const QLineEdit* edit) {
    const TPendingText* pending = pendingOf(edit);
    return pending && !pending->whole.isNull() ? pending->whole : edit->text();
}
