#include "AccessibleRoles.h"

#include "TPaintBox.h"
#include "uMain.h"

#include <QAccessibleWidget>

namespace dimmerlin {

namespace {

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    // Qt calls this for each class of an object, most derived first; the casts answer at the
    // first call for our two classes and leave every other object to Qt's own interfaces.
    if (auto* form = qobject_cast<TFormMain*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* paintBox = qobject_cast<TPaintBox*>(object)) {
        return new QAccessibleWidget(paintBox, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace dimmerlin
