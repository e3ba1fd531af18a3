// Keeping a drawing at the edges: the name finally written is the one confirmed, a name that
// cannot be written is refused with its true reason (a missing or read-only folder, a read-only
// file or disk, a name too long, a full disk), a long path keeps the message box on the screen,
// and a home folder whose name is not valid UTF-8 leaves nothing where the pupil did not choose.
// Most cases drive Qt's real save dialog. Run by tests/windows/with_small_disks.sh, which gives
// it a small disk to fill and a read-only one, and takes from root the power to write into what
// is read-only.
#include "Fixture.h"

#include "fractals/FractalForm.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

const QString Failure = QStringLiteral("Не удалось сохранить рисунок в файл \"%1\": %2");

// A fresh folder. Not QTemporaryDir's default, which is named after the program's title: the
// title's quotation marks would make the dialog read a typed path as several names.
struct Folder : QTemporaryDir {
    Folder() : QTemporaryDir(QDir::tempPath() + QStringLiteral("/arifmora-save-XXXXXX")) {}
};

QImage readPng(const QString& path) {
    QImage image;
    image.load(path, "png");
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage surface() { return FractalForm->pb1->image().convertToFormat(QImage::Format_RGB32); }

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(), qPrintable(path));
}

// Every entry below a folder, with its size, sorted: what a save may have changed.
QStringList listing(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << QDir(folder).relativeFilePath(it.filePath()) + u' ' + QString::number(it.fileInfo().size());
    }
    entries.sort();
    return entries;
}

// Plays the pupil at Qt's real save dialog: types a name and presses Enter; answers each
// question (a box with Yes and No) as told, and records it; closes the dialog with Escape once
// it has been answered and is still there. Records the dialog's folder when it opened.
class Pupil : public QObject {
public:
    explicit Pupil(QString typed, bool replace = true) : m_typed(std::move(typed)), m_replace(replace) {
        connect(&m_timer, &QTimer::timeout, this, &Pupil::look);
        m_timer.start(10);
    }

    QStringList questions;  // the texts of the boxes that asked
    QString openedIn;       // the dialog's folder as it opened
    QString nameShown;      // the name it offered
    bool cancelled = false; // the dialog stayed after Enter and was closed
    QRect widestBox;        // the largest box shown, on the screen

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
            if (box->frameGeometry().width() > widestBox.width())
                widestBox = box->frameGeometry();
            questions << box->text();
            QAbstractButton* answer = box->button(m_replace ? QMessageBox::Yes : QMessageBox::No);
            act([button = answer ? answer : box->buttons().value(0)] { QTest::mouseClick(button, Qt::LeftButton); });
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (m_step == 0) {
            openedIn = dialog->directory().absolutePath();
            nameShown = name->text();
            if (!m_typed.isNull())
                name->setText(m_typed);
            act([name] { QTest::keyClick(name, Qt::Key_Return); });
            ++m_step;
        } else if (m_step == 1) {
            cancelled = true;
            act([dialog] { dialog->reject(); });
            ++m_step;
        }
    }

    // Outside this timer's own call: what the action opens runs an event loop of its own, in
    // which this timer must go on looking.
    void act(std::function<void()> action) { QTimer::singleShot(0, this, std::move(action)); }

    QString m_typed; // null: keep the name offered
    bool m_replace;
    int m_step = 0;
    QTimer m_timer;
};

// Saves the drawing through Ctrl+S with the real dialog and no recording of message boxes that
// the dialog raises itself; the program's own messages still go to the fixture's sink.
void saveWithCtrlS() { QTest::keyClick(FractalForm->btn2, Qt::Key_S, Qt::ControlModifier); }

// A disk that the wrapper made, or an empty text when there is none.
QString disk(const char* variable) { return qEnvironmentVariable(variable); }

// Whether the test process may write where the file modes forbid it (root with all its powers).
bool writesAnywhere() {
    Folder dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(dir.filePath(QStringLiteral("probe")));
    const bool wrote = probe.open(QIODevice::WriteOnly);
    probe.remove();
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return wrote;
}

// Fills a disk to its last byte.
void fill(const QString& folder) {
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'x');
    while (filler.write(byte) == 1) {
    }
}

} // namespace

class TestSaveDrawing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theNameWrittenIsTheNameConfirmed_data();
    void theNameWrittenIsTheNameConfirmed();
    void refusedInTheDialogWithItsReason_data();
    void refusedInTheDialogWithItsReason();
    void failuresGiveTheirTrueReasons_data();
    void failuresGiveTheirTrueReasons();
    void longPathKeepsTheBoxOnTheScreen_data();
    void longPathKeepsTheBoxOnTheScreen();
    void homeWhoseNameIsNotUtf8();

private:
    QByteArray m_home;
    std::unique_ptr<Folder> m_freshHome;
};

void TestSaveDrawing::init() {
    // Nothing of these tests may land in the real home, whatever goes wrong.
    m_home = qgetenv("HOME");
    m_freshHome = std::make_unique<Folder>();
    qputenv("HOME", QFile::encodeName(m_freshHome->path()));
    GeneralFORM->Run([] {
        GeneralFORM->Button2Click();
        GeneralFORM->Button4Click();
    });
    Fixture::Click(GeneralFORM->Frakt);
    TFractalForm* f = FractalForm;
    Fixture::Click(f->rb2);
    f->trckbr1->setValue(100);
    f->edt4->setText(QStringLiteral("4"));
    Fixture::Click(f->SerpinskyButton);
    QVERIFY(QTest::qWaitForWindowActive(f));
}

void TestSaveDrawing::cleanup() {
    qputenv("HOME", m_home);
    m_freshHome.reset();
    Fixture::TakeMessages();
    FractalForm->Close();
}

void TestSaveDrawing::theNameWrittenIsTheNameConfirmed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing"); // files holding "old"
    QTest::addColumn<bool>("replace");         // the answer to every question
    QTest::addColumn<QStringList>("asked");    // about these names
    QTest::addColumn<QString>("written");      // this file holds the drawing; the others stay
    const QString question = QStringLiteral("%1 уже существует.\nЗаменить его?");
    QTest::newRow("a dot at the end, over the name it becomes: no")
        << "dotted." << QStringList{"dotted..png"} << false << QStringList{question.arg("dotted..png")} << "";
    QTest::newRow("a dot at the end, over the name it becomes: yes")
        << "dotted." << QStringList{"dotted..png"} << true << QStringList{question.arg("dotted..png")} << "dotted..png";
    QTest::newRow("no suffix, over the name it becomes")
        << "plain" << QStringList{"plain.png"} << true << QStringList{question.arg("plain.png")} << "plain.png";
    QTest::newRow("a name as typed that exists: asked once")
        << "kept.png" << QStringList{"kept.png"} << true << QStringList{question.arg("kept.png")} << "kept.png";
    QTest::newRow("only the name as typed exists: nothing to ask")
        << "dotted." << QStringList{"dotted."} << true << QStringList{} << "dotted..png";
    QTest::newRow("nothing exists") << "new." << QStringList{} << true << QStringList{} << "new..png";
}

// The dialog asks about the name as typed; the program adds ".png" to a name without a suffix
// (also to one ending in a dot) and asks itself about the name it made, in the dialog's words.
void TestSaveDrawing::theNameWrittenIsTheNameConfirmed() {
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(bool, replace);
    QFETCH(QStringList, asked);
    QFETCH(QString, written);
    Folder dir;
    for (const QString& name : existing)
        writeFile(dir.filePath(name), "old");
    Pupil pupil(dir.filePath(typed), replace);
    saveWithCtrlS();
    QCOMPARE(pupil.questions, asked);
    QCOMPARE(pupil.cancelled, written.isEmpty()); // after No the dialog stays for another name
    QCOMPARE(Fixture::TakeMessages().size(), 0);
    for (const QString& name : existing)
        if (name != written)
            QCOMPARE(contentOf(dir.filePath(name)), QByteArray("old"));
    QStringList expected = existing;
    if (!written.isEmpty()) {
        QCOMPARE(readPng(dir.filePath(written)), surface());
        if (!expected.contains(written))
            expected << written;
    }
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestSaveDrawing::refusedInTheDialogWithItsReason_data() {
    QTest::addColumn<QString>("typed");  // in a fresh folder holding "file" and "folder.png"
    QTest::addColumn<QString>("reason"); // %1 the fresh folder
    QTest::newRow("missing folder") << "missing/deeper/dragon"
                                    << "папки \"%1/missing\" нет.";
    QTest::newRow("a file as folder") << "file/dragon"
                                      << "\"%1/file\" — это файл, а не папка.";
    QTest::newRow("a folder named as the file") << "folder"
                                                << "это имя папки, а не файла.";
    QTest::newRow("too long once .png is added") << QString(252, u'x') << "имя файла слишком длинное.";
    QTest::newRow("too long as typed") << QString(300, u'x') << "имя файла слишком длинное.";
    QTest::newRow("too long in Cyrillic letters") << QString(130, u'ж') << "имя файла слишком длинное.";
    QTest::newRow("read-only folder") << "read-only/dragon"
                                      << "в папку \"%1/read-only\" запись запрещена.";
    QTest::newRow("read-only file") << "read-only file"
                                    << "файл защищён от записи.";
}

// A name the file cannot get is refused in the dialog, which stays for another name; the reason
// is the true one, in Russian. Nothing is written.
void TestSaveDrawing::refusedInTheDialogWithItsReason() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    if (reason.contains(u"запрещена") || reason.contains(u"защищён")) {
        if (writesAnywhere())
            QSKIP("this process writes where the file modes forbid it (run through with_small_disks.sh)");
    }
    Folder dir;
    writeFile(dir.filePath("file"), "old");
    QVERIFY(QDir(dir.path()).mkdir("folder.png"));
    QVERIFY(QDir(dir.path()).mkdir("read-only"));
    QFile::setPermissions(dir.filePath("read-only"), QFile::ReadOwner | QFile::ExeOwner);
    writeFile(dir.filePath("read-only file.png"), "old");
    QFile::setPermissions(dir.filePath("read-only file.png"), QFile::ReadOwner);
    const QStringList before = listing(dir.path());
    Pupil pupil(dir.filePath(typed));
    saveWithCtrlS();
    QFile::setPermissions(dir.filePath("read-only"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(pupil.questions.isEmpty());
    QVERIFY(pupil.cancelled);
    const QList<ShownMessage> shown = Fixture::TakeMessages();
    QCOMPARE(shown.size(), 1);
    const QString name = WithSuffix(dir.filePath(typed), QStringLiteral("png"));
    if (name.size() < 100)
        QCOMPARE(shown[0].text, Failure.arg(name, reason.arg(dir.path())));
    else // quoted by its beginning and end
        QVERIFY2(shown[0].text.contains(u'…') && shown[0].text.endsWith(name.right(20) + "\": " + reason),
                 qPrintable(shown[0].text));
    QCOMPARE(listing(dir.path()), before);
}

void TestSaveDrawing::failuresGiveTheirTrueReasons_data() {
    QTest::addColumn<QString>("where"); // "temporary", "small disk" or "read-only disk"
    QTest::addColumn<QString>("name");  // the answer to the save question, below that folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << "small disk"
                               << "dragon"
                               << "на диске не хватает места.";
    QTest::newRow("full disk, over an old file") << "small disk"
                                                 << "old.png"
                                                 << "на диске не хватает места.";
    QTest::newRow("read-only disk") << "read-only disk"
                                    << "dragon"
                                    << "диск с папкой \"%1\" открыт только для чтения.";
    QTest::newRow("missing folder") << "temporary"
                                    << "missing/dragon"
                                    << "папки \"%1/missing\" нет.";
    QTest::newRow("too long once .png is added") << "temporary" << QString(253, u'x') << "имя файла слишком длинное.";
    QTest::newRow("path too long") << "temporary" << QString(200, u'p') + QStringLiteral("/x").repeated(2000)
                                   << "путь к файлу слишком длинный.";
    QTest::newRow("read-only folder") << "temporary"
                                      << "read-only/dragon"
                                      << "в папку \"%1/read-only\" запись запрещена.";
    QTest::newRow("read-only file") << "temporary"
                                    << "read-only.png"
                                    << "файл защищён от записи.";
}

// The name comes past the dialog here (as a script would give it), so that every reason is
// found where the file is written: a full disk can only be found there. The pupil is told which
// file failed and why; no part of the file stays and an old file keeps its content.
void TestSaveDrawing::failuresGiveTheirTrueReasons() {
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Folder temporary;
    QString folder = temporary.path();
    if (where == u"small disk")
        folder = disk("ARIFMORA_TEST_SMALL_DISK");
    else if (where == u"read-only disk")
        folder = disk("ARIFMORA_TEST_READ_ONLY_DISK");
    if (folder.isEmpty())
        QSKIP("no disk of that kind could be made here (run through with_small_disks.sh)");
    if (reason.contains(u"запрещена") || reason.contains(u"защищён")) {
        if (writesAnywhere())
            QSKIP("this process writes where the file modes forbid it (run through with_small_disks.sh)");
    }
    if (where == u"small disk") {
        writeFile(QDir(folder).filePath("old.png"), "old");
        fill(folder);
    }
    QVERIFY(QDir(temporary.path()).mkdir("read-only"));
    QFile::setPermissions(temporary.filePath("read-only"), QFile::ReadOwner | QFile::ExeOwner);
    writeFile(temporary.filePath("read-only.png"), "old");
    QFile::setPermissions(temporary.filePath("read-only.png"), QFile::ReadOwner);
    const QStringList before = listing(folder);
    const QString answer = QDir(folder).filePath(name);
    SetSaveNameSource([&](const QString&, const QString&) { return answer; });
    saveWithCtrlS();
    SetSaveNameSource({});
    QFile::setPermissions(temporary.filePath("read-only"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QList<ShownMessage> shown = Fixture::TakeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, MessageKind::Information);
    const QString written = WithSuffix(answer, QStringLiteral("png"));
    if (written.size() < 100)
        QCOMPARE(shown[0].text, Failure.arg(written, reason.arg(folder)));
    else // quoted by its beginning and end
        QVERIFY2(shown[0].text.contains(u'…') && shown[0].text.endsWith(written.right(20) + "\": " + reason),
                 qPrintable(shown[0].text));
    QCOMPARE(listing(folder), before);
    if (where == u"small disk") {
        QCOMPARE(contentOf(QDir(folder).filePath("old.png")), QByteArray("old"));
        for (const QString& entry : QDir(folder).entryList(QDir::Files))
            QFile::remove(QDir(folder).filePath(entry));
    }
}

void TestSaveDrawing::longPathKeepsTheBoxOnTheScreen_data() {
    QTest::addColumn<QString>("typed");    // in a fresh folder
    QTest::addColumn<QString>("existing"); // a file there holding "old"
    QTest::newRow("a deep folder that is missing")
        << QStringLiteral("очень длинная папка/").repeated(150) + QStringLiteral("дракон") << "";
    QTest::newRow("replacing a file of a long name") << QString(120, u'ш') << QString(120, u'ш') + ".png";
}

// A path of thousands of characters, or a name of a hundred wide letters, is quoted by its
// beginning and its end, so that the real box (a refusal, or the question about replacing a
// file) fits the screen.
void TestSaveDrawing::longPathKeepsTheBoxOnTheScreen() {
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    Folder dir;
    if (!existing.isEmpty())
        writeFile(dir.filePath(existing), "old");
    const QRect screen = FractalForm->screen()->availableGeometry();
    const MessageSink recording = SetMessageSink({});
    Pupil pupil(dir.filePath(typed), false);
    saveWithCtrlS();
    SetMessageSink(recording);
    QCOMPARE(pupil.questions.size(), 1);
    QVERIFY2(screen.contains(pupil.widestBox),
             qPrintable(QStringLiteral("%1 wide on a screen of %2").arg(pupil.widestBox.width()).arg(screen.width())));
    QVERIFY2(pupil.questions[0].contains(u'…'), qPrintable(pupil.questions[0]));
    QVERIFY(pupil.cancelled);
    if (!existing.isEmpty())
        QCOMPARE(contentOf(dir.filePath(existing)), QByteArray("old"));
}

// A home folder whose name is not valid UTF-8 cannot be named through Qt (its name decodes to
// another that does not exist). The dialog then opens in the nearest folder above it, and the
// drawing goes where the dialog shows; nothing else is written, neither beside the home nor in
// the working folder.
void TestSaveDrawing::homeWhoseNameIsNotUtf8() {
    Folder above, working;
    const QByteArray home = QFile::encodeName(above.path()) + "/pupil\xff";
    QCOMPARE(::mkdir(home.constData(), 0700), 0);
    qputenv("HOME", home);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    const QStringList beforeAbove = listing(above.path());
    Pupil pupil(QString{}); // takes the name offered
    saveWithCtrlS();
    QDir::setCurrent(previous);
    QCOMPARE(pupil.openedIn, above.path());
    QCOMPARE(pupil.nameShown, QStringLiteral("фрактал.png"));
    QVERIFY(pupil.questions.isEmpty());
    QCOMPARE(Fixture::TakeMessages().size(), 0);
    QCOMPARE(listing(working.path()), QStringList());
    QStringList after = listing(above.path());
    QCOMPARE(readPng(QDir(above.path()).filePath("фрактал.png")), surface());
    after.removeIf([](const QString& entry) { return entry.startsWith(u"фрактал.png "); });
    QCOMPARE(after, beforeAbove);
}

ARIFMORA_TEST_MAIN(TestSaveDrawing)
#include "tst_save_drawing.moc"
