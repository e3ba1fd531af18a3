#include "fractals/FractalForm.h"

#include "common/numbers.h"
#include "fractals/SaveDrawing.h"
#include "pages/FractalHelp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QThread>
#include <utility>

TFractalForm* FractalForm = nullptr;

namespace {

const char* const NotAnInteger = "Вводите только целые числа";
const char* const TooSmall = "При данном значении программа выполниться некорректно";
const char* const TooLargeSquare = "При данном значении вы не увидите фрактала";
const char* const TooLong = "При данном значении программа будет выполняться очень долго";

// What the drawing surface tells assistive technology: which figure with which values, and
// whether it is still being drawn. Set when a drawing starts and when it ends, never per step.
const char* const BlankSurface = "Чистая поверхность: фрактал ещё не нарисован.";
const char* const BeingDrawn = "; рисуется.";
const char* const Finished = "; готово.";

TColor colorOf(const TColorBox* box) { return box->selected().rgb() & 0xFFFFFF; }

// The pause after a step of the triangle or the dragon, then one pass of event dispatch.
// A pause of 0 ms is no pause at all: the scheduler is not called. Once the program is
// ending nothing more is dispatched, so the drawing unwinds at once.
void pauseAfterStep() {
    if (Application->Terminated())
        return;
    if (Drawing::StepDelay > 0)
        QThread::msleep(static_cast<unsigned long>(Drawing::StepDelay));
    Application->ProcessMessages();
}

// Counts a triangle or dragon drawing for as long as it is on the stack.
class RunningDrawing {
public:
    RunningDrawing() { ++Drawing::RunningDrawings; }
    ~RunningDrawing() { --Drawing::RunningDrawings; }
    RunningDrawing(const RunningDrawing&) = delete;
    RunningDrawing& operator=(const RunningDrawing&) = delete;
};

// A press that would nest one drawing too many does nothing at all.
bool nestedTooDeep() { return Drawing::RunningDrawings >= Drawing::MostNestedDrawings; }

// The triangle paints on the current fractal window, whichever instance that is by now.
class CurrentWindowHost : public TDrawingHost {
public:
    TCanvas& Canvas() override { return FractalForm->FigureCanvas(); }
    TColor CurveColor() override { return colorOf(FractalForm->clrbx1); }
    void Pause() override { pauseAfterStep(); }
    bool Abandoned() override { return Application->Terminated(); }
};

// The dragon paints on the window whose button started it, in that window's chosen colour.
class OwnWindowHost : public TDrawingHost {
public:
    explicit OwnWindowHost(TFractalForm* form) : m_form(form) {}
    TCanvas& Canvas() override { return m_form->FigureCanvas(); }
    TColor CurveColor() override { return colorOf(m_form->clrbx1); }
    void Pause() override { pauseAfterStep(); }
    bool Abandoned() override { return Application->Terminated(); }

private:
    TFractalForm* m_form;
};

} // namespace

void TFractalForm::BoxCanvas::SetPenColor(TColor color) { m_box->Canvas().SetPenColor(color); }
void TFractalForm::BoxCanvas::SetBrushColor(TColor color) { m_box->Canvas().SetBrushColor(color); }
void TFractalForm::BoxCanvas::MoveTo(std::int64_t x, std::int64_t y) { m_box->Canvas().MoveTo(x, y); }
void TFractalForm::BoxCanvas::LineTo(std::int64_t x, std::int64_t y) { m_box->Canvas().LineTo(x, y); }
void TFractalForm::BoxCanvas::Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    m_box->Canvas().Rectangle(l, t, r, b);
}

TFractalForm::TFractalForm(QWidget* parent) : TForm(parent, Placement::ScreenCenter) {
    setWindowFlag(Qt::WindowMinimizeButtonHint); // the one window with a button in its caption bar
    setupUi(this);
    FinishSetup();

    bindMode(rb1, &TFractalForm::rb1Click);
    bindMode(rb2, &TFractalForm::rb2Click);
    bindMode(rb3, &TFractalForm::rb3Click);
    Bind(KvadratButton, &QPushButton::clicked, &TFractalForm::KvadratButtonClick);
    Bind(SerpinskyButton, &QPushButton::clicked, &TFractalForm::SerpinskyButtonClick);
    Bind(DragonButton, &QPushButton::clicked, &TFractalForm::DragonButtonClick);
    Bind(Cleaner, &QPushButton::clicked, &TFractalForm::CleanerClick);
    Bind(btn2, &QPushButton::clicked, &TFractalForm::btn2Click);
    Bind(Help, &QPushButton::clicked, &TFractalForm::HelpClick);

    // Ticking from creation: the first tick, a second later, ends the timer unless a square
    // drawing is under way.
    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    Bind(tmr1, &QTimer::timeout, &TFractalForm::Draw);
    tmr1->start(1000);
    pb1->setAccessibleDescription(QString::fromUtf8(BlankSurface));
    setupDrawingActions();
}

void TFractalForm::bindMode(QRadioButton* radio, void (TFractalForm::*handler)()) {
    // A radio button acts when it becomes checked: clicked, chosen with the arrow keys, or
    // toggled by assistive technology. Checking the checked one again changes nothing.
    Bind(radio, &QRadioButton::toggled, [this, radio, handler] {
        if (radio->isChecked())
            (this->*handler)();
    });
}

void TFractalForm::drawingStarted(const QString& figure) {
    pb1->setAccessibleDescription(figure + QString::fromUtf8(BeingDrawn));
}

void TFractalForm::drawingFinished(const QString& figure) {
    // A stopped drawing is not finished, and a drawing that another one started inside it has
    // taken over the surface's description.
    if (!Drawing::StopRequested && pb1->accessibleDescription() == figure + QString::fromUtf8(BeingDrawn))
        pb1->setAccessibleDescription(figure + QString::fromUtf8(Finished));
}

void TFractalForm::setupDrawingActions() {
    SaveDrawing = new QAction(QStringLiteral("Сохранить рисунок…"), this);
    SaveDrawing->setObjectName(QStringLiteral("SaveDrawing"));
    SaveDrawing->setShortcuts(QKeySequence::Save);
    CopyDrawing = new QAction(QStringLiteral("Копировать рисунок"), this);
    CopyDrawing->setObjectName(QStringLiteral("CopyDrawing"));
    // An edit box with the focus keeps Ctrl+C for its own text, as everywhere.
    CopyDrawing->setShortcuts(QKeySequence::Copy);
    for (QAction* action : {SaveDrawing, CopyDrawing})
        addAction(action); // the keys work wherever the focus is in this window
    Bind(SaveDrawing, &QAction::triggered, &TFractalForm::SaveDrawingClick);
    Bind(CopyDrawing, &QAction::triggered, &TFractalForm::CopyDrawingClick);
    pb1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Through Run: the menu is a nested event loop, and this window must outlive it even if
    // the main menu replaces it meanwhile.
    connect(pb1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { Run([&] { pb1ContextPopup(pos); }); });
}

void TFractalForm::switchMode(Mode mode) {
    const bool square = mode == Mode::Square, triangle = mode == Mode::Triangle, dragon = mode == Mode::Dragon;
    lbl8->setVisible(square);
    lbl6->setVisible(triangle);
    Label1->setVisible(dragon);
    for (QWidget* w : {static_cast<QWidget*>(lbl4), static_cast<QWidget*>(edt1), static_cast<QWidget*>(lbl5),
                       static_cast<QWidget*>(edt2), static_cast<QWidget*>(edt3)})
        w->setVisible(!triangle);
    if (!triangle) // edt3 holds the size of a square or the detail of a dragon
        edt3->setAccessibleName((dragon ? Label1 : lbl8)->text());
    edt4->setVisible(triangle);
    lbl7->setVisible(true);
    trckbr1->setVisible(!square);
    trckbr2->setVisible(square);
    lbl3->setVisible(true);
    clrbx1->setVisible(true);
    lb3->setVisible(square);
    clrbx2->setVisible(square);
    KvadratButton->setVisible(square);
    SerpinskyButton->setVisible(triangle);
    DragonButton->setVisible(dragon);
    Cleaner->setVisible(true);
    Help->setVisible(true);
}

void TFractalForm::rb1Click() { switchMode(Mode::Square); }
void TFractalForm::rb2Click() { switchMode(Mode::Triangle); }
void TFractalForm::rb3Click() { switchMode(Mode::Dragon); }

bool TFractalForm::readField(QLineEdit* edit, std::int32_t& value) {
    const ParsedInteger parsed = ParseInteger(edit->text());
    if (parsed.errorPos != 0) {
        ShowMessage(QString::fromUtf8(NotAnInteger));
        edit->clear();
        return false;
    }
    value = parsed.value;
    return true;
}

void TFractalForm::reject(QLineEdit* edit, const char* message) {
    ShowMessage(QString::fromUtf8(message));
    edit->clear();
}

void TFractalForm::KvadratButtonClick() {
    tmr1->setInterval(1001 - trckbr2->value());
    // Everything is read and checked before the shared square state is touched, so a
    // rejected press leaves a running square drawing as it was.
    std::int32_t x, y, size;
    if (!readField(edt1, x) || !readField(edt2, y) || !readField(edt3, size))
        return;
    if (size < 1)
        return reject(edt3, TooSmall);
    if (size > 300)
        return reject(edt3, TooLargeSquare);

    Drawing::DrawIndex = 1;
    Drawing::ChildIndex = 1;
    Drawing::LevelCount = 1;
    Drawing::ParentIndex = 1;
    Drawing::CornerCycle = 0;
    Drawing::StopRequested = false;
    Drawing::SquareTable[1] = {x, y, true};
    Drawing::HalfSize = size;
    m_square =
        QStringLiteral("Квадрат: координата 1 — %1, координата 2 — %2, размер фрактала %3").arg(x).arg(y).arg(size);
    drawingStarted(m_square);
    if (!tmr1->isActive())
        tmr1->start();
}

void TFractalForm::Draw() {
    if (Drawing::StopRequested)
        return;
    if (Drawing::HalfSize > 1) {
        m_canvas.SetBrushColor(colorOf(clrbx2));
        m_canvas.SetPenColor(colorOf(clrbx1));
        SquareStep(m_canvas);
    }
    if (Drawing::HalfSize <= 1) {
        tmr1->stop();
        if (!m_square.isEmpty())
            drawingFinished(std::exchange(m_square, QString()));
    }
}

void TFractalForm::SerpinskyButtonClick() {
    if (nestedTooDeep())
        return;
    Drawing::StepDelay = 100 - trckbr1->value();
    Drawing::StopRequested = false;
    m_canvas.SetPenColor(colorOf(clrbx1));
    Drawing::TriangleCorners = {{10, 10}, {320, 500}, {569, 10}};
    std::int32_t depth;
    if (!readField(edt4, depth))
        return;
    Drawing::TriangleDepth = depth;
    if (depth < 1)
        return reject(edt4, TooSmall);
    if (depth > 10)
        return reject(edt4, TooLong);

    // The drawing keeps the depth it started with: a press nested inside it may store
    // another TriangleDepth, and the running drawing must still reach its own leaves.
    const QString figure = QStringLiteral("Треугольник Серпинского: степень числа повторений %1").arg(depth);
    drawingStarted(figure);
    CurrentWindowHost host;
    const Drawing::TTriangleCorners c = Drawing::TriangleCorners;
    const RunningDrawing running;
    SerpinskyStep(host, 0, depth, c.A.x, c.A.y, c.B.x, c.B.y, c.C.x, c.C.y);
    drawingFinished(figure);
}

void TFractalForm::DragonButtonClick() {
    if (nestedTooDeep())
        return;
    Drawing::StepDelay = 100 - trckbr1->value();
    Drawing::StopRequested = false;
    std::int32_t x2, y2, k;
    if (!readField(edt1, x2) || !readField(edt2, y2) || !readField(edt3, k))
        return;
    if (k < 1)
        return reject(edt3, TooSmall);
    if (k > 17)
        return reject(edt3, TooLong);
    const RunningDrawing running;
    const QString figure =
        QStringLiteral("Кривая дракона: координата 1 — %1, координата 2 — %2, детализация %3").arg(x2).arg(y2).arg(k);
    drawingStarted(figure);
    Paint(100, 200, x2, y2, k);
    drawingFinished(figure);
}

void TFractalForm::Paint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t k) {
    OwnWindowHost host(this);
    DragonStep(host, x1, y1, x2, y2, k);
}

void TFractalForm::CleanerClick() {
    pb1->Clear();
    Drawing::StopRequested = true;
    m_square.clear();
    pb1->setAccessibleDescription(QString::fromUtf8(BlankSurface));
}

void TFractalForm::btn2Click() {
    Drawing::StopRequested = true;
    Close();
}

void TFractalForm::HelpClick() { OpenSection(FractalHelp); }

void TFractalForm::pb1ContextPopup(const QPoint& pos) {
    QMenu menu(this);
    menu.addAction(SaveDrawing);
    menu.addAction(CopyDrawing);
    menu.exec(pb1->mapToGlobal(pos));
}

void TFractalForm::SaveDrawingClick() { SaveDrawingAsPng(pb1->image()); }

void TFractalForm::CopyDrawingClick() { QGuiApplication::clipboard()->setImage(pb1->image()); }
