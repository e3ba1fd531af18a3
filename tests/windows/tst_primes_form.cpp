// The primes workshop driven through its real controls: the design, the four modes, every
// answer in the memo, and what a rejected input changes and leaves.
#include "Fixture.h"
#include "WorkshopDesign.h"

#include "workshops/PrimesForm.h"

#include <QScrollBar>

using WorkshopDesign::Control;

namespace {

// clang-format off
const Control kDesign[] = {
    {"Image1", {368, 72, 250, 282}, "", true, false, 11, false},
    {"Image2", {152, 256, 200, 100}, "", false, false, 11, false},
    {"Label1", {16, 120, 0, 13}, "(Введите это число , но не более 50000 , иначе это займет время)", true, false, 11, false},
    {"Label2", {16, 88, 0, 13}, "(Введите это число от 1 до 1 000 000 ) )", true, false, 11, false},
    {"Label3", {16, 152, 0, 13}, "(Введите желаемое количество простых чисел,не более 5000)", true, false, 11, false},
    {"Label4", {16, 184, 0, 13}, "(Вводите значения больше 1 и меньше 50 000 )", true, false, 11, false},
    {"FindButton", {16, 224, 385, 25}, "Найти", false, false, 11, true},
    {"DetermineButton", {16, 224, 385, 25}, "Определить", false, false, 11, true},
    {"Button1", {16, 224, 385, 25}, "Найти", false, false, 11, true},
    {"Button4", {16, 224, 385, 25}, "Разложить", false, false, 11, false},
    {"StaticText1", {8, 32, 606, 17}, "Простое число — это натуральное число, имеющее ровно два различных натуральных делителя: единицу и само себя.", true, false, 11, false},
    {"Edit1", {16, 200, 385, 21}, "", false, false, 11, false},
    {"StaticText2", {8, 8, 380, 24}, "ПОИСК И ОПРЕДЕЛЕНИЕ ПРОСТЫХ ЧИСЕЛ", true, true, 16, false},
    {"RadioButton1", {16, 72, 193, 17}, "Является ли число простым", true, true, 11, true},
    {"RadioButton2", {16, 104, 257, 17}, "Искать простые числа от 1 до N числа ", true, true, 11, true},
    {"MemoPrimes", {16, 256, 145, 97}, "", false, false, 11, false},
    {"StaticText3", {8, 56, 534, 17}, "Выберете нужный вам пункт , после чего введите целочисленное значение которое требует программа", true, false, 11, false},
    {"RadioButton3", {16, 136, 337, 17}, "Найти определенное количество простых чисел", true, true, 11, true},
    {"Button2", {440, 328, 171, 25}, "Закрыть окно", true, true, 11, true},
    {"RadioButton4", {16, 168, 321, 17}, "Разложить число на простые множители", true, true, 11, false},
};
// clang-format on

const QString kRejected = QStringLiteral("Введите корректное значение!");

// Splitting an empty text would give one empty line, so an empty memo is returned as an empty
// list; the rows with no lines expected in enterPressesTheModesButton depend on that.
QStringList MemoLines() {
    const QString text = PrimesForm->MemoPrimes->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

// Modes are numbered 1 to 4, as in the test data, and map to RadioButton1 to RadioButton4; any
// other number indexes past the list.
QRadioButton* ModeButton(int mode) {
    return QList<QRadioButton*>{PrimesForm->RadioButton1, PrimesForm->RadioButton2, PrimesForm->RadioButton3,
                                PrimesForm->RadioButton4}[mode - 1];
}

// The four action buttons share one place in the design table ({16, 224, 385, 25}), so which one
// answers depends only on which is visible for the chosen mode.
QPushButton* ActionButton(int mode) {
    return QList<QPushButton*>{PrimesForm->DetermineButton, PrimesForm->FindButton, PrimesForm->Button1,
                               PrimesForm->Button4}[mode - 1];
}

// Picks the mode, replaces the field's text by real keystrokes and presses that mode's button, as
// a pupil would.
void Compute(int mode, const QString& input) {
    // Clicking the mode only when it is not already chosen keeps the click from landing on a
    // checked button; clickingTheChosenModeAgainKeepsTheAnswer shows that such a click leaves the
    // field and memo as they are.
    if (!ModeButton(mode)->isChecked())
        Fixture::Click(ModeButton(mode));
    QLineEdit* edit = PrimesForm->Edit1;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, input);
    Fixture::Click(ActionButton(mode));
}

} // namespace

class TestPrimesForm : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot, and is also called by closeButtonHidesAndReopeningStartsFresh
    // to reopen the window mid-test.
    void init() {
        // Each test starts from a fresh window opened as the pupil opens it.
        auto* menu = GeneralFORM;
        menu->NumberVClick();
        menu->Button2Click();
        menu->PrimesClick();
        Fixture::Click(menu->Button7);
        // Deferred deletions from the previous test's window are carried out before anything is
        // checked, so PrimesForm refers to the window just opened.
        Fixture::FlushDeletes();
        QVERIFY(PrimesForm->isVisible());
        // Messages raised while opening are discarded, so each test counts only its own.
        Fixture::TakeMessages();
    }

    // The window opens with no mode chosen, and the memo shows its vertical scroll bar even when
    // empty; it is also left editable.
    void opensFromTheMainMenu() {
        QCOMPARE(PrimesForm->windowTitle(), "Интерактивный справочник \"Арифмора\" - Простые числа");
        QCOMPARE(PrimesForm->size(), QSize(624, 361));
        for (int mode = 1; mode <= 4; ++mode)
            QVERIFY(!ModeButton(mode)->isChecked());
        QCOMPARE(PrimesForm->MemoPrimes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!PrimesForm->MemoPrimes->isReadOnly());
    }

    // One data row per entry of kDesign; design() then checks the control named in the current
    // row.
    void design_data() { WorkshopDesign::AddRows(kDesign); }
    void design() { WorkshopDesign::CheckRow(PrimesForm); }
    void creationOrder() { WorkshopDesign::CheckCreationOrder(PrimesForm, kDesign); }

    void choosingAModeShowsOnlyItsButton() {
        // The sequence goes forward through every mode and then back, so switching in both
        // directions is covered.
        for (int mode : {1, 2, 3, 4, 2, 1}) {
            // The answer is computed in a mode other than the one about to be clicked (2 before
            // clicking 1, otherwise 1), so the click below is a real change of mode.
            Compute(mode == 1 ? 2 : 1, "7"); // an answer on screen to be hidden
            QVERIFY(PrimesForm->MemoPrimes->isVisible());
            // A non-empty field lets the check below prove that switching the mode emptied it.
            PrimesForm->Edit1->setText("123");
            Fixture::Click(ModeButton(mode));
            QVERIFY(PrimesForm->Edit1->isVisible());
            QCOMPARE(PrimesForm->Edit1->text(), "");
            QVERIFY(!PrimesForm->MemoPrimes->isVisible());
            QVERIFY(!PrimesForm->Image2->isVisible());
            QVERIFY(!PrimesForm->MemoPrimes->toPlainText().isEmpty()); // lines kept until the next answer
            // Exactly one action button is visible: the one for the mode just chosen.
            for (int other = 1; other <= 4; ++other)
                QCOMPARE(ActionButton(other)->isVisible(), other == mode);
        }
    }

    void clickingTheChosenModeAgainKeepsTheAnswer() {
        Compute(1, "97");
        Fixture::Click(PrimesForm->RadioButton1);
        QVERIFY(PrimesForm->MemoPrimes->isVisible());
        QCOMPARE(PrimesForm->Edit1->text(), "97");
    }

    // Mode 1 answers in the memo rather than in a message box, even for numbers outside 2 to
    // 999999; 999983 is the largest prime below one million, and a leading blank is accepted.
    void answers_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        const QStringList outOfRange{"Введите число больше 1 и меньше 1 000 000"};
        QTest::newRow("1: 7") << 1 << "7" << QStringList{"ДА"};
        QTest::newRow("1: 9") << 1 << "9" << QStringList{"НЕТ"};
        QTest::newRow("1: 2") << 1 << "2" << QStringList{"ДА"};
        QTest::newRow("1: 999983") << 1 << "999983" << QStringList{"ДА"};
        QTest::newRow("1: leading blank") << 1 << " 7" << QStringList{"ДА"};
        QTest::newRow("1: 1") << 1 << "1" << outOfRange;
        QTest::newRow("1: 1000000") << 1 << "1000000" << outOfRange;
        QTest::newRow("2: 10") << 2 << "10" << QStringList{"2", "3", "5", "7"};
        QTest::newRow("2: 2") << 2 << "2" << QStringList{"2"};
        QTest::newRow("2: 1") << 2 << "1" << QStringList{"Введите число больше 1"};
        // Mode 3 numbers each prime, "n) p".
        QTest::newRow("3: 1") << 3 << "1" << QStringList{"1) 2"};
        QTest::newRow("3: 5") << 3 << "5" << QStringList{"1) 2", "2) 3", "3) 5", "4) 7", "5) 11"};
        // Mode 4 lists prime factors from largest to smallest, one per line: 12 = 3·2·2, and 50000
        // = 5^5·2^4 gives five 5s and then four 2s.
        QTest::newRow("4: 12") << 4 << "12" << QStringList{"3", "2", "2"};
        QTest::newRow("4: 97") << 4 << "97" << QStringList{"97"};
        QTest::newRow("4: 50000") << 4 << "50000" << QStringList{"5", "5", "5", "5", "5", "2", "2", "2", "2"};
    }
    // Every answer also shows Image2 and leaves the typed text in the field, with no message box.
    void answers() {
        QFETCH(int, mode);
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        Compute(mode, input);
        QCOMPARE(MemoLines(), lines);
        QVERIFY(PrimesForm->MemoPrimes->isVisible());
        QVERIFY(PrimesForm->Image2->isVisible());
        QCOMPARE(PrimesForm->Edit1->text(), input);
        QVERIFY(Fixture::TakeMessages().isEmpty());
        // A second answer replaces the first instead of following it.
        Fixture::Click(ActionButton(mode));
        QCOMPARE(MemoLines(), lines);
    }

    // Enter in the field presses the chosen mode's button: the same answer, or the same
    // complaint with the field emptied.
    void enterPressesTheModesButton_data() {
        // The key is kept as an int column so rows can carry either Return or the keypad's Enter.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("messages");
        const int enter = Qt::Key_Return;
        QTest::newRow("1: 97") << 1 << "97" << enter << QStringList{"ДА"} << QStringList{};
        QTest::newRow("2: 10, keypad Enter")
            << 2 << "10" << int(Qt::Key_Enter) << QStringList{"2", "3", "5", "7"} << QStringList{};
        QTest::newRow("3: 3") << 3 << "3" << enter << QStringList{"1) 2", "2) 3", "3) 5"} << QStringList{};
        QTest::newRow("4: 12") << 4 << "12" << enter << QStringList{"3", "2", "2"} << QStringList{};
        // With letters the field is emptied, and, since init gave a fresh window with no answer
        // yet, the memo stays hidden.
        QTest::newRow("1: letters") << 1 << "abc" << enter << QStringList{} << QStringList{kRejected};
    }
    void enterPressesTheModesButton() {
        QFETCH(int, mode);
        QFETCH(QString, input);
        QFETCH(int, key);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, messages);
        Fixture::Click(ModeButton(mode));
        QTest::keyClicks(PrimesForm->Edit1, input);
        // The int from the data column is cast back to a key for QTest.
        QTest::keyClick(PrimesForm->Edit1, Qt::Key(key));
        QStringList shown;
        for (const ShownMessage& m : Fixture::TakeMessages())
            shown << m.text;
        QCOMPARE(shown, messages);
        QCOMPARE(MemoLines(), lines);
        QCOMPARE(PrimesForm->MemoPrimes->isVisible(), !lines.isEmpty());
        QCOMPARE(PrimesForm->Edit1->text(), lines.isEmpty() ? QString() : input);
    }

    // The upper limits of modes 2, 3 and 4: there are 669 primes up to 5000, the last being 4999;
    // the 5000th prime is 48611; and 49152 = 3·2^14, so one 3 and then fourteen 2s.
    void largestInputs() {
        Compute(2, "5000");
        QCOMPARE(MemoLines().size(), 669);
        QCOMPARE(MemoLines().last(), "4999");
        Compute(3, "5000");
        QCOMPARE(MemoLines().size(), 5000);
        QCOMPARE(MemoLines().last(), "5000) 48611");
        Compute(4, "49152");
        QCOMPARE(MemoLines(), QStringList{"3"} + QStringList(14, "2"));
    }

    // Every mode refuses the same bad texts; "7 " fails though " 7" passes in answers_data, and
    // 2147483648 is one more than the largest 32-bit int.
    void rejectedInput_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("input");
        for (int mode = 1; mode <= 4; ++mode) {
            const QByteArray m = QByteArray::number(mode) + ": ";
            for (const char* text : {"abc", "7 ", "", "   ", "-", "+", "$", "0x", "2147483648"})
                QTest::newRow(m + "'" + text + "'") << mode << QString(text);
            QTest::newRow(m + "zero") << mode << "0";
            QTest::newRow(m + "negative") << mode << "-7";
            QTest::newRow(m + "full-width digits") << mode << QString::fromUtf8("９７");
            QTest::newRow(m + "Arabic-Indic digits") << mode << QString::fromUtf8("٩٧");
            QTest::newRow(m + "Unicode minus") << mode << QString::fromUtf8("−7");
        }
        // Modes 2 and 3 accept at most 5000, as largestInputs shows, and mode 4 accepts 2 to
        // 50000.
        QTest::newRow("2: 5001") << 2 << "5001";
        QTest::newRow("2: 50000") << 2 << "50000";
        QTest::newRow("3: 5001") << 3 << "5001";
        QTest::newRow("4: 1") << 4 << "1";
        QTest::newRow("4: 50001") << 4 << "50001";
        QTest::newRow("4: x") << 4 << "x";
    }
    void rejectedInput() {
        QFETCH(int, mode);
        QFETCH(QString, input);
        // A valid answer first makes the memo and Image2 visible, so the checks below can show the
        // rejection leaves them shown.
        Compute(mode, "3"); // the answer on screen before the bad input
        const QString before = PrimesForm->MemoPrimes->toPlainText();
        // Messages from that first answer are dropped so that only the rejection is counted.
        Fixture::TakeMessages();
        PrimesForm->Edit1->setText(input); // typed or pasted: control characters included
        Fixture::Click(ActionButton(mode));
        const QList<ShownMessage> shown = Fixture::TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, MessageKind::Information);
        QCOMPARE(shown[0].text, kRejected);
        // A rejected input always empties the field, whatever the mode.
        QCOMPARE(PrimesForm->Edit1->text(), "");
        QVERIFY(PrimesForm->MemoPrimes->isVisible());
        QVERIFY(PrimesForm->Image2->isVisible());
        // Factorising empties the memo before it checks the number; the others leave it.
        QCOMPARE(PrimesForm->MemoPrimes->toPlainText(), mode == 4 ? QString() : before);
    }

    // A NUL between two digits (the length 3 keeps it in the string), a leading tab, and 300000
    // digits.
    void controlCharactersAndHugeTextsAreRejected() {
        for (const QString& text : {QString::fromLatin1("9\0"
                                                        "7",
                                                        3),
                                    QString("\t97"), QString(300'000, u'7')}) {
            for (int mode = 1; mode <= 4; ++mode) {
                Fixture::Click(ModeButton(mode));
                PrimesForm->Edit1->setText(text);
                QCOMPARE(PrimesForm->Edit1->text().size(), text.size()); // nothing cut off
                Fixture::Click(ActionButton(mode));
                // Each attempt gives exactly one message, in every mode.
                QCOMPARE(Fixture::TakeMessages().size(), 1);
                QCOMPARE(PrimesForm->Edit1->text(), "");
            }
        }
    }

    // Unlike rejectedInput, no answer has been shown yet, so the rejection leaves the memo and
    // Image2 hidden.
    void rejectionBeforeAnyAnswerShowsNothing() {
        Fixture::Click(PrimesForm->RadioButton1);
        Fixture::Click(PrimesForm->DetermineButton);
        QCOMPARE(Fixture::TakeMessages().size(), 1);
        QVERIFY(!PrimesForm->MemoPrimes->isVisible());
        QVERIFY(!PrimesForm->Image2->isVisible());
    }

    void closeButtonHidesAndReopeningStartsFresh() {
        Compute(3, "10");
        // The old pointer is kept only for comparison; after init it is compared and never used.
        TPrimesForm* first = PrimesForm;
        Fixture::Click(PrimesForm->Button2);
        QVERIFY(!first->isVisible());
        init();
        // Reopening makes a new window object, with no mode chosen and the field and memo hidden
        // again.
        QVERIFY(PrimesForm != first);
        QVERIFY(!PrimesForm->Edit1->isVisible());
        QVERIFY(!PrimesForm->MemoPrimes->isVisible());
        QVERIFY(!PrimesForm->RadioButton3->isChecked());
    }
};

ARIFMORA_TEST_MAIN(TestPrimesForm)
#include "tst_primes_form.moc"
