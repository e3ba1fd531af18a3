#include "toolkit/Application.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"

#include <QFont>
#include <QIcon>
#include <QPixmapCache>
#include <QStyleFactory>

TApplication* Application = nullptr;

static void initResources() { Q_INIT_RESOURCE(resources); }

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    initResources();
    // Only the name: a display name would be appended to every other window's caption.
    setApplicationName(Title());
    // The style caches its drawings of buttons and frames per palette, and every window
    // opened anew brings new palettes: the cache would only fill with pictures of windows
    // that are gone (10 MiB of them over a long session). Drawing them each time is cheap.
    QPixmapCache::setCacheLimit(0);
    setQuitOnLastWindowClosed(false);
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallAccessibility();
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/pictures/icon%1.png").arg(QLatin1String(size)));
    setWindowIcon(icon);
    // The designed fonts are replaced by a metric-compatible free family.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    setFont(base);
}

TApplication::~TApplication() {
    delete m_mainForm; // every other window is its child
    Application = nullptr;
}

QString TApplication::Title() { return QStringLiteral("Интерактивный справочник \"Арифмора\""); }

int TApplication::Run() {
    if (m_mainForm)
        m_mainForm->Show();
    return exec();
}

void TApplication::ProcessMessages() { processEvents(QEventLoop::AllEvents); }

void TApplication::Terminate() {
    m_terminated = true;
    if (m_mainForm) {
        for (QWidget* w : m_mainForm->findChildren<TForm*>(Qt::FindDirectChildrenOnly))
            w->hide();
        m_mainForm->hide();
    }
    quit();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
