#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QCheckBox;
class QTextBrowser;

namespace dimmerlin {

// A key of the window, or several that share a meaning, and what it does.
struct HelpKey {
    QString Keys;
    QString Meaning;
};

// The help and legend, opened by F1 or ? and by the drawing area's context menu: the keys, what
// the colours mean, and how to point and look back at the lamp, in the program's language.
// Escape closes it, and the focus goes back where it was. The page shows the same words
// (web/PageTexts.cpp names them).
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    // `classroom`, if given, is the window's switch of the classroom layout, which the dialog
    // offers too.
    explicit HelpDialog(QWidget* parent, QAction* classroom = nullptr);

    static QString Title();
    static QString KeysHeading();
    static std::vector<HelpKey> Keys();
    static QString ColoursHeading();
    static QStringList Colours();
    static QString PointingHeading();
    static QStringList Pointing();
    // Where the lessons' set-ups are.
    static QString PresetsHint();
    // All of it as the dialog shows it.
    static QString Html();

    QTextBrowser* Text = nullptr;
    QCheckBox* Classroom = nullptr; // only with the window's switch
};

} // namespace dimmerlin
