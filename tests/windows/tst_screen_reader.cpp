// What a screen reader is told, read through Qt's accessibility interfaces as the platform
// bridge reads them, with the windows' status lines recorded: results are read out wherever
// the focus is; texts are paragraphs and headings; an opened panel or a new lesson stage takes
// the focus; every question about a piece of any text gets an answer. (tests/e2e/test_orca.sh
// hears it all from Orca itself.)
#include "Fixture.h"

#include "fractals/FractalForm.h"
#include "lessons/Form666.h"
#include "pages/CompositeNumForm.h"
#include "pages/EForm.h"
#include "pages/FiguredNumberForm.h"
#include "pages/FractalHelp.h"
#include "pages/FractalTheoryForm.h"
#include "pages/GoldForm.h"
#include "pages/PiForm.h"
#include "pages/PrimesTheoryForm.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ColorBox.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// What the status lines read out since the last call.
QStringList spoken;
QStringList readOut() { return std::exchange(spoken, {}); }

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

void setText(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void run(void (TGeneralFORM::*handler)()) {
    GeneralFORM->Run([handler] { (GeneralFORM->*handler)(); });
}

template <class W> W* open(W*& current) {
    GeneralFORM->Run([&current] { OpenSection(current); });
    Fixture::FlushDeletes();
    return current;
}

QList<TForm*> everyWindow() {
    return {GeneralFORM, PrimesTheoryForm,  PrimesForm, FibonachiForm,    Analiz, FractalHelp, FractalTheoryForm,
            FractalForm, FiguredNumberForm, PiForm,     СompositeNumForm, EForm,  GoldForm,    Form666};
}

// The accessible children of an object, as a client walks them.
QList<QAccessibleInterface*> childrenOf(QAccessibleInterface* parent) {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < parent->childCount(); ++i)
        children << parent->child(i);
    return children;
}

// The paragraph that one of its lines belongs to.
QAccessibleInterface* paragraphOf(QLabel* line) {
    for (TParagraph* p : line->parentWidget()->findChildren<TParagraph*>(Qt::FindDirectChildrenOnly))
        if (p->lines().contains(line))
            return accessible(p);
    return nullptr;
}

QAccessibleInterface* paragraphWith(QObject* container, const QString& start) {
    for (QAccessibleInterface* child : childrenOf(accessible(container)))
        if (child && child->role() == QAccessible::Paragraph && child->text(QAccessible::Value).startsWith(start))
            return child;
    return nullptr;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetAnnouncementSink([](QWidget*, const QString& message) { spoken << message; });
    }
    void init() { spoken.clear(); }

    void textBoundaries_data();
    void textBoundaries();
    void everyTextQuestionIsAnswered();
    void calculatorDisplayReadsToItsLastDigit();
    void paragraphsReplaceTheirLines();
    void headingsAreHeadings_data();
    void headingsAreHeadings();
    void resultIsReadOutWhereTheFocusStays();
    void severalResultsAreReadOutTogether();
    void calculatorIsReadOutAfterEveryKey();
    void finishedDrawingIsReadOut();
    void colourIsReadOutWhenItChanges();
    void openedPanelTakesTheFocus();
    void newStageTakesTheFocus();
};

void TestScreenReader::textBoundaries_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int C = QAccessible::CharBoundary, W = QAccessible::WordBoundary, S = QAccessible::SentenceBoundary,
              L = QAccessible::LineBoundary, N = QAccessible::NoBoundary;
    const QList<int> none;
    QTest::newRow("word at the end of a number") << "11106" << 5 << W << 0 << none << 0 << 5;
    QTest::newRow("word at the end, offset -1") << "11106" << -1 << W << 0 << none << 0 << 5;
    QTest::newRow("sentence at the end") << "Да. Нет." << 8 << S << 0 << none << 4 << 8;
    QTest::newRow("no character at the end") << "11106" << 5 << C << 0 << none << -1 << -1;
    QTest::newRow("character before the end") << "11106" << 5 << C << -1 << none << 4 << 5;
    QTest::newRow("first character") << "11106" << 0 << C << 0 << none << 0 << 1;
    QTest::newRow("nothing before the start") << "11106" << 0 << C << -1 << none << -1 << -1;
    // A word runs to the start of the next word; a sign is no word of its own.
    QTest::newRow("word with what follows it") << "12 + 34" << 1 << W << 0 << none << 0 << 5;
    QTest::newRow("word after") << "12 + 34" << 1 << W << 1 << none << 5 << 7;
    QTest::newRow("word before") << "12 + 34" << 6 << W << -1 << none << 0 << 5;
    QTest::newRow("nothing after the last word") << "12 + 34" << 6 << W << 1 << none << -1 << -1;
    QTest::newRow("designed line") << "ab cd ef" << 4 << L << 0 << QList<int>{0, 3, 6} << 3 << 6;
    QTest::newRow("line after") << "ab cd ef" << 4 << L << 1 << QList<int>{0, 3, 6} << 6 << 8;
    QTest::newRow("last line at the end") << "ab cd ef" << 8 << L << 0 << QList<int>{0, 3, 6} << 6 << 8;
    QTest::newRow("lines of a memo") << "2\n3\n5" << 2 << L << 0 << none << 2 << 4;
    QTest::newRow("whole text") << "2\n3\n5" << 3 << N << 0 << none << 0 << 5;
    QTest::newRow("empty text") << "" << 0 << W << 0 << none << -1 << -1;
    QTest::newRow("past the end") << "11106" << 6 << W << 0 << none << -1 << -1;
    QTest::newRow("before the start") << "11106" << -3 << C << 0 << none << -1 << -1;
}

void TestScreenReader::textBoundaries() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(int, which);
    QFETCH(QList<int>, lines);
    QFETCH(int, start);
    QFETCH(int, end);
    const TextSpan span = TextBoundary(text, offset, QAccessible::TextBoundaryType(boundary), which, lines);
    QCOMPARE(span.start, start);
    QCOMPARE(span.end, end);
}

// Every text object of every window, asked for every kind of piece before, at and after every
// offset that matters: each question is answered, with a range inside the text. (Asked for the
// word at the end of its text, an edit box never answered.)
void TestScreenReader::everyTextQuestionIsAnswered() {
    open(PrimesForm);
    Fixture::Click(PrimesForm->RadioButton1);
    setText(PrimesForm->Edit1, "97");
    Fixture::Click(PrimesForm->DetermineButton);
    open(Form666);
    for (const char* key : {"Digit1", "Digit2", "Button14", "Digit9", "Button16"})
        Fixture::Click(Form666->findChild<QPushButton*>(key));
    setText(Form666->edt1, "87654321");
    const QList<QAccessible::TextBoundaryType> kinds{QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                     QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                     QAccessible::LineBoundary,     QAccessible::NoBoundary};
    int asked = 0;
    QStringList faults;
    // A memo moves a text cursor one place before the piece it is asked about, out of the text
    // at its start, and complains of it every time.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (!m.startsWith(u"QTextCursor::setPosition"))
                fprintf(stderr, "%s\n", qPrintable(m));
        });
    for (TForm* window : everyWindow()) {
        QList<QObject*> objects;
        for (QWidget* w : window->findChildren<QWidget*>())
            objects << w;
        for (TParagraph* p : window->findChildren<TParagraph*>())
            objects << p;
        for (QObject* object : objects) {
            QAccessibleInterface* iface = accessible(object);
            QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
            if (!text)
                continue;
            const int length = text->characterCount();
            // Qt's own memos keep their own rules for ranges (and complain of offsets outside
            // the text); they must answer all the same.
            const bool ours = !qobject_cast<QPlainTextEdit*>(object);
            QList<int> offsets{-2, -1, 0, 1, length / 2, length - 1, length, length + 1};
            if (!ours)
                offsets = QList<int>{0, std::min(1, length), length / 2, std::max(0, length - 1), length};
            for (int offset : offsets) {
                for (QAccessible::TextBoundaryType kind : kinds) {
                    for (int which = -1; which <= 1; ++which) {
                        int start = -7, end = -7;
                        const QString piece = which < 0    ? text->textBeforeOffset(offset, kind, &start, &end)
                                              : which == 0 ? text->textAtOffset(offset, kind, &start, &end)
                                                           : text->textAfterOffset(offset, kind, &start, &end);
                        ++asked;
                        const bool none = start == -1 && end == -1 && piece.isEmpty();
                        const bool inside =
                            0 <= start && start <= end && end <= length && piece == text->text(start, end);
                        if (ours && !none && !inside)
                            faults << QStringLiteral("%1 %2 at %3 (kind %4, %5): %6-%7")
                                          .arg(window->objectName(), object->objectName())
                                          .arg(offset)
                                          .arg(kind)
                                          .arg(which)
                                          .arg(start)
                                          .arg(end);
                    }
                }
            }
        }
    }
    qInstallMessageHandler(previous);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join("; ")));
    QVERIFY(asked > 1000);
    PrimesForm->Close();
    Form666->Close();
}

// The display is read to its last digit: its text has one run of attributes over the whole
// number (an empty run at each offset made the reader stop one digit short), and every digit
// in sight has its place on the screen.
void TestScreenReader::calculatorDisplayReadsToItsLastDigit() {
    open(Form666);
    for (const char* key : {"Digit1", "Digit2", "Digit3", "Digit4", "Button14", "Digit9", "Button16"})
        Fixture::Click(Form666->findChild<QPushButton*>(key));
    QAccessibleTextInterface* text = accessible(Form666->Edit1)->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("11106"));
    for (int offset = 0; offset <= 5; ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 5);
    }
    int previousRight = -1;
    for (int offset = 0; offset < 5; ++offset) {
        const QRect r = text->characterRect(offset);
        QVERIFY(r.isValid());
        QVERIFY(r.left() >= previousRight);
        previousRight = r.right();
    }
    QVERIFY(!text->characterRect(5).isValid());
    Form666->Close();
}

// A paragraph that the design splits over labels is one text object in their place, with the
// designed lines as its lines; its lines are no objects of their own. It is shown while its
// lines are.
void TestScreenReader::paragraphsReplaceTheirLines() {
    TForm666* lesson = open(Form666);
    const QList<QLabel*> first{lesson->lbl2, lesson->lbl3, lesson->lbl4, lesson->lbl5};
    QAccessibleInterface* paragraph = paragraphWith(lesson, lesson->lbl2->text());
    QVERIFY(paragraph);
    QCOMPARE(paragraph->text(QAccessible::Value), JoinLines(first));
    QVERIFY(!paragraph->state().invisible);
    for (QAccessibleInterface* child : childrenOf(accessible(lesson)))
        QVERIFY2(!first.contains(child->object()), qPrintable(child->object()->objectName()));
    QAccessibleTextInterface* text = paragraph->textInterface();
    int start = -1, end = -1;
    const int second = int(lesson->lbl2->text().size());
    QCOMPARE(text->textAtOffset(second + 1, QAccessible::LineBoundary, &start, &end).trimmed(),
             lesson->lbl3->text().trimmed());
    QVERIFY(paragraph->rect().contains(lesson->lbl3->mapToGlobal(lesson->lbl3->rect().center())));

    QAccessibleInterface* next = paragraphOf(lesson->lbl7);
    QVERIFY(next);
    QVERIFY(next->state().invisible);
    setText(lesson->edt1, "87654321");
    Fixture::Click(lesson->btn1);
    QVERIFY(paragraph->state().invisible);
    QVERIFY(!next->state().invisible);

    // The help panel's paragraphs, in the panel.
    QVERIFY(paragraphWith(GeneralFORM->HelpRam, GeneralFORM->Label3->text()));
    QVERIFY(paragraphWith(GeneralFORM, GeneralFORM->Label19->text()));
    lesson->Close();
}

void TestScreenReader::headingsAreHeadings_data() {
    QTest::addColumn<QString>("heading");
    QTest::newRow("primes") << "ПОИСК И ОПРЕДЕЛЕНИЕ ПРОСТЫХ ЧИСЕЛ";
    QTest::newRow("lesson") << "В этом разделе вы увидите какими красивыми бывают числа";
    QTest::newRow("pi") << "Число ПИ";
    QTest::newRow("figured") << "Многоугольные числа правильных многоугольников";
    QTest::newRow("fractals") << "Форма фрактала :";
}

void TestScreenReader::headingsAreHeadings() {
    QFETCH(QString, heading);
    QLabel* found = nullptr;
    for (TForm* window : everyWindow())
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == heading)
                found = label;
    QVERIFY(found);
    QCOMPARE(accessible(found)->role(), QAccessible::Heading);
    QCOMPARE(accessible(found)->text(QAccessible::Name), heading);
}

// The typical request: «ДА» is read out, and the focus stays on the button that was pressed.
void TestScreenReader::resultIsReadOutWhereTheFocusStays() {
    TPrimesForm* primes = open(PrimesForm);
    Fixture::Click(primes->RadioButton1);
    setText(primes->Edit1, "97");
    primes->DetermineButton->setFocus(Qt::TabFocusReason);
    readOut();
    QTest::keyClick(primes->DetermineButton, Qt::Key_Space);
    QCOMPARE(readOut(), QStringList{"ДА"});
    QCOMPARE(primes->focusWidget(), primes->DetermineButton);

    // A long list: its beginning and how long it is.
    Fixture::Click(primes->RadioButton2);
    setText(primes->Edit1, "100");
    Fixture::Click(primes->FindButton);
    QCOMPARE(readOut(), QStringList{"2, 3, 5, 7, 11, 13, 17, 19, 23, 29, … всего строк: 25"});
    primes->Close();
}

void TestScreenReader::severalResultsAreReadOutTogether() {
    TPiForm* pi = open(PiForm);
    setText(pi->Edit2, "1");
    Fixture::Click(pi->Button2);
    QCOMPARE(readOut(), QStringList{"Площадь : 3,1415926535; Длинна 6,283185307"});
    pi->Close();
}

// The display after every key, "=" included, and a character that the display refuses.
void TestScreenReader::calculatorIsReadOutAfterEveryKey() {
    TForm666* lesson = open(Form666);
    readOut();
    for (const char* key : {"Digit1", "Digit2", "Button14", "Digit9", "Button16"})
        Fixture::Click(lesson->findChild<QPushButton*>(key));
    QCOMPARE(readOut(), (QStringList{"1", "12", "12", "9", "108"}));
    lesson->Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(lesson->Edit1, "x5");
    QCOMPARE(readOut(), (QStringList{"Ничего не введено", "5"}));
    lesson->Close();
}

void TestScreenReader::finishedDrawingIsReadOut() {
    TFractalForm* f = open(FractalForm);
    Fixture::Click(f->rb3);
    setText(f->edt1, "500");
    setText(f->edt2, "500");
    setText(f->edt3, "3");
    f->trckbr1->setValue(100);
    readOut();
    Fixture::Click(f->DragonButton);
    QTRY_VERIFY(!f->StepTimer->isActive()); // the drawing goes on between events
    QCOMPARE(readOut(), QStringList{"Кривая дракона: координата 1 — 500, координата 2 — 500, детализация 3; готово."});
    f->Close();
}

void TestScreenReader::colourIsReadOutWhenItChanges() {
    TFractalForm* f = open(FractalForm);
    QVERIFY(QTest::qWaitForWindowActive(f));
    Fixture::Click(f->rb3);
    readOut();
    f->clrbx1->setFocus(Qt::TabFocusReason);
    QCOMPARE(readOut(), QStringList{"Чёрный"});
    QTest::keyClick(f->clrbx1, Qt::Key_Down);
    QCOMPARE(readOut(), QStringList{"Тёмно-красный"});
    f->Close();
}

// An opened panel takes the focus on its first button; the button that opened it is expanded.
// The help panel has no button: the focus stays.
void TestScreenReader::openedPanelTakesTheFocus() {
    QTest::keyClick(GeneralFORM->NumberV, Qt::Key_Space);
    QVERIFY(!GeneralFORM->GroupBox2->isHidden());
    QCOMPARE(GeneralFORM->focusWidget(), GeneralFORM->Button2);
    const QAccessible::State opened = accessible(GeneralFORM->NumberV)->state();
    QVERIFY(opened.expandable && opened.expanded && !opened.collapsed);
    const QAccessible::State closed = accessible(GeneralFORM->Button2)->state();
    QVERIFY(closed.expandable && closed.collapsed && !closed.expanded);
    QTest::keyClick(GeneralFORM->Button2, Qt::Key_Space);
    QCOMPARE(GeneralFORM->focusWidget(), GeneralFORM->Primes);
    // Pressed again, a switching button that finds its panel open leaves the focus alone.
    GeneralFORM->NumberV->setFocus(Qt::TabFocusReason);
    QTest::keyClick(GeneralFORM->NumberV, Qt::Key_Space);
    QCOMPARE(GeneralFORM->focusWidget(), GeneralFORM->NumberV);
    GeneralFORM->Help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(GeneralFORM->Help, Qt::Key_Space);
    QVERIFY(!GeneralFORM->HelpRam->isHidden());
    QCOMPARE(GeneralFORM->focusWidget(), GeneralFORM->Help);
    QVERIFY(accessible(GeneralFORM->Help)->state().expanded);
    QVERIFY(accessible(GeneralFORM->NumberV)->state().collapsed);
    run(&TGeneralFORM::NumberVClick);
}

// A right answer: the next stage comes up and its answer box, described by the exercise, takes
// the focus straight from the pressed button, which is hidden only then. A wrong one leaves
// the focus where it is.
void TestScreenReader::newStageTakesTheFocus() {
    TForm666* lesson = open(Form666);
    setText(lesson->edt1, "87654321");
    QApplication::setActiveWindow(lesson); // as a window manager does when the pupil comes to it
    QVERIFY(QTest::qWaitForWindowActive(lesson));
    lesson->btn1->setFocus(Qt::TabFocusReason);
    QList<QWidget*> focused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) { focused << now; });
    QTest::keyClick(lesson->btn1, Qt::Key_Space);
    disconnect(watch);
    QCOMPARE(focused, QList<QWidget*>{lesson->edt1});
    QVERIFY(lesson->btn1->isHidden());
    QCOMPARE(accessible(lesson->edt1)->text(QAccessible::Description), JoinLines({lesson->lbl7, lesson->lbl8}));

    lesson->btn4->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lesson->btn4, Qt::Key_Space); // 87654321 is wrong here
    QCOMPARE(Fixture::TakeMessages().size(), 1);
    QCOMPARE(lesson->focusWidget(), lesson->btn4);

    setText(lesson->edt1, "99999999"); // on to the fourth stage

    Fixture::Click(lesson->btn4);
    setText(lesson->edt1, "123456789");
    Fixture::Click(lesson->btn5);
    QCOMPARE(lesson->focusWidget(), lesson->edt2);
    setText(lesson->edt2, "1500000");
    setText(lesson->edt3, "10737418");
    readOut();
    Fixture::Click(lesson->btn7);
    QCOMPARE(lesson->focusWidget(), lesson->btn8);
    QCOMPARE(readOut(), QStringList{"Ваши расчёты верны!"});
    lesson->Close();
}

ARIFMORA_TEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
