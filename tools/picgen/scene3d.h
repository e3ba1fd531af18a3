// A tiny perspective renderer for the "photographed" solids (cubes, dice, the polyhedron):
// flat-shaded faces drawn far to near, with an optional decoration (a digit, pips) drawn
// in the face's own square and carried onto the face by a projective transform.
#pragma once

#include "picgen.h"

#include <QPolygonF>
#include <cmath>
#include <functional>

namespace picgen {

struct V3 {
    double x = 0, y = 0, z = 0;
    V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double Dot(V3 o) const { return x * o.x + y * o.y + z * o.z; }
    V3 Cross(V3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
    V3 Unit() const { return *this * (1.0 / Length()); }
};

class Camera {
public:
    Camera(V3 eye, V3 target, double focal, QPointF centre);
    QPointF Project(V3 p) const;
    double Depth(V3 p) const { return (p - m_eye).Dot(m_forward); }
    V3 Eye() const { return m_eye; }

private:
    V3 m_eye, m_forward, m_right, m_up;
    double m_focal;
    QPointF m_centre;
};

// Decoration drawn in the face's square (0,0)-(100,100), top-left first; `shade` is the
// face's light factor so that the decoration darkens with the face.
using Decoration = std::function<void(QPainter&, double shade)>;

struct Face {
    QList<V3> corners; // four for a square face (top-left, top-right, bottom-right, bottom-left)
    QColor colour;
    Decoration decoration;
    V3 Normal() const;
    V3 Centre() const;
};

struct Solid {
    QList<Face> faces;
    V3 centre;
};

struct Light {
    V3 direction{-0.4, -0.6, 0.7}; // towards the light
    double ambient = 0.45;
    double diffuse = 0.6;
};

// A cube standing on the ground plane z = 0 (or on `base`), turned by `yaw` radians;
// decorations for the faces front, right, back, left, top, bottom (empty: none).
Solid Cube(V3 bottomCentre, double size, double yaw, QColor colour, const QList<Decoration>& decorations);

// Draws the solids far to near, culling faces that turn away from the eye.
void Render(QPainter& painter, const Camera& camera, const Light& light, QList<Solid> solids,
            QColor edge = QColor(0, 0, 0, 40), double edgeWidth = 0.8);

// Soft shadows the solids cast on the ground plane z = 0, blurred and drawn under them on
// `canvas`, the image the painter draws on.
void GroundShadows(QPainter& painter, const Camera& camera, const Light& light, const QList<Solid>& solids,
                   const QImage& canvas, QColor colour, int blur);

} // namespace picgen

namespace picgen {

// Draws triangular faces into `target` with a depth buffer at `ss` x `ss` samples per pixel,
// so that the spikes of a non-convex solid hide each other exactly; the triangles' edges
// are drawn as lines `edgeWidth` pixels wide in `edge`.
void RenderTriangles(QImage& target, const Camera& camera, const Light& light, const QList<Face>& triangles,
                     QColor edge, double edgeWidth, int ss = 3);

} // namespace picgen
