// A drop-down list of the sixteen standard colours, each shown as a swatch with its name; a
// screen reader hears the colour when the box takes the focus and when it changes.
#pragma once

#include <QColor>
#include <QComboBox>

class TColorBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QColor selected READ selected WRITE setSelected)
public:
    explicit TColorBox(QWidget* parent = nullptr);

    QColor selected() const;
    void setSelected(const QColor& color); // a colour outside the sixteen is ignored

protected:
    void focusInEvent(QFocusEvent* event) override;
};
