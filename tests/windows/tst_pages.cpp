// The reference and constants pages as the pupil meets them: opened from the main menu,
// every text where it was designed, in its font and fitting its place, pictures drawn in
// their mode, only the close button (and on the constants pages the boxes) taking the focus.
#include "Fixture.h"

#include "pages/CompositeNumForm.h"
#include "pages/EForm.h"
#include "pages/FiguredNumberForm.h"
#include "pages/FractalHelp.h"
#include "pages/FractalTheoryForm.h"
#include "pages/GoldForm.h"
#include "pages/PiForm.h"
#include "pages/PrimesTheoryForm.h"
#include "toolkit/Image.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// Quoted word for word as the last line of every page except the fractal help. Since the
// comparison is exact, every space in it counts, the doubled one included.
const char* const Footer =
    "Дополнительные сведения вы можете найти в  учебниках теории чисел ... читайте больше книг =) ";
// Designed family names. A page's font and its labels' fonts are compared, lower-cased, with
// QFont::substitute() of these names, and the face actually resolved must be Liberation Sans.
const char* const MS = "MS Sans Serif";
const char* const Tahoma = "Tahoma";

// A label of a page. A quoted text is fixed word for word; a written one is our own wording
// of a given subject and must fit the designed width, since the next line of its paragraph
// starts right below it (the last line of a paragraph may be given more room). `text` is then a prefix the line must
// start with (the numbering).
struct Text {
    // The label's objectName, found with findChild on the opened page.
    const char* name;
    // Top-left and height must match exactly. The width is only a minimum, because a label may be
    // laid out wider than designed.
    QRect designed; // x = left, y = top
    // Compared with font().pixelSize(), so the design must set the size in pixels, not points.
    int pixels = 11;
    bool bold = false;
    // For a quoted label, the whole text. For a written one, the prefix that starts it; the empty
    // string accepts any start.
    const char* text = "";
    bool quoted = false;
    // Null means no fact is required. Otherwise the written text must contain this substring.
    const char* mentions = nullptr; // a fact the written line must state
    // Zero means the designed width is the limit. labelsFit takes the larger of this and the
    // designed width.
    int room = 0;                   // for a written line that ends its paragraph: the width it may take, if wider
};
// Quoted entry. The brace list follows the field order of Text, so mentions stays null and room
// stays 0.
Text Q(const char* name, QRect r, const char* text, int px = 11, bool bold = false) {
    return {name, r, px, bold, text, true};
}
// Written entry, always 11 px. Example: W("Label4", L(8, 81, 318), false, "числа, ", "...", 440)
// must start with "числа, ", contain the mention, and may advance up to max(440, 318) = 440 px.
Text W(const char* name, QRect r, bool bold = false, const char* prefix = "", const char* mentions = nullptr,
       int room = 0) {
    return {name, r, 11, bold, prefix, false, mentions, room};
}
// The default height of 13 is that of an ordinary one-line label; titles pass their own taller
// height.
QRect L(int left, int top, int width, int height = 13) { return {left, top, width, height}; }

// natural is the size of the loaded file, and drawn is pictureRect() within the control. Example:
// digits.jpg, 300×231, fitted into 178×130 keeps its ratio at full height: 300 × 130 / 231 ≈
// 168.8, drawn 168×130.
struct Picture {
    const char* name;
    QRect designed;
    const char* file;
    QSize natural;
    bool fitted;
    QRect drawn; // where the picture lands inside its control
};

// A line edit the page must have at exactly this geometry, editable. The page may have no other
// line edits.
struct Box {
    const char* name;
    QRect designed;
};

// Positional design of one page. client is also required as minimum and maximum size, so the page
// cannot be resized.
struct PageDesign {
    std::function<TForm*()> open;
    QString caption;
    QSize client;
    const char* family;
    // closeFamily is separate from family because a Tahoma page may still draw its close button in
    // MS Sans Serif.
    const char* closeName;
    QRect closeRect;
    const char* closeText;
    const char* closeFamily;
    bool handCursor;
    QList<Text> texts;
    QList<Picture> pictures;
    QList<Box> boxes;
    QStringList tabOrder; // every control that takes the focus; the first has it on opening
};

TGeneralFORM* Menu() { return GeneralFORM; }

// The menu paths a pupil takes; the input help is opened the way the fractal window's help
// button opens it.
TForm* OpenPrimesTheory() {
    // Clicks the main menu's buttons in this order, then returns the page's global. Whether it
    // actually opened is checked by the tests, not here.
    Fixture::Click(Menu()->NumberV);
    Fixture::Click(Menu()->Button2);
    Fixture::Click(Menu()->Primes);
    Fixture::Click(Menu()->Button6);
    return PrimesTheoryForm;
}
// Shares its first two clicks with the primes theory path and differs only in the last button.
TForm* OpenComposite() {
    Fixture::Click(Menu()->NumberV);
    Fixture::Click(Menu()->Button2);
    Fixture::Click(Menu()->Button3);
    return СompositeNumForm;
}
// Same first two clicks; Button10 leads to the figured numbers page.
TForm* OpenFigured() {
    Fixture::Click(Menu()->NumberV);
    Fixture::Click(Menu()->Button2);
    Fixture::Click(Menu()->Button10);
    return FiguredNumberForm;
}
// Goes through Button4 rather than Button2 before the final click.
TForm* OpenFractalTheory() {
    Fixture::Click(Menu()->NumberV);
    Fixture::Click(Menu()->Button4);
    Fixture::Click(Menu()->Button1);
    return FractalTheoryForm;
}
// Opened with the fixture's OpenSection helper instead of a menu path.
TForm* OpenFractalHelp() {
    OpenSection(FractalHelp);
    return FractalHelp;
}
// Pointer to member, so one path serves all three constants pages. The pi, e and golden section
// lambdas pass Button15, Button16 and Button20.
void OpenConstant(QPushButton* TGeneralFORM::*button) {
    Fixture::Click(Menu()->NumberV);
    Fixture::Click(Menu()->Consta);
    Fixture::Click(Menu()->*button);
}

// Prefix of every page caption except the fractal help's, which is plain.
const QString Caption = QStringLiteral("Интерактивный справочник \"Арифмора\" - ");

// clang-format off
QMap<QString, PageDesign> Designs() {
    // Keyed by page name. QMap iterates keys in sorted order, so the data rows appear
    // alphabetically.
    QMap<QString, PageDesign> d;
    // Fields in PageDesign order: opener, caption, client size, family, close name, close rect,
    // close text, close family, hand cursor, texts, pictures, boxes, tab order.
    d["primes theory"] = {
        OpenPrimesTheory, Caption + "Простые числа", {770, 370}, MS, "Back", {631, 320, 131, 25}, "Закрыть окно", MS, true,
        {Q("Label1", L(8, 8, 383, 29), "Что же такое простое число ? ", 24, true),
         W("Label2", L(8, 43, 607), false, "", "два"),
         W("Label3", L(8, 62, 733), false, "", "составн"),
         W("Label4", L(8, 81, 318), false, "числа, ", "разбиваются на два класса: простые и составные", 440),
         W("Label5", L(8, 100, 697), false, "", "неприводимые"),
         Q("Label6", L(8, 119, 269), "Последовательность простых чисел начинается так:"),
         Q("Label7", L(8, 138, 720),
           "2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, "
           "103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, \u2026"),
         Q("Label8", L(8, 349, 502), Footer)},
        {{"Image1", {8, 155, 665, 188}, "walking_primes.gif", {605, 228}, false, {0, 0, 605, 228}}},
        {},
        {"Back"}};
    // The page is Tahoma while its close button stays MS Sans Serif; both are checked separately.
    d["composite"] = {
        OpenComposite, Caption + "Составные числа", {686, 365}, Tahoma, "Back", {547, 332, 131, 25}, "Закрыть окно", MS, true,
        {Q("Label1", L(8, 8, 190, 25), "Составные числа", 21, true),
         W("Label2", L(8, 39, 658), false, "", "простым"),
         W("Label3", L(8, 58, 192)),
         W("Label4", L(8, 77, 628), false, "", "Основная теорема арифметики"),
         W("Label5", L(8, 96, 437), false, "", "единственным"),
         W("Label6", L(8, 128, 636)),
         Q("Label7", L(8, 147, 165), "N=1000001! = 1*2*3...*1000001"),
         Q("Label8", L(8, 176, 500),
           "Тогда миллион последовательных чисел N+2, N+3, N+4  N+1000001 содержит только составные"),
         Q("Label9", L(8, 195, 259), "числа: N+2 делится на 2, N+3 делится на 3 и т. д."),
         Q("Label10", L(8, 344, 515), Footer)},
        {{"Image1", {432, 196, 178, 130}, "digits.jpg", {300, 231}, true, {0, 0, 168, 130}}},
        {},
        {"Back"}};
    // The close button here is Button1, 99 px wide, with the arrow cursor. Its numbered written
    // lines are required to start with prefixes such as "1 ) ".
    d["figured"] = {
        OpenFigured, Caption + "Фигурные числа", {827, 382}, MS, "Button1", {720, 352, 99, 25}, "Закрыть окно", MS, false,
        {Q("Label16", L(8, 8, 170, 25), "Фигурные Числа", 20, true),
         W("Label15", L(8, 39, 485), false, "", "геометрическ"),
         Q("Label1", L(8, 72, 218, 24), "Виды фигурных чисел", 19, true),
         Q("Label2", L(8, 112, 232), "Различают следующие виды фигурных чисел:"),
         W("Label3", L(16, 136, 718), false, "1 ) ", "на множители, большие единицы"),
         Q("Label4", L(32, 152, 156), "1, 2, 3, 5, 7, 11, 13, 17, 19, 23, \u2026"),
         W("Label5", L(16, 168, 531), false, "2) ", "двух"),
         Q("Label6", L(32, 184, 126), "4, 6, 8, 9, 10, 12, 14, 15, \u2026"),
         W("Label7", L(16, 200, 409), false, "3) ", "трёх"),
         Q("Label8", L(32, 216, 144), "8, 12, 16, 18, 20, 24, 27, 28, \u2026"),
         Q("Label9", L(16, 232, 124), "4) Многоугольные числа"),
         Q("Label10", L(8, 256, 391, 16), "Многоугольные числа правильных многоугольников", 13, true),
         Q("Label11", L(8, 280, 93), "ОПРЕДЕЛЕНИЕ : "),
         Q("Label12", L(8, 296, 731),
           "n-е по порядку m-угольное число P_{n} есть сумма n членов арифметической прогрессии, у которой "
           "первый член есть 1, а разность равна m-2."),
         Q("Label13", L(8, 312, 770),
           "Например, треугольные числа получаются как частичные суммы ряда 1+2+3+4 , а четырёхугольным "
           "(квадратным) числам соответствует ряд 1+3+5+7 "),
         Q("Label14", L(8, 352, 502), Footer)},
        {},
        {},
        {"Button1"}};
    // The first four written lines are bold. The picture is not fitted, so it is drawn at its
    // natural 250×188.
    d["fractal theory"] = {
        OpenFractalTheory, Caption + "Фрактал", {912, 431}, MS, "CloseButton", {808, 400, 99, 25}, "Закрыть окно", MS, false,
        {W("Label1", L(8, 8, 801), true, "", "fractus"),
         W("Label2", L(8, 24, 859), true, "", "подобна"),
         W("Label3", L(8, 40, 775), true, "", "Хаусдорфа"),
         W("Label4", L(8, 56, 344), true),
         Q("Label7", L(296, 80, 76, 24), "Термин", 19, true),
         W("Label8", L(296, 112, 586)),
         W("Label9", L(296, 128, 392)),
         W("Label10", L(296, 152, 617), false, "1) "),
         W("Label11", L(296, 168, 594), false, "", "окружность"),
         W("Label12", L(296, 184, 571)),
         W("Label13", L(296, 200, 386)),
         W("Label14", L(296, 224, 318), false, "2) ", "самоподоб"),
         W("Label15", L(296, 248, 595), false, "3) ", "топологическ"),
         Q("Label5", L(72, 280, 158), "Множество Мандельброта", 11, true),
         Q("Label6", L(64, 296, 174), "(классический образец фрактала)"),
         W("Label16", L(8, 336, 898), false, "", "снежинки"),
         W("Label17", L(8, 352, 715), false, "", "компьютер"),
         Q("Label18", L(8, 405, 502), Footer)},
        {{"Image1", {32, 88, 249, 185}, "mandelbrot.jpg", {250, 188}, false, {0, 0, 250, 188}}},
        {},
        {"CloseButton"}};
    // Every text is quoted, with no written wording. The OK button and the page share Tahoma.
    d["fractal help"] = {
        OpenFractalHelp, "Справка", {449, 205}, Tahoma, "btn1", {176, 168, 89, 25}, "OK", Tahoma, false,
        {Q("lbl1", L(8, 8, 386), "Координаты про которых квадрат будет находиться по центру:", 11, true),
         Q("lbl2", L(8, 24, 288), "Координата 1 = 320  Координата 2 = 240  Размер = 120 "),
         Q("lbl3", L(8, 48, 346), "Максимальная степень числа повторений треугольника 10", 11, true),
         Q("lbl4", L(8, 64, 366), "При вводе числа больше 10 программа будет выполняться очень долго"),
         Q("lbl5", L(8, 88, 318), "Рекомендованные вводные данные кривой дракона:", 11, true),
         Q("lbl6", L(8, 104, 212), "Координата 1 = 500  Координата 2 = 500"),
         Q("lbl7", L(8, 120, 438), "Не вводите переменную больше 15 иначе программа будет выполняться очень долго"),
         Q("lbl8", L(8, 144, 321), "Так же убедительно просим вас вводить целые числа", 11, true)},
        {},
        {},
        {"btn1"}};
    // The only page with two push buttons (Button1 to close, Button2 to calculate) and four boxes.
    // The tab order runs through all six controls.
    d["pi"] = {
        []() -> TForm* { OpenConstant(&TGeneralFORM::Button15); return PiForm; },
        Caption + "Константа Архимеда", {908, 441}, MS, "Button1", {784, 408, 115, 25}, "Закрыть окно", MS, false,
        {Q("Label1", L(8, 8, 99, 25), "Число ПИ", 20, true),
         W("Label2", L(8, 39, 860), false, "", "диаметр"),
         Q("Label5", L(8, 77, 202), "Найти данные окружности по радиусу : "),
         Q("Label11", L(375, 77, 305), "Только целочисленное и  положительное меньше 1000 000!"),
         Q("Label6", L(9, 104, 53), "Площадь :"),
         Q("Label7", L(9, 131, 39), "Длинна"),
         W("Label9", L(8, 155, 595), false, "", "1706"),
         W("Label10", L(8, 174, 368), false, ",", "это обозначение стало в 1737 году благодаря Леонарду Эйлеру", 480),
         Q("Label4", L(8, 314, 438),
           "Если принять диаметр окружности за единицу, то длина окружности — это число «пи»"),
         Q("Label12", L(516, 314, 384), "Памятник числу «пи» на ступенях перед зданием Музея искусств в Сиэтле"),
         Q("Label3", L(8, 362, 186), "Приблизительное значение числа PI"),
         Q("Label8", L(8, 420, 502), Footer)},
        {{"Image2", {8, 193, 334, 105}, "wheel.gif", {720, 228}, true, {0, 0, 331, 105}},
         {"Image1", {676, 136, 224, 172}, "pi_monument.jpg", {220, 165}, true, {0, 0, 220, 165}}},
        {{"Edit2", {216, 77, 73, 21}}, {"Edit3", {67, 101, 302, 21}}, {"Edit4", {67, 128, 302, 21}},
         {"Edit1", {8, 381, 892, 21}}},
        {"Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Button2"}};
    // One box, for the decimals. napier.jpg, 419×519, fitted into 161×209 is drawn 161 wide and
    // 199 high.
    d["e"] = {
        []() -> TForm* { OpenConstant(&TGeneralFORM::Button16); return EForm; },
        Caption + "Константа Непера", {922, 426}, Tahoma, "Button1", {789, 383, 115, 25}, "Закрыть окно", MS, false,
        {Q("Label1", L(8, 8, 86, 25), "Число \u0415", 21, true),
         W("Label2", L(8, 39, 489), false, "", "натурального логарифма"),
         W("Label3", L(8, 58, 559), false, "", "Эйлера"),
         W("Label4", L(8, 77, 663), false, "", "интегральн"),
         W("Label5", L(8, 96, 825), false, "", "100 %"),
         W("Label8", L(8, 115, 822), false, "", "1614"),
         Q("Label7", L(8, 337, 181), "Приблизительное значение числа \u0415"),
         Q("Label9", L(8, 405, 515), Footer)},
        {{"Image1", {743, 134, 161, 209}, "napier.jpg", {419, 519}, true, {0, 0, 161, 199}}},
        {{"Edit1", {8, 356, 892, 21}}},
        {"Button1", "Edit1"}};
    // Label10 starts at x = 199 on the same row as Label9, so Label9 must not run into it.
    d["golden section"] = {
        []() -> TForm* { OpenConstant(&TGeneralFORM::Button20); return GoldForm; },
        Caption + "Золотое Сечение", {852, 414}, Tahoma, "Button1", {731, 383, 115, 25}, "Закрыть окно", MS, false,
        {Q("Label3", L(8, 8, 186, 25), "Золотое Сечение", 21, true),
         W("Label1", L(8, 48, 614), false, "", "крайнем и среднем"),
         W("Label2", L(8, 67, 283)),
         W("Label4", L(8, 86, 837), false, "", "1,6180339887"),
         W("Label5", L(8, 105, 708), false, "", "квадратичн"),
         W("Label7", L(8, 133, 779), false, "", "перпендикуляр"),
         W("Label9", L(8, 152, 185)),
         W("Label10", L(199, 152, 470), false, "", "CD"),
         W("Label11", L(8, 171, 59), false, "", "AE"),
         Q("Label12", L(24, 200, 33), " Тогда"),
         Q("Label6", L(577, 295, 208), "Золотое сечение в пятиконечной звезде"),
         Q("Label8", L(8, 395, 515), Footer)},
        {{"Image2", {73, 184, 185, 49}, "formula.png", {161, 47}, true, {0, 0, 161, 47}},
         {"Image1", {648, 152, 137, 137}, "star.png", {200, 200}, true, {0, 0, 137, 137}}},
        {},
        {"Button1"}};
    return d;
}
// clang-format on

const QMap<QString, PageDesign>& Pages() {
    // Built once on the first call. Every data function and test reads this same map.
    static const QMap<QString, PageDesign> pages = Designs();
    return pages;
}

// One data row per page, named by its key.
void AddPageRows() {
    QTest::addColumn<QString>("page");
    for (const QString& page : Pages().keys())
        QTest::newRow(qPrintable(page)) << page;
}

// The width a label's text takes in the label's own font.
int Advance(const QLabel* label) { return label->fontMetrics().horizontalAdvance(label->text()); }

} // namespace

class TestPages : public QObject {
    Q_OBJECT

    TForm* open(const QString& page) {
        // Runs the page's menu path, then Fixture::FlushDeletes, before any check reads the form.
        TForm* form = Pages()[page].open();
        Fixture::FlushDeletes();
        return form;
    }

private slots:
    void opensWithItsDesign_data() { AddPageRows(); }
    void opensWithItsDesign() {
        QFETCH(QString, page);
        const PageDesign& d = Pages()[page];
        TForm* form = open(page);
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), d.caption);
        // Size, minimum and maximum all equal to client: the page has a fixed size.
        QCOMPARE(form->size(), d.client);
        QCOMPARE(form->minimumSize(), d.client);
        QCOMPARE(form->maximumSize(), d.client);
        QCOMPARE(form->font().family().toLower(), QFont::substitute(d.family)); // as the program draws it

        QStringList designedLabels;
        for (const Text& t : d.texts) {
            designedLabels << t.name;
            auto* label = form->findChild<QLabel*>(t.name);
            QVERIFY2(label, t.name);
            QVERIFY2(label->isVisible(), t.name);
            QCOMPARE(label->pos(), t.designed.topLeft());
            QCOMPARE(label->height(), t.designed.height());
            // Only a lower bound, since the label's widget may be wider than its designed width.
            QVERIFY2(label->width() >= t.designed.width(), t.name);
            QCOMPARE(label->font().pixelSize(), t.pixels);
            QCOMPARE(label->font().bold(), t.bold);
            QCOMPARE(label->font().family().toLower(), QFont::substitute(d.family));
            // QFontInfo reports the face actually resolved, not the requested family, so this
            // checks what is drawn.
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
            // Plain text, so any markup in a label would be shown literally.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            if (t.quoted) {
                QCOMPARE(label->text(), QString(t.text));
            } else {
                QVERIFY2(label->text().startsWith(QString(t.text)), qPrintable(label->text()));
                QVERIFY2(!label->text().trimmed().isEmpty(), t.name);
                // A written line must be one line: the next line of its paragraph is a separate
                // label directly below it.
                QVERIFY2(!label->text().contains(u'\n'), t.name);
                if (t.mentions)
                    QVERIFY2(label->text().contains(QString(t.mentions)), qPrintable(label->text()));
            }
        }
        // Every label of the page is one of the designed ones: nothing stray, nothing hidden.
        QStringList labels;
        // Both lists are sorted, so child order does not matter. A duplicate objectName would show
        // up as an extra entry.
        for (QLabel* label : form->findChildren<QLabel*>())
            labels << label->objectName();
        labels.sort();
        designedLabels.sort();
        QCOMPARE(labels, designedLabels);

        auto* close = form->findChild<QPushButton*>(d.closeName);
        QVERIFY(close);
        QCOMPARE(close->geometry(), d.closeRect);
        QCOMPARE(close->text(), QString(d.closeText));
        QVERIFY(close->font().bold());
        QCOMPARE(close->font().pixelSize(), 11);
        QCOMPARE(close->font().family().toLower(), QFont::substitute(d.closeFamily));
        QCOMPARE(close->cursor().shape(), d.handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);

        // Each designed box sits at its place and is editable. The count check that follows rules
        // out undesigned boxes.
        for (const Box& b : d.boxes) {
            auto* edit = form->findChild<QLineEdit*>(b.name);
            QVERIFY2(edit, b.name);
            QCOMPARE(edit->geometry(), b.designed);
            QVERIFY(!edit->isReadOnly());
        }
        QCOMPARE(form->findChildren<QLineEdit*>().size(), d.boxes.size());
        // Close button, and on the pi page the calculator's button: nothing else to press.
        QCOMPARE(form->findChildren<QPushButton*>().size(), page == "pi" ? 2 : 1);
    }

    // Our own wording must fit the designed width: the substitute font is allowed to
    // widen only the fixed texts, and no text may run past the window's right edge,
    // into a neighbour, or out of its label's height.
    void labelsFit_data() { AddPageRows(); }
    void labelsFit() {
        QFETCH(QString, page);
        const PageDesign& d = Pages()[page];
        TForm* form = open(page);
        QStringList faults;
        QList<QWidget*> others;
        // Only visible direct children of the page are candidates for being run into.
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->parentWidget() == form && w->isVisible())
                others << w;
        for (const Text& t : d.texts) {
            auto* label = form->findChild<QLabel*>(t.name);
            QVERIFY2(label, t.name);
            const int advance = Advance(label);
            // Example: primes theory Label4 has room 440 and designed width 318, so 440 is
            // allowed.
            const int room = std::max(t.room, t.designed.width());
            // Only written lines are held to the room. Quoted texts may be widened by the
            // substitute font, but they still face the edge, height and overlap checks below.
            if (!t.quoted && advance > room)
                faults << QString("%1: %2 px in a label of %3 px").arg(t.name).arg(advance).arg(room);
            // Measured from the designed left plus the text's advance, not from the widget's
            // width.
            if (t.designed.left() + advance > form->width())
                faults << QString("%1 runs past the window's edge").arg(t.name);
            if (label->fontMetrics().height() > t.designed.height())
                faults << QString("%1: text %2 px high in a label of %3 px")
                              .arg(t.name)
                              .arg(label->fontMetrics().height())
                              .arg(t.designed.height());
            // The rectangle the text inks: its advance wide, the designed height tall. A label
            // widget wider than its text does not count as overlap.
            const QRect inked(t.designed.topLeft(), QSize(advance, t.designed.height()));
            // Any other direct child it touches is a fault, buttons and pictures included.
            for (QWidget* other : others)
                if (other != label && inked.intersects(other->geometry()))
                    faults << QString("%1 runs into %2").arg(t.name, other->objectName());
        }
        // All faults of a page are reported together, joined by semicolons.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void picturesInTheirMode_data() { AddPageRows(); }
    void picturesInTheirMode() {
        QFETCH(QString, page);
        const PageDesign& d = Pages()[page];
        TForm* form = open(page);
        // The count must match, so there are no undesigned pictures.
        QCOMPARE(form->findChildren<TImage*>().size(), d.pictures.size());
        for (const Picture& p : d.pictures) {
            auto* image = form->findChild<TImage*>(p.name);
            QVERIFY2(image, p.name);
            QCOMPARE(image->geometry(), p.designed);
            // Pictures come from the ":/pictures/" resource prefix.
            QCOMPARE(image->picture(), QStringLiteral(":/pictures/") + p.file);
            QCOMPARE(image->image().size(), p.natural);
            QCOMPARE(image->fitted(), p.fitted);
            QVERIFY(!image->autoSize());
            // The place inside the control where the scaled or unscaled picture lands.
            QCOMPARE(image->pictureRect(), p.drawn);
            // Pictures never take the focus, which keeps them out of the tab order.
            QCOMPARE(image->focusPolicy(), Qt::NoFocus);
        }
    }

    // Only the designed controls take the focus, in the designed order, and the first of
    // them has it when the page opens.
    void focusFollowsTheTabOrder_data() { AddPageRows(); }
    void focusFollowsTheTabOrder() {
        QFETCH(QString, page);
        const PageDesign& d = Pages()[page];
        TForm* form = open(page);
        QStringList focusable;
        // The TabFocus bit is set by both TabFocus and StrongFocus policies.
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus)
                focusable << w->objectName();
        QStringList expected = d.tabOrder;
        focusable.sort();
        expected.sort();
        // Compares the sets, ignoring order. The order itself is checked by tabbing below.
        QCOMPARE(focusable, expected);

        QVERIFY(form->focusWidget());
        // For every page the first entry is its close button.
        QCOMPARE(form->focusWidget()->objectName(), d.tabOrder.first());
        QStringList visited{form->focusWidget()->objectName()};
        // Pressing Tab once per control goes round once and returns to the first. For pi, six
        // presses give seven names, ending at Button1 again.
        for (int i = 0; i < d.tabOrder.size(); ++i) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            visited << form->focusWidget()->objectName();
        }
        QCOMPARE(visited, d.tabOrder + QStringList{d.tabOrder.first()});
    }

    // Enter or the space bar on the focused close button closes the page at once; the main
    // menu and the other pages stay as they were.
    void closeButtonClosesOnlyItsPage_data() {
        // A key of 0 stands for a mouse click on the close button.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("key");
        for (const QString& page : Pages().keys()) {
            QTest::newRow(qPrintable(page + ", enter")) << page << int(Qt::Key_Return);
            QTest::newRow(qPrintable(page + ", space")) << page << int(Qt::Key_Space);
            QTest::newRow(qPrintable(page + ", click")) << page << 0;
        }
    }
    void closeButtonClosesOnlyItsPage() {
        QFETCH(QString, page);
        QFETCH(int, key);
        // A second open page that must survive. For figured it is the golden section page, since a
        // page cannot be its own neighbour.
        const QString other = page == "figured" ? "golden section" : "figured";
        TForm* neighbour = open(other);
        TForm* form = open(page);
        QVERIFY(form->isVisible() && neighbour->isVisible());
        auto* close = form->findChild<QPushButton*>(Pages()[page].closeName);
        // The focused widget is the close button, as the tab order test requires.
        if (key)
            QTest::keyClick(form->focusWidget(), Qt::Key(key));
        else
            Fixture::Click(close);
        QVERIFY(!form->isVisible());
        QVERIFY(neighbour->isVisible());
        QVERIFY(GeneralFORM->isVisible());
        QVERIFY(Fixture::TakeMessages().isEmpty());
        // Hidden so it is not left open for the next row.
        neighbour->hide();
    }

    // The same top-left is required after closing and reopening, so the position is the designed
    // one and not carried over from the last opening.
    void fractalTheoryOpensAtItsDesignedPlace() {
        TForm* form = open("fractal theory");
        QCOMPARE(form->frameGeometry().topLeft(), QPoint(342, 165));
        Fixture::Click(FractalTheoryForm->CloseButton);
        form = open("fractal theory");
        QCOMPARE(form->frameGeometry().topLeft(), QPoint(342, 165));
    }

    // The boxes of decimals start at the integer digit and scroll; the text is checked
    // digit by digit against an independent computation in the unit tests.
    void decimalsShowFromTheStart_data() {
        // Expected starts, written with a comma before the decimals and a space after every ten
        // digits.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("start");
        QTest::newRow("pi") << "pi"
                            << "3,1415926535 8979323846 ";
        QTest::newRow("e") << "e"
                           << "2,7182818284 5904523536 ";
    }
    void decimalsShowFromTheStart() {
        QFETCH(QString, page);
        QFETCH(QString, start);
        TForm* form = open(page);
        auto* box = form->findChild<QLineEdit*>("Edit1");
        QVERIFY(box);
        // The whole text is 1101 characters, the integer digit and separators included.
        QCOMPARE(box->text().size(), 1101);
        QVERIFY(box->text().startsWith(start));
        // The cursor at 0 keeps the box scrolled to the integer digit.
        QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(!box->isReadOnly());
    }
};

// The project's test entry macro, which runs the TestPages slots.
ARIFMORA_TEST_MAIN(TestPages)
#include "tst_pages.moc"
