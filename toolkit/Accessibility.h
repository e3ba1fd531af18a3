// What assistive technology (a screen reader, through the platform's accessibility bus) learns
// of the program's controls, and how a handler makes it speak.
//
// A screen reader speaks what happens to the control that has the keyboard focus; a result
// written elsewhere is therefore also told through the window's status line, a control that
// takes no room and that the screen reader reads out whenever it shows a new message (a
// notification inside a status bar), so that the pupil hears it without moving the focus.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;

// Gives windows the role of a window, pictures the role of a picture and the paint box that of
// a drawing surface (each then shows the name and description set on it); paragraphs and
// headings (PresentTexts), buttons that open a panel (SetExpands), and text boxes whose every
// question about their text is answered at once. Also keeps the screen reader's idea of what
// is visible right (see the .cpp).
void InstallAccessibility();

// Tells assistive technology that control now holds the result of a computation: a text
// control reports its whole text as replaced (any other control its name as changed), and the
// window's status line speaks the text. Call it once the result is written and the control is
// visible; it costs nothing while no client listens.
void AnnounceResult(QWidget* control);
// The same for several results of one computation, spoken together as "name text; …".
void AnnounceResults(const QList<QWidget*>& controls);

// Has the status line of control's window speak message now, wherever the focus is.
void Announce(QWidget* control, const QString& message);

// Replaces the status lines by a recorder (tests): every message that a window would read out
// goes to it, whether or not assistive technology listens. An empty recorder gives the
// messages back to the status lines. Returns the previous recorder.
using AnnouncementSink = std::function<void(QWidget* window, const QString& message)>;
AnnouncementSink SetAnnouncementSink(AnnouncementSink sink);

// Tells that a character typed into a field that does not take it changed nothing.
void AnnounceRefusedCharacter(QWidget* field);

// Marks button as the one that opens panel: assistive technology hears it as expandable, and
// as expanded while the panel is shown.
void SetExpands(QAbstractButton* button, QWidget* panel);

// Presents the designed texts of a window as a reader meets them: a label with the dynamic
// property "heading" is a heading; the labels that share a value of the dynamic property
// "paragraph" (one-line pieces of one paragraph) become one paragraph, read in the order of
// the lines on the screen. Called by every window once its design is set up.
void PresentTexts(QWidget* window);

// The text of one-line labels read one after the other: each line joined to the next by a
// blank, unless one of them already has one there.
QString JoinLines(const QList<QLabel*>& lines);

// One paragraph that the design splits over several one-line labels, as assistive technology
// sees it: one text object in the place of its lines, which it hides from the accessibility
// tree (the labels stay as they were designed, children of their window or panel). It shows
// while one of its lines does.
class TParagraph : public QObject {
    Q_OBJECT
public:
    TParagraph(const QList<QLabel*>& lines, QWidget* parent);

    QWidget* container() const { return static_cast<QWidget*>(parent()); }
    // The lines, top to bottom (those not destroyed yet, as the window that holds them is).
    QList<QLabel*> lines() const;
    // The text of the shown lines (JoinLines).
    QString text() const;
    // Where each shown line begins in text(), with its label.
    QList<std::pair<int, QLabel*>> lineStarts() const;
    // Whether a line of it is on the screen.
    bool isShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QLabel>> m_lines;
    bool m_shown = false;
};

// The piece of text around offset that a boundary of the given kind delimits: the character,
// word, sentence, line (lineStarts: where each line begins; none, the text is one line) or the
// whole text (NoBoundary), at, before (which = -1) or after (which = 1) offset. An offset of -1
// means the end of the text. Works in one pass over the text and always ends; the range is
// (-1, -1) where there is no such piece.
struct TextSpan {
    int start = -1;
    int end = -1;
};
TextSpan TextBoundary(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int which = 0,
                      const QList<int>& lineStarts = {});
