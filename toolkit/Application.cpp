#include "toolkit/Application.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <fontconfig/fontconfig.h>
#include <thread>

TApplication* Application = nullptr;

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

std::thread fontConfigurationReader;

// The designed families are drawn with the installed Liberation Sans, a metric-compatible free
// family. The windows name it themselves (the build compiles their designs so), because a
// lookup of a family that is not installed fails first and makes Qt ask fontconfig for every
// script's fallbacks of the name (a third of the main menu's building). A font made with a
// designed name anywhere else still gets Liberation Sans, after that failed lookup.
const QString InstalledFamily = QStringLiteral("Liberation Sans");

void substituteDesignedFamilies() {
    for (const char* designed : {"MS Sans Serif", "Tahoma"})
        QFont::insertSubstitution(QLatin1String(designed), InstalledFamily);
}

// Fusion, except inside a group box: Fusion draws the frame from a picture whose inside is a
// faint translucent grey, while a panel has its window's background, as every label on it has.
class TStyle : public QProxyStyle {
public:
    TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_FrameGroupBox || !frame)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The frame is drawn apart and its inside taken out: the grey is 3/255 opaque, the
        // frame's own lines at least twice that.
        const qreal ratio = painter->device()->devicePixelRatioF();
        QImage image((QSizeF(frame->rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        {
            QPainter imagePainter(&image);
            QProxyStyle::drawPrimitive(element, &atOrigin, &imagePainter, widget);
        }
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) <= 4)
                    line[x] = 0;
        }
        painter->drawImage(frame->rect.topLeft(), image);
    }
};

} // namespace

void StartReadingFontConfiguration() {
    fontConfigurationReader = std::thread([] { FcInit(); });
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    if (fontConfigurationReader.joinable())
        fontConfigurationReader.join();
    initResources();
    // Only the name: a display name would be appended to every other window's caption.
    setApplicationName(Title());
    // The style caches its drawings of buttons and frames per palette, and every window
    // opened anew brings new palettes: the cache would only fill with pictures of windows
    // that are gone (10 MiB of them over a long session). Drawing them each time is cheap.
    QPixmapCache::setCacheLimit(0);
    setQuitOnLastWindowClosed(false);
    setStyle(new TStyle);
    InstallAccessibility();
    substituteDesignedFamilies();
    QFont base(InstalledFamily);
    base.setPixelSize(11);
    setFont(base);
}

TApplication::~TApplication() {
    delete m_mainForm; // every other window is its child
    Application = nullptr;
}

void TApplication::SetIcon() {
    // The icon theme's files, so that a title bar, a task switcher and a dense screen each
    // get a size drawn for them. Each file is decoded here, all eight at once.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/arifmora%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
}

QString TApplication::Title() { return QStringLiteral("Интерактивный справочник \"Арифмора\""); }

int TApplication::Run() {
    if (m_mainForm)
        m_mainForm->Show();
    return exec();
}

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
