/*
 * Projects 3D points through a pinhole camera and draws flat-shaded solids in two ways. Render
 * paints whole faces far to near with QPainter, skipping faces whose outward normal turns from the
 * eye, and carries each face's decoration onto it from a 100 x 100 square. GroundShadows drops
 * every corner onto z = 0 along the light, fills each solid's shadow hull on a separate layer and
 * passes it to Blur. RenderTriangles rasterises triangles itself into a supersampled depth buffer
 * seeded from the target image. All of them use Camera for projection and depth, and Shade for the
 * ambient plus diffuse light factor.
 */
#include "scene3d.h"

#include <QTransform>
#include <algorithm>
#include <limits>
#include <vector>

namespace picgen {

// Right is forward crossed with world up (z), so the camera never rolls; up = right × forward
// completes the frame.
Camera::Camera(V3 eye, V3 target, double focal, QPointF centre) : m_eye(eye), m_focal(focal), m_centre(centre) {
    m_forward = (target - eye).Unit();
    m_right = m_forward.Cross(V3{0, 0, 1}).Unit();
    m_up = m_right.Cross(m_forward);
}

// Divides by depth along the view axis, with focal in pixels; screen y grows downwards, hence the
// minus. Example: a point 10 ahead and 1 to the right, focal 100, centre (50,50), lands at
// (60,50). Points need positive depth.
QPointF Camera::Project(V3 p) const {
    const V3 d = p - m_eye;
    const double z = d.Dot(m_forward);
    return {m_centre.x() + m_focal * d.Dot(m_right) / z, m_centre.y() - m_focal * d.Dot(m_up) / z};
}

// Corners run clockwise seen from outside, so this cross product points outwards.
V3 Face::Normal() const { return (corners[2] - corners[1]).Cross(corners[1] - corners[0]).Unit(); }

V3 Face::Centre() const {
    V3 sum;
    for (const V3& c : corners)
        sum = sum + c;
    return sum * (1.0 / corners.size());
}

// The centre is raised by half the size so the bottom face rests at bottomCentre's height.
// Example: size 1, yaw 0, bottomCentre at the origin puts corner (1,-1,1) at (0.5,-0.5,1).
Solid Cube(V3 bottomCentre, double size, double yaw, QColor colour, const QList<Decoration>& decorations) {
    const double h = size / 2;
    const V3 ex{std::cos(yaw), std::sin(yaw), 0}, ey{-std::sin(yaw), std::cos(yaw), 0}, ez{0, 0, 1};
    const V3 c = bottomCentre + ez * h;
    auto at = [&](int sx, int sy, int sz) { return c + ex * (sx * h) + ey * (sy * h) + ez * (sz * h); };
    // Each row gives a corner's signs along ex, ey, ez, top-left first and in the order
    // Face::Normal needs to point outwards; decorations are matched to faces in this row order,
    // and faces beyond the list's end get none.
    const int corners[6][4][3] = {
        {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}, // front
        {{1, -1, 1}, {1, 1, 1}, {1, 1, -1}, {1, -1, -1}},     // right
        {{1, 1, 1}, {-1, 1, 1}, {-1, 1, -1}, {1, 1, -1}},     // back
        {{-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}, {-1, 1, -1}}, // left
        {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}},     // top
        {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}, // bottom
    };
    Solid solid;
    solid.centre = c;
    for (int f = 0; f < 6; ++f) {
        Face face;
        for (const auto& k : corners[f])
            face.corners << at(k[0], k[1], k[2]);
        face.colour = colour;
        if (f < decorations.size())
            face.decoration = decorations[f];
        solid.faces << face;
    }
    return solid;
}

// With the default light, a face turned straight at it gets 0.45 + 0.6 = 1.05, which callers clamp
// per channel to 1; faces turned away keep the ambient 0.45.
static double Shade(const Light& light, V3 normal) {
    return light.ambient + light.diffuse * std::max(0.0, normal.Dot(light.direction.Unit()));
}

void Render(QPainter& painter, const Camera& camera, const Light& light, QList<Solid> solids, QColor edge,
            double edgeWidth) {
    // The list is taken by value, so sorting leaves the caller's order alone; larger depth is
    // drawn first so nearer solids cover it.
    std::sort(solids.begin(), solids.end(),
              [&](const Solid& a, const Solid& b) { return camera.Depth(a.centre) > camera.Depth(b.centre); });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (Solid& solid : solids) {
        std::sort(solid.faces.begin(), solid.faces.end(),
                  [&](const Face& a, const Face& b) { return camera.Depth(a.Centre()) > camera.Depth(b.Centre()); });
        for (const Face& face : solid.faces) {
            const V3 normal = face.Normal();
            // A face whose outward normal does not point towards the eye is hidden behind its own
            // solid.
            if (normal.Dot(camera.Eye() - face.Centre()) <= 0)
                continue;
            QPolygonF polygon;
            for (const V3& c : face.corners)
                polygon << camera.Project(c);
            const double shade = Shade(light, normal);
            const QColor fill =
                QColor::fromRgbF(std::min(1.0, face.colour.redF() * shade), std::min(1.0, face.colour.greenF() * shade),
                                 std::min(1.0, face.colour.blueF() * shade));
            // Without an edge width, each face is outlined in its own fill, which covers the
            // antialiased seams between neighbouring faces.
            painter.setPen(edgeWidth > 0 ? QPen(edge, edgeWidth) : QPen(fill, 0.6));
            painter.setBrush(fill);
            painter.drawPolygon(polygon);
            if (face.decoration && polygon.size() == 4) {
                QTransform t;
                // Maps the square's corners in order onto the projected corners; combining with
                // the painter's transform keeps any scale already set, and if no mapping exists
                // the decoration is skipped.
                if (QTransform::quadToQuad(QPolygonF{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, polygon, t)) {
                    painter.save();
                    painter.setTransform(t, true);
                    face.decoration(painter, shade);
                    painter.restore();
                }
            }
        }
    }
    painter.restore();
}

// Monotone chain: points sorted by x then y, lower chain then upper; cross <= 0 also drops
// collinear points, and the last entry repeats the first, hence k - 1. The unit square's corners
// give (0,0),(1,0),(1,1),(0,1).
static QPolygonF ConvexHull(QList<QPointF> points) {
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QList<QPointF> hull(2 * points.size());
    int k = 0;
    for (int i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (int i = points.size() - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(std::max(0, k - 1));
    return QPolygonF(hull);
}

void GroundShadows(QPainter& painter, const Camera& camera, const Light& light, const QList<Solid>& solids,
                   const QImage& canvas, QColor colour, int blur) {
    QImage layer = Layer(canvas);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Filled opaque, with the alpha applied once through the opacity below, so overlapping
        // shadows of neighbouring solids do not darken twice.
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue()));
        const V3 l = light.direction.Unit();
        for (const Solid& solid : solids) {
            QList<QPointF> points;
            for (const Face& face : solid.faces)
                for (const V3& c : face.corners)
                    points << camera.Project(c - l * (c.z / l.z));
            p.drawPolygon(ConvexHull(points));
        }
    }
    Blur(layer, blur);
    painter.save();
    painter.setOpacity(colour.alphaF());
    painter.drawImage(0, 0, layer);
    painter.restore();
}

} // namespace picgen

namespace picgen {

void RenderTriangles(QImage& target, const Camera& camera, const Light& light, const QList<Face>& triangles,
                     QColor edge, double edgeWidth, int ss) {
    // Buffers hold ss samples per physical pixel each way; k turns Project's logical coordinates
    // into sample coordinates.
    const int w = target.width() * ss, h = target.height() * ss;
    const double k = ss * target.devicePixelRatio(); // samples per logical pixel
    std::vector<QRgb> colour(size_t(w) * h);
    std::vector<double> depth(size_t(w) * h, std::numeric_limits<double>::infinity());
    // Seeded from the target so the background shows wherever no triangle lands.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            colour[size_t(y) * w + x] = target.pixel(x / ss, y / ss);

    for (const Face& face : triangles) {
        const V3 normal = face.Normal();
        if (normal.Dot(camera.Eye() - face.Centre()) <= 0)
            continue;
        const double shade = Shade(light, normal);
        const QColor fill =
            QColor::fromRgbF(std::min(1.0, face.colour.redF() * shade), std::min(1.0, face.colour.greenF() * shade),
                             std::min(1.0, face.colour.blueF() * shade));
        QPointF p[3];
        double invZ[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = camera.Project(face.corners[i]) * k;
            // 1/depth varies linearly across the screen, so weighting it by the barycentric
            // weights below gives perspective-correct depth.
            invZ[i] = 1.0 / camera.Depth(face.corners[i]);
        }
        // Twice the signed screen area; its sign follows the winding, and dividing each weight by
        // it makes all three nonnegative inside whichever way the triangle winds.
        const double area =
            (p[1].x() - p[0].x()) * (p[2].y() - p[0].y()) - (p[2].x() - p[0].x()) * (p[1].y() - p[0].y());
        if (std::abs(area) < 1e-9)
            continue;
        // Length of each edge, to turn barycentric weights into distances from the edges.
        double edgeLength[3];
        for (int i = 0; i < 3; ++i)
            edgeLength[i] = QLineF(p[(i + 1) % 3], p[(i + 2) % 3]).length();
        const int x0 = std::max(0, int(std::floor(std::min({p[0].x(), p[1].x(), p[2].x()}))));
        const int x1 = std::min(w - 1, int(std::ceil(std::max({p[0].x(), p[1].x(), p[2].x()}))));
        const int y0 = std::max(0, int(std::floor(std::min({p[0].y(), p[1].y(), p[2].y()}))));
        const int y1 = std::min(h - 1, int(std::ceil(std::max({p[0].y(), p[1].y(), p[2].y()}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const QPointF s(x + 0.5, y + 0.5);
                double b[3];
                for (int i = 0; i < 3; ++i) {
                    const QPointF& a = p[(i + 1) % 3];
                    const QPointF& c = p[(i + 2) % 3];
                    b[i] = ((c.x() - a.x()) * (s.y() - a.y()) - (s.x() - a.x()) * (c.y() - a.y())) / area;
                }
                if (b[0] < 0 || b[1] < 0 || b[2] < 0)
                    continue;
                const double z = 1.0 / (b[0] * invZ[0] + b[1] * invZ[1] + b[2] * invZ[2]);
                const size_t at = size_t(y) * w + x;
                // On equal depth the triangle drawn earlier keeps the sample.
                if (z >= depth[at])
                    continue;
                depth[at] = z;
                double nearest = std::numeric_limits<double>::infinity();
                for (int i = 0; i < 3; ++i)
                    nearest = std::min(nearest, b[i] * std::abs(area) / edgeLength[i]);
                colour[at] =
                    nearest < edgeWidth * k / 2 ? Mix(fill, QColor(edge.rgb()), edge.alphaF()).rgb() : fill.rgb();
            }
    }
    // Average the samples back down to pixels.
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const QRgb c = colour[size_t(y * ss + j) * w + x * ss + i];
                    r += qRed(c), g += qGreen(c), b += qBlue(c);
                }
            // Plain box average with truncating division; the written pixels are opaque, and ss
            // must be at least 1.
            const int n = ss * ss;
            target.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
}

} // namespace picgen
