#include "ClassroomLayout.h"

#include "BarCaption.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

namespace dimmerlin {

namespace {

// 13 device-independent pixels: the designed 8-point font is under 11 pixels, too small for a
// class.
QFont ClassroomFont(QFont font) {
    font.setPixelSize(13);
    return font;
}

QSettings Settings() {
    return QSettings(QStringLiteral("Dimmerlin"), QStringLiteral("Dimmerlin"));
}

const QString ClassroomKey = QStringLiteral("window/classroom");

} // namespace

ClassroomLayout::ClassroomLayout(QWidget* client, const QList<Command>& commands)
    : QObject(client) {
    ToolBar = new QToolBar(client);
    ToolBar->setObjectName(QStringLiteral("ClassroomToolBar"));
    ToolBar->setFont(ClassroomFont(client->font()));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const Command& command : commands) {
        // The toolbar shows an action's icon text, which the menus never do: the short caption
        // with its key, the same in every language. A soft hyphen is for the page's narrow
        // buttons.
        QString caption = command.Caption;
        caption.remove(QChar(0x00AD));
        const QString key = command.Action->shortcut().toString(QKeySequence::NativeText);
        command.Action->setIconText(key.isEmpty() ? caption
                                                  : QStringLiteral("%1 (%2)").arg(caption, key));
        ToolBar->addAction(command.Action);
        // A menu's button opens it at once, as a menu bar's would.
        if (command.Action->menu()) {
            qobject_cast<QToolButton*>(ToolBar->widgetForAction(command.Action))
                ->setPopupMode(QToolButton::InstantPopup);
        }
    }
    for (QLabel** caption : {&DsCaption, &W2lCaption, &DlCaption}) {
        *caption = new QLabel(client);
        (*caption)->setFont(ClassroomFont(client->font()));
        (*caption)->setContentsMargins(6, 0, 6, 0);
    }
    DsCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    W2lCaption->setAlignment(Qt::AlignCenter);
    DlCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetOn(false);
}

void ClassroomLayout::SetOn(bool shown) {
    on = shown;
    for (QWidget* part :
         std::initializer_list<QWidget*>{ToolBar, DsCaption, DlCaption, W2lCaption}) {
        part->setVisible(shown);
    }
}

int ClassroomLayout::ToolBarHeight() const {
    return on ? ToolBar->sizeHint().height() : 0;
}

int ClassroomLayout::CaptionsHeight() const {
    return on ? DsCaption->fontMetrics().height() + 8 : 0;
}

ClassroomBounds ClassroomLayout::LayOut(QSize client) const {
    const ClassroomBounds bounds = LayOutClassroom(client, ToolBarHeight(), CaptionsHeight());
    if (on) {
        ToolBar->setGeometry(bounds.ToolBar);
        // Each bar's words under its own end of the window, the lamp bar's in the middle.
        const int third = bounds.Captions.width() / 3;
        DsCaption->setGeometry(bounds.Captions.adjusted(0, 0, -2 * third, 0));
        W2lCaption->setGeometry(bounds.Captions.adjusted(third, 0, -third, 0));
        DlCaption->setGeometry(bounds.Captions.adjusted(2 * third, 0, 0, 0));
    }
    return bounds;
}

void ClassroomLayout::ShowValues(int ds, int dl, int w2l, const PlateScale& units) {
    DsCaption->setText(BarCaption(SceneInput::Ds, ds, units));
    DlCaption->setText(BarCaption(SceneInput::Dl, dl, units));
    W2lCaption->setText(BarCaption(SceneInput::W2l, w2l, units));
}

bool ClassroomRemembered() {
    return Settings().value(ClassroomKey, false).toBool();
}

void RememberClassroom(bool on) {
    Settings().setValue(ClassroomKey, on);
}

bool AsksForClassroom(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--classroom"));
}

} // namespace dimmerlin
