// A picture control: shows an image at its natural size from the top-left corner, clipped
// to the control; or makes the control take the picture's size (autoSize); or scales a
// larger picture down to fit, keeping its proportions (fitted), optionally centred. Sizes
// are logical pixels, those of the ordinary file; on a dense screen the picture is drawn
// from the file made for it (name@2x.jpg beside name.jpg). A picture that carries words is
// drawn from the file of the default locale's language (QLocale::setDefault), which the
// resources give under the same path.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool fitted READ fitted WRITE setFitted)
    Q_PROPERTY(bool centered READ centered WRITE setCentered)
public:
    explicit TImage(QWidget* parent = nullptr);

    QString picture() const { return m_path; }
    void setPicture(const QString& path); // a resource path; GIF shows its first frame
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool fitted() const { return m_fitted; }
    void setFitted(bool on);
    bool centered() const { return m_centered; }
    void setCentered(bool on);

    // What the control draws at its current device pixel ratio, decoded on first use; its
    // devicePixelRatio() tells which file that is.
    const QImage& image() const;
    QSize pictureSize() const { return m_size; } // logical, whatever the ratio
    // Where the picture is drawn inside the control, after fitting and centring.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyAutoSize();

    QString m_path;
    QSize m_size; // known from the file's header without decoding it
    bool m_autoSize = false;
    bool m_fitted = false;
    bool m_centered = false;
    QImage m_fittedImage; // the picture scaled to its place, made when first painted
    qint64 m_fittedFrom = 0;
};
