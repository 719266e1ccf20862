#include "AccessibleRoles.h"

#include "uMain.h"

#include <QAccessibleWidget>

namespace dimmerlin {

namespace {

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    // Qt calls this for each class of an object, most derived first; the cast answers at the
    // first call for the window and leaves every other object to the other factories and Qt.
    if (auto* form = qobject_cast<TFormMain*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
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
