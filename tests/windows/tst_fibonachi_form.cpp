// The Fibonacci workshop driven through its real controls: the design, both modes, the
// clear button, and rejected input that leaves the field and the memo as they were.
#include "Fixture.h"
#include "WorkshopDesign.h"

#include "workshops/FibonachiForm.h"

using WorkshopDesign::Control;

namespace {

// clang-format off
const Control kDesign[] = {
    {"Image1", {304, 120, 177, 113}, "", true, false, 11, false},
    {"Label1", {16, 8, 0, 13}, "Ряд чисел Фибоначчи , это последовательность чисел , кажое из которых равно сумме двух предыдущих ", true, false, 11, false},
    {"Label2", {16, 24, 0, 13}, "Для работы с программой выберете нужный Вам пункт и введите значение ... ", true, false, 11, false},
    {"Label3", {16, 64, 0, 13}, "(Программа выдаст введенное Вами количество чисел из ряда 1,2,3,5,8 ...., не более 40 )", true, false, 11, false},
    {"Label4", {16, 96, 0, 13}, "(Программа выдаст число из ряда 1,2,3,5,8 ... которые стоит на введенной вами позиции, не более 40)", true, false, 11, false},
    {"FindButton", {16, 136, 97, 25}, "Найти", false, false, 11, false},
    {"Button2", {16, 136, 97, 25}, "Найти", false, false, 11, true},
    {"Button1", {456, 240, 121, 25}, "Закрыть окно", true, true, 11, true},
    {"Edit1", {16, 112, 193, 21}, "", false, false, 11, false},
    {"RadioButton1", {16, 48, 313, 17}, "Найти количество чисел из стандартного ряда", true, true, 11, true},
    {"RadioButton2", {16, 80, 217, 17}, "Найти число по позиции в ряду ", true, true, 11, true},
    {"FebonachiEdit", {16, 168, 193, 97}, "", false, false, 11, false},
    {"Button4", {120, 136, 89, 25}, "Очистить", false, false, 11, true},
};
// clang-format on

QString Memo() { return FibonachiForm->FebonachiEdit->toPlainText(); }

// Type clears Edit1 with select-all plus Delete and then sends the text as real key events, so the
// field's own key handling sees every character. Typing "5" over an earlier "41" leaves exactly
// "5", with no old digits left behind.
void Type(const QString& text) {
    QLineEdit* edit = FibonachiForm->Edit1;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

// Each test starts from init, so the workshop is open and visible with no message pending. The
// only state a test carries over is what it produces itself after that point.
class TestFibonachiForm : public QObject {
    Q_OBJECT
private slots:
    // Before every test the main form's NumberVClick runs and the Fibonachi item is clicked.
    // FlushDeletes is called before the visibility check, because
    // closeButtonHidesAndReopeningStartsFresh shows that reopening gives FibonachiForm a different
    // window object. The final TakeMessages drains earlier messages, so each test counts only the
    // messages its own clicks cause.
    void init() {
        GeneralFORM->NumberVClick();
        Fixture::Click(GeneralFORM->Fibonachi);
        Fixture::FlushDeletes();
        QVERIFY(FibonachiForm->isVisible());
        Fixture::TakeMessages();
    }

    // A freshly opened workshop has neither mode chosen. This is why later tests always click a
    // radio button before typing.
    void opensFromTheMainMenu() {
        QCOMPARE(FibonachiForm->windowTitle(), "Интерактивный справочник \"Арифмора\" - Числа Фибоначчи");
        QCOMPARE(FibonachiForm->size(), QSize(583, 270));
        QVERIFY(!FibonachiForm->RadioButton1->isChecked());
        QVERIFY(!FibonachiForm->RadioButton2->isChecked());
        // The memo's vertical scroll bar is shown even when the memo holds a single line.
        QCOMPARE(FibonachiForm->FebonachiEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The dice are drawn at their own size from the top-left corner of the box.
        auto* image = FibonachiForm->findChild<TImage*>("Image1");
        // The picture is 170 pixels wide inside the 177-wide Image1 box, so it is neither
        // stretched nor centred.
        QCOMPARE(image->pictureRect(), QRect(0, 0, 170, 113));
    }

    // design_data adds one row per kDesign entry and design checks that row's control on the form.
    // FindButton and Button2 share the geometry 16,136,97,25, so only one of them may be visible
    // at a time; switchingModes checks that.
    void design_data() { WorkshopDesign::AddRows(kDesign); }
    void design() { WorkshopDesign::CheckRow(FibonachiForm); }
    void creationOrder() { WorkshopDesign::CheckCreationOrder(FibonachiForm, kDesign); }

    // The series starts 1, 2 rather than 1, 1, so the first five are 1 2 3 5 8. A count of 0 or
    // below gives an empty memo without any message, and "$3" is read as the hexadecimal number 3.
    void firstNumbers_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("memo");
        QTest::newRow("5") << "5"
                           << "1\n2\n3\n5\n8";
        QTest::newRow("1") << "1"
                           << "1";
        QTest::newRow("2") << "2"
                           << "1\n2";
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("-3") << "-3"
                            << "";
        QTest::newRow("hex 3") << "$3"
                               << "1\n2\n3";
    }
    // Each row runs twice, so the second answer must replace the first rather than append to it.
    // The memo must be visible after an answer, and no message may appear in either round.
    void firstNumbers() {
        QFETCH(QString, input);
        QFETCH(QString, memo);
        Fixture::Click(FibonachiForm->RadioButton1);
        for (int round = 0; round < 2; ++round) { // the second answer replaces the first
            Type(input);
            Fixture::Click(FibonachiForm->Button2);
            QCOMPARE(Memo(), memo);
            QVERIFY(FibonachiForm->FebonachiEdit->isVisible());
        }
        QVERIFY(Fixture::TakeMessages().isEmpty());
    }

    // Enter in the field presses the chosen mode's button, with the same effect as a click.
    void enterPressesTheModesButton_data() {
        // Mode 1 picks RadioButton1, counting numbers, and mode 2 picks RadioButton2, giving a
        // number by position. The messages column is the number of message boxes expected after
        // Enter.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("messages");
        QTest::newRow("first 5") << 1 << "5"
                                 << "1\n2\n3\n5\n8" << 0;
        QTest::newRow("at position 5") << 2 << "5"
                                       << "8" << 0;
        // Position 41 exceeds the limit of 40, so one message is shown. The memo stays empty and
        // hidden because no answer was shown earlier in this test.
        QTest::newRow("at position 41") << 2 << "41"
                                        << "" << 1;
    }
    void enterPressesTheModesButton() {
        QFETCH(int, mode);
        QFETCH(QString, input);
        QFETCH(QString, memo);
        QFETCH(int, messages);
        Fixture::Click(mode == 1 ? FibonachiForm->RadioButton1 : FibonachiForm->RadioButton2);
        Type(input);
        QTest::keyClick(FibonachiForm->Edit1, Qt::Key_Return);
        QCOMPARE(Fixture::TakeMessages().size(), messages);
        QCOMPARE(Memo(), memo);
        // The memo becomes visible only when Enter produced an answer, that is, when no message
        // was shown.
        QCOMPARE(FibonachiForm->FebonachiEdit->isVisible(), messages == 0);
        QCOMPARE(FibonachiForm->Edit1->text(), input);
    }

    // Forty lines end with 165580141. With the series 1, 2, 3, 5, … the 40th entry is the 41st
    // Fibonacci number in the usual 1, 1, 2 numbering.
    void fortyNumbers() {
        Fixture::Click(FibonachiForm->RadioButton1);
        Type("40");
        Fixture::Click(FibonachiForm->Button2);
        const QStringList lines = Memo().split(u'\n');
        QCOMPARE(lines.size(), 40);
        QCOMPARE(lines.last(), "165580141");
    }

    // Position n gives the nth entry of 1, 2, 3, 5, 8, so 5 gives 8. Positions 0 and -5 are not
    // rejected: they answer 1, like position 1.
    void numberAtPosition_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("memo");
        QTest::newRow("1") << "1"
                           << "1";
        QTest::newRow("2") << "2"
                           << "2";
        QTest::newRow("5") << "5"
                           << "8";
        QTest::newRow("40") << "40"
                            << "165580141";
        QTest::newRow("0") << "0"
                           << "1";
        QTest::newRow("-5") << "-5"
                            << "1";
    }
    // FindButton is the position mode's button and Button2 the counting mode's. Each row runs
    // twice, so a repeated answer replaces the earlier one.
    void numberAtPosition() {
        QFETCH(QString, input);
        QFETCH(QString, memo);
        Fixture::Click(FibonachiForm->RadioButton2);
        for (int round = 0; round < 2; ++round) {
            Type(input);
            Fixture::Click(FibonachiForm->FindButton);
            QCOMPARE(Memo(), memo);
            QVERIFY(FibonachiForm->FebonachiEdit->isVisible());
        }
    }

    // Every bad input is added once per mode, with the tag prefixed "1: " or "2: ". "$29" is
    // hexadecimal for 41, which is past the limit of 40. "2147483648" is one above the largest
    // 32-bit int, and "7 " shows that a trailing blank is not trimmed.
    void rejectedInput_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("input");
        for (int mode = 1; mode <= 2; ++mode) {
            // The tag is built as a QByteArray because QTest::newRow takes a C string.
            const QByteArray m = QByteArray::number(mode) + ": ";
            for (const char* text : {"41", "abc", "", "   ", "-", "7 ", "$29", "2147483648"})
                QTest::newRow(m + "'" + text + "'") << mode << QString(text);
            QTest::newRow(m + "full-width digits") << mode << QString::fromUtf8("５");
            QTest::newRow(m + "Unicode minus") << mode << QString::fromUtf8("−5");
            QTest::newRow(m + "control character") << mode
                                                   << QString::fromLatin1("\x01"
                                                                          "5");
            QTest::newRow(m + "huge text") << mode << QString(100'000, u'1');
        }
    }
    // A valid answer for "4" is produced first, so the memo has content to compare against.
    // setText then places the input in the field exactly as given, control characters included.
    // The rejection must show one message, keep the field text and leave the memo as it was and
    // still visible.
    void rejectedInput() {
        QFETCH(int, mode);
        QFETCH(QString, input);
        QRadioButton* radio = mode == 1 ? FibonachiForm->RadioButton1 : FibonachiForm->RadioButton2;
        QPushButton* action = mode == 1 ? FibonachiForm->Button2 : FibonachiForm->FindButton;
        Fixture::Click(radio);
        Type("4");
        Fixture::Click(action);
        const QString before = Memo();
        FibonachiForm->Edit1->setText(input);
        Fixture::Click(action);
        const QList<ShownMessage> shown = Fixture::TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, "Ошибка в вводе !");
        QCOMPARE(FibonachiForm->Edit1->text(), input);
        QCOMPARE(Memo(), before);
        QVERIFY(FibonachiForm->FebonachiEdit->isVisible());
    }

    // This is the counterpart of rejectedInput: when the rejection comes before any answer, the
    // memo stays hidden.
    void rejectionBeforeAnyAnswerLeavesTheMemoHidden() {
        Fixture::Click(FibonachiForm->RadioButton2);
        Type("41");
        Fixture::Click(FibonachiForm->FindButton);
        QCOMPARE(Fixture::TakeMessages().size(), 1);
        QVERIFY(!FibonachiForm->FebonachiEdit->isVisible());
    }

    // Each mode shows only its own action button, while the clear button and the field are visible
    // in both modes.
    void switchingModes() {
        Fixture::Click(FibonachiForm->RadioButton1);
        QVERIFY(FibonachiForm->Button2->isVisible());
        QVERIFY(!FibonachiForm->FindButton->isVisible());
        QVERIFY(FibonachiForm->Button4->isVisible());
        QVERIFY(FibonachiForm->Edit1->isVisible());
        Type("5");
        Fixture::Click(FibonachiForm->Button2);

        // Mode 2 empties the field and the memo; a shown memo stays shown.
        Fixture::Click(FibonachiForm->RadioButton2);
        // Choosing mode 2 swaps the buttons and empties both the field and the memo.
        QVERIFY(FibonachiForm->FindButton->isVisible());
        QVERIFY(!FibonachiForm->Button2->isVisible());
        QCOMPARE(FibonachiForm->Edit1->text(), "");
        QCOMPARE(Memo(), "");
        QVERIFY(FibonachiForm->FebonachiEdit->isVisible());

        // Mode 1 keeps the typed number.
        Type("7");
        // Position 7 is answered here; clicking RadioButton1 right afterwards empties the memo but
        // keeps "7" in the field.
        Fixture::Click(FibonachiForm->FindButton);
        Fixture::Click(FibonachiForm->RadioButton1);
        QCOMPARE(FibonachiForm->Edit1->text(), "7");
        QCOMPARE(Memo(), "");
        QVERIFY(FibonachiForm->FebonachiEdit->isVisible());
        QVERIFY(FibonachiForm->Button2->isVisible());
        QVERIFY(!FibonachiForm->FindButton->isVisible());
    }

    // Clear empties the field and the memo and hides the memo. The chosen mode and its controls
    // stay as they were.
    void clearEmptiesFieldAndMemoAndKeepsTheMode() {
        Fixture::Click(FibonachiForm->RadioButton2);
        Type("6");
        Fixture::Click(FibonachiForm->FindButton);
        Fixture::Click(FibonachiForm->Button4);
        QCOMPARE(FibonachiForm->Edit1->text(), "");
        QCOMPARE(Memo(), "");
        QVERIFY(!FibonachiForm->FebonachiEdit->isVisible());
        QVERIFY(FibonachiForm->RadioButton2->isChecked());
        QVERIFY(FibonachiForm->FindButton->isVisible());
        QVERIFY(FibonachiForm->Button4->isVisible());
        QVERIFY(FibonachiForm->Edit1->isVisible());
    }

    // Button1 only hides the window. Calling init() inside the test repeats the opening steps,
    // which must give a new window with no mode chosen and with the field and the clear button
    // hidden.
    void closeButtonHidesAndReopeningStartsFresh() {
        Fixture::Click(FibonachiForm->RadioButton1);
        TFibonachiForm* first = FibonachiForm;
        Fixture::Click(FibonachiForm->Button1);
        QVERIFY(!first->isVisible());
        init();
        QVERIFY(FibonachiForm != first);
        QVERIFY(!FibonachiForm->RadioButton1->isChecked());
        QVERIFY(!FibonachiForm->Edit1->isVisible());
        QVERIFY(!FibonachiForm->Button4->isVisible());
    }
};

// The .moc include after this line is needed because the Q_OBJECT test class is declared in this
// .cpp file.
ARIFMORA_TEST_MAIN(TestFibonachiForm)
#include "tst_fibonachi_form.moc"
