// Starts the program as main() does (application object, every window, the main window
// shown) on the offscreen platform, with a sink that records message boxes instead of
// showing them. Each window test is one program: ARIFMORA_TEST_MAIN(TestClass).
#pragma once

#include "app/GeneralForm.h"
#include "app/Startup.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

#include <QAbstractButton>
#include <QList>
#include <QTest>

namespace Fixture {

// Runs the windows on Qt's offscreen platform with one screen whose free area is
// ARIFMORA_TEST_SCREEN ("1024x570"; by default 1280 x 1024, the end-to-end tests' screen), in
// logical pixels whatever QT_SCALE_FACTOR says. Call before the application object exists.
void UseOffscreenScreen();

void Start();

// Message boxes shown since the last call, oldest first.
QList<ShownMessage> TakeMessages();

// Clicks a button as the pupil would: it must be visible, and the click goes through Qt.
void Click(QAbstractButton* button);

// Runs every pending deferred deletion, as the event loop would between events.
void FlushDeletes();

// Holds back the deferred deletions of one window while `holding` and counts them: a window
// released too early then fails the test instead of being destroyed under a handler of it
// that still runs.
class DeletionWatch : public QObject {
public:
    explicit DeletionWatch(QObject* window) { window->installEventFilter(this); }
    bool holding = true;
    int heldBack = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override;
};

} // namespace Fixture

#define ARIFMORA_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv) {                                                                                  \
        Fixture::UseOffscreenScreen();                                                                                 \
        TApplication application(argc, argv);                                                                          \
        Fixture::Start();                                                                                              \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
