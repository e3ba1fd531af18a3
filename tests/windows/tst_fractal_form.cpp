// The fractal window driven through its real controls: modes, field checks, the square's
// ticks, and drawings interrupted by Clear, Exit, colour changes, further presses and the
// replacement of the window itself while its drawing is still under way.
#include "Fixture.h"

#include "fractals/FractalForm.h"
#include "pages/FractalHelp.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Every fractal window not yet released, the replaced ones included.
QList<TFractalForm*> liveFractalWindows() {
    QList<TFractalForm*> windows;
    for (TForm* w : Application->Forms())
        if (auto* fractal = qobject_cast<TFractalForm*>(w))
            windows << fractal;
    return windows;
}

const QString NotAnInteger = QStringLiteral("Вводите только целые числа");
const QString TooSmall = QStringLiteral("При данном значении программа выполниться некорректно");
const QString TooLargeSquare = QStringLiteral("При данном значении вы не увидите фрактала");
const QString TooLong = QStringLiteral("При данном значении программа будет выполняться очень долго");

enum Mode { Square, Triangle, Dragon };

// Opens a fresh fractal window through the main menu's real button.
TFractalForm* openWindow() {
    GeneralFORM->Run([] {
        GeneralFORM->Button2Click();
        GeneralFORM->Button4Click();
    });
    Fixture::Click(GeneralFORM->Frakt);
    return FractalForm;
}

void choose(TFractalForm* f, Mode mode) {
    Fixture::Click(mode == Square ? f->rb1 : mode == Triangle ? f->rb2 : f->rb3);
}

// Types the three values the square and the dragon read: "Координата 1", "Координата 2", and
// the size of the square or the detail of the dragon.
void fill(TFractalForm* f, const QString& x, const QString& y, const QString& sizeOrDetail) {
    f->edt1->setText(x);
    f->edt2->setText(y);
    f->edt3->setText(sizeOrDetail);
}

// The slider position of a millisecond's pause after each step: one step per tick of the
// window's step timer, so that a test can act between any two steps.
constexpr int StepByStep = 99;

QStringList texts(const QList<ShownMessage>& messages) {
    QStringList list;
    for (const ShownMessage& m : messages)
        list << m.text;
    return list;
}

int paintedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The first pixel of a figure that a drawing lacks, as "x,y", or an empty text when the
// drawing holds the whole figure.
QString missingFrom(const QImage& drawing, const QImage& figure) {
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            if (figure.pixel(x, y) != qRgb(255, 255, 255) && drawing.pixel(x, y) == qRgb(255, 255, 255))
                return QString("%1,%2").arg(x).arg(y);
    return {};
}

// Draws a triangle or a dragon (to 500, 500) of the given depth at top speed on a clean
// surface, returns what it painted and wipes the surface again.
QImage drawnAlone(TFractalForm* f, Mode mode, const QString& depth) {
    choose(f, mode);
    f->trckbr1->setValue(100);
    if (mode == Triangle)
        f->edt4->setText(depth);
    else
        fill(f, "500", "500", depth);
    Fixture::Click(mode == Triangle ? f->SerpinskyButton : f->DragonButton);
    if (!Fixture::DrawingsEnded())
        qWarning("drawing did not end");
    const QImage figure = f->pb1->image().copy();
    Fixture::Click(f->Cleaner);
    return figure;
}

// What the screen shows of the paint box: the part of its window's backing store that it
// has painted, in the paint box's own format.
QImage onScreen(TPaintBox* box) {
    const QPoint at = box->mapTo(box->window(), QPoint(0, 0));
    return box->screen()
        ->grabWindow(box->window()->winId(), at.x(), at.y(), box->width(), box->height())
        .toImage()
        .convertToFormat(box->image().format());
}

// A drawing as it was and as the drawing of another figure on top of it must leave it.
QImage overlaid(const QImage& below, const QImage& figure) {
    QImage both = below.copy();
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            if (figure.pixel(x, y) != qRgb(255, 255, 255))
                both.setPixel(x, y, figure.pixel(x, y));
    return both;
}

// Runs an action at every pass of event dispatch (so between the steps of a drawing) until it
// returns false.
class AtEachDispatch {
public:
    // With an interval, at the first pass after each interval instead.
    explicit AtEachDispatch(std::function<bool(int pass)> action, int intervalMs = 0) : m_action(std::move(action)) {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!m_action(++m_pass))
                m_timer.stop();
        });
        m_timer.start();
    }
    int passes() const { return m_pass; }
    bool running() const { return m_timer.isActive(); }

private:
    std::function<bool(int)> m_action;
    QTimer m_timer;
    int m_pass = 0;
};

// Runs an action right after every tick of a window's step timer (so in the pause after each
// step of its drawing) until it returns false.
class AfterEachStep {
public:
    AfterEachStep(TFractalForm* f, std::function<bool(int step)> action) : m_action(std::move(action)) {
        QObject::connect(f->StepTimer, &QTimer::timeout, &m_scope, [this] {
            if (m_active && !m_action(++m_step))
                m_active = false;
        });
    }

private:
    std::function<bool(int)> m_action;
    QObject m_scope;
    int m_step = 0;
    bool m_active = true;
};

// Answers the save question with a fixed path, and counts the questions.
class SaveAnswer {
public:
    explicit SaveAnswer(QString path) : m_path(std::move(path)) {
        SetSaveNameSource([this](const QString&, const QString&) {
            ++asked;
            return m_path;
        });
    }
    ~SaveAnswer() { SetSaveNameSource({}); }
    int asked = 0;

private:
    QString m_path;
};

// The surface as a file would hold it: what a written PNG must read back as.
QImage surfaceOf(const TFractalForm* f) { return f->pb1->image().convertToFormat(QImage::Format_RGB32); }

QImage readPng(const QString& path) {
    QImage image;
    image.load(path, "png");
    return image.convertToFormat(QImage::Format_RGB32);
}

void drawTriangle(TFractalForm* f, int depth) {
    choose(f, Triangle);
    f->trckbr1->setValue(100);
    f->edt4->setText(QString::number(depth));
    Fixture::Click(f->SerpinskyButton);
    QVERIFY(Fixture::DrawingsEnded());
}

// Makes the next drawing stop at its first event dispatch, right after its first step.
void stopAtFirstDispatch() {
    QTimer::singleShot(0, [] { Drawing::StopRequested = true; });
}

} // namespace

class TestFractalForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsWithTextsOnly();
    void modesShowTheirControls_data();
    void modesShowTheirControls();
    void fieldsAreChecked_data();
    void fieldsAreChecked();
    void slidersAreReadAtPress();
    void colourBoxesNameTheColours_data();
    void colourBoxesNameTheColours();
    void squareGrowsOneLevelPerTick();
    void squareHalfSizeOneDrawsNothing();
    void squareRunsOnItsRealTimer();
    void rejectedSquarePressLeavesDrawingAlone();
    void clearDuringTriangleWipesAndStops();
    void exitDuringDragonClosesAndStops();
    void drawingSurvivesHideAndShow();
    void colourChangeTakesEffectDuringDragon();
    void nestedPressesEachFinish();
    void pressesNestWithoutBound();
    void windowReplacedWhileDragonDraws();
    void replacedWindowTicksDuringItsDragon();
    void windowReplacedWhileTriangleDraws();
    void helpOpensAndReplacesHelpWindow();
    void flushesAtMostOncePerFrame();
    void topSpeedTakesStepsByTheTurn();
    void stormsDuringDrawing_data();
    void stormsDuringDrawing();
    void savesTheSurfaceAsPng_data();
    void savesTheSurfaceAsPng();
    void cancelledSaveWritesNothing();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void contextMenuOffersSaveAndCopy();
    void saveDuringDragonTakesTheImageSoFar();
    void copyTakesCtrlCUnlessAnEditBoxHasTheFocus();
    void programExitStopsDrawingAtOnce(); // last: it ends the program
};

void TestFractalForm::init() {
    // No square left by an earlier test grows at the new window's first tick.
    Drawing::Reset();
    openWindow();
    Fixture::FlushDeletes();
    Fixture::TakeMessages();
}

// Every test leaves its drawings ended, so that none of them goes on in the next test.
void TestFractalForm::cleanup() {
    Drawing::StopRequested = true;
    QVERIFY(Fixture::DrawingsEnded());
    Drawing::StopRequested = false;
    Fixture::FlushDeletes();
}

void TestFractalForm::startsWithTextsOnly() {
    TFractalForm* f = FractalForm;
    QVERIFY(f->isVisible());
    for (QWidget* w : QList<QWidget*>{f->Image1, f->lbl1, f->Label2, f->lbl2, f->rb1, f->Label3, f->rb2, f->Label4,
                                      f->Label8, f->rb3, f->Label5, f->Label6, f->Help, f->btn2, f->Bevel1, f->pb1})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    for (QWidget* w : QList<QWidget*>{f->KvadratButton, f->SerpinskyButton,
                                      f->DragonButton,  f->Cleaner,
                                      f->lbl8,          f->lbl6,
                                      f->Label1,        f->edt1,
                                      f->edt2,          f->edt3,
                                      f->edt4,          f->lbl7,
                                      f->trckbr1,       f->trckbr2,
                                      f->lbl4,          f->lbl5,
                                      f->lbl3,          f->lb3,
                                      f->clrbx1,        f->clrbx2})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!f->rb1->isChecked() && !f->rb2->isChecked() && !f->rb3->isChecked());
    QVERIFY(f->tmr1->isActive());
    QCOMPARE(f->tmr1->interval(), 1000);
    QCOMPARE(f->clrbx1->selected(), QColor(Qt::black));
    QCOMPARE(f->clrbx2->selected(), QColor(Qt::white));
    QCOMPARE(f->pb1->image().size(), QSize(577, 577));
    QCOMPARE(paintedPixels(f->pb1->image()), 0);
    QCOMPARE(f->size(), QSize(985, 603));
}

void TestFractalForm::modesShowTheirControls_data() {
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QStringList>("shown");
    const QStringList square{"lbl8", "lbl4",   "edt1", "lbl5",   "edt2",          "edt3",    "lbl7", "trckbr2",
                             "lbl3", "clrbx1", "lb3",  "clrbx2", "KvadratButton", "Cleaner", "Help"};
    const QStringList triangle{"lbl6",    "edt4", "lbl7", "trckbr1", "lbl3", "clrbx1", "SerpinskyButton",
                               "Cleaner", "Help"};
    const QStringList dragon{"Label1",  "lbl4", "edt1",   "lbl5",         "edt2",    "edt3", "lbl7",
                             "trckbr1", "lbl3", "clrbx1", "DragonButton", "Cleaner", "Help"};
    QTest::newRow("square") << QList<int>{Square} << square;
    QTest::newRow("triangle") << QList<int>{Triangle} << triangle;
    QTest::newRow("dragon") << QList<int>{Dragon} << dragon;
    QTest::newRow("dragon then square") << QList<int>{Dragon, Square} << square;
    QTest::newRow("square then triangle") << QList<int>{Square, Triangle} << triangle;
    QTest::newRow("triangle then dragon") << QList<int>{Triangle, Dragon} << dragon;
}

void TestFractalForm::modesShowTheirControls() {
    QFETCH(QList<int>, path);
    QFETCH(QStringList, shown);
    TFractalForm* f = FractalForm;
    f->edt1->setText("12");
    for (int mode : path)
        choose(f, Mode(mode));
    const QStringList switched{"lbl8",         "lbl6",    "Label1", "lbl4",   "edt1",          "lbl5",
                               "edt2",         "edt3",    "edt4",   "lbl7",   "trckbr1",       "trckbr2",
                               "lbl3",         "clrbx1",  "lb3",    "clrbx2", "KvadratButton", "SerpinskyButton",
                               "DragonButton", "Cleaner", "Help"};
    for (const QString& name : switched) {
        QWidget* w = f->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->isVisible(), shown.contains(name));
    }
    int labelsAt8x440 = 0;
    for (QLabel* label : f->findChildren<QLabel*>())
        labelsAt8x440 += label->isVisible() && label->pos() == QPoint(8, 440);
    QCOMPARE(labelsAt8x440, 1);
    QCOMPARE(f->edt1->text(), QString("12")); // switching keeps the typed texts
}

void TestFractalForm::fieldsAreChecked_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("value"); // edt3, or edt4 for the triangle
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("cleared"); // the one field emptied, if any
    QTest::addColumn<bool>("accepted");
    const QStringList none;
    const auto add = [](const char* name, int mode, QString x, QString y, QString value, QStringList messages,
                        QString cleared) {
        QTest::newRow(name) << mode << x << y << value << messages << cleared << messages.isEmpty();
    };
    add("square recommended", Square, "320", "240", "120", none, "");
    add("square size 1", Square, "320", "240", "1", none, "");
    add("square size 300", Square, "320", "240", "300", none, "");
    add("square size 301", Square, "320", "240", "301", {TooLargeSquare}, "edt3");
    add("square size 0", Square, "320", "240", "0", {TooSmall}, "edt3");
    add("square size -5", Square, "320", "240", "-5", {TooSmall}, "edt3");
    add("square smallest integer", Square, "320", "240", "-2147483648", {TooSmall}, "edt3");
    add("square size empty", Square, "320", "240", "", {NotAnInteger}, "edt3");
    add("square size too big for 32 bits", Square, "320", "240", "2147483648", {NotAnInteger}, "edt3");
    add("square size hexadecimal", Square, "320", "240", "$78", none, "");
    add("square size leading blanks", Square, "320", "240", "  120", none, "");
    add("square size trailing blank", Square, "320", "240", "120 ", {NotAnInteger}, "edt3");
    add("square x letters stop the press", Square, "abc", "240", "999", {NotAnInteger}, "edt1");
    add("square y decimal comma", Square, "320", "2,5", "120", {NotAnInteger}, "edt2");
    add("square huge coordinates", Square, "2147483647", "-2147483648", "300", none, "");
    add("triangle depth 1", Triangle, "", "", "1", none, "");
    add("triangle depth 10", Triangle, "", "", "10", none, "");
    add("triangle depth 11", Triangle, "", "", "11", {TooLong}, "edt4");
    add("triangle depth 0", Triangle, "", "", "0", {TooSmall}, "edt4");
    add("triangle depth empty", Triangle, "", "", "", {NotAnInteger}, "edt4");
    add("triangle depth letters", Triangle, "", "", "ten", {NotAnInteger}, "edt4");
    add("dragon depth 1", Dragon, "500", "500", "1", none, "");
    add("dragon depth 17", Dragon, "500", "500", "17", none, "");
    add("dragon depth 18", Dragon, "500", "500", "18", {TooLong}, "edt3");
    add("dragon depth 0", Dragon, "500", "500", "0", {TooSmall}, "edt3");
    add("dragon depth negative", Dragon, "500", "500", "-1", {TooSmall}, "edt3");
    add("dragon x empty", Dragon, "", "500", "5", {NotAnInteger}, "edt1");
    add("dragon y exponent", Dragon, "500", "1E3", "5", {NotAnInteger}, "edt2");
    add("dragon hexadecimal end", Dragon, "$1F4", "0x1f4", "3", none, "");
    add("dragon end at the 32-bit limits", Dragon, "2147483647", "-2147483648", "17", none, "");
}

void TestFractalForm::fieldsAreChecked() {
    QFETCH(int, mode);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, value);
    QFETCH(QStringList, messages);
    QFETCH(QString, cleared);
    QFETCH(bool, accepted);
    TFractalForm* f = FractalForm;
    choose(f, Mode(mode));
    f->tmr1->stop();
    f->trckbr1->setValue(100);
    fill(f, x, y, "");
    QLineEdit* valueEdit = mode == Triangle ? f->edt4 : f->edt3;
    valueEdit->setText(value);
    if (mode != Square)
        stopAtFirstDispatch();
    Fixture::Click(mode == Square ? f->KvadratButton : mode == Triangle ? f->SerpinskyButton : f->DragonButton);
    QCOMPARE(texts(Fixture::TakeMessages()), messages);
    for (QLineEdit* edit : {f->edt1, f->edt2, valueEdit}) {
        const QString typed = edit == f->edt1 ? x : edit == f->edt2 ? y : value;
        QCOMPARE(edit->text(), edit->objectName() == cleared ? QString() : typed);
    }
    if (mode == Square)
        QCOMPARE(f->tmr1->isActive(), accepted);
    else
        QCOMPARE(paintedPixels(f->pb1->image()) > 0, accepted && x != "2147483647");
    QVERIFY(Fixture::DrawingsEnded()); // stopped at the first dispatch
}

void TestFractalForm::slidersAreReadAtPress() {
    TFractalForm* f = FractalForm;
    choose(f, Square);
    f->trckbr2->setValue(250);
    fill(f, "1", "1", "301"); // rejected: the interval is set all the same
    Fixture::Click(f->KvadratButton);
    QCOMPARE(f->tmr1->interval(), 751);
    f->trckbr2->setValue(1000);
    QCOMPARE(f->tmr1->interval(), 751);

    choose(f, Dragon);
    f->trckbr1->setValue(97);
    f->edt3->setText("2");
    Fixture::Click(f->DragonButton);
    QCOMPARE(Drawing::StepDelay, 3);
    QCOMPARE(f->StepTimer->interval(), 3);
    f->trckbr1->setValue(100);
    QCOMPARE(Drawing::StepDelay, 3);
    QVERIFY(Fixture::DrawingsEnded());
    Fixture::TakeMessages();
}

void TestFractalForm::colourBoxesNameTheColours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    const std::pair<const char*, QRgb> colours[] = {
        {"Чёрный", 0x000000},       {"Тёмно-красный", 0x800000}, {"Зелёный", 0x008000},      {"Оливковый", 0x808000},
        {"Тёмно-синий", 0x000080},  {"Фиолетовый", 0x800080},    {"Сине-зелёный", 0x008080}, {"Серый", 0x808080},
        {"Светло-серый", 0xC0C0C0}, {"Красный", 0xFF0000},       {"Ярко-зелёный", 0x00FF00}, {"Жёлтый", 0xFFFF00},
        {"Синий", 0x0000FF},        {"Пурпурный", 0xFF00FF},     {"Голубой", 0x00FFFF},      {"Белый", 0xFFFFFF},
    };
    int index = 0;
    for (const auto& [name, rgb] : colours) {
        QTest::newRow(name) << index << QString::fromUtf8(name) << QColor(rgb);
        ++index;
    }
}

// The sixteen standard colours, named as a pupil knows them, each name fitting the closed
// box beside its swatch.
void TestFractalForm::colourBoxesNameTheColours() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QColor, color);
    TFractalForm* f = FractalForm;
    choose(f, Square);
    for (TColorBox* box : {f->clrbx1, f->clrbx2}) {
        QCOMPARE(box->count(), 16);
        QCOMPARE(box->itemText(index), name);
        box->setCurrentIndex(index);
        QCOMPARE(box->selected(), color);
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.iconSize = box->iconSize();
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const int room = field.width() - box->iconSize().width() - 4; // the swatch and its gap
        QVERIFY2(box->fontMetrics().horizontalAdvance(name) <= room,
                 qPrintable(QString("%1 px in %2 px").arg(box->fontMetrics().horizontalAdvance(name)).arg(room)));
    }
}

void TestFractalForm::squareGrowsOneLevelPerTick() {
    TFractalForm* f = FractalForm;
    choose(f, Square);
    f->clrbx1->setSelected(Qt::red);
    f->clrbx2->setSelected(Qt::yellow);
    f->trckbr2->setValue(1);
    fill(f, "320", "240", "120");
    Fixture::Click(f->KvadratButton);
    QCOMPARE(f->tmr1->interval(), 1000);
    QVERIFY(f->tmr1->isActive());
    QCOMPARE(paintedPixels(f->pb1->image()), 0); // the press itself draws nothing

    const auto tick = [f] { f->Run([f] { f->Draw(); }); };
    tick();
    const QImage& image = f->pb1->image();
    QCOMPARE(image.pixel(200, 120), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(439, 359), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(440, 360), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(320, 240), qRgb(255, 255, 0));
    QCOMPARE(paintedPixels(image), 240 * 240);

    // Outlines follow the colour box from the next level on.
    f->clrbx1->setSelected(Qt::blue);
    tick();
    QCOMPARE(image.pixel(140, 60), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(200, 120), qRgb(255, 255, 0)); // covered by the child's fill
    for (int i = 3; i <= 6; ++i) {
        QVERIFY(f->tmr1->isActive());
        tick();
    }
    QVERIFY(!f->tmr1->isActive());
    QCOMPARE(Drawing::DrawIndex, 1366);
    QCOMPARE(Drawing::LevelCount, 4096);
    QCOMPARE(Drawing::ChildIndex, 5462);
    QCOMPARE(Drawing::HalfSize, 1);
}

void TestFractalForm::squareHalfSizeOneDrawsNothing() {
    TFractalForm* f = FractalForm;
    choose(f, Square);
    fill(f, "320", "240", "1");
    Fixture::Click(f->KvadratButton);
    QVERIFY(f->tmr1->isActive());
    f->Run([f] { f->Draw(); });
    QVERIFY(!f->tmr1->isActive());
    QCOMPARE(paintedPixels(f->pb1->image()), 0);
}

void TestFractalForm::squareRunsOnItsRealTimer() {
    TFractalForm* f = FractalForm;
    choose(f, Square);
    f->trckbr2->setValue(1000);
    fill(f, "288", "288", "300");
    Fixture::Click(f->KvadratButton);
    QCOMPARE(f->tmr1->interval(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!f->tmr1->isActive(), 3000);
    QCOMPARE(Drawing::HalfSize, 1);
    QCOMPARE(Drawing::DrawIndex, 21846); // eight levels drawn
}

void TestFractalForm::rejectedSquarePressLeavesDrawingAlone() {
    TFractalForm* f = FractalForm;
    choose(f, Square);
    fill(f, "320", "240", "120");
    Fixture::Click(f->KvadratButton);
    f->Run([f] { f->Draw(); });
    f->Run([f] { f->Draw(); });
    const Drawing::TSquareEntry first = Drawing::SquareTable[1];
    for (const char* bad : {"301", "0", "abc"}) {
        fill(f, "10", "10", bad);
        Fixture::Click(f->KvadratButton);
        QCOMPARE(Fixture::TakeMessages().size(), 1);
        QCOMPARE(Drawing::HalfSize, 30);
        QCOMPARE(Drawing::DrawIndex, 6);
        QCOMPARE(Drawing::LevelCount, 16);
        QCOMPARE(Drawing::SquareTable[1].x, first.x);
        QCOMPARE(Drawing::SquareTable[1].y, first.y);
        QVERIFY(f->tmr1->isActive());
    }
    f->Run([f] { f->Draw(); });
    QCOMPARE(Drawing::DrawIndex, 22); // the third level went on as before
    QCOMPARE(Drawing::HalfSize, 15);
}

void TestFractalForm::clearDuringTriangleWipesAndStops() {
    TFractalForm* f = FractalForm;
    choose(f, Triangle);
    f->trckbr1->setValue(StepByStep);
    f->edt4->setText("8");
    int paintedBeforeClear = 0;
    bool whiteAtOnce = false, clearedWhileDrawing = false;
    AfterEachStep clearAt(f, [&](int step) {
        if (step < 200)
            return true;
        paintedBeforeClear = paintedPixels(f->pb1->image());
        clearedWhileDrawing = TFractalForm::DrawingsUnderWay() == 1;
        Fixture::Click(f->Cleaner);
        whiteAtOnce = paintedPixels(f->pb1->image()) == 0;
        return false;
    });
    Fixture::Click(f->SerpinskyButton);
    QVERIFY(Fixture::DrawingsEnded());
    QVERIFY(clearedWhileDrawing);
    QVERIFY(paintedBeforeClear > 0);
    QVERIFY(whiteAtOnce);
    QCOMPARE(paintedPixels(f->pb1->image()), 0); // and no side after it
    QVERIFY(Drawing::StopRequested);
}

void TestFractalForm::exitDuringDragonClosesAndStops() {
    TFractalForm* f = FractalForm;
    choose(f, Dragon);
    f->trckbr1->setValue(StepByStep);
    fill(f, "500", "500", "14");
    QImage atExit;
    bool exitedWhileDrawing = false;
    AfterEachStep exitAt(f, [&](int step) {
        if (step < 300)
            return true;
        exitedWhileDrawing = TFractalForm::DrawingsUnderWay() == 1;
        Fixture::Click(f->btn2);
        atExit = f->pb1->image().copy();
        return false;
    });
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QVERIFY(exitedWhileDrawing);
    QVERIFY(!f->isVisible());
    QVERIFY(paintedPixels(atExit) > 0);
    QCOMPARE(f->pb1->image(), atExit);
}

void TestFractalForm::drawingSurvivesHideAndShow() {
    TFractalForm* f = FractalForm;
    choose(f, Triangle);
    f->clrbx1->setSelected(Qt::green);
    f->trckbr1->setValue(100);
    f->edt4->setText("1");
    Fixture::Click(f->SerpinskyButton);
    QVERIFY(Fixture::DrawingsEnded());
    f->hide();
    f->Show();
    QCoreApplication::processEvents();
    const QImage shown = f->pb1->grab().toImage();
    QCOMPARE(shown.pixel(100, 10), qRgb(0, 255, 0)); // the long side along the top
    QCOMPARE(shown.pixel(300, 300), qRgb(255, 255, 255));
}

void TestFractalForm::colourChangeTakesEffectDuringDragon() {
    TFractalForm* f = FractalForm;
    choose(f, Dragon);
    f->trckbr1->setValue(StepByStep);
    fill(f, "500", "500", "9");
    AfterEachStep change(f, [&](int step) {
        if (step < 250)
            return true;
        f->clrbx1->setSelected(Qt::red);
        return false;
    });
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    const QImage& image = f->pb1->image();
    int black = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            black += image.pixel(x, y) == qRgb(0, 0, 0);
            red += image.pixel(x, y) == qRgb(255, 0, 0);
        }
    QVERIFY(black > 500);
    QVERIFY(red > 500);
}

// A triangle press inside a running triangle (with a smaller depth), then a dragon press
// inside it: each inner drawing grows alone, as the newest, and is whole when it ends; the
// outer one then goes on to its own depth.
void TestFractalForm::nestedPressesEachFinish() {
    TFractalForm* f = FractalForm;
    const QImage outerAlone = drawnAlone(f, Triangle, "7");
    const QImage innerAlone = drawnAlone(f, Triangle, "2");
    const QImage dragonAlone = drawnAlone(f, Dragon, "6");

    const QString notPressed = QStringLiteral("not pressed");
    QString innerMissing = notPressed, dragonMissing = notPressed;
    QImage beforeInner, beforeDragon;
    bool innerAloneOnTop = false, dragonAloneOnTop = false;
    AfterEachStep nest(f, [&](int step) {
        if (step == 20) {
            beforeInner = f->pb1->image().copy();
            f->edt4->setText("2");
            Fixture::Click(f->SerpinskyButton);
        } else if (step == 40) {
            beforeDragon = f->pb1->image().copy();
            choose(f, Dragon);
            f->edt3->setText("6");
            Fixture::Click(f->DragonButton);
            choose(f, Triangle);
        } else if (TFractalForm::DrawingsUnderWay() == 1 && !beforeInner.isNull() && innerMissing == notPressed) {
            // The inner triangle has just ended, and the outer one has not moved meanwhile.
            innerMissing = missingFrom(f->pb1->image(), innerAlone);
            innerAloneOnTop = f->pb1->image() == overlaid(beforeInner, innerAlone);
        } else if (TFractalForm::DrawingsUnderWay() == 1 && !beforeDragon.isNull() && dragonMissing == notPressed) {
            dragonMissing = missingFrom(f->pb1->image(), dragonAlone);
            dragonAloneOnTop = f->pb1->image() == overlaid(beforeDragon, dragonAlone);
        }
        return dragonMissing == notPressed;
    });
    choose(f, Triangle);
    f->trckbr1->setValue(StepByStep);
    f->edt4->setText("7");
    Fixture::Click(f->SerpinskyButton);
    QVERIFY(Fixture::DrawingsEnded());
    QCOMPARE(innerMissing, QString());
    QVERIFY(innerAloneOnTop);
    QCOMPARE(dragonMissing, QString());
    QVERIFY(dragonAloneOnTop);
    QCOMPARE(missingFrom(f->pb1->image(), outerAlone), QString());
    QVERIFY(Fixture::TakeMessages().isEmpty());
}

// OK pressed again and again, each press during the drawing of the one before: every press
// starts its drawing on top of the others (a drawing under way holds a few hundred bytes, so
// there is no bound), a square press still works meanwhile, and every drawing ends.
void TestFractalForm::pressesNestWithoutBound() {
    TFractalForm* f = FractalForm;
    choose(f, Dragon);
    f->trckbr1->setValue(StepByStep);
    fill(f, "500", "500", "3");
    constexpr int Presses = 150;
    int pressed = 0, deepest = 0;
    bool squareStarted = false;
    std::function<void()> pressAgain = [&] {
        deepest = std::max(deepest, TFractalForm::DrawingsUnderWay());
        if (pressed == Presses / 2) {
            choose(f, Square);
            f->tmr1->stop();
            f->edt3->setText("10");
            Fixture::Click(f->KvadratButton);
            squareStarted = f->tmr1->isActive();
            f->tmr1->stop();
            choose(f, Dragon);
            f->edt3->setText("3");
        }
        if (pressed++ == Presses)
            return;
        QTimer::singleShot(0, pressAgain); // comes in the first pause of the drawing this press starts
        Fixture::Click(f->DragonButton);
    };
    pressAgain();
    QVERIFY(Fixture::DrawingsEnded());
    QCOMPARE(deepest, Presses);
    QVERIFY(squareStarted);
    QVERIFY(paintedPixels(f->pb1->image()) > 0);
    QVERIFY(Fixture::TakeMessages().isEmpty());

    // Once they have ended, a press draws again.
    f->pb1->Clear();
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QVERIFY(paintedPixels(f->pb1->image()) > 0);
}

// The main menu replaces the window while its dragon is drawn: the old window stays alive
// until the drawing ends and is released only then; the new one is untouched.
void TestFractalForm::windowReplacedWhileDragonDraws() {
    QPointer<TFractalForm> old = FractalForm;
    choose(old, Dragon);
    old->trckbr1->setValue(StepByStep);
    fill(old, "500", "500", "8");
    QPointer<TFractalForm> replacement;
    int paintedAtReplacement = 0;
    bool lost = false;
    AtEachDispatch replace([&](int) {
        if (!replacement && old->StepTimer->isActive() && paintedPixels(old->pb1->image()) > 1000) {
            paintedAtReplacement = paintedPixels(old->pb1->image());
            openWindow();
            replacement = FractalForm;
        }
        Fixture::FlushDeletes(); // a release now would pull the drawing's window away
        if (replacement && TFractalForm::DrawingsUnderWay() > 0 && !old)
            lost = true; // it must stay alive while its drawing runs
        return TFractalForm::DrawingsUnderWay() > 0;
    });
    Fixture::Click(old->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QVERIFY(replacement);
    QVERIFY(!lost);
    QVERIFY(old);
    QVERIFY(!old->isVisible());
    QVERIFY(paintedPixels(old->pb1->image()) > paintedAtReplacement); // drawn to its end
    QCOMPARE(paintedPixels(replacement->pb1->image()), 0);
    Fixture::FlushDeletes();
    QVERIFY(!old);
    QCOMPARE(FractalForm, replacement.data());
    QCOMPARE(liveFractalWindows().size(), 1);
}

// The replaced window's own timer goes on ticking during its dragon: every tick is a handler
// of that window which returns while the drawing still runs. The window must outlive the
// drawing all the same, with deferred deletions carried out at every pass of dispatch.
void TestFractalForm::replacedWindowTicksDuringItsDragon() {
    QPointer<TFractalForm> old = FractalForm;
    choose(old, Square);
    old->trckbr2->setValue(1000); // a tick every millisecond, eight levels
    fill(old, "288", "288", "300");
    Fixture::Click(old->KvadratButton);
    choose(old, Dragon);
    old->trckbr1->setValue(StepByStep); // a millisecond's pause per step, far longer than the square
    fill(old, "500", "500", "14");

    bool replaced = false;
    int ticksAfterReplacement = 0;
    QObject scope;
    QObject::connect(old->tmr1, &QTimer::timeout, &scope, [&] { ticksAfterReplacement += replaced; });
    Fixture::DeletionWatch watch(old, [] { return TFractalForm::DrawingsUnderWay() > 0; });
    AtEachDispatch replace([&](int) {
        Fixture::FlushDeletes();
        if (watch.heldBack > 0) {
            Drawing::StopRequested = true; // released under its own drawing: fails below
            return false;
        }
        if (!replaced) {
            openWindow();
            replaced = true;
        } else if (!old->tmr1->isActive()) {
            Drawing::StopRequested = true; // the square is done; the dragon need not go on
            return false;
        }
        return true;
    });
    Fixture::Click(old->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QCOMPARE(watch.heldBack, 0);
    QVERIFY(ticksAfterReplacement > 0);
    Fixture::FlushDeletes();
    QVERIFY(!old); // released once its drawing ended
}

// The triangle goes on painting on whichever window is current.
void TestFractalForm::windowReplacedWhileTriangleDraws() {
    QPointer<TFractalForm> old = FractalForm;
    choose(old, Triangle);
    old->trckbr1->setValue(StepByStep);
    old->edt4->setText("6");
    AfterEachStep replace(old, [&](int step) {
        if (step == 30)
            openWindow();
        return step < 30;
    });
    Fixture::Click(old->SerpinskyButton);
    QVERIFY(Fixture::DrawingsEnded());
    QVERIFY(FractalForm != old);
    QVERIFY(paintedPixels(FractalForm->pb1->image()) > 0);
    Fixture::FlushDeletes();
    QVERIFY(!old);
}

void TestFractalForm::helpOpensAndReplacesHelpWindow() {
    TFractalForm* f = FractalForm;
    Fixture::Click(f->Help);
    QPointer<TFractalHelp> first = FractalHelp;
    QVERIFY(first->isVisible());
    Fixture::Click(f->Help);
    QVERIFY(FractalHelp != first);
    QVERIFY(FractalHelp->isVisible());
    Fixture::FlushDeletes();
    QVERIFY(!first);
    FractalHelp->Close();
}

// The surface grows visibly while a dragon is drawn at top speed, but the screen is
// painted at most once per frame, never once per segment.
void TestFractalForm::flushesAtMostOncePerFrame() {
    TFractalForm* f = FractalForm;
    choose(f, Dragon);
    f->trckbr1->setValue(100);
    fill(f, "500", "500", "16");
    const int before = f->pb1->flushCount();
    int flushesDuring = 0;
    AtEachDispatch watch([&](int pass) {
        if (TFractalForm::DrawingsUnderWay() == 0)
            return false;
        flushesDuring = f->pb1->flushCount() - before;
        // However quick the machine, the drawing is held (a millisecond a pass, for at most
        // two seconds) until the screen has shown part of it.
        if (flushesDuring == 0 && pass < 2000)
            QThread::msleep(1);
        return true;
    });
    QElapsedTimer clock;
    clock.start();
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    const qint64 ms = clock.elapsed();
    const int flushes = f->pb1->flushCount() - before;
    QVERIFY(flushesDuring > 0); // shown while still drawing
    // Flushes are at least a frame apart, so their number is bounded by the time taken; a
    // slower run only allows more of them, never lets a flush per segment pass.
    QVERIFY2(flushes <= ms / 16 + 2, qPrintable(QString("%1 flushes in %2 ms").arg(flushes).arg(ms)));
    // The end of the drawing reaches the screen.
    QTRY_COMPARE(onScreen(f->pb1), f->pb1->image());
}

// At top speed a tick of the step timer takes many steps, yet the event loop handles other
// events again and again while the figure grows; at any other speed a tick takes one step.
void TestFractalForm::topSpeedTakesStepsByTheTurn() {
    TFractalForm* f = FractalForm;
    choose(f, Dragon);
    f->trckbr1->setValue(100);
    fill(f, "500", "500", "17");
    int ticks = 0;
    AfterEachStep count(f, [&](int) { return ++ticks; });
    AtEachDispatch passes([](int) { return TFractalForm::DrawingsUnderWay() > 0; });
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QVERIFY2(passes.passes() >= 2, qPrintable(QString::number(passes.passes())));
    // 131 071 steps: a tick that took one step would need as many ticks.
    QVERIFY2(ticks < 131071 / 10, qPrintable(QString::number(ticks)));

    fill(f, "500", "500", "6");
    f->trckbr1->setValue(StepByStep);
    ticks = 0;
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QCOMPARE(ticks, 63); // one after each of the 63 pauses; the press took the first step
}

void TestFractalForm::stormsDuringDrawing_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("outer");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::addRow("seed %u", seed) << seed << int(seed % 2 ? Dragon : Triangle);
}

// Clicks and key presses at random moments of a drawing (the same ones for the same seed,
// one every four milliseconds or so): Clear, Exit, reopening, help, mode switches, slider
// moves, colours and further OK presses, each through the real controls of whatever window is
// current at that moment. The first drawing takes a step per millisecond, nested ones run at
// top speed.
void TestFractalForm::stormsDuringDrawing() {
    QFETCH(quint32, seed);
    QFETCH(int, outer);
    QRandomGenerator random(seed);
    TFractalForm* first = FractalForm;
    choose(first, Mode(outer));
    first->trckbr1->setValue(StepByStep);
    fill(first, "500", "500", "13");
    first->edt4->setText("8");
    const auto clickIfShown = [](QAbstractButton* b) {
        if (b->isVisible())
            QTest::mouseClick(b, Qt::LeftButton);
    };
    int actions = 0;
    AtEachDispatch storm(
        [&](int) {
            if (random.bounded(4) != 0)
                return true;
            TFractalForm* f = FractalForm;
            switch (random.bounded(12)) {
            case 0:
                clickIfShown(f->Cleaner);
                break;
            case 1:
                clickIfShown(f->btn2);
                break;
            case 2:
                openWindow();
                break;
            case 3:
                clickIfShown(f->Help);
                break;
            case 4:
                clickIfShown(f->rb1);
                break;
            case 5:
                clickIfShown(f->rb2);
                break;
            case 6:
                clickIfShown(f->rb3);
                break;
            case 7:
                f->trckbr2->setValue(int(random.bounded(1000)) + 1);
                break;
            case 8:
                f->clrbx1->setCurrentIndex(int(random.bounded(16)));
                break;
            case 9: // a small nested drawing of the current mode
                f->trckbr1->setValue(100);
                fill(f, QString::number(int(random.bounded(600))), QString::number(int(random.bounded(600))),
                     QString::number(int(random.bounded(8))));
                f->edt4->setText(QString::number(int(random.bounded(5))));
                clickIfShown(f->KvadratButton);
                clickIfShown(f->SerpinskyButton);
                clickIfShown(f->DragonButton);
                break;
            case 10:
                f->edt3->setText("x");
                clickIfShown(f->DragonButton);
                break;
            case 11:
                QTest::keyClick(f, Qt::Key_Tab);
                QTest::keyClick(f, Qt::Key_Space);
                break;
            }
            return ++actions < 60;
        },
        1);
    Fixture::Click(outer == Dragon ? first->DragonButton : first->SerpinskyButton);
    while (storm.running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(storm.passes() > 0);
    // Every drawing, nested ones included, ends once stopped; square ticks started by the
    // storm run out.
    FractalForm->Run([] { Drawing::StopRequested = true; });
    QVERIFY(Fixture::DrawingsEnded());
    QCoreApplication::processEvents();
    Fixture::FlushDeletes();
    QCOMPARE(liveFractalWindows().size(), 1);
    Fixture::TakeMessages();
    FractalHelp->Close();
}

void TestFractalForm::savesTheSurfaceAsPng_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension gets .png") << "дракон"
                                            << "дракон.png";
    QTest::newRow(".png kept") << "dragon.png"
                               << "dragon.png";
    QTest::newRow("another extension kept") << "dragon.v2"
                                            << "dragon.v2";
    QTest::newRow("dot in the folder only") << "old.drawings/dragon"
                                            << "old.drawings/dragon.png";
}

void TestFractalForm::savesTheSurfaceAsPng() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("old.drawings"));
    TFractalForm* f = FractalForm;
    drawTriangle(f, 4);
    SaveAnswer answer(dir.filePath(typed));
    QVERIFY(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f->btn2, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(answer.asked, 1);
    QVERIFY(Fixture::TakeMessages().isEmpty());
    QVERIFY2(QFile::exists(dir.filePath(written)), qPrintable(written));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), written.contains('/') ? 0 : 1);
    QCOMPARE(readPng(dir.filePath(written)), surfaceOf(f));
}

void TestFractalForm::cancelledSaveWritesNothing() {
    QTemporaryDir dir;
    TFractalForm* f = FractalForm;
    drawTriangle(f, 2);
    SaveAnswer answer(QString{});
    f->SaveDrawing->trigger();
    QCOMPARE(answer.asked, 1);
    QVERIFY(Fixture::TakeMessages().isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestFractalForm::failedSaveIsReported_data() {
    QTest::addColumn<QString>("name"); // relative to a fresh folder holding "file" and "folder.png"
    QTest::newRow("missing folder") << "missing/dragon.png";
    QTest::newRow("a file as folder") << "file/dragon.png";
    QTest::newRow("a folder as file") << "folder.png";
}

// The pupil is told which file failed and why; nothing else changes: no file appears, an
// existing one is kept, the drawing state and the surface are as they were.
void TestFractalForm::failedSaveIsReported() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    file.close();
    QVERIFY(QDir(dir.path()).mkdir("folder.png"));
    TFractalForm* f = FractalForm;
    drawTriangle(f, 3);
    const QImage before = f->pb1->image().copy();
    const int depth = Drawing::TriangleDepth, delay = Drawing::StepDelay;
    const bool stop = Drawing::StopRequested;
    SaveAnswer answer(dir.filePath(name));
    f->SaveDrawing->trigger();
    const QList<ShownMessage> shown = Fixture::TakeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, MessageKind::Information);
    const QString prefix = QStringLiteral("Не удалось сохранить рисунок в файл \"%1\": ").arg(dir.filePath(name));
    QVERIFY2(shown[0].text.startsWith(prefix), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.size() > prefix.size() + 3, qPrintable(shown[0].text)); // and the reason
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"file", "folder.png"}));
    QVERIFY(QDir(dir.filePath("folder.png")).isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
    QCOMPARE(f->pb1->image(), before);
    QCOMPARE(Drawing::TriangleDepth, depth);
    QCOMPARE(Drawing::StepDelay, delay);
    QCOMPARE(Drawing::StopRequested, stop);
}

// A right click on the surface opens a menu with the two commands; choosing the first saves.
void TestFractalForm::contextMenuOffersSaveAndCopy() {
    QTemporaryDir dir;
    TFractalForm* f = FractalForm;
    drawTriangle(f, 5);
    SaveAnswer answer(dir.filePath("menu"));
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->setActiveAction(menu->actions().value(0));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100), f->pb1->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(f->pb1, &click);
    QCOMPARE(offered, QStringList({"Сохранить рисунок…", "Копировать рисунок"}));
    QCOMPARE(answer.asked, 1);
    QCOMPARE(readPng(dir.filePath("menu.png")), surfaceOf(f));
}

// Saving in the middle of a dragon writes the surface of that moment; the drawing goes on
// to the same end as one that nobody interrupted.
void TestFractalForm::saveDuringDragonTakesTheImageSoFar() {
    TFractalForm* f = FractalForm;
    choose(f, Dragon);
    f->trckbr1->setValue(StepByStep);
    fill(f, "500", "500", "8");
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    const QImage undisturbed = f->pb1->image().copy();
    Fixture::Click(f->Cleaner);

    QTemporaryDir dir;
    SaveAnswer answer(dir.filePath("so-far"));
    QImage atSave;
    int delayAtSave = -1;
    AfterEachStep save(f, [&](int step) {
        if (step < 100)
            return true;
        atSave = surfaceOf(f);
        delayAtSave = Drawing::StepDelay;
        QTest::keyClick(f->edt1, Qt::Key_S, Qt::ControlModifier);
        return false;
    });
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QCOMPARE(answer.asked, 1);
    QVERIFY(Fixture::TakeMessages().isEmpty());
    QCOMPARE(readPng(dir.filePath("so-far.png")), atSave);
    QVERIFY(atSave != surfaceOf(f)); // saved partway
    QCOMPARE(f->pb1->image(), undisturbed);
    QCOMPARE(delayAtSave, Drawing::StepDelay);
    QVERIFY(!Drawing::StopRequested);
}

// Ctrl+C copies the drawing, except in an edit box with the focus, which copies its own
// selected text as it always does.
void TestFractalForm::copyTakesCtrlCUnlessAnEditBoxHasTheFocus() {
    TFractalForm* f = FractalForm;
    drawTriangle(f, 6);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->Help->setFocus();
    QTest::keyClick(f->Help, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), surfaceOf(f));

    choose(f, Square);
    f->edt3->setText("120");
    f->edt3->setFocus();
    f->edt3->selectAll();
    QTest::keyClick(f->edt3, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString("120"));

    clipboard->clear();
    f->CopyDrawing->trigger();
    QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), surfaceOf(f));
}

// "Выход из программы" pressed while a slow dragon is drawn: the drawing takes no further
// step and ends at its next tick, instead of pausing 99 ms for each of its open calls.
void TestFractalForm::programExitStopsDrawingAtOnce() {
    TFractalForm* f = FractalForm;
    choose(f, Dragon);
    f->trckbr1->setValue(1);
    fill(f, "500", "500", "17");
    QImage atExit;
    QElapsedTimer sinceExit;
    AfterEachStep exitAt(f, [&](int step) {
        if (step < 3)
            return true;
        GeneralFORM->Run([] { GeneralFORM->ExitClick(); });
        atExit = f->pb1->image().copy();
        sinceExit.start();
        return false;
    });
    Fixture::Click(f->DragonButton);
    QVERIFY(Fixture::DrawingsEnded());
    QVERIFY(Application->Terminated());
    QVERIFY(!atExit.isNull());
    QCOMPARE(f->pb1->image(), atExit); // no step after the exit
    // One pause at most, where unwinding the 17 open calls would take 17.
    QVERIFY2(sinceExit.elapsed() < 8 * 99, qPrintable(QString::number(sinceExit.elapsed())));
}

ARIFMORA_TEST_MAIN(TestFractalForm)
#include "tst_fractal_form.moc"
