#include "toolkit/UndoLimit.h"

#include "toolkit/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <memory>
#include <new>

namespace {

//: Shown when a pasted or dropped text is too long for the memory left.
const char* const NoRoom =
    QT_TRANSLATE_NOOP("TPasteLimit", "Для такого длинного текста не хватает памяти: он не вставлен.");

// A line edit lays its whole text out at once, about 37 bytes a character, and Qt's layout code
// does not survive an allocation that fails: it writes through the null pointer. So the memory
// is asked for here first, where a refusal can be answered, with room to spare for the layout's
// passing needs; it is given back at once (untouched, it cost only an address range).
bool roomToLayOut(qsizetype characters) {
    constexpr qsizetype BytesPerCharacter = 64;
    if (characters > PTRDIFF_MAX / BytesPerCharacter)
        return false;
    return std::unique_ptr<char[]>(new (std::nothrow) char[size_t(characters * BytesPerCharacter)]) != nullptr;
}

// Watches the ways a text is pasted into one line edit (keys, context menu, middle button, a
// drop) and carries out a paste that would pass the limit itself, by setting the whole text:
// that keeps no undo record and empties the history. Smaller pastes are left to the line edit.
class TPasteLimit : public QObject {
public:
    explicit TPasteLimit(QLineEdit* edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pasted(QClipboard::Mode mode);
    bool dropped(QDropEvent* drop);
    // Whether a paste of this many characters, removing that many, may keep its undo record;
    // counts it when it may.
    bool recordable(qsizetype inserted, qsizetype removed);
    // Puts the text in place of `removed` characters at `start` without an undo record; says
    // so and leaves the edit as it was when there is no memory for the result.
    bool insertUnrecorded(qsizetype start, qsizetype removed, const QString& text);
    void showContextMenu(const QPoint& globalPos);

    QLineEdit* m_edit;
    qsizetype m_recorded = 0; // characters that recorded pastes inserted and removed
};

bool TPasteLimit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit)
        return false;
    const bool selectionPaste = QApplication::clipboard()->supportsSelection();
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key != QKeySequence::Paste)
            return false;
        // As the line edit does: Ctrl+Shift+Insert pastes the selection where there is one.
        const bool selection = selectionPaste && key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return pasted(selection ? QClipboard::Selection : QClipboard::Clipboard);
    }
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection at the cursor, which the press has placed.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !selectionPaste || m_edit->isReadOnly())
            return false;
        m_edit->deselect();
        return pasted(QClipboard::Selection);
    case QEvent::Drop:
        return dropped(static_cast<QDropEvent*>(event));
    case QEvent::ContextMenu:
        if (m_edit->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

bool TPasteLimit::pasted(QClipboard::Mode mode) {
    QLineEdit* edit = m_edit;
    if (edit->isReadOnly() || edit->validator() || !edit->inputMask().isEmpty())
        return false; // the line edit's own rules apply
    const QString clip = QApplication::clipboard()->text(mode);
    const qsizetype removed = edit->selectedText().size();
    if (recordable(clip.size(), removed))
        return false;
    insertUnrecorded(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(), removed, clip);
    return true; // carried out or refused: either way the line edit must not paste it
}

bool TPasteLimit::dropped(QDropEvent* drop) {
    QLineEdit* edit = m_edit;
    const QString text = drop->mimeData()->text();
    if (text.isNull() || edit->isReadOnly() || edit->validator() || !edit->inputMask().isEmpty())
        return false;
    if (recordable(text.size(), 0))
        return false;
    // As the line edit drops: at the place under the pointer, replacing nothing; a text dragged
    // from the box itself is selected where it lands.
    drop->acceptProposedAction();
    const int start = edit->cursorPositionAt(drop->position().toPoint());
    if (insertUnrecorded(start, 0, text) && drop->source() == edit)
        edit->setSelection(start, int(edit->cursorPosition() - start));
    // The line edit showed its cursor at the drop place while the text was dragged over it.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(edit, &leave);
    return true;
}

bool TPasteLimit::recordable(qsizetype inserted, qsizetype removed) {
    if (!m_edit->isUndoAvailable() && !m_edit->isRedoAvailable())
        m_recorded = 0; // the program's setText emptied the history
    if (m_recorded + inserted + removed > UndoLimit)
        return false;
    m_recorded += inserted + removed;
    return true;
}

bool TPasteLimit::insertUnrecorded(qsizetype start, qsizetype removed, const QString& text) {
    QLineEdit* edit = m_edit;
    QString whole = edit->text();
    const QStringView inserted = QStringView(text).left(edit->maxLength() - (whole.size() - removed));
    if (!roomToLayOut(whole.size() - removed + inserted.size())) {
        ShowMessage(QCoreApplication::translate("TPasteLimit", NoRoom));
        return false;
    }
    whole.replace(start, removed, inserted.data(), inserted.size());
    edit->setText(whole);
    edit->setCursorPosition(int(start + inserted.size()));
    edit->setModified(true);
    m_recorded = 0;
    return true;
}

void TPasteLimit::showContextMenu(const QPoint& globalPos) {
    // The line edit's own menu, shown as it shows it, with "Paste" going through the limit.
    // The entry is recognised by what it does, whatever language its text is in: the line
    // edit connects it to its paste slot by name, and only that connection can be undone so.
    QMenu* menu = m_edit->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (!QObject::disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste())))
            continue;
        connect(action, &QAction::triggered, m_edit, [this] {
            if (!pasted(QClipboard::Clipboard))
                m_edit->paste();
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void limitMemo(QPlainTextEdit* memo) {
    QTextDocument* document = memo->document();
    // Switched once the edit is over, not in the middle of it.
    QObject::connect(
        document, &QTextDocument::contentsChanged, memo,
        [document] {
            const bool small = document->characterCount() <= UndoLimit;
            if (document->isUndoRedoEnabled() != small)
                document->setUndoRedoEnabled(small);
        },
        Qt::QueuedConnection);
}

} // namespace

void LimitUndoHistory(QWidget* window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        new TPasteLimit(edit);
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        limitMemo(memo);
}
