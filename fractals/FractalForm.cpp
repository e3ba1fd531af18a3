#include "fractals/FractalForm.h"

#include "common/numbers.h"
#include "fractals/SaveDrawing.h"
#include "pages/FractalHelp.h"
#include "toolkit/Accessibility.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>
#include <utility>
#include <vector>

TFractalForm* FractalForm = nullptr;

namespace {

const char* const NotAnInteger = QT_TRANSLATE_NOOP("TFractalForm", "Вводите только целые числа");
//: A value below 1 typed for the size, the number of repetitions or the detail.
const char* const TooSmall = QT_TRANSLATE_NOOP("TFractalForm", "При данном значении программа выполниться некорректно");
//: A square larger than the drawing surface.
const char* const TooLargeSquare = QT_TRANSLATE_NOOP("TFractalForm", "При данном значении вы не увидите фрактала");
const char* const TooLong =
    QT_TRANSLATE_NOOP("TFractalForm", "При данном значении программа будет выполняться очень долго");

// What the drawing surface tells assistive technology: which figure with which values, and
// whether it is still being drawn. Set when a drawing starts and when it ends, never per step.
//: What a screen reader says of the drawing surface before anything is drawn on it.
const char* const BlankSurface = QT_TRANSLATE_NOOP("TFractalForm", "Чистая поверхность: фрактал ещё не нарисован.");
//: Follows the figure and its values ("Dragon curve: …") while it is being drawn.
const char* const BeingDrawn = QT_TRANSLATE_NOOP("TFractalForm", "; рисуется.");
//: Follows the figure and its values ("Dragon curve: …") once it is drawn.
const char* const Finished = QT_TRANSLATE_NOOP("TFractalForm", "; готово.");

TColor colorOf(const TColorBox* box) { return box->selected().rgb() & 0xFFFFFF; }

// A triangle or dragon drawing under way: the open calls of its recursion, and the window
// whose StepTimer carries it on. The dragon draws on that window in the colour of its clrbx1;
// the triangle draws on whichever window is current at each step, with that paint box's pen.
struct TDrawing {
    TFractalForm* owner;
    std::variant<TSerpinskyRun, TDragonRun> figure;
    QString description;
};

// Newest last. Only the newest grows; the one below it goes on once it has ended, as if each
// OK press had drawn its whole figure inside a pause of the drawing before it.
std::vector<TDrawing> drawings;

// At top speed a tick takes steps for up to this long before the event loop handles what
// waits meanwhile: a pupil cannot tell, and the figure appears as fast as the surface takes it.
constexpr qint64 TopSpeedTurnNs = 2'000'000;

} // namespace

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
    StepTimer = new QTimer(this);
    StepTimer->setObjectName(QStringLiteral("StepTimer"));
    StepTimer->setSingleShot(true);
    StepTimer->setTimerType(Qt::PreciseTimer); // the pause is the slider's, to the millisecond
    Bind(StepTimer, &QTimer::timeout, &TFractalForm::DrawSteps);
    pb1->setAccessibleDescription(tr(BlankSurface));
    // Each figure's hint, for a reader who meets its radio button.
    rb1->setAccessibleDescription(Label3->text());
    rb2->setAccessibleDescription(JoinLines({Label4, Label8}));
    rb3->setAccessibleDescription(JoinLines({Label5, Label6}));
    setupDrawingActions();
}

TFractalForm::~TFractalForm() {
    // Only at the program's end does a window go while a drawing of it is under way.
    const bool newest = !drawings.empty() && drawings.back().owner == this;
    std::erase_if(drawings, [this](const TDrawing& drawing) { return drawing.owner == this; });
    if (newest && !drawings.empty())
        drawings.back().owner->StepTimer->start(0);
}

int TFractalForm::DrawingsUnderWay() { return static_cast<int>(drawings.size()); }

bool TFractalForm::ownsDrawing() const {
    return std::any_of(drawings.begin(), drawings.end(), [this](const TDrawing& d) { return d.owner == this; });
}

void TFractalForm::Release() {
    if (!ownsDrawing())
        return TForm::Release();
    hide();
    m_released = true;
}

void TFractalForm::bindMode(QRadioButton* radio, void (TFractalForm::*handler)()) {
    // A radio button acts when it becomes checked: clicked, chosen with the arrow keys, or
    // toggled by assistive technology. Checking the checked one again changes nothing.
    Bind(radio, &QRadioButton::toggled, [this, handler](bool checked) {
        if (checked)
            (this->*handler)();
    });
}

void TFractalForm::drawingStarted(const QString& figure) { pb1->setAccessibleDescription(figure + tr(BeingDrawn)); }

void TFractalForm::drawingFinished(const QString& figure) {
    // A stopped drawing is not finished, and a drawing started during it has taken over the
    // surface's description.
    if (!Drawing::StopRequested && pb1->accessibleDescription() == figure + tr(BeingDrawn)) {
        pb1->setAccessibleDescription(figure + tr(Finished));
        Announce(pb1, pb1->accessibleDescription()); // heard wherever the focus is
    }
}

void TFractalForm::setupDrawingActions() {
    SaveDrawing = new QAction(tr("Сохранить рисунок…"), this);
    SaveDrawing->setObjectName(QStringLiteral("SaveDrawing"));
    SaveDrawing->setShortcuts(QKeySequence::Save);
    CopyDrawing = new QAction(tr("Копировать рисунок"), this);
    CopyDrawing->setObjectName(QStringLiteral("CopyDrawing"));
    // An edit box with the focus keeps Ctrl+C for its own text, as everywhere.
    CopyDrawing->setShortcuts(QKeySequence::Copy);
    for (QAction* action : {SaveDrawing, CopyDrawing})
        addAction(action); // the keys work wherever the focus is in this window
    Bind(SaveDrawing, &QAction::triggered, &TFractalForm::SaveDrawingClick);
    Bind(CopyDrawing, &QAction::triggered, &TFractalForm::CopyDrawingClick);
    pb1->setContextMenuPolicy(Qt::CustomContextMenu);
    Bind(pb1, &QWidget::customContextMenuRequested, &TFractalForm::pb1ContextPopup);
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
        ShowMessage(tr(NotAnInteger));
        edit->clear();
        return false;
    }
    value = parsed.value;
    return true;
}

void TFractalForm::reject(QLineEdit* edit, const char* message) {
    ShowMessage(tr(message));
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
    //: What a screen reader says of the drawing surface: %1 and %2 are the typed coordinates, %3 the size.
    m_square = tr("Квадрат: координата 1 — %1, координата 2 — %2, размер фрактала %3").arg(x).arg(y).arg(size);
    drawingStarted(m_square);
    if (!tmr1->isActive())
        tmr1->start();
}

void TFractalForm::Draw() {
    if (Drawing::StopRequested)
        return;
    if (Drawing::HalfSize > 1) {
        pb1->Canvas().SetBrushColor(colorOf(clrbx2));
        pb1->Canvas().SetPenColor(colorOf(clrbx1));
        SquareStep(pb1->Canvas());
    }
    if (Drawing::HalfSize <= 1) {
        tmr1->stop();
        if (!m_square.isEmpty())
            drawingFinished(std::exchange(m_square, QString()));
    }
}

void TFractalForm::SerpinskyButtonClick() {
    Drawing::StepDelay = 100 - trckbr1->value();
    Drawing::StopRequested = false;
    pb1->Canvas().SetPenColor(colorOf(clrbx1));
    Drawing::TriangleCorners = {{10, 10}, {320, 500}, {569, 10}};
    std::int32_t depth;
    if (!readField(edt4, depth))
        return;
    Drawing::TriangleDepth = depth;
    if (depth < 1)
        return reject(edt4, TooSmall);
    if (depth > 10)
        return reject(edt4, TooLong);

    // The drawing keeps the depth it started with: a press during it may store another
    // TriangleDepth, and the running drawing must still reach its own leaves.
    const Drawing::TTriangleCorners c = Drawing::TriangleCorners;
    startDrawing(TSerpinskyRun(depth, c.A.x, c.A.y, c.B.x, c.B.y, c.C.x, c.C.y),
                 //: What a screen reader says of the drawing surface: %1 is the typed number of repetitions.
                 tr("Треугольник Серпинского: степень числа повторений %1").arg(depth));
}

void TFractalForm::DragonButtonClick() {
    Drawing::StepDelay = 100 - trckbr1->value();
    Drawing::StopRequested = false;
    std::int32_t x2, y2, k;
    if (!readField(edt1, x2) || !readField(edt2, y2) || !readField(edt3, k))
        return;
    if (k < 1)
        return reject(edt3, TooSmall);
    if (k > 17)
        return reject(edt3, TooLong);
    Paint(100, 200, x2, y2, k);
}

void TFractalForm::Paint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t k) {
    startDrawing(
        TDragonRun(x1, y1, x2, y2, k),
        //: What a screen reader says of the drawing surface: %1 and %2 are the typed coordinates, %3 the detail.
        tr("Кривая дракона: координата 1 — %1, координата 2 — %2, детализация %3").arg(x2).arg(y2).arg(k));
}

void TFractalForm::startDrawing(std::variant<TSerpinskyRun, TDragonRun> figure, const QString& description) {
    drawingStarted(description);
    drawings.push_back({this, std::move(figure), description});
    drawSteps(true); // the first step at once, the others at the chosen pace
}

void TFractalForm::DrawSteps() {
    if (drawings.empty() || drawings.back().owner != this)
        return; // the newest drawing is another window's, whose timer carries it on
    if (Application->Terminated()) {
        drawings.clear(); // the program is ending: nothing more is drawn
        return;
    }
    drawSteps(false);
}

// One step of the newest drawing, then the pause after it; at top speed, unless only the
// first step is due, as many steps as fit in a short turn. Between two ticks every other event
// of the program is handled.
void TFractalForm::drawSteps(bool firstOnly) {
    TDrawing& drawing = drawings.back();
    // Nothing can choose another colour, or replace the current window, before the next pause.
    const TColor pen = colorOf(clrbx1);
    TCanvas& current = FractalForm->pb1->Canvas();
    QElapsedTimer turn;
    turn.start();
    bool pauseDue;
    do {
        if (auto* dragon = std::get_if<TDragonRun>(&drawing.figure))
            pauseDue = DragonStep(*dragon, pb1->Canvas(), pen);
        else
            pauseDue = SerpinskyStep(std::get<TSerpinskyRun>(drawing.figure), current);
    } while (pauseDue && !firstOnly && Drawing::StepDelay <= 0 && turn.nsecsElapsed() < TopSpeedTurnNs);
    if (pauseDue) {
        StepTimer->start(std::max(0, Drawing::StepDelay));
        return;
    }
    const QString description = drawing.description;
    drawings.pop_back();
    drawingFinished(description);
    // The drawing below was in a pause, which the one just ended has filled.
    if (!drawings.empty())
        drawings.back().owner->StepTimer->start(0);
    if (m_released && !ownsDrawing())
        TForm::Release();
}

void TFractalForm::CleanerClick() {
    pb1->Clear();
    Drawing::StopRequested = true;
    m_square.clear();
    pb1->setAccessibleDescription(tr(BlankSurface));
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
