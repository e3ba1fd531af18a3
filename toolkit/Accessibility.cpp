#include "toolkit/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* toolkitInterface(const QString& className, QObject* object) {
    QWidget* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == u"TForm")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == u"TImage")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == u"TPaintBox")
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    return nullptr;
}

} // namespace

void InstallAccessibility() { QAccessible::installFactory(toolkitInterface); }

void AnnounceResult(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return;
    if (QAccessibleTextInterface* text = iface->textInterface()) {
        // The whole text, removed and inserted again: a client that keeps a copy stays right,
        // and one that speaks insertions speaks the result.
        const QString all = text->text(0, text->characterCount());
        QAccessibleTextUpdateEvent event(control, 0, all, all);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
