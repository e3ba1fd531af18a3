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
#include <functional>

namespace Fixture {

// Runs the windows on Qt's offscreen platform with one screen whose free area is
// ARIFMORA_TEST_SCREEN ("1024x570"; by default 1280 x 1024, the end-to-end tests' screen), in
// logical pixels whatever QT_SCALE_FACTOR says. Call before the application object exists.
void UseOffscreenScreen();

void Start();

// Runs the test functions of test as QTest::qExec does.
int Exec(QObject* test, int argc, char** argv);

// Message boxes shown since the last call, oldest first.
QList<ShownMessage> TakeMessages();

// Clicks a button as the pupil would: it must be visible, and the click goes through Qt.
void Click(QAbstractButton* button);

// Runs every pending deferred deletion, as the event loop would between events.
void FlushDeletes();

// Handles events as the event loop does until every triangle and dragon drawing of the
// fractal windows has ended; false if that takes longer than the given time.
bool DrawingsEnded(int timeoutMs = 60000);

// Holds back and counts the deferred deletions of one window that come while tooEarly() says
// the window must still live: a window released too early then fails the test instead of
// being destroyed under code of it that still runs.
class DeletionWatch : public QObject {
public:
    DeletionWatch(QObject* window, std::function<bool()> tooEarly) : m_tooEarly(std::move(tooEarly)) {
        window->installEventFilter(this);
    }
    int heldBack = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    std::function<bool()> m_tooEarly;
};

} // namespace Fixture

#define ARIFMORA_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv) {                                                                                  \
        Fixture::UseOffscreenScreen();                                                                                 \
        TApplication application(argc, argv);                                                                          \
        Fixture::Start();                                                                                              \
        TestClass test;                                                                                                \
        return Fixture::Exec(&test, argc, argv);                                                                       \
    }
