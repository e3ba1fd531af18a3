// The series analysis driven through its real controls: the design, the eleven result
// fields, rejected series that leave everything as it was, and a long pasted series.
#include "Fixture.h"
#include "WorkshopDesign.h"

#include "toolkit/LongResult.h"
#include "workshops/Analiz.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

using WorkshopDesign::Control;

namespace {

// clang-format off
const Control kDesign[] = {
    {"Image1", {152, 32, 568, 281}, "", true, false, 11, false},
    {"Label1", {24, 16, 0, 13}, "Введите ряд целочисленных числел через запятую (Пример : 2,5,100,254)", true, true, 11, false},
    {"Label2", {24, 128, 0, 16}, "Ответ системы :", false, true, 13, false},
    {"Label3", {24, 32, 0, 13}, "Запятые служат разделением чисел , лишняя запятая приведет к сбою программы", true, true, 11, false},
    {"PrimesLabel", {8, 152, 0, 13}, "Простые : ", false, true, 11, false},
    {"Label4", {8, 176, 0, 13}, "Составные :", false, true, 11, false},
    {"Label5", {8, 200, 0, 13}, "Четные :", false, true, 11, false},
    {"Label6", {8, 224, 0, 13}, "Нечетные : ", false, true, 11, false},
    {"Label7", {24, 48, 0, 13}, "Вводите числа в диапозоне от  -1 000 000 до 1 000 000 !!! ", true, true, 11, false},
    {"Label8", {352, 248, 0, 13}, "Это ряд Фибоначчи : ", false, true, 11, false},
    {"Label9", {8, 248, 0, 13}, "Отрицательные :", false, true, 11, false},
    {"Label10", {8, 272, 0, 13}, "Положительные :", false, true, 11, false},
    {"Label11", {352, 152, 0, 13}, "Сумма элементов : ", false, true, 11, false},
    {"sr", {352, 176, 0, 13}, "Среднее значение :", false, true, 11, false},
    {"Label13", {352, 200, 0, 13}, "Наименьшее :", false, true, 11, false},
    {"Label14", {352, 224, 0, 13}, "Наибольшее :", false, true, 11, false},
    {"Edit1", {24, 72, 657, 21}, "", true, false, 11, false},
    {"Button1", {24, 96, 553, 25}, "Начать Анализ", true, false, 11, true},
    {"Button2", {584, 288, 123, 25}, "Закрыть окно", true, true, 11, true},
    {"Edit2", {120, 152, 225, 21}, "", false, false, 11, false},
    {"Edit3", {120, 176, 225, 21}, "", false, false, 11, false},
    {"Edit4", {120, 200, 225, 21}, "", false, false, 11, false},
    {"Edit5", {120, 224, 225, 21}, "", false, false, 11, false},
    {"Button3", {584, 96, 97, 25}, "Очистить поля", true, false, 11, true},
    {"Edit6", {480, 248, 225, 21}, "", false, false, 11, false},
    {"Edit7", {120, 248, 225, 21}, "", false, false, 11, false},
    {"Edit8", {120, 272, 225, 21}, "", false, false, 11, false},
    {"Edit9", {480, 152, 225, 21}, "", false, false, 11, false},
    {"Edit10", {480, 176, 225, 21}, "", false, false, 11, false},
    {"Edit11", {480, 200, 225, 21}, "", false, false, 11, false},
    {"Edit12", {480, 224, 225, 21}, "", false, false, 11, false},
};
// clang-format on

const char* const kResultNames[] = {"Label2", "PrimesLabel", "Label4",  "Label5", "Label6",  "Label8",
                                    "Label9", "Label10",     "Label11", "sr",     "Label13", "Label14",
                                    "Edit2",  "Edit3",       "Edit4",   "Edit5",  "Edit6",   "Edit7",
                                    "Edit8",  "Edit9",       "Edit10",  "Edit11", "Edit12"};

// primes, composites, even, odd, negative, positive, Fibonacci, sum, mean, smallest, largest
QStringList Results() {
    QStringList texts;
    // The fields are read in the order of the comment above, not by their numbers: Edit7 and Edit8
    // (negative, positive) come before Edit6 (Fibonacci), so every expected list in the data rows
    // follows that same order.
    for (QLineEdit* e : {Analiz->Edit2, Analiz->Edit3, Analiz->Edit4, Analiz->Edit5, Analiz->Edit7, Analiz->Edit8,
                         Analiz->Edit6, Analiz->Edit9, Analiz->Edit10, Analiz->Edit11, Analiz->Edit12})
        texts.append(e->text());
    return texts;
}

// Counts the visible widgets among the 23 names (the answer header, eleven captions and eleven
// fields), so 0 means the result area is hidden and std::size(kResultNames) means all of it is
// shown; any count in between would be a half-shown area.
int VisibleResults() {
    int visible = 0;
    for (const char* name : kResultNames)
        visible += Analiz->findChild<QWidget*>(name)->isVisible();
    return visible;
}

void Analyse(const QString& series) {
    // Clearing first keeps the typed series from being appended to whatever a previous analysis
    // left in the field; keyClicks then enters it key by key, as a pupil would.
    Analiz->Edit1->clear();
    QTest::keyClicks(Analiz->Edit1, series);
    Fixture::Click(Analiz->Button1);
}

const QString NoSuchNumbers = QStringLiteral("Нет таких чисел");

} // namespace

// Each test starts from a freshly opened analysis window, so a check never sees fields or messages
// left by another test.
class TestAnaliz : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Opens the window through the main form, then FlushDeletes runs deferred deletions so
        // that a window closed earlier is really gone; TakeMessages drops any message from
        // opening, so a test's own count starts at zero.
        GeneralFORM->NumberVClick();
        Fixture::Click(GeneralFORM->AnalizButton);
        Fixture::FlushDeletes();
        QVERIFY(Analiz->isVisible());
        Fixture::TakeMessages();
    }

    void opensFromTheMainMenu() {
        QCOMPARE(Analiz->windowTitle(), "Анализ числового ряда");
        QCOMPARE(Analiz->size(), QSize(711, 318));
        QCOMPARE(VisibleResults(), 0);
        // The magnifier is centred in its box, which reaches past the window's edge.
        auto* image = Analiz->findChild<TImage*>("Image1");
        // The picture is 350×200 inside a 568×281 box, so centring gives x = (568 − 350) / 2 = 109
        // and y = (281 − 200) / 2 = 40.5, which becomes 40; the box starts at x 152 and ends at
        // 720, past the 711-wide window.
        QCOMPARE(image->pictureRect(), QRect(109, 40, 350, 200));
        QCOMPARE(Analiz->focusWidget(), Analiz->Edit1);
    }

    void design_data() { WorkshopDesign::AddRows(kDesign); }
    void design() { WorkshopDesign::CheckRow(Analiz); }
    // Checks that the controls were created in the order kDesign lists them, not just that each
    // row matches.
    void creationOrder() { WorkshopDesign::CheckCreationOrder(Analiz, kDesign); }

    void analysis_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("results");
        // Sum 2+5+100+254 = 361 and mean 361 / 4 = 90.25, shown with a decimal comma as "90,25"; 2
        // and 5 are prime, 100 and 254 composite.
        QTest::newRow("the instruction's example")
            << "2,5,100,254" << QStringList{"2,5", "100,254", "2,100,254", "5", NoSuchNumbers, "2,5,100,254",
                                            "Нет", "361",     "90,25",     "2", "254"};
        // 1 appears only among the odd numbers, being neither prime nor composite; sum 19 over
        // five items gives the mean "3,8".
        QTest::newRow("Fibonacci") << "1,2,3,5,8"
                                   << QStringList{"2,3,5", "8",   "2,8", "1,3,5", NoSuchNumbers, "1,2,3,5,8", "Да",
                                                  "19",    "3,8", "1",   "8"};
        // Zero falls into none of the six kinds, not even the evens, and a single number is too
        // little to judge a Fibonacci series.
        QTest::newRow("zero") << "0"
                              << QStringList{NoSuchNumbers,
                                             NoSuchNumbers,
                                             NoSuchNumbers,
                                             NoSuchNumbers,
                                             NoSuchNumbers,
                                             NoSuchNumbers,
                                             "Недостаточно данных",
                                             "0",
                                             "0",
                                             "0",
                                             "0"};
        // −3 counts as odd and negative but as neither prime nor composite, while 3 is prime; 0
        // again joins no kind.
        QTest::newRow("signs, negatives not composite")
            << "-3,0,3"
            << QStringList{"3", NoSuchNumbers, NoSuchNumbers, "-3,3", "-3", "3", "Нет", "0", "0", "-3", "3"};
        // Leading and trailing commas are ignored and a blank before a number is accepted, so the
        // series reads as 5 and 7; two numbers are still too few for the Fibonacci answer.
        QTest::newRow("commas around, blank before")
            << ",,5, 7,"
            << QStringList{"5,7", NoSuchNumbers, NoSuchNumbers, "5,7", NoSuchNumbers, "5,7", "Недостаточно данных",
                           "12",  "6",           "5",           "7"};
    }
    void analysis() {
        QFETCH(QString, series);
        QFETCH(QStringList, results);
        Analyse(series);
        // A valid series must raise no message box; the series field then keeps exactly what was
        // typed.
        QVERIFY(Fixture::TakeMessages().isEmpty());
        QCOMPARE(Results(), results);
        QCOMPARE(VisibleResults(), int(std::size(kResultNames)));
        QCOMPARE(Analiz->Edit1->text(), series);
    }

    // Commas alone count as an empty series, but a doubled comma between or after numbers is an
    // error; a number must lie within ±1 000 000 and be written in ASCII digits with an ASCII
    // minus.
    void rejectedSeries_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("Введите числовой ряд или число!");
        const QString bad = QStringLiteral("Ошибка в вводе !");
        QTest::newRow("empty") << "" << empty;
        QTest::newRow("one comma") << "," << empty;
        QTest::newRow("only commas") << ",,," << empty;
        QTest::newRow("two commas inside") << "5,,7" << bad;
        QTest::newRow("two commas at the end") << "5,7,," << bad;
        QTest::newRow("semicolon") << "5;7" << bad;
        QTest::newRow("blank after a number") << "5 ,7" << bad;
        QTest::newRow("only blanks") << "   " << bad;
        QTest::newRow("sign alone") << "1,+" << bad;
        QTest::newRow("above range") << "1000001" << bad;
        QTest::newRow("below range") << "-1000001" << bad;
        QTest::newRow("full-width digits") << QString::fromUtf8("１,２") << bad;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١,٢") << bad;
        QTest::newRow("Unicode minus") << QString::fromUtf8("−1,2") << bad;
        QTest::newRow("control character") << QString::fromLatin1("1,\x7f"
                                                                  "2")
                                           << bad;
    }
    void rejectedSeries() {
        QFETCH(QString, series);
        QFETCH(QString, message);
        // A valid analysis runs first so every result field holds text and is shown; a rejected
        // series must leave both exactly as they were.
        Analyse("1,2,3");
        const QStringList before = Results();
        Analiz->Edit1->setText(series);
        Fixture::Click(Analiz->Button1);
        const QList<ShownMessage> shown = Fixture::TakeMessages();
        // Exactly one message is shown for each rejected series.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, message);
        QCOMPARE(Results(), before);
        QCOMPARE(VisibleResults(), int(std::size(kResultNames)));
        QCOMPARE(Analiz->Edit1->text(), series);
    }

    // Enter in the series field presses "Начать Анализ", with the same effect as a click.
    void enterStartsTheAnalysis() {
        QTest::keyClicks(Analiz->Edit1, "5,,7");
        QTest::keyClick(Analiz->Edit1, Qt::Key_Return);
        // A rejected series shows one message and, with no earlier analysis, keeps the results
        // hidden.
        QCOMPARE(Fixture::TakeMessages().size(), 1);
        QCOMPARE(VisibleResults(), 0);
        Analiz->Edit1->clear();
        QTest::keyClicks(Analiz->Edit1, "2,3,4");
        // Key_Enter is the keypad key, so both Return and Enter are covered; for 2,3,4 the only
        // composite is 4 and the sum is 9.
        QTest::keyClick(Analiz->Edit1, Qt::Key_Enter);
        QVERIFY(Fixture::TakeMessages().isEmpty());
        QCOMPARE(VisibleResults(), int(std::size(kResultNames)));
        QCOMPARE(Analiz->Edit3->text(), "4"); // the composites
        QCOMPARE(Analiz->Edit9->text(), "9"); // the sum
    }

    void rejectionBeforeAnyAnalysisShowsNoResults() {
        Analyse("5,,7");
        QCOMPARE(Fixture::TakeMessages().size(), 1);
        QCOMPARE(VisibleResults(), 0);
    }

    void clearHidesResultsAndTheNextAnalysisShowsThemAgain() {
        Analyse("2,5,100,254");
        // The clear button empties the series field and hides the results, yet their texts stay in
        // place until the next analysis overwrites them.
        Fixture::Click(Analiz->Button3);
        QCOMPARE(Analiz->Edit1->text(), "");
        QCOMPARE(VisibleResults(), 0);
        QCOMPARE(Analiz->Edit9->text(), "361"); // hidden, not emptied
        Analyse("7,7,7");
        QCOMPARE(VisibleResults(), int(std::size(kResultNames)));
        // Repeated numbers are all listed, and 7+7+7 gives 21.
        QCOMPARE(Analiz->Edit2->text(), "7,7,7");
        QCOMPARE(Analiz->Edit9->text(), "21");
    }

    void aPastedSeriesOfAHundredThousandNumbersIsReadWhole() {
        QStringList items;
        // 99 999 copies of 1 000 000 and one 999983: the sum is 99 999 000 000 + 999 983 = 99 999
        // 999 983, well over 2 147 483 647.
        for (int i = 0; i < 100'000; ++i)
            items.append("1000000");
        items.last() = "999983";
        const QString series = items.join(u',');
        QGuiApplication::clipboard()->setText(series);
        Analiz->Edit1->setFocus();
        QTest::keyClick(Analiz->Edit1, Qt::Key_V, Qt::ControlModifier);
        // The series is 99 999 × 8 + 6 = 799 998 characters, far over QLineEdit's default maximum
        // length of 32767, so this checks nothing was cut off.
        QCOMPARE(Analiz->Edit1->text().size(), series.size());
        Fixture::Click(Analiz->Button1);
        QVERIFY(Fixture::TakeMessages().isEmpty());
        // The sum leaves the 32-bit range; it and the mean stay exact.
        QCOMPARE(Analiz->Edit9->text(), "99999999983");
        // 99 999 999 983 / 100 000 = 999 999.99983, shown in full with a decimal comma.
        QCOMPARE(Analiz->Edit10->text(), "999999,99983");
        QCOMPARE(Analiz->Edit2->text(), "999983"); // the last item was read
        QCOMPARE(Analiz->Edit11->text(), "999983");
        // A long list shows its beginning, as a written field does, and copies whole.
        QCOMPARE(Analiz->Edit4->cursorPosition(), 0);
        QTest::mouseClick(Analiz->Edit4, Qt::LeftButton);
        QTest::keyClick(Analiz->Edit4, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Analiz->Edit4, Qt::Key_C, Qt::ControlModifier);
        // The evens are the 99 999 copies of "1000000": seven characters each plus 99 998 commas,
        // which is 99 999 × 8 − 1.
        QCOMPARE(QGuiApplication::clipboard()->text().size(), 99'999 * 8 - 1);
    }

    // A long result is first laid out only as far as its field shows it; it looks exactly like
    // the whole text written into a line edit, and whichever way the pupil goes into the field,
    // the whole text is there to scroll, copy and type into.
    void longResultsLookAndActAsWritten_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("click") << "click";
        QTest::newRow("double click") << "double click";
        QTest::newRow("tab") << "tab";
        QTest::newRow("context menu") << "context menu";
    }
    void longResultsLookAndActAsWritten() {
        QFETCH(QString, way);
        QStringList items;
        for (int i = 0; i < 5000; ++i)
            items.append(QString::number(990'000 + i * 2));
        Analiz->Edit1->setText(items.join(u','));
        Fixture::Click(Analiz->Button1);
        QLineEdit* even = Analiz->Edit4;
        const QString whole = items.join(u',');
        QCOMPARE(WholeText(even), whole);
        // text() still holds only the part that was laid out for display, under 200 characters,
        // while WholeText returns the full list.
        QVERIFY2(even->text().size() < 200, "the whole list was laid out at once");

        // A plain line edit with the same geometry, font, maximum length and whole text, scrolled
        // to its start, serves as the picture the result field must match pixel for pixel.
        QLineEdit written(Analiz);
        written.setGeometry(even->geometry());
        written.setFont(even->font());
        written.setMaxLength(even->maxLength());
        written.setText(whole);
        written.setCursorPosition(0);
        written.show();
        QCOMPARE(even->grab().toImage(), written.grab().toImage());

        if (way == u"click") {
            QTest::mouseClick(even, Qt::LeftButton, {}, QPoint(100, 10));
            // The click must put the cursor where the plain line edit would put it for the same
            // point.
            QCOMPARE(even->cursorPosition(), written.cursorPositionAt(QPoint(100, 10)));
        } else if (way == u"double click") {
            QTest::mouseDClick(even, Qt::LeftButton, {}, QPoint(100, 10));
        } else if (way == u"tab") {
            QApplication::setActiveWindow(Analiz);
            even->setFocus(Qt::TabFocusReason);
            QCOMPARE(even->selectedText(), whole); // as a line edit selects on Tab
        } else {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10), even->mapToGlobal(QPoint(10, 10)));
            QCoreApplication::sendEvent(even, &menu);
            // Closes the opened menu so it does not stay on screen for later tests.
            for (QWidget* popup : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu*>(popup))
                    popup->close();
        }
        // Whichever way the field was entered, its text now holds the whole list, so copying and
        // typing act on all of it.
        QCOMPARE(even->text(), whole);
        even->setFocus();
        QTest::keyClick(even, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(even, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        QTest::keyClick(even, Qt::Key_End);
        QTest::keyClicks(even, ",7");
        QVERIFY(even->text().endsWith(u"9998,7"));
        Analyse("2,5");
        // The appended ",7" is gone, and WholeText agrees that the field now holds only the new
        // evens.
        QCOMPARE(even->text(), "2"); // a new analysis writes the field anew
        QCOMPARE(WholeText(even), "2");
    }

    void closeButtonHidesAndReopeningStartsFresh() {
        Analyse("1,2,3");
        TAnaliz* first = Analiz;
        // The close button only hides this window; calling init() afterwards opens it again
        // through the main form.
        Fixture::Click(Analiz->Button2);
        QVERIFY(!first->isVisible());
        init();
        // Reopening builds a new window object, so neither the series nor the shown results carry
        // over.
        QVERIFY(Analiz != first);
        QCOMPARE(Analiz->Edit1->text(), "");
        QCOMPARE(VisibleResults(), 0);
    }
};

ARIFMORA_TEST_MAIN(TestAnaliz)
#include "tst_analiz.moc"
