// A paint box: a canvas (pen and brush colour, move-to, line-to, rectangle) that draws into a
// persistent backing image the size of the control, shown by the control. Drawing never
// touches the screen directly: the changed area is flushed at most once per frame, so a
// figure of a hundred thousand segments costs a few dozen screen updates, and a window that
// was covered shows its drawing again when uncovered.
// Coordinates are the control's own (logical) pixels. On a high-density screen the image holds
// the screen's pixels (ratio × size): figures keep their geometry, scaled, and lines stay one
// screen pixel wide and sharp instead of being blown up from a low-resolution picture.
#pragma once

#include "common/canvas.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QTimer>
#include <QWidget>

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Lines are one screen pixel wide; any coordinates, however far off the surface, are
    // clipped without wrapping round.
    TCanvas& Canvas() { return m_canvas; }
    // Wipes the drawing to white and shows it at once.
    void Clear();

    // The drawing at the screen's pixel ratio: ratio × size pixels, carrying that ratio.
    const QImage& image() const { return m_image; }
    // How many times the control has been painted on the screen.
    int flushCount() const { return m_flushes; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class BoxCanvas final : public TCanvas {
    public:
        explicit BoxCanvas(TPaintBox* box) : m_box(box) {}
        void SetPenColor(TColor color) override { m_pen = color | 0xFF000000u; }
        void SetBrushColor(TColor color) override { m_brush = color | 0xFF000000u; }
        void MoveTo(std::int64_t x, std::int64_t y) override {
            m_x = x;
            m_y = y;
        }
        void LineTo(std::int64_t x, std::int64_t y) override;
        void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

    private:
        // Logical coordinate to the image's pixels.
        qint64 scaled(qint64 v) const;
        void line(qint64 x0, qint64 y0, qint64 x1, qint64 y1);

        TPaintBox* m_box;
        QRgb m_pen = 0xFF000000u;
        QRgb m_brush = 0xFFFFFFFFu;
        qint64 m_x = 0, m_y = 0;
    };

    // Marks a changed area of the image; the screen follows within one frame.
    void changed(const QRect& pixels);
    void flush();
    // Makes the image match the control's size and the screen's pixel ratio, keeping the drawing.
    void fitImage();

    BoxCanvas m_canvas{this};
    QImage m_image;
    qreal m_ratio = 1;
    QRect m_dirty;
    QTimer m_flushTimer;
    QElapsedTimer m_sinceFlush;
    int m_flushes = 0;
};
