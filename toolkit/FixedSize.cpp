#include "toolkit/FixedSize.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// Lives as a child of the window it guards. A Wayland compositor that has been asked to
// maximise a window checks that the window then takes the maximised size, and ends a program
// whose window keeps its own; so on Wayland the size limit is lifted until the compositor has
// given the window its own size back.
class TMaximiseGuard : public QObject {
public:
    explicit TMaximiseGuard(QWidget* window) : QObject(window), m_window(window), m_size(window->maximumSize()) {
        setObjectName(QStringLiteral("MaximiseGuard"));
        connect(window->windowHandle(), &QWindow::windowStateChanged, this, &TMaximiseGuard::stateChanged);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && m_unlocked) {
            if (m_window->size() != m_size)
                m_grown = true;
            else if (m_grown && !(m_window->windowState() & Enlarged)) {
                m_unlocked = m_grown = false;
                m_window->setMaximumSize(m_size);
            }
        }
        return false;
    }

private:
    void stateChanged(Qt::WindowState) {
        QWindow* handle = m_window->windowHandle();
        if (!handle || !(handle->windowStates() & Enlarged))
            return;
        if (!m_unlocked && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            m_unlocked = true;
            m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        // Once the request is through: a compositor reports the state it has applied, and only
        // a state it has applied can be asked back.
        QTimer::singleShot(0, this, [this] {
            if (QWindow* window = m_window->windowHandle(); window && window->windowStates() & Enlarged)
                window->setWindowStates(window->windowStates() & ~Enlarged);
        });
    }

    QWidget* m_window;
    QSize m_size;
    bool m_unlocked = false; // the size limit is lifted while a maximising is undone
    bool m_grown = false;    // and the window has been given the compositor's size meanwhile
};

} // namespace

void KeepUnmaximised(QWidget* window) {
    if (!window->isWindow() || !window->windowHandle() || window->minimumSize() != window->maximumSize() ||
        window->findChild<TMaximiseGuard*>(QStringLiteral("MaximiseGuard"), Qt::FindDirectChildrenOnly))
        return;
    new TMaximiseGuard(window);
}
