#include "Fixture.h"

#include "fractals/FractalForm.h"
#include "toolkit/Form.h"

#include <QDeadlineTimer>
#include <QTemporaryFile>
#include <QTimer>

namespace Fixture {

namespace {

QList<ShownMessage> recorded;

QtMessageHandler shownMessages = nullptr;

// The offscreen platform has no stacking order and says so at every raise of a window.
void withoutStackingComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    shownMessages(type, context, message);
}

void dropStackingComplaints() { shownMessages = qInstallMessageHandler(withoutStackingComplaints); }

} // namespace

void UseOffscreenScreen() {
    const QByteArray wanted = qEnvironmentVariable("ARIFMORA_TEST_SCREEN", QStringLiteral("1280x1024")).toLatin1();
    const QList<QByteArray> sides = wanted.split('x');
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    if (sides.size() != 2 || factor <= 0)
        qFatal("ARIFMORA_TEST_SCREEN must read WIDTHxHEIGHT, not %s", wanted.constData());
    // The platform reads its screens from a file when it starts; the file goes with the test.
    static QTemporaryFile config;
    if (!config.open())
        qFatal("cannot write the offscreen screen's configuration");
    config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                     .arg(qRound(sides[0].toInt() * factor))
                     .arg(qRound(sides[1].toInt() * factor))
                     .toLatin1());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

void Start() {
    dropStackingComplaints();
    SetMessageSink([](const ShownMessage& message) { recorded.append(message); });
    CreateWindows();
    Application->MainForm()->Show();
    QCoreApplication::processEvents();
}

int Exec(QObject* test, int argc, char** argv) {
    // QTest's log takes every message from its start on; the complaints are dropped on the way.
    QTest::qInit(test, argc, argv);
    dropStackingComplaints();
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}

QList<ShownMessage> TakeMessages() { return std::exchange(recorded, {}); }

void Click(QAbstractButton* button) {
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + " is not visible"));
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + " is not enabled"));
    QTest::mouseClick(button, Qt::LeftButton);
}

void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool DrawingsEnded(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // ends the wait below at the deadline if nothing else does
    wake.start(timeoutMs);
    while (TFractalForm::DrawingsUnderWay() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool DeletionWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::DeferredDelete || !m_tooEarly())
        return false;
    ++heldBack;
    return true;
}

} // namespace Fixture
