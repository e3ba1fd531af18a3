#include "Fixture.h"

#include "toolkit/Form.h"

namespace Fixture {

namespace {
QList<ShownMessage> recorded;
}

void Start() {
    SetMessageSink([](const ShownMessage& message) { recorded.append(message); });
    CreateWindows();
    Application->MainForm()->Show();
    QCoreApplication::processEvents();
}

QList<ShownMessage> TakeMessages() { return std::exchange(recorded, {}); }

void Click(QAbstractButton* button) {
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + " is not visible"));
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + " is not enabled"));
    QTest::mouseClick(button, Qt::LeftButton);
}

void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool DeletionWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::DeferredDelete || !holding)
        return false;
    ++heldBack;
    return true;
}

} // namespace Fixture
