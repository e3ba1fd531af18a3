// Every window in the interface's language. CTest runs this program with a Russian desktop and
// with an English one (and a locale that names no language, which gets Russian):
//  - every text fits the control that shows it, within the width the window's design gives it;
//  - in a language other than Russian no text the pupil can see or hear is left in Russian:
//    captions, labels, buttons, fields, lists, what a screen reader is told, and the messages
//    and results the program writes; in Russian the windows are the designed ones.
#include "Fixture.h"

#include "fractals/FractalForm.h"
#include "lessons/Form666.h"
#include "pages/CompositeNumForm.h"
#include "pages/EForm.h"
#include "pages/FiguredNumberForm.h"
#include "pages/FractalHelp.h"
#include "pages/FractalTheoryForm.h"
#include "pages/GoldForm.h"
#include "pages/PiForm.h"
#include "pages/PrimesTheoryForm.h"
#include "toolkit/Language.h"
#include "workshops/Analiz.h"
#include "workshops/FibonachiForm.h"
#include "workshops/PrimesForm.h"

#include <QTranslator>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

bool russianExpected() { return InterfaceLocale().language() == QLocale::Russian; }

bool hasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Every window with every panel and every optional control shown, as the pupil can bring them up.
QList<TForm*> everyWindowShown() {
    for (TForm* form : Application->Forms())
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!qobject_cast<QWidget*>(w->parent())->isWindow() || w->parent() == form)
                w->show();
    QList<TForm*> forms = Application->Forms();
    for (TForm* form : forms)
        form->show();
    QCoreApplication::processEvents();
    return forms;
}

// What the control's text needs beside the text itself: a button's frame, a radio button's
// indicator and the gap after it.
int frameOf(const QWidget* control) {
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) +
               radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
    }
    if (qobject_cast<const QAbstractButton*>(control))
        return 8;
    return 2 * static_cast<const QLabel*>(control)->margin();
}

// Of every one-line text control of a window: the width its design gives it, and the width
// its text needs (each line of a text that the design breaks itself).
struct Room {
    int designed;
    int needed;
    QString text;
};
QMap<QString, Room> roomsOf(const QWidget* form) {
    QMap<QString, Room> rooms;
    QList<QWidget*> controls;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (!label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText)
            controls << label;
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            controls << button;
    for (QWidget* control : controls) {
        const QString text = control->property("text").toString();
        const QVariant designed = control->property("designedWidth");
        int needed = 0;
        for (const QString& line : text.split(u'\n'))
            needed = std::max(needed, control->fontMetrics().horizontalAdvance(QString(line).remove(u'&')));
        rooms.insert(control->objectName(),
                     {designed.isValid() ? designed.toInt() : control->width(), needed + frameOf(control), text});
    }
    return rooms;
}

// A fresh window of every class, as its design builds it.
using Build = std::function<TForm*()>;
const QList<Build>& everyWindowClass() {
    static const QList<Build> builds = {
        [] { return new TGeneralFORM(nullptr); },
        [] { return new TPrimesTheoryForm(nullptr); },
        [] { return new TPrimesForm(nullptr); },
        [] { return new TFibonachiForm(nullptr); },
        [] { return new TAnaliz(nullptr); },
        [] { return new TFractalHelp(nullptr); },
        [] { return new TFractalTheoryForm(nullptr); },
        [] { return new TFractalForm(nullptr); },
        [] { return new TFiguredNumberForm(nullptr); },
        [] { return new TPiForm(nullptr); },
        [] { return new TСompositeNumForm(nullptr); },
        [] { return new TEForm(nullptr); },
        [] { return new TGoldForm(nullptr); },
        [] { return new TForm666(nullptr); },
    };
    return builds;
}

// Builds a window with the program's own texts, untranslated: the designed Russian.
std::unique_ptr<TForm> buildInRussian(const Build& build) {
    const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
    std::unique_ptr<TForm> form(build());
    for (QTranslator* translator : translators)
        QCoreApplication::installTranslator(translator);
    return form;
}

QString where(const QWidget* w) { return w->window()->objectName() + "." + w->objectName(); }

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsItsControl();
    void noRussianLeftInAnotherLanguage();
    void messagesAndResultsInTheLanguage();
};

// A translated text may take what the design gives its control, or what the designed Russian
// text takes where that is more (the designs were measured in another face, and a last line of
// a paragraph runs on).
void TestLanguages::everyTextFitsItsControl() {
    if (russianExpected())
        QSKIP("the interface shows the designed texts");
    QStringList faults;
    for (const Build& build : everyWindowClass()) {
        const std::unique_ptr<TForm> translated(build());
        const QMap<QString, Room> russian = roomsOf(buildInRussian(build).get());
        const QMap<QString, Room> rooms = roomsOf(translated.get());
        for (auto room = rooms.begin(); room != rooms.end(); ++room) {
            const Room designed = russian.value(room.key(), room.value());
            const int allowed = std::max(designed.designed, designed.needed);
            if (room->needed > allowed)
                faults << QStringLiteral("%1.%2 needs %3 of %4 pixels: %5")
                              .arg(translated->objectName(), room.key())
                              .arg(room->needed)
                              .arg(allowed)
                              .arg(room->text);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
}

void TestLanguages::noRussianLeftInAnotherLanguage() {
    if (russianExpected())
        QSKIP("the interface is Russian");
    QStringList left;
    const auto check = [&](const QWidget* w, const QString& what, const QString& text) {
        if (hasCyrillic(text))
            left << QStringLiteral("%1 %2: %3").arg(where(w), what, text.left(80));
    };
    for (TForm* form : everyWindowShown()) {
        check(form, "caption", form->windowTitle());
        QList<QWidget*> all = form->findChildren<QWidget*>();
        all << form;
        for (QWidget* w : all) {
            check(w, "accessible name", w->accessibleName());
            check(w, "accessible description", w->accessibleDescription());
            check(w, "tooltip", w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w))
                check(w, "text", label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                check(w, "text", button->text());
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                check(w, "text", edit->text());
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                check(w, "text", memo->toPlainText());
            else if (auto* box = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < box->count(); ++i)
                    check(w, "item", box->itemText(i));
        }
    }
    QVERIFY2(left.isEmpty(), qPrintable("\n" + left.join("\n")));
}

// The messages and results that handlers write, in the interface's language.
void TestLanguages::messagesAndResultsInTheLanguage() {
    const auto inLanguage = [](const QString& text) { return russianExpected() || !hasCyrillic(text); };
    Fixture::TakeMessages();
    OpenSection(PrimesForm);
    Fixture::Click(PrimesForm->RadioButton1);
    PrimesForm->Edit1->setText(QStringLiteral("97"));
    Fixture::Click(PrimesForm->DetermineButton);
    QVERIFY2(inLanguage(PrimesForm->MemoPrimes->toPlainText()), qPrintable(PrimesForm->MemoPrimes->toPlainText()));
    QCOMPARE(PrimesForm->MemoPrimes->toPlainText(), russianExpected() ? QStringLiteral("ДА") : QStringLiteral("YES"));
    PrimesForm->Edit1->setText(QStringLiteral("abc"));
    Fixture::Click(PrimesForm->DetermineButton);

    OpenSection(Analiz);
    Analiz->Edit1->setText(QStringLiteral("2,5,100,254"));
    Fixture::Click(Analiz->findChild<QPushButton*>(QStringLiteral("Button1")));
    for (QLineEdit* result : Analiz->findChildren<QLineEdit*>())
        QVERIFY2(inLanguage(result->text()), qPrintable(result->text()));
    // The mean is written with the language's decimal separator.
    bool meanSeen = false;
    for (QLineEdit* result : Analiz->findChildren<QLineEdit*>())
        meanSeen = meanSeen || result->text() == QStringLiteral("90") + DecimalSeparator() + QStringLiteral("25");
    QVERIFY(meanSeen);

    OpenSection(PiForm);
    PiForm->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("x"));
    Fixture::Click(PiForm->findChild<QPushButton*>(QStringLiteral("Button2")));
    // The designed digits of pi and e, with the language's separator.
    const auto digits = [](TForm* page) { return page->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(); };
    QVERIFY(digits(PiForm).startsWith(QStringLiteral("3") + DecimalSeparator() + QStringLiteral("1415926535 ")));
    OpenSection(EForm);
    QVERIFY(digits(EForm).startsWith(QStringLiteral("2") + DecimalSeparator() + QStringLiteral("7182818284 ")));

    OpenSection(Form666);
    const auto key = [](const char* name) { Fixture::Click(Form666->findChild<QPushButton*>(name)); };
    key("Digit1");
    key("Zap");
    key("Digit5");
    QCOMPARE(Form666->Edit1->text(), QStringLiteral("1") + DecimalSeparator() + QStringLiteral("5"));
    QCOMPARE(Form666->findChild<QPushButton*>("Zap")->text(), QString(DecimalSeparator()));
    key("Button15"); // divided by
    key("Digit0");
    key("Button16"); // =
    QVERIFY2(inLanguage(Form666->Edit1->text()), qPrintable(Form666->Edit1->text()));
    key("Button17"); // C

    const QList<ShownMessage> messages = Fixture::TakeMessages();
    QCOMPARE(messages.size(), 2);
    for (const ShownMessage& message : messages)
        QVERIFY2(inLanguage(message.text), qPrintable(message.text));
}

ARIFMORA_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
