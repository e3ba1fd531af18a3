// The pi page's circle calculator driven through its real boxes and buttons: accepted radii
// and their results, rejected radii with the message and the previous results kept, and
// boxes that only hold what is typed into them.
#include "Fixture.h"

#include "pages/PiForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// The exact text of the one message a rejected radius must bring up; rejectedRadius compares it
// character for character.
const QString Rejected = QStringLiteral("Введите корректное значение!");

// Reaches the pi page through three clicks on the general window in this order, then runs
// Fixture::FlushDeletes before reading the global PiForm. reopeningGivesAFreshPage shows that each
// call yields a different page object.
TPiForm* OpenPiPage() {
    Fixture::Click(GeneralFORM->NumberV);
    Fixture::Click(GeneralFORM->Consta);
    Fixture::Click(GeneralFORM->Button15);
    Fixture::FlushDeletes();
    return PiForm;
}

// Types like the pupil where the test keyboard can (short plain-ASCII texts); other texts
// are put in as a paste would.
void EnterRadius(TPiForm* page, const QString& text) {
    // Clearing first means the box should end up holding exactly `text`, which the closing
    // comparison checks.
    page->Edit2->clear();
    // For example, "$FFFFFFFF" (nine ASCII characters) is typed key by key, while "пять" and the
    // 100000-character rows are set in one step.
    const bool typeable =
        text.size() <= 40 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (typeable)
        QTest::keyClicks(page->Edit2, text);
    else
        page->Edit2->setText(text);
    // The box must hold what was entered unchanged, so any later rejection comes from the page's
    // own check rather than from the box filtering the input.
    QCOMPARE(page->Edit2->text(), text);
}

void Find(TPiForm* page) { Fixture::Click(page->Button2); }

} // namespace

class TestPiPage : public QObject {
    Q_OBJECT
    TPiForm* page = nullptr;

private slots:
    // Runs before each test function. It drains the messages left from opening the page, so each
    // later TakeMessages call sees only what that test caused.
    void init() {
        page = OpenPiPage();
        QVERIFY(page->isVisible());
        Fixture::TakeMessages();
    }

    // The results use a comma as the decimal separator. A worked case: radius 1000000 gives area
    // 3,1415926535 × 10^12 = 3141592653500 and length 2 × 3,1415926535 × 10^6 = 6283185,307. A
    // negative radius keeps its sign in the length but not in the area: -5 gives 78,5398163375 and
    // -31,415926535.
    void acceptedRadius_data() {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("length");
        // The constant with ten decimals shows through, not pi at full precision.
        QTest::newRow("1") << "1"
                           << "3,1415926535"
                           << "6,283185307";
        QTest::newRow("999999") << "999999"
                                << "3141586370317,83"
                                << "6283179,02381469";
        QTest::newRow("1000000, the upper end") << "1000000"
                                                << "3141592653500"
                                                << "6283185,307";
        QTest::newRow("0") << "0"
                           << "0"
                           << "0";
        QTest::newRow("-5") << "-5"
                            << "78,5398163375"
                            << "-31,415926535";
        // The upper end is 1000000, but negatives are accepted down to the bottom of the integer
        // range. Here the area, near 1,4488 × 10^19, is shown in exponent form.
        QTest::newRow("-2147483648, the lower end") << "-2147483648"
                                                    << "1,44880389157401E19"
                                                    << "-13493037704,1364";
        QTest::newRow("leading blanks") << " 7"
                                        << "153,9380400215"
                                        << "43,982297149";
        QTest::newRow("plus sign") << "+7"
                                   << "153,9380400215"
                                   << "43,982297149";
        QTest::newRow("leading zeros") << "-0042"
                                       << "5541,769440774"
                                       << "-263,893782894";
        QTest::newRow("hex with $") << "$10"
                                    << "804,247719296"
                                    << "100,530964912";
        QTest::newRow("hex with 0x") << "0x7"
                                     << "153,9380400215"
                                     << "43,982297149";
        QTest::newRow("hex bit pattern of -1") << "$FFFFFFFF"
                                               << "3,1415926535"
                                               << "-6,283185307";
        // Leading blanks and zeros are accepted even at 100000 characters, while the same padding
        // after the digit is rejected (see the last rejected row).
        QTest::newRow("100000 characters: blanks then 7") << QString(99999, u' ') + "7"
                                                          << "153,9380400215"
                                                          << "43,982297149";
        QTest::newRow("100000 characters: zeros then 7") << QString(99999, u'0') + "7"
                                                         << "153,9380400215"
                                                         << "43,982297149";
    }
    // Each row is computed twice. The second press must write the same results and leave the
    // radius box and the message list as they were.
    void acceptedRadius() {
        QFETCH(QString, radius);
        QFETCH(QString, area);
        QFETCH(QString, length);
        EnterRadius(page, radius);
        Find(page);
        QCOMPARE(page->Edit3->text(), area);
        QCOMPARE(page->Edit4->text(), length);
        QVERIFY(Fixture::TakeMessages().isEmpty());
        // The same radius again writes the same results again.
        Find(page);
        QCOMPARE(page->Edit3->text(), area);
        QCOMPARE(page->Edit4->text(), length);
        QCOMPARE(page->Edit2->text(), radius);
        QVERIFY(Fixture::TakeMessages().isEmpty());
    }

    // The large positive rows and "0x7FFFFFFF" parse as integers but are still rejected because
    // they lie past the upper end of 1000000, like "1000001".
    void rejectedRadius_data() {
        QTest::addColumn<QString>("radius");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("1000001, past the upper end") << "1000001";
        QTest::newRow("largest integer") << "2147483647";
        QTest::newRow("2147483648, past the integer range") << "2147483648";
        QTest::newRow("-2147483649, past the integer range") << "-2147483649";
        QTest::newRow("letter") << "12a";
        QTest::newRow("word") << "пять";
        QTest::newRow("comma fraction") << "3,5";
        QTest::newRow("point fraction") << "3.5";
        QTest::newRow("trailing blank") << "7 ";
        QTest::newRow("blank inside") << "1 0";
        QTest::newRow("sign only") << "-";
        QTest::newRow("two signs") << "+-5";
        QTest::newRow("hex prefix only") << "$";
        QTest::newRow("hex past the upper end") << "$F4241";
        QTest::newRow("hex 0x7FFFFFFF") << "0x7FFFFFFF";
        QTest::newRow("exponent") << "1E3";
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662");
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF11\uFF12");
        QTest::newRow("100000 ones") << QString(100000, u'1');
        QTest::newRow("100000 characters: 7 then blanks") << "7" + QString(99999, u' ');
    }
    void rejectedRadius() {
        QFETCH(QString, radius);
        // Computing radius 1 first gives known results (pi and 2·pi) that the rejected entry must
        // then leave in place.
        EnterRadius(page, "1");
        Find(page);
        EnterRadius(page, radius);
        Find(page);
        const QList<ShownMessage> shown = Fixture::TakeMessages();
        // Exactly one message, of the Information kind: a rejection must neither pass silently nor
        // show twice.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, MessageKind::Information);
        QCOMPARE(shown.first().text, Rejected);
        // A rejected radius leaves the previous results and the typed text as they were.
        QCOMPARE(page->Edit3->text(), QStringLiteral("3,1415926535"));
        QCOMPARE(page->Edit4->text(), QStringLiteral("6,283185307"));
        QCOMPARE(page->Edit2->text(), radius);
    }

    // Without an earlier result, a rejection writes nothing into the result boxes, not even a
    // placeholder.
    void rejectionBeforeAnyResultLeavesTheBoxesEmpty() {
        EnterRadius(page, "abc");
        Find(page);
        QCOMPARE(Fixture::TakeMessages().size(), 1);
        QVERIFY(page->Edit3->text().isEmpty());
        QVERIFY(page->Edit4->text().isEmpty());
    }

    // No button is the default: Enter in the radius box computes nothing, Enter on the
    // focused "Найти" does.
    void onlyTheButtonComputes() {
        // Radius 2 makes the area (4·pi) and the length (4·pi) both 12,566370614. The check
        // therefore shows that the button ran the calculation, not which formula filled which box.
        EnterRadius(page, "2");
        page->Edit2->setFocus();
        QTest::keyClick(page->Edit2, Qt::Key_Return);
        // Return in the radius box neither fills the area box nor closes the page.
        QVERIFY(page->Edit3->text().isEmpty());
        QVERIFY(page->isVisible());
        page->Button2->setFocus();
        QTest::keyClick(page->Button2, Qt::Key_Return);
        QCOMPARE(page->Edit3->text(), QStringLiteral("12,566370614"));
        QCOMPARE(page->Edit4->text(), QStringLiteral("12,566370614"));
    }

    // Typing into the box of decimals or the result boxes changes nothing else.
    void boxesOnlyHoldWhatIsTyped_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("decimals") << "Edit1";
        QTest::newRow("area") << "Edit3";
        QTest::newRow("length") << "Edit4";
    }
    void boxesOnlyHoldWhatIsTyped() {
        QFETCH(QString, box);
        EnterRadius(page, "1");
        Find(page);
        QStringList before;
        // A single list is used both for the snapshot and for the comparison, so index i refers to
        // the same box before and after typing.
        const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits)
            before << edit->text();
        auto* typed = page->findChild<QLineEdit*>(box);
        typed->setFocus();
        // The typed text mixes a comma, a blank and a letter, and is followed by Return. Neither
        // the typing nor Enter may trigger a calculation, a message or closing the page.
        QTest::keyClicks(typed, "42,5 x");
        QTest::keyClick(typed, Qt::Key_Return);
        for (int i = 0; i < edits.size(); ++i)
            if (edits[i] != typed)
                QCOMPARE(edits[i]->text(), before[i]);
        // The check uses contains rather than equality because the result boxes already hold text
        // from radius 1 and keyClicks adds to it.
        QVERIFY(typed->text().contains("42,5 x"));
        QVERIFY(Fixture::TakeMessages().isEmpty());
        QVERIFY(page->isVisible());
    }

    // Every opening shows a fresh page: radius and results empty, decimals as designed.
    void reopeningGivesAFreshPage() {
        EnterRadius(page, "3");
        Find(page);
        page->Edit1->setText("typed over");
        // Button1 closes the page; the next line checks that it is hidden.
        Fixture::Click(page->Button1);
        QVERIFY(!page->isVisible());
        TPiForm* fresh = OpenPiPage();
        // A new page object, so no state typed into the old one, Edit1 included, can carry over.
        QVERIFY(fresh != page);
        QVERIFY(fresh->Edit2->text().isEmpty());
        QVERIFY(fresh->Edit3->text().isEmpty());
        QVERIFY(fresh->Edit4->text().isEmpty());
        // Edit1 is back to its designed constant even though the old page's Edit1 was overwritten.
        QVERIFY(fresh->Edit1->text().startsWith("3,1415926535 8979323846"));
        // On opening, focus is on Button1, not on the radius box.
        QCOMPARE(fresh->focusWidget(), fresh->Button1);
    }
};

ARIFMORA_TEST_MAIN(TestPiPage)
#include "tst_pages_pi.moc"
