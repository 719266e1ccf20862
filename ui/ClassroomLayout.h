#pragma once

#include "FormLayout.h"
#include "PlateScale.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QLabel;
class QToolBar;
class QWidget;

namespace dimmerlin {

// The classroom layout's own parts: a slim toolbar with the view's commands, each captioned
// with its key ("Fit (F)"), and the bars' names and values in a line under the panel, large
// enough to be read from the back of a room. Off, the window is the designed one, untouched.
class ClassroomLayout : public QObject {
    Q_OBJECT
public:
    // `commands` go on the toolbar in this order, each with its short caption.
    struct Command {
        QAction* Action;
        QString Caption;
    };
    ClassroomLayout(QWidget* client, const QList<Command>& commands);

    bool On() const { return on; }
    void SetOn(bool shown);
    // What the toolbar and the line of values take from the client area's height.
    int ToolBarHeight() const;
    int CaptionsHeight() const;
    // Places the parts for the client area's size, and the designed form between them.
    ClassroomBounds LayOut(QSize client) const;
    void ShowValues(int ds, int dl, int w2l, const PlateScale& units);

    QToolBar* ToolBar = nullptr;
    QLabel* DsCaption = nullptr;
    QLabel* DlCaption = nullptr;
    QLabel* W2lCaption = nullptr;

private:
    bool on = false;
};

// Whether the window opens in the classroom layout: the user's last choice, kept in the
// settings, or `--classroom` among the program's arguments, for that start alone.
bool ClassroomRemembered();
void RememberClassroom(bool on);
bool AsksForClassroom(const QStringList& arguments);

} // namespace dimmerlin
