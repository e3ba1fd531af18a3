// Long pastes into edit boxes and memos: the text arrives whole and where it belongs, but no
// undo record of it is kept, which in a line edit would hold 16 bytes a character for as long
// as the window lives. Short pastes stay undoable.
#include "Fixture.h"

#include "pages/PiForm.h"
#include "toolkit/UndoLimit.h"
#include "workshops/PrimesForm.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <sys/resource.h>

namespace {

void PasteByMenu(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &event);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            menu = m;
    QVERIFY(menu);
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
            action->trigger();
    menu->close();
}

// Drags a text from another program onto the edit, as the window system delivers it: it enters,
// moves to the place after the first character, and is dropped there.
void DropAfterFirstCharacter(QLineEdit* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    QPoint at(0, edit->height() / 2);
    while (at.x() < edit->width() && edit->cursorPositionAt(at) != 1)
        at.rx()++;
    edit->setCursorPosition(0);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    QVERIFY(drop.isAccepted());
}

// The program's address space now, in bytes.
rlim_t AddressSpace() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    return 0;
}

} // namespace

class TestLongPastes : public QObject {
    Q_OBJECT
private slots:
    void init() {
        GeneralFORM->Button15Click();
        Fixture::FlushDeletes();
        QVERIFY(PiForm->isVisible());
    }
    void cleanup() { QCOMPARE(Fixture::TakeMessages().size(), 0); }

    void pasteIntoALineEdit_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("selectionStart"); // -1: no selection, the cursor after "a"
        QTest::addColumn<int>("pastedLength");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("undoable");
        const int longer = int(UndoLimit) + 1;
        const QString sevens(longer, u'7');
        QTest::newRow("short, over a selection") << "ctrl+v" << 1 << 3 << "a777c" << true;
        QTest::newRow("short, by the menu") << "menu" << -1 << 3 << "a777bc" << true;
        QTest::newRow("long, over a selection") << "ctrl+v" << 1 << longer << "a" + sevens + "c" << false;
        QTest::newRow("long, at the cursor") << "shift+insert" << -1 << longer << "a" + sevens + "bc" << false;
        QTest::newRow("long, by the menu") << "menu" << 1 << longer << "a" + sevens + "c" << false;
        // A drop goes where it is dropped and replaces nothing, as in any line edit.
        QTest::newRow("short, dropped") << "drop" << -1 << 3 << "a777bc" << true;
        QTest::newRow("long, dropped") << "drop" << -1 << longer << "a" + sevens + "bc" << false;
        QTest::newRow("long, dropped beside a selection") << "drop" << 2 << longer << "a" + sevens + "bc" << false;
    }
    void pasteIntoALineEdit() {
        QFETCH(QString, way);
        QFETCH(int, selectionStart);
        QFETCH(int, pastedLength);
        QFETCH(QString, text);
        QFETCH(bool, undoable);
        QLineEdit* box = PiForm->Edit1; // the box of decimals, which nothing reads
        box->setText(QStringLiteral("abc"));
        if (selectionStart >= 0)
            box->setSelection(selectionStart, 1);
        else
            box->setCursorPosition(1);
        QApplication::clipboard()->setText(QString(pastedLength, u'7'));
        box->setFocus();
        if (way == u"ctrl+v")
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else if (way == u"shift+insert")
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        else if (way == u"drop")
            DropAfterFirstCharacter(box, QApplication::clipboard()->text());
        else
            PasteByMenu(box);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->cursorPosition(), 1 + pastedLength);
        QVERIFY(box->isModified());
        QCOMPARE(box->isUndoAvailable(), undoable);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), undoable ? QStringLiteral("abc") : text);
    }

    void refusedWithoutMemoryForIt_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("pasted") << "ctrl+v";
        QTest::newRow("dropped") << "drop";
    }
    // A line edit lays out its whole text at once, and Qt's layout does not survive memory that
    // runs out: a long text that would not fit is refused with a message, the box left as it
    // was; with the memory there, the same text goes in.
    void refusedWithoutMemoryForIt() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer cannot run under a limit of the address space");
#endif
        QFETCH(QString, way);
        QLineEdit* radius = PiForm->Edit2;
        radius->setText(QStringLiteral("5"));
        radius->setFocus();
        const QString text(2'000'000, u'1'); // its layout takes about 75 MB
        QApplication::clipboard()->setText(text);
        const auto paste = [&] {
            if (way == u"drop")
                DropAfterFirstCharacter(radius, text);
            else
                QTest::keyClick(radius, Qt::Key_V, Qt::ControlModifier);
        };
        rlimit unlimited{};
        QVERIFY(getrlimit(RLIMIT_AS, &unlimited) == 0);
        const rlimit tight{AddressSpace() + 64 * 1024 * 1024, unlimited.rlim_max};
        QVERIFY(tight.rlim_cur > 64 * 1024 * 1024);
        QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
        paste();
        QVERIFY(setrlimit(RLIMIT_AS, &unlimited) == 0);
        const QList<ShownMessage> shown = Fixture::TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Для такого длинного текста не хватает памяти: он не вставлен."));
        QCOMPARE(radius->text(), QStringLiteral("5"));
        paste();
        QCOMPARE(radius->text().size(), text.size() + 1);
        radius->clear();
    }

    // Pastes too short to count one by one add up: the history never holds much more than the
    // limit, and an empty history starts the count again.
    void pastesAddUp() {
        QLineEdit* radius = PiForm->Edit2;
        radius->setFocus();
        QApplication::clipboard()->setText(QString(UndoLimit / 3, u'1'));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(radius, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(radius->isUndoAvailable());
        QTest::keyClick(radius, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!radius->isUndoAvailable());
        QCOMPARE(radius->text().size(), 4 * (UndoLimit / 3));
        QTest::keyClick(radius, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(radius->isUndoAvailable());
        QTest::keyClick(radius, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(radius->text().size(), 4 * (UndoLimit / 3));
    }

    // A memo keeps no undo history while it holds a long text, and can undo again once the
    // text is short.
    void memoWithALongText() {
        GeneralFORM->Button7Click();
        Fixture::Click(PrimesForm->RadioButton2);
        QTest::keyClicks(PrimesForm->Edit1, "10");
        Fixture::Click(PrimesForm->FindButton);
        QPlainTextEdit* memo = PrimesForm->MemoPrimes;
        QCOMPARE(memo->toPlainText(), "2\n3\n5\n7");
        const QString lines = QStringLiteral("1234567\n").repeated(UndoLimit / 4);
        QApplication::clipboard()->setText(lines);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(memo->toPlainText(), lines);
        QVERIFY(!memo->document()->isUndoAvailable());
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCoreApplication::processEvents();
        QTest::keyClicks(memo, "42");
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), "");
    }
};

ARIFMORA_TEST_MAIN(TestLongPastes)
#include "tst_long_pastes.moc"
