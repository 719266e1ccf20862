/*
 * Builds the help. Static functions give the translated headings, key table and paragraphs, and
 * Html joins them into one page with every text escaped. The constructor shows that page in a text
 * browser with a Close button, adding a check box tied to the window's classroom action when one
 * is given.
 */
#include "HelpDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace dimmerlin {

namespace {

// The help is read, not glanced at: larger than the designed window's 8 points, and never under
// 11 device-independent pixels.
constexpr int HelpPixelSize = 13;

} // namespace

HelpDialog::HelpDialog(QWidget* parent, QAction* classroom) : QDialog(parent) {
    setWindowTitle(Title());
    // Only the pixel size changes; set on the dialog, the font reaches the browser, the check box
    // and the button.
    QFont font = this->font();
    font.setPixelSize(HelpPixelSize);
    setFont(font);

    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("HelpText"));
    // A clicked link is not followed, so the page stays the help.
    Text->setOpenLinks(false);
    // Filled once, when the dialog is made, in the language in force then.
    Text->setHtml(Html());
    Text->setAccessibleName(Title());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so it closes the dialog as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    // Without the window's action there is no check box, and Classroom stays null.
    if (classroom) {
        Classroom = new QCheckBox(classroom->text(), this);
        // Copied once, as toggled reports only later changes.
        Classroom->setChecked(classroom->isChecked());
        // The two connections keep the box and the action alike whichever one changes. Setting a
        // state a control already has emits no toggled, so each change makes one round trip and
        // stops.
        connect(Classroom, &QCheckBox::toggled, classroom, &QAction::setChecked);
        connect(classroom, &QAction::toggled, Classroom, &QCheckBox::setChecked);
        layout->addWidget(Classroom);
    }
    // Added last, so the Close button lies under the check box.
    layout->addWidget(buttons);
    // Room for the keys' table without a scroll bar on a usual screen; a smaller one scrolls.
    resize(560, 520);
}

QString HelpDialog::Title() {
    return tr("Help");
}

QString HelpDialog::KeysHeading() {
    return tr("Keys");
}

std::vector<HelpKey> HelpDialog::Keys() {
    // The letter keys are not translated, only their meanings; named keys such as Tab and Enter
    // are.
    return {
        {tr("Tab"), tr("Moves between the three bars and the drawing area")},
        //: The keys that move a bar; as the keyboard names them.
        {tr("Arrow keys, Page Up, Page Down, Home, End"),
         tr("Move the bar that has the focus: the left bar sets the distance from the plate to "
            "the screen, the right bar the distance from the lamp to the plate, the bottom bar "
            "the lamp's half-width")},
        {QStringLiteral("F"), tr("Shows the whole apparatus, or the designed view again")},
        {QStringLiteral("L"), tr("Names the parts on the picture")},
        {QStringLiteral("G"), tr("Shows the brightness along the screen as a graph")},
        {QStringLiteral("P"),
         tr("Hides the shadow for a prediction of its edges: Space places the next mark, 1 to 4 "
            "pick a mark, the left and right arrow keys move it, Enter checks")},
        {QStringLiteral("K"), tr("The next kind of lamp: straight, point lamps, red, green and "
                                 "blue, round")},
        {QStringLiteral("R"), tr("Returns every value and the view to the start")},
        {QStringLiteral("E"), tr("Shows an eclipse: the Sun, the Moon and the Earth, with the "
                                 "Earth-Moon and Earth-Sun distances on the left and right bars; "
                                 "again, the lamp, the plate and the screen as they were")},
        {QStringLiteral("C"), tr("Switches the classroom layout: the view's commands on a toolbar, "
                                 "and the bars' names and values on screen")},
        //: The Enter key.
        {tr("Enter"), tr("On the drawing area: looks back at the lamp from a point of the screen; "
                         "the left and right arrow keys move the point")},
        //: The Escape key.
        {tr("Esc"), tr("Ends the look back, and closes this help")},
        //: The key that copies, as the keyboard names it.
        {tr("Ctrl+C"), tr("Copies the picture")},
        {tr("Ctrl+S"), tr("Saves the picture as PNG or SVG")},
        {tr("? or F1"), tr("Opens this help")},
    };
}

QString HelpDialog::ColoursHeading() {
    return tr("Colours");
}

QStringList HelpDialog::Colours() {
    return {
        tr("Black: the umbra, where the plate hides the whole lamp."),
        tr("Grey: the penumbra, where a point of the screen sees part of the lamp; the lighter "
           "the grey, the more of the lamp it sees."),
        tr("Red lines: the four limiting rays, from the ends of the lamp past the edges of the "
           "plate; they bound the umbra and the penumbras."),
        tr("Blue: the plate. White: the lamp."),
        tr("With the red, green and blue lamps, a point that sees only some of them takes their "
           "colours mixed: red and green give yellow, red and blue magenta, green and blue cyan, "
           "all three white."),
    };
}

QString HelpDialog::PointingHeading() {
    return tr("Pointing and looking back");
}

QStringList HelpDialog::Pointing() {
    return {
        tr("Point at the shadow with the mouse: a tooltip says how much of the lamp that point "
           "of the screen sees."),
        tr("Hold the left mouse button, or on a touch screen keep a finger pressed for a moment, "
           "to look back from the screen at the lamp: a small picture shows the lamp as that "
           "point sees it, and follows as you move along the screen."),
        tr("Drag the bars, or click their arrows, to change the distances and the lamp's size."),
    };
}

QString HelpDialog::PresetsHint() {
    return tr("The lessons' set-ups, from the penumbras that just meet to the antumbra, are in the "
              "Presets submenu of the drawing area's context menu (right button).");
}

QString HelpDialog::Html() {
    // Each text becomes its own paragraph, escaped so that a translation such as "A & B" is sent
    // as "A &amp; B" and shows as written.
    const auto paragraphs = [](const QStringList& texts) {
        QString html;
        for (const QString& text : texts) {
            html += QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
        }
        return html;
    };
    // One full-width table holds all the keys, with the keys' column at 28%.
    QString html =
        QStringLiteral("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">")
            .arg(KeysHeading().toHtmlEscaped());
    // One row per entry of Keys, in its order, with the keys in bold and their meaning beside
    // them.
    for (const HelpKey& key : Keys()) {
        html +=
            QStringLiteral("<tr><td width=\"28%\" valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                .arg(key.Keys.toHtmlEscaped(), key.Meaning.toHtmlEscaped());
    }
    html += QStringLiteral("</table><h3>%1</h3>").arg(ColoursHeading().toHtmlEscaped());
    html += paragraphs(Colours());
    html += QStringLiteral("<h3>%1</h3>").arg(PointingHeading().toHtmlEscaped());
    html += paragraphs(Pointing());
    // The hint goes in as a one-item list, to share the paragraphs' escaping.
    html += paragraphs({PresetsHint()});
    // Headings, keys and texts are all escaped; only the tags written here are markup.
    return html;
}

} // namespace dimmerlin
