#include "toolkit/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <algorithm>
#include <map>

namespace {

// What the screen reader says beside a result.
const char* const StatusLineName = QT_TRANSLATE_NOOP("Accessibility", "Сообщения программы");
//: Said when a field refused what was typed into it.
const char* const NothingTyped = QT_TRANSLATE_NOOP("Accessibility", "Ничего не введено");
//: Ends a list read out by its first ten lines; %1 is the number of lines the list has.
const char* const MoreLines = QT_TRANSLATE_NOOP("Accessibility", "… всего строк: %1");
QString translated(const char* text) { return QCoreApplication::translate("Accessibility", text); }
const QString Ellipsis = QStringLiteral("…");
// A result read out is cut to this much; the whole stays in its control for the reader.
constexpr int SpokenLines = 10;
constexpr int SpokenCharacters = 300;

// ---------------------------------------------------------------------------------------
// Text boundaries

// Where the pieces of text of one kind begin, in increasing order, the first at 0.
QList<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary, const QList<int>& lineStarts) {
    const int length = int(text.size());
    QList<int> starts{0};
    switch (boundary) {
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        if (!lineStarts.isEmpty()) {
            for (int start : lineStarts)
                if (start > starts.last() && start < length)
                    starts.append(start);
        } else {
            for (int i = 0; i < length - 1; ++i)
                if (text[i] == u'\n')
                    starts.append(i + 1);
        }
        return starts;
    case QAccessible::NoBoundary:
        return starts;
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary:
        break;
    }
    const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                      : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                              : QTextBoundaryFinder::Sentence;
    // Forward only, every step strictly further: the walk ends at the end of the text. (Qt's
    // own walk turns back at the end and, asked for the word at the end, never stops.)
    QTextBoundaryFinder finder(type, text);
    for (int position = int(finder.toNextBoundary()); position > starts.last() && position < length;
         position = int(finder.toNextBoundary())) {
        // A word piece runs from the start of one word to the start of the next.
        if (boundary != QAccessible::WordBoundary || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            starts.append(position);
    }
    return starts;
}

} // namespace

TextSpan TextBoundary(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int which,
                      const QList<int>& lineStarts) {
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (length == 0 || offset < 0 || offset > length)
        return {};
    if (boundary == QAccessible::NoBoundary)
        return which == 0 ? TextSpan{0, length} : TextSpan{};
    const QList<int> starts = pieceStarts(text, boundary, lineStarts);
    // The piece that holds offset; at the end of the text, the last piece, except that there is
    // no character at the end.
    int index = int(std::upper_bound(starts.begin(), starts.end(), std::min(offset, length - 1)) - starts.begin()) - 1;
    if (offset == length && boundary == QAccessible::CharBoundary)
        index = int(starts.size());
    index += which;
    if (index < 0 || index >= starts.size())
        return {};
    return {starts[index], index + 1 < starts.size() ? starts[index + 1] : length};
}

namespace {

QString spanText(const QString& text, TextSpan span, int* start, int* end) {
    *start = span.start;
    *end = span.end;
    return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

// ---------------------------------------------------------------------------------------
// Telling clients about states that Qt 6.4 does not report

// A screen reader keeps a copy of each control's states and updates it from the changes it is
// told about. Qt 6.4 tells only that a control that appears is "showing", never that it is
// "visible" too; a control the reader has first met while hidden therefore stays invisible to
// it for good (Orca then leaves it out of its review of the screen). Nor does Qt tell changes
// of "expanded". These changes are sent here as Qt sends the others: a signal on the
// accessibility bus connection that Qt's bridge opened, from the object's own path.

} // namespace

// An object on the accessibility bus: the connection's name and the object's path.
struct SpiReference {
    QString service;
    QDBusObjectPath path;
};
Q_DECLARE_METATYPE(SpiReference)

QDBusArgument& operator<<(QDBusArgument& argument, const SpiReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SpiReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

namespace {

void sendStateChange(QObject* object, const QString& state, bool value) {
    QDBusConnection bus(QStringLiteral("a11y")); // the bridge's connection, if it has one
    if (!bus.isConnected())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return;
    static const bool registered = (qDBusRegisterMetaType<SpiReference>(), true);
    Q_UNUSED(registered);
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    const SpiReference source{bus.baseService(), QDBusObjectPath(path)};
    const SpiReference root{bus.baseService(), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << state << int(value) << 0 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(source)))
           << QVariant::fromValue(root);
    bus.send(signal);
}

// Every widget that is shown is also told to be visible. Installed on the application while
// assistive technology is active.
class TVisibilityReporter : public QObject, public QAccessible::ActivationObserver {
public:
    explicit TVisibilityReporter(QObject* application) : QObject(application) {
        QAccessible::installActivationObserver(this);
        accessibilityActiveChanged(QAccessible::isActive());
    }
    ~TVisibilityReporter() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        if (active)
            parent()->installEventFilter(this);
        else
            parent()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            sendStateChange(watched, QStringLiteral("visible"), true);
        return false;
    }
};

// ---------------------------------------------------------------------------------------
// Text controls

QString textAround(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int which, int* start,
                   int* end, const QList<int>& lineStarts = {}) {
    return spanText(text, TextBoundary(text, offset, boundary, which, lineStarts), start, end);
}

// Text attributes: none, over the whole text as one run (an empty run at each offset makes a
// screen reader stop one character short of the end).
QString noAttributes(int length, int offset, int* start, int* end) {
    if (offset < -1 || offset > length) {
        *start = *end = -1;
    } else {
        *start = 0;
        *end = length;
    }
    return QString();
}

// An edit box as Qt presents it, except that every question about pieces of its text is
// answered at once (Qt's own answer to "the word at the end" never comes).
class TEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit TEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString text;
        if (t == QAccessible::Value)
            text = shownText();
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    QString text(int start, int end) const override {
        return start > end ? QString() : readable().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    QRect characterRect(int offset) const override {
        const QString text = readable();
        if (offset < 0 || offset >= text.size())
            return QRect();
        // The box draws its text from where its cursor stands; the character lies as far from
        // the cursor as the text between them is wide.
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = edit()->fontMetrics();
        const int from = edit()->cursorPosition();
        const int shift = offset >= from ? metrics.horizontalAdvance(text.mid(from, offset - from))
                                         : -metrics.horizontalAdvance(text.mid(offset, from - offset));
        const QRect local(cursor.x() + shift, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
                          std::max(cursor.height(), metrics.height()));
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override {
        return noAttributes(characterCount(), offset, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, -1, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, 0, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, 1, start, end);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { edit()->setText(edit()->text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { edit()->setText(edit()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override {
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // A password is not told; its length is.
    QString readable() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString(); }
    QString shownText() const {
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text();
        case QLineEdit::NoEcho:
            return QString();
        default:
            return QString(edit()->text().size(), u'*');
        }
    }
    QString around(int offset, QAccessible::TextBoundaryType type, int which, int* start, int* end) const {
        if (offset == -2)
            offset = cursorPosition();
        return textAround(readable(), offset, type, which, start, end);
    }
};

// ---------------------------------------------------------------------------------------
// Paragraphs and headings

// Where the text of a one-line label is drawn, in the label's coordinates.
QRect textArea(const QLabel* label) {
    const QRect contents =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QSize size(label->fontMetrics().horizontalAdvance(label->text()), label->fontMetrics().height());
    return QStyle::alignedRect(label->layoutDirection(),
                               QStyle::visualAlignment(label->layoutDirection(), label->alignment()), size, contents);
}

class TParagraphAccessible : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit TParagraphAccessible(TParagraph* paragraph) : QAccessibleObject(paragraph) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    QWindow* window() const override {
        const QWidget* window = paragraph()->container()->window();
        return window ? window->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(paragraph()->container());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Paragraph; }
    QRect rect() const override {
        QRect area;
        for (const auto& [start, line] : paragraph()->lineStarts()) {
            const QRect local = textArea(line);
            area |= QRect(line->mapToGlobal(local.topLeft()), local.size());
        }
        return area;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? paragraph()->text() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !paragraph()->isShown();
        state.readOnly = true;
        state.multiLine = paragraph()->lineStarts().size() > 1;
        return state;
    }

    // QAccessibleTextInterface
    QString text(int start, int end) const override {
        return start > end ? QString() : paragraph()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(paragraph()->text().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override {
        const QString text = paragraph()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        const auto starts = paragraph()->lineStarts();
        auto line = starts.begin();
        while (line + 1 != starts.end() && (line + 1)->first <= offset)
            ++line;
        const QLabel* label = line->second;
        const QString shown = label->text();
        const int inLine = std::min(offset - line->first, int(shown.size())); // the joining blank: after the line
        const QRect area = textArea(label);
        const QFontMetrics metrics = label->fontMetrics();
        const QString character = inLine < shown.size() ? shown.mid(inLine, 1) : QStringLiteral(" ");
        const QRect local(area.x() + metrics.horizontalAdvance(shown.left(inLine)), area.y(),
                          metrics.horizontalAdvance(character), area.height());
        return QRect(label->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const int length = characterCount();
        for (int offset = 0; offset < length; ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        return noAttributes(characterCount(), offset, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, -1, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, 0, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return around(offset, type, 1, start, end);
    }

private:
    TParagraph* paragraph() const { return static_cast<TParagraph*>(object()); }
    QString around(int offset, QAccessible::TextBoundaryType type, int which, int* start, int* end) const {
        if (offset == -2)
            offset = cursorPosition();
        QList<int> lines;
        for (const auto& [lineStart, label] : paragraph()->lineStarts())
            lines.append(lineStart);
        return textAround(paragraph()->text(), offset, type, which, start, end, lines);
    }
};

// A window or panel whose children, as assistive technology sees them, have paragraphs in the
// place of their lines: each paragraph stands where its first line is among the children.
class TContainerAccessible : public QAccessibleWidget {
public:
    TContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* box = qobject_cast<QGroupBox*>(widget()))
                return QString(box->title()).remove(u'&');
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(children().indexOf(child->object())) : -1;
    }

private:
    QList<QObject*> children() const {
        const QList<TParagraph*> paragraphs = widget()->findChildren<TParagraph*>(Qt::FindDirectChildrenOnly);
        QList<QObject*> all;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || qobject_cast<QMenu*>(w))
                continue;
            const auto owner = std::find_if(paragraphs.begin(), paragraphs.end(),
                                            [w](const TParagraph* p) { return p->lines().contains(w); });
            if (owner == paragraphs.end())
                all.append(w);
            else if (!all.contains(*owner))
                all.append(*owner);
        }
        return all;
    }
};

class THeadingAccessible : public QAccessibleWidget {
public:
    explicit THeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// ---------------------------------------------------------------------------------------
// Buttons that open a panel

QWidget* panelOf(const QObject* button);

bool panelShown(const QWidget* panel) { return panel->isVisibleTo(panel->window()); }

// A push button as Qt presents it, that also says whether its panel is open.
class TExpanderAccessible : public QAccessibleWidget {
public:
    explicit TExpanderAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString name = button()->text();
            return name.remove(u'&');
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (const auto* push = qobject_cast<QPushButton*>(button()))
            state.defaultButton = push->isDefault();
        state.expandable = true;
        if (const QWidget* panel = panelOf(button())) {
            state.expanded = panelShown(panel);
            state.collapsed = !state.expanded;
        }
        return state;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (button()->isEnabled())
                button()->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Follows a panel's showing and hiding, and tells the button's new state. A child of the
// button: the button's mark.
class TPanelWatcher : public QObject {
public:
    TPanelWatcher(QAbstractButton* button, QWidget* panel) : QObject(button), m_button(button), m_panel(panel) {
        panel->installEventFilter(this);
    }
    QWidget* panel() const { return m_panel; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            const bool shown = event->type() == QEvent::ShowToParent;
            // "collapsed" first: a reader speaks the button on the change of "expanded", and
            // must find the other state already right.
            if (QAccessible::isActive() && m_button) {
                sendStateChange(m_button, QStringLiteral("collapsed"), !shown);
                sendStateChange(m_button, QStringLiteral("expanded"), shown);
            }
        }
        return false;
    }

private:
    QPointer<QAbstractButton> m_button;
    QPointer<QWidget> m_panel;
};

QWidget* panelOf(const QObject* button) {
    for (QObject* child : button->children())
        if (auto* watcher = dynamic_cast<TPanelWatcher*>(child))
            return watcher->panel();
    return nullptr;
}

// Forgets the interface a widget got before it was marked (Qt makes one for every event about
// the widget, whether or not a client listens: setupUi's texts already do), so that the next
// question makes the one that fits its mark.
void renewInterface(QWidget* widget) {
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// ---------------------------------------------------------------------------------------
// The status line

// A status bar that takes no room; its one child, a notification, is shown anew with every
// message, which a screen reader reads out at once (and without naming the role, as the
// notification lies in a status bar). The last message stays, for the reader's "read the
// status bar" command.
class TStatusLine : public QWidget {
public:
    explicit TStatusLine(QWidget* window) : QWidget(window), m_message(new QWidget(this)) {
        setObjectName(QStringLiteral("StatusLine"));
        setAccessibleName(translated(StatusLineName));
        m_message->setObjectName(QStringLiteral("StatusMessage"));
        for (QWidget* w : {static_cast<QWidget*>(this), m_message}) {
            w->setGeometry(0, 0, 0, 0);
            w->setFocusPolicy(Qt::NoFocus);
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_message->hide();
        show();
    }
    static TStatusLine* of(QWidget* window) {
        auto* line = dynamic_cast<TStatusLine*>(
            window->findChild<QWidget*>(QStringLiteral("StatusLine"), Qt::FindDirectChildrenOnly));
        return line ? line : new TStatusLine(window);
    }
    void say(const QString& message) {
        m_message->hide();
        m_message->setAccessibleName(message);
        m_message->show();
    }

private:
    QWidget* m_message;
};

// ---------------------------------------------------------------------------------------

QAccessibleInterface* toolkitInterface(const QString& className, QObject* object) {
    if (className == u"TParagraph")
        return new TParagraphAccessible(static_cast<TParagraph*>(object));
    QWidget* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == u"TForm")
        return new TContainerAccessible(widget, QAccessible::Window);
    if (className == u"QGroupBox" && widget->findChild<TParagraph*>(QString(), Qt::FindDirectChildrenOnly))
        return new TContainerAccessible(widget, QAccessible::Grouping);
    if (className == u"TImage")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == u"TPaintBox")
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    if (className == u"QLineEdit")
        return new TEditAccessible(static_cast<QLineEdit*>(widget));
    if (className == u"QLabel" && widget->property("heading").toBool())
        return new THeadingAccessible(static_cast<QLabel*>(widget));
    if (className == u"QPushButton" && panelOf(widget))
        return new TExpanderAccessible(static_cast<QAbstractButton*>(widget));
    if (className == u"QWidget" && widget->objectName() == u"StatusLine")
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == u"QWidget" && widget->objectName() == u"StatusMessage" &&
        dynamic_cast<TStatusLine*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// What a control holds, as it is read out: a list's lines one after the other, a long text
// cut short.
QString spokenText(QWidget* control) {
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        text = edit->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        QStringList lines = memo->toPlainText().split(u'\n');
        const qsizetype count = lines.size();
        if (count > SpokenLines) {
            lines = lines.mid(0, SpokenLines);
            lines.append(translated(MoreLines).arg(count));
        }
        text = lines.join(QStringLiteral(", "));
    } else if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) {
        QAccessibleTextInterface* textInterface = iface->textInterface();
        text = textInterface ? textInterface->text(0, textInterface->characterCount()) : iface->text(QAccessible::Name);
    }
    if (text.size() > SpokenCharacters)
        text = text.left(SpokenCharacters) + Ellipsis;
    return text;
}

void raiseResultEvent(QWidget* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return;
    if (QAccessibleTextInterface* text = iface->textInterface()) {
        // The whole text, removed and inserted again: a client that keeps a copy stays right,
        // and one that speaks insertions speaks the result.
        const QString all = text->text(0, text->characterCount());
        QAccessibleTextUpdateEvent event(control, 0, all, all);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(toolkitInterface);
    new TVisibilityReporter(qApp);
}

namespace {
AnnouncementSink announcementSink;
bool listened() { return announcementSink || QAccessible::isActive(); }
} // namespace

AnnouncementSink SetAnnouncementSink(AnnouncementSink sink) { return std::exchange(announcementSink, std::move(sink)); }

void Announce(QWidget* control, const QString& message) {
    QWidget* window = control->window();
    if (!listened() || message.isEmpty() || !window->isVisible())
        return;
    if (announcementSink)
        announcementSink(window, message);
    else
        TStatusLine::of(window)->say(message);
}

void AnnounceResult(QWidget* control) { AnnounceResults({control}); }

void AnnounceResults(const QList<QWidget*>& controls) {
    if (!listened() || controls.isEmpty())
        return;
    QStringList parts;
    for (QWidget* control : controls) {
        if (QAccessible::isActive())
            raiseResultEvent(control);
        const QString text = spokenText(control);
        if (controls.size() == 1) {
            parts.append(text);
            continue;
        }
        const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        parts.append(name.isEmpty() ? text : name + u' ' + text);
    }
    Announce(controls.first(), parts.join(QStringLiteral("; ")));
}

void AnnounceRefusedCharacter(QWidget* field) { Announce(field, translated(NothingTyped)); }

void SetExpands(QAbstractButton* button, QWidget* panel) {
    new TPanelWatcher(button, panel);
    renewInterface(button);
}

TParagraph::TParagraph(const QList<QLabel*>& lines, QWidget* parent) : QObject(parent) {
    QList<QLabel*> sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QLabel* a, const QLabel* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QLabel* line : std::as_const(sorted)) {
        m_lines.append(line);
        line->installEventFilter(this);
    }
    m_shown = isShown();
}

QList<QLabel*> TParagraph::lines() const {
    QList<QLabel*> live;
    for (const QPointer<QLabel>& line : m_lines)
        if (line)
            live.append(line);
    return live;
}

bool TParagraph::isShown() const {
    const QList<QLabel*> all = lines();
    return std::any_of(all.begin(), all.end(), [](const QLabel* l) { return l->isVisible(); });
}

QList<std::pair<int, QLabel*>> TParagraph::lineStarts() const {
    QList<std::pair<int, QLabel*>> starts;
    int position = 0;
    QString previous;
    for (QLabel* line : lines()) {
        if (line->isHidden())
            continue;
        if (!starts.isEmpty() && !previous.endsWith(u' ') && !line->text().startsWith(u' '))
            ++position; // the joining blank belongs to the line before
        starts.append({position, line});
        position += int(line->text().size());
        previous = line->text();
    }
    return starts;
}

QString JoinLines(const QList<QLabel*>& lines) {
    QString text;
    for (const QLabel* line : lines) {
        if (!text.isEmpty() && !text.endsWith(u' ') && !line->text().startsWith(u' '))
            text += u' ';
        text += line->text();
    }
    return text;
}

QString TParagraph::text() const {
    QList<QLabel*> shown;
    for (QLabel* line : lines())
        if (!line->isHidden())
            shown.append(line);
    return JoinLines(shown);
}

bool TParagraph::eventFilter(QObject* watched, QEvent* event) {
    // On the screen while one of its lines is; tells assistive technology when that changes.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && isShown() != m_shown) {
        m_shown = !m_shown;
        if (QAccessible::isActive()) {
            QAccessibleEvent change(this, m_shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&change);
            if (m_shown)
                sendStateChange(this, QStringLiteral("visible"), true);
        }
    }
    return QObject::eventFilter(watched, event);
}

void PresentTexts(QWidget* window) {
    std::map<std::pair<QWidget*, QString>, QList<QLabel*>> paragraphs;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->property("heading").toBool())
            renewInterface(label);
        const QString paragraph = label->property("paragraph").toString();
        if (!paragraph.isEmpty())
            paragraphs[{label->parentWidget(), paragraph}].append(label);
    }
    for (const auto& [where, lines] : paragraphs) {
        new TParagraph(lines, where.first);
        if (qobject_cast<QGroupBox*>(where.first))
            renewInterface(where.first); // a panel now presents paragraphs among its children
    }
}
