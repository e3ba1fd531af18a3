// The calculator's display: a read-only one-line text box that stays quick however long the
// number typed into it grows. A line edit lays out its whole text on every change (about a
// tenth of a second for 100 000 digits); this box only ever lays out the part that fits.
#pragma once

#include <QString>
#include <QWidget>

class TCalculatorDisplay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TCalculatorDisplay(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // Takes the text without copying it; for the calculator's keys.
    void setText(QString&& text);

    bool hasSelectedText() const { return m_selected; }
    // Where the character at offset is drawn; none while it is out of sight.
    QRect characterRect(int offset) const;
    void selectAll();
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Tells assistive technology how the text changed from previous.
    void announce(const QString& previous);
    // The end of the text that fits into width pixels: what the box shows of a long number,
    // so that the digit just typed is always in sight.
    QStringView visibleTail(int width) const;
    // Where the text is drawn: the part from offset first on, in rect.
    struct ShownText {
        int first;
        QRect rect;
    };
    QRect textArea() const;
    ShownText shownText() const;

    QString m_text;
    bool m_selected = false;
};
