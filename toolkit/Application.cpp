#include "toolkit/Application.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FixedSize.h"
#include "toolkit/Form.h"
#include "toolkit/Language.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOption>
#include <exception>
#include <fontconfig/fontconfig.h>
#include <new>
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
// And the same on every desktop: a theme that underlines the shortcut letters of buttons
// (GTK's) would change the look of every message box.
class TStyle : public QProxyStyle {
public:
    TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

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

// The windows have designed colours (white pages, a cream calculator, black text), so the
// program keeps the light palette it was designed in whatever the desktop's theme: under a
// dark theme the text would take the theme's light colour on the designed white. These are the
// colours of Fusion's light palette.
QPalette lightPalette() {
    const QColor window(239, 239, 239), light = window.lighter(150), mid = window.darker(130),
                                        dark = window.darker(150), shadow = dark.darker(135), highlight(48, 140, 198),
                                        disabledText(190, 190, 190);
    QPalette palette(Qt::black, window, light, dark, mid, Qt::black, Qt::white);
    palette.setBrush(QPalette::Midlight, mid.lighter(110));
    palette.setBrush(QPalette::Button, window);
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, Qt::white);
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, window);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    return palette;
}

// The save dialog keeps its history and last folder in Qt's settings file in the pupil's home.
// The program keeps nothing between runs: the user settings of the native format are pointed at
// a place where no file can ever be created (a path below a device), so Qt reads nothing there
// and its writes fail silently. The last folder of this run is remembered by the program itself.
void keepNoSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// An exception that nothing catches ends the program through std::terminate: memory that ran
// out where no handler's catch could see it (inside Qt, in a function that may not throw) ends
// it as it ends everywhere else, with a line and status 1 instead of an abort.
void endUncaughtLackOfMemory() {
    static const std::terminate_handler previous = std::set_terminate([] {
        if (const std::exception_ptr uncaught = std::current_exception()) {
            try {
                std::rethrow_exception(uncaught);
            } catch (const std::bad_alloc&) {
                EndForLackOfMemory();
            } catch (...) {
            }
        }
        previous();
    });
}

} // namespace

void StartReadingFontConfiguration() {
    fontConfigurationReader = std::thread([] { FcInit(); });
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    if (fontConfigurationReader.joinable())
        fontConfigurationReader.join();
    initResources();
    // The style caches its drawings of buttons and frames per palette, and every window
    // opened anew brings new palettes: the cache would only fill with pictures of windows
    // that are gone (10 MiB of them over a long session). Drawing them each time is cheap.
    QPixmapCache::setCacheLimit(0);
    setQuitOnLastWindowClosed(false);
    setStyle(new TStyle);
    setPalette(lightPalette());
    InstallInterfaceLanguage(this);
    // Only the name: a display name would be appended to every other window's caption.
    setApplicationName(Title());
    endUncaughtLackOfMemory();
    keepNoSettings();
    InstallAccessibility();
    substituteDesignedFamilies();
    QFont base(InstalledFamily);
    base.setPixelSize(11);
    setFont(base);
}

TApplication::~TApplication() {
    for (TForm* form : Forms())
        if (form != m_mainForm)
            delete form;
    delete m_mainForm;
    Application = nullptr;
}

void TApplication::adopt(TForm* form) {
    if (!m_mainForm)
        m_mainForm = form;
    m_forms.removeAll(nullptr); // windows released since
    m_forms.append(form);
}

QList<TForm*> TApplication::Forms() const {
    QList<TForm*> forms;
    for (const QPointer<TForm>& form : m_forms)
        if (form)
            forms.append(form);
    return forms;
}

void TApplication::SetIcon() {
    // The icon theme's files, so that a title bar, a task switcher and a dense screen each
    // get a size drawn for them. Each file is decoded here, all eight at once.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/arifmora%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
}

QString TApplication::Title() { return tr("Интерактивный справочник \"Арифмора\""); }

int TApplication::Run() {
    if (m_mainForm)
        m_mainForm->Show();
    return exec();
}

void TApplication::Terminate() {
    m_terminated = true;
    for (TForm* form : Forms())
        form->hide();
    quit();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
    // Every window of fixed size, message boxes included (a box fixes its size as it is shown).
    if (event->type() == QEvent::Show && receiver->isWidgetType())
        KeepUnmaximised(static_cast<QWidget*>(receiver));
    return handled;
}
