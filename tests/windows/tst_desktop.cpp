// What the program brings to a pupil's desktop beside its own windows: Qt's texts in Russian,
// message boxes that belong to the window that raised them, and nothing kept between runs.
#include "Fixture.h"

#include "toolkit/Language.h"
#include "workshops/PrimesForm.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

namespace {

bool russian(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))); }

// The context menu a line edit shows, opened as a right click opens it; the caller closes it.
QMenu* contextMenuOf(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &event);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            return menu;
    return nullptr;
}

// A language in which Qt's "&Paste" reads otherwise, as a translation could have it.
class OtherPasteText : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArray(context) == "QLineEdit" && QByteArray(source) == "&Paste" ? QStringLiteral("Ein&fügen")
                                                                                    : QString();
    }
    bool isEmpty() const override { return false; }
};

TPrimesForm* openPrimes() {
    GeneralFORM->Button7Click();
    Fixture::Click(PrimesForm->RadioButton1);
    return PrimesForm;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void qtTextsAreRussian();
    void pasteByMenuInAnyLanguage();
    void messageBoxBelongsToItsWindow();
    void nothingIsKeptBetweenRuns();
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
};

void TestDesktop::qtTextsAreRussian() {
    TPrimesForm* primes = openPrimes();
    primes->Edit1->setText(QStringLiteral("123"));
    primes->Edit1->selectAll();
    QMenu* menu = contextMenuOf(primes->Edit1);
    QVERIFY(menu);
    QStringList english;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && !russian(action->text()))
            english << action->text();
    menu->close();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));

    // The save dialog as the program shows it: every label and button that has a text.
    QFileDialog dialog(primes, QStringLiteral("Сохранить рисунок"), QDir::tempPath(), QStringLiteral("*.png"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    english.clear();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty() && !russian(label->text()))
            english << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && !russian(button->text()))
            english << button->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!button->toolTip().isEmpty() && !russian(button->toolTip()))
            english << button->toolTip();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));
    // The kinds of file listed in it.
    QFileSystemModel files;
    files.setRootPath(QDir::tempPath());
    const QModelIndex folder = files.index(QDir::tempPath());
    QVERIFY(russian(files.type(folder)));

    // The overwrite question's buttons, and the reason a file cannot be written.
    QMessageBox question(QMessageBox::Warning, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QVERIFY(russian(question.button(QMessageBox::Yes)->text()));
    QVERIFY(russian(question.button(QMessageBox::No)->text()));
    QFile missing(QStringLiteral("/nonexistent-folder/drawing.png"));
    QVERIFY(!missing.open(QIODevice::WriteOnly));
    QVERIFY2(russian(missing.errorString()), qPrintable(missing.errorString()));
    primes->Close();
}

// A long paste through the context menu keeps no undo record whatever the menu's language.
void TestDesktop::pasteByMenuInAnyLanguage() {
    OtherPasteText other;
    QCoreApplication::installTranslator(&other);
    TPrimesForm* primes = openPrimes();
    QApplication::clipboard()->setText(QString(20'000, u'7'));
    QMenu* menu = contextMenuOf(primes->Edit1);
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("Ein&fügen")))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCoreApplication::removeTranslator(&other);
    QCOMPARE(primes->Edit1->text().size(), 20'000);
    QVERIFY(!primes->Edit1->isUndoAvailable());
    primes->Close();
}

// The box is the child of the window whose handler raised it, and once it is answered the
// keyboard is back at the control that had it.
void TestDesktop::messageBoxBelongsToItsWindow() {
    TPrimesForm* primes = openPrimes();
    primes->activateWindow();
    primes->Edit1->setFocus();
    QTest::keyClicks(primes->Edit1, QStringLiteral("abc"));
    QWidget* owner = nullptr;
    QString text;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        owner = box->parentWidget();
        text = box->text();
        // The main window becomes active meanwhile, as some window managers make it.
        GeneralFORM->activateWindow();
        box->done(QMessageBox::Ok);
    });
    watch.start();
    const MessageSink recording = SetMessageSink({});
    QTest::keyClick(primes->Edit1, Qt::Key_Return);
    SetMessageSink(recording);
    watch.stop();
    QCOMPARE(text, QStringLiteral("Введите корректное значение!"));
    QCOMPARE(owner, primes);
    QTRY_COMPARE(QApplication::activeWindow(), primes);
    QCOMPARE(QApplication::focusWidget(), primes->Edit1);
    primes->Close();
}

void TestDesktop::nothingIsKeptBetweenRuns() {
    // Qt's file dialog keeps its history in these settings; no file can hold them.
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    QVERIFY2(settings.fileName().startsWith(QStringLiteral("/dev/null/")), qPrintable(settings.fileName()));
    settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///tmp"));
    settings.sync();
    QCOMPARE(settings.status(), QSettings::AccessError);
    QVERIFY(!QFileInfo::exists(settings.fileName()));
}

void TestDesktop::languageFollowsTheDesktop_data() {
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("chosen");
    const QStringList english{"en"};
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << english << "ru_RU";
    QTest::newRow("no language: C") << QStringList{"C"} << english << "ru_RU";
    QTest::newRow("English") << QStringList{"en-GB", "en"} << english << "en_US";
    QTest::newRow("German, then Russian") << QStringList{"de-DE", "de", "ru"} << english << "ru_RU";
    QTest::newRow("German only") << QStringList{"de-DE", "de"} << english << "en_US";
    QTest::newRow("a translator's Portuguese") << QStringList{"pt-BR", "pt"} << QStringList{"en", "pt_BR"} << "pt_BR";
    QTest::newRow("a language's translation for its country")
        << QStringList{"pt-PT"} << QStringList{"en", "pt_BR"} << "pt_BR";
}

void TestDesktop::languageFollowsTheDesktop() {
    QFETCH(QStringList, desktop);
    QFETCH(QStringList, translations);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseInterfaceLocale(desktop, translations).name(), chosen);
}

ARIFMORA_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
