// The geometry of the three fractal figures, recorded primitive by primitive and compared
// with worked examples and with an independent computation of each figure.
#include "fractals/figures.h"
#include "recorder.h"

#include <QTest>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

using Prim = TRecordedPrimitive;
using I64 = std::int64_t;

namespace {

Prim line(I64 x1, I64 y1, I64 x2, I64 y2, TColor pen = 0) { return {Prim::Line, x1, y1, x2, y2, pen, 0}; }
Prim rect(I64 l, I64 t, I64 r, I64 b) { return {Prim::Rect, l, t, r, b, 0, 0xFFFFFF}; }

// The state a square press leaves behind.
void startSquare(std::int32_t x, std::int32_t y, std::int32_t size) {
    Drawing::Reset();
    Drawing::DrawIndex = Drawing::ChildIndex = Drawing::LevelCount = Drawing::ParentIndex = 1;
    Drawing::CornerCycle = 0;
    Drawing::SquareTable[1] = {x, y, true};
    Drawing::HalfSize = size;
}

// Squares of one level as an independent model sees them: children on the corners of each
// visible square, in the order top-left, top-right, bottom-right, bottom-left, leaving out
// from the second generation on the corner that points back to the parent's centre.
struct ModelSquare {
    I64 x, y;
    int backX, backY; // direction to the parent's centre; 0, 0 for the first square
};
std::vector<std::vector<ModelSquare>> squareModel(I64 x, I64 y, I64 size) {
    std::vector<std::vector<ModelSquare>> levels{{{x, y, 0, 0}}};
    for (I64 h = size; h / 2 > 1; h /= 2) {
        std::vector<ModelSquare> next;
        for (const ModelSquare& s : levels.back()) {
            const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (const auto& c : corners)
                if (!(c[0] == s.backX && c[1] == s.backY))
                    next.push_back({s.x + c[0] * h, s.y + c[1] * h, -c[0], -c[1]});
        }
        levels.push_back(next);
    }
    return levels;
}

// Halves of odd sums go to the even neighbour.
I64 midpoint(I64 u, I64 v) {
    const I64 s = u + v;
    if (s % 2 == 0)
        return s / 2;
    const I64 below = (s - 1) / 2; // exact: s - 1 is even
    return below % 2 == 0 ? below : below + 1;
}

// The sides of the triangle of the given depth, computed leaf by leaf from the base-3
// digits of each leaf's number (0: the part at A, 1: at B, 2: at C).
std::vector<Prim> triangleModel(int depth) {
    std::vector<Prim> sides;
    int leaves = 1;
    for (int i = 1; i < depth; ++i)
        leaves *= 3;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        std::array<I64, 6> t{10, 10, 320, 500, 569, 10};
        int digits[16];
        for (int d = depth - 2, n = leaf; d >= 0; --d, n /= 3)
            digits[d] = n % 3;
        for (int d = 0; d < depth - 1; ++d) {
            const I64 abx = midpoint(t[0], t[2]), aby = midpoint(t[1], t[3]);
            const I64 bcx = midpoint(t[2], t[4]), bcy = midpoint(t[3], t[5]);
            const I64 cax = midpoint(t[4], t[0]), cay = midpoint(t[5], t[1]);
            if (digits[d] == 0)
                t = {t[0], t[1], abx, aby, cax, cay};
            else if (digits[d] == 1)
                t = {abx, aby, t[2], t[3], bcx, bcy};
            else
                t = {cax, cay, bcx, bcy, t[4], t[5]};
        }
        sides.push_back(line(t[0], t[1], t[2], t[3]));
        sides.push_back(line(t[2], t[3], t[4], t[5]));
        sides.push_back(line(t[4], t[5], t[0], t[1]));
    }
    return sides;
}

// The window's triangle (corners A (10, 10), B (320, 500), C (569, 10)) drawn to its end down
// to lastDepth; gives the number of pauses.
long drawTriangle(TRecordingCanvas& canvas, int lastDepth, const std::function<void(long)>& onPause = {}) {
    TSerpinskyRun run(lastDepth, 10, 10, 320, 500, 569, 10);
    return DrawToEnd([&] { return SerpinskyStep(run, canvas); }, onPause);
}

// The window's dragon (from (100, 200)) drawn to its end in black; gives the number of pauses.
long drawDragon(TRecordingCanvas& canvas, I64 x2, I64 y2, int k, const std::function<void(long)>& onPause = {}) {
    TDragonRun run(100, 200, x2, y2, k);
    return DrawToEnd([&] { return DragonStep(run, canvas, 0x000000); }, onPause);
}

I64 halfTowardZero(__int128 v) { return static_cast<I64>(v >= 0 ? v / 2 : -((-v) / 2)); }

// The segments of the dragon, each found by walking down from the whole curve along the
// binary digits of its number (0: the half at the end point, 1: the half at the start).
std::vector<Prim> dragonModel(I64 x1, I64 y1, I64 x2, I64 y2, int k) {
    std::vector<Prim> segments;
    for (I64 leaf = 0; leaf < (I64{1} << k); ++leaf) {
        I64 a = x1, b = y1, c = x2, d = y2;
        for (int bit = k - 1; bit >= 0; --bit) {
            const I64 x = halfTowardZero(__int128{a} + c) + halfTowardZero(__int128{d} - b);
            const I64 y = halfTowardZero(__int128{b} + d) - halfTowardZero(__int128{c} - a);
            if ((leaf >> bit) & 1) {
                c = x;
                d = y;
            } else {
                a = c;
                b = d;
                c = x;
                d = y;
            }
        }
        segments.push_back(line(a, b, c, d));
    }
    return segments;
}

} // namespace

class TestFractalFigures : public QObject {
    Q_OBJECT
private slots:
    void squareWorkedExample();
    void squareAgainstModel_data();
    void squareAgainstModel();
    void squareNeverWritesPastTable();
    void squareNearIntegerLimits();
    void triangleWorkedExamples();
    void triangleAgainstModel_data();
    void triangleAgainstModel();
    void nestedTriangleKeepsItsOwnDepth();
    void dragonWorkedExamples_data();
    void dragonWorkedExamples();
    void dragonAgainstModel_data();
    void dragonAgainstModel();
    void dragonTakesColourAtEveryStep();
    void stopped_data();
    void stopped();
};

void TestFractalFigures::squareWorkedExample() {
    startSquare(320, 240, 120);
    TRecordingCanvas canvas;
    SquareStep(canvas);
    QCOMPARE(canvas.primitives, (std::vector<Prim>{rect(200, 120, 440, 360)}));
    QCOMPARE(Drawing::HalfSize, 60);
    QCOMPARE(Drawing::CornerCycle, 1);

    canvas.primitives.clear();
    SquareStep(canvas);
    QCOMPARE(canvas.primitives, (std::vector<Prim>{rect(140, 60, 260, 180), rect(380, 60, 500, 180),
                                                   rect(380, 300, 500, 420), rect(140, 300, 260, 420)}));

    canvas.primitives.clear();
    SquareStep(canvas);
    QCOMPARE(canvas.primitives.size(), size_t(12));
    // The square at (200, 120) gets children at (140, 60), (260, 60), (140, 180), none at (260,
    // 180).
    QCOMPARE(canvas.primitives[0], rect(110, 30, 170, 90));
    QCOMPARE(canvas.primitives[1], rect(230, 30, 290, 90));
    QCOMPARE(canvas.primitives[2], rect(110, 150, 170, 210));

    for (size_t expected : {36, 108, 324}) {
        canvas.primitives.clear();
        SquareStep(canvas);
        QCOMPARE(canvas.primitives.size(), expected);
    }
    QCOMPARE(Drawing::HalfSize, 1);
    QCOMPARE(Drawing::DrawIndex, 1366);
    QCOMPARE(Drawing::LevelCount, 4096);
    QCOMPARE(Drawing::ChildIndex, 5462);
    QCOMPARE(Drawing::CornerCycle, 5);
}

void TestFractalFigures::squareAgainstModel_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("levels");
    QTest::newRow("size 2: one level") << 288 << 288 << 2 << 1;
    QTest::newRow("size 3: one level") << 288 << 288 << 3 << 1;
    QTest::newRow("size 4: two levels") << 10 << 500 << 4 << 2;
    QTest::newRow("recommended 120") << 320 << 240 << 120 << 6;
    QTest::newRow("size 255: seven levels") << 100 << 100 << 255 << 7;
    QTest::newRow("size 300: eight levels") << 288 << 288 << 300 << 8;
    QTest::newRow("negative centre") << -50 << -70 << 77 << 6;
}

// Every tick draws exactly the visible squares of its level, in the model's order, and
// leaves the counters at their closed forms.
void TestFractalFigures::squareAgainstModel() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, size);
    QFETCH(int, levels);
    const auto model = squareModel(x, y, size);
    QCOMPARE(int(model.size()), levels);
    startSquare(x, y, size);
    int ticks = 0;
    I64 h = size;
    while (Drawing::HalfSize > 1) {
        TRecordingCanvas canvas;
        SquareStep(canvas);
        std::vector<Prim> expected;
        for (const ModelSquare& s : model[ticks])
            expected.push_back(rect(s.x - h, s.y - h, s.x + h, s.y + h));
        QCOMPARE(canvas.primitives, expected);
        ++ticks;
        h /= 2;
        const I64 pow4 = I64{1} << (2 * ticks);
        QCOMPARE(I64{Drawing::DrawIndex}, (pow4 - 1) / 3 + 1);
        QCOMPARE(I64{Drawing::LevelCount}, pow4);
        QCOMPARE(I64{Drawing::ChildIndex}, (4 * pow4 - 1) / 3 + 1);
        QCOMPARE(Drawing::CornerCycle, ticks == 1 ? 1 : 5);
        QCOMPARE(I64{Drawing::HalfSize}, h);
    }
    QCOMPARE(ticks, levels);
}

void TestFractalFigures::squareNeverWritesPastTable() {
    startSquare(288, 288, 300);
    for (int i = 2; i <= Drawing::SquareTableSize; ++i)
        Drawing::SquareTable[i] = {-7, -7, true};
    TRecordingCanvas canvas;
    while (Drawing::HalfSize > 1)
        SquareStep(canvas);
    // Level 7 ends at entry 21845; the unused eighth expansion would have reached 87381.
    for (int i = 21846; i <= Drawing::SquareTableSize; ++i)
        QVERIFY2(Drawing::SquareTable[i].x == -7 && Drawing::SquareTable[i].y == -7, qPrintable(QString::number(i)));
    QCOMPARE(Drawing::ChildIndex, 87382);
}

// Centres at the ends of the 32-bit range: rectangles reach beyond it in 64 bits instead of
// wrapping round, and no child lands on the surface.
void TestFractalFigures::squareNearIntegerLimits() {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    startSquare(max, min, 300);
    TRecordingCanvas canvas;
    SquareStep(canvas);
    QCOMPARE(canvas.primitives,
             (std::vector<Prim>{rect(I64{max} - 300, I64{min} - 300, I64{max} + 300, I64{min} + 300)}));
    while (Drawing::HalfSize > 1)
        SquareStep(canvas);
    for (const Prim& p : canvas.primitives) {
        QVERIFY(p.x1 > 1'000'000'000);
        QVERIFY(p.y2 < -1'000'000'000);
    }
}

void TestFractalFigures::triangleWorkedExamples() {
    TRecordingCanvas canvas;
    QCOMPARE(drawTriangle(canvas, 1), 1L);
    QCOMPARE(canvas.primitives,
             (std::vector<Prim>{line(10, 10, 320, 500), line(320, 500, 569, 10), line(569, 10, 10, 10)}));

    TRecordingCanvas canvas2;
    // Each smaller triangle is drawn whole before the pause after it.
    std::vector<size_t> drawnAtPause;
    QCOMPARE(drawTriangle(canvas2, 2, [&](long) { drawnAtPause.push_back(canvas2.primitives.size()); }), 4L);
    QCOMPARE(drawnAtPause, (std::vector<size_t>{3, 6, 9, 9}));
    // 444.5 and 289.5 go to their even neighbours.
    QCOMPARE(canvas2.primitives,
             (std::vector<Prim>{line(10, 10, 165, 255), line(165, 255, 290, 10), line(290, 10, 10, 10),
                                line(165, 255, 320, 500), line(320, 500, 444, 255), line(444, 255, 165, 255),
                                line(290, 10, 444, 255), line(444, 255, 569, 10), line(569, 10, 290, 10)}));
}

void TestFractalFigures::triangleAgainstModel_data() {
    QTest::addColumn<int>("depth");
    for (int depth : {1, 3, 5, 7, 10})
        QTest::addRow("depth %d", depth) << depth;
}

void TestFractalFigures::triangleAgainstModel() {
    QFETCH(int, depth);
    Drawing::StopRequested = false;
    TRecordingCanvas canvas;
    QCOMPARE(drawTriangle(canvas, depth), (std::lround(std::pow(3, depth)) - 1) / 2);
    QCOMPARE(canvas.primitives, triangleModel(depth));
}

// A press inside a running triangle stores a smaller depth and draws its own triangle; the
// running one still finishes at its own depth.
void TestFractalFigures::nestedTriangleKeepsItsOwnDepth() {
    Drawing::StopRequested = false;
    Drawing::TriangleDepth = 4;
    TRecordingCanvas canvas;
    long nestedPauses = 0;
    const long pauses = drawTriangle(canvas, 4, [&](long pause) {
        if (pause != 2)
            return;
        Drawing::TriangleDepth = 2;
        TRecordingCanvas inner;
        nestedPauses = drawTriangle(inner, 2);
        QCOMPARE(inner.primitives.size(), size_t(9));
    });
    QCOMPARE(nestedPauses, 4L);
    QCOMPARE(canvas.primitives, triangleModel(4));
    QCOMPARE(pauses, 40L);
}

void TestFractalFigures::dragonWorkedExamples_data() {
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<int>("k");
    QTest::addColumn<std::vector<Prim>>("segments");
    QTest::newRow("to 500,500 depth 1") << 500 << 500 << 1
                                        << std::vector<Prim>{line(500, 500, 450, 150), line(100, 200, 450, 150)};
    QTest::newRow("to 500,500 depth 2") << 500 << 500 << 2
                                        << std::vector<Prim>{line(450, 150, 300, 350), line(500, 500, 300, 350),
                                                             line(450, 150, 250, 0), line(100, 200, 250, 0)};
    // (101 - 200) div 2 is -49, not -50: halvings truncate toward zero.
    QTest::newRow("to 301,101 depth 1: truncation")
        << 301 << 101 << 1 << std::vector<Prim>{line(301, 101, 151, 50), line(100, 200, 151, 50)};
}

void TestFractalFigures::dragonWorkedExamples() {
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(int, k);
    QFETCH(std::vector<Prim>, segments);
    Drawing::StopRequested = false;
    TRecordingCanvas canvas;
    QCOMPARE(drawDragon(canvas, x2, y2, k), (1L << k) - 1);
    QCOMPARE(canvas.primitives, segments);
}

void TestFractalFigures::dragonAgainstModel_data() {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<int>("k");
    QTest::newRow("recommended 500,500 depth 15") << 500 << 500 << 15;
    QTest::newRow("odd end depth 11") << 301 << 101 << 11;
    QTest::newRow("negative end depth 9") << -333 << -77 << 9;
    QTest::newRow("largest end depth 17") << max << max << 17;
    QTest::newRow("smallest end depth 12") << min << min << 12;
    QTest::newRow("mixed ends depth 10") << max << min << 10;
}

// Segment by segment against the walk along each segment's binary number, computed in
// 128 bits: near the ends of the 32-bit range no apex wraps round.
void TestFractalFigures::dragonAgainstModel() {
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(int, k);
    Drawing::StopRequested = false;
    TRecordingCanvas canvas;
    drawDragon(canvas, x2, y2, k);
    QCOMPARE(canvas.primitives, dragonModel(100, 200, x2, y2, k));
}

void TestFractalFigures::dragonTakesColourAtEveryStep() {
    Drawing::StopRequested = false;
    TRecordingCanvas canvas;
    TColor chosen = 0x000000;
    TDragonRun run(100, 200, 500, 500, 3);
    DrawToEnd([&] { return DragonStep(run, canvas, chosen); },
              [&](long pause) {
                  if (pause == 3)
                      chosen = 0xFF0000;
              });
    const auto& p = canvas.primitives;
    QCOMPARE(p.size(), size_t(8));
    // Pause 3 follows the first half (four segments): the rest takes the new colour.
    for (size_t i = 0; i < p.size(); ++i)
        QCOMPARE(p[i].pen, i < 4 ? TColor(0) : TColor(0xFF0000));
}

void TestFractalFigures::stopped_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<long>("stopAt");
    QTest::addColumn<size_t>("primitivesBefore");
    QTest::addColumn<long>("pausesAfter");
    // A stop makes every call still open finish with its own pause.
    QTest::newRow("triangle stopped at once") << "triangle" << 0L << size_t(0) << 0L;
    QTest::newRow("triangle stopped at first leaf") << "triangle" << 1L << size_t(3) << 4L;
    QTest::newRow("dragon stopped at once") << "dragon" << 0L << size_t(0) << 0L;
    QTest::newRow("dragon stopped at first pause") << "dragon" << 1L << size_t(2) << 9L;
}

void TestFractalFigures::stopped() {
    QFETCH(QString, figure);
    QFETCH(long, stopAt);
    QFETCH(size_t, primitivesBefore);
    QFETCH(long, pausesAfter);
    Drawing::StopRequested = stopAt == 0;
    TRecordingCanvas canvas;
    const auto stopHere = [&](long pause) {
        if (pause == stopAt)
            Drawing::StopRequested = true;
    };
    const long pauses =
        figure == "triangle" ? drawTriangle(canvas, 5, stopHere) : drawDragon(canvas, 500, 500, 10, stopHere);
    QCOMPARE(canvas.primitives.size(), primitivesBefore);
    QCOMPARE(pauses, stopAt + pausesAfter);
    Drawing::StopRequested = false;
}

QTEST_APPLESS_MAIN(TestFractalFigures)
#include "tst_fractal_figures.moc"
