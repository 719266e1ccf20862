#include "ShadowExplainer.h"

#include "ClearPlace.h"
#include "EclipseView.h"
#include "Explanation.h"
#include "LampInset.h"
#include "ScreenPointMarker.h"
#include "ShadowExplanation.h"
#include "ShownPoints.h"
#include "TPaintBox.h"
#include "ToolTipLines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <exception>

namespace dimmerlin {

namespace {

// Marks the drawing area for the accessibility factory below.
constexpr char DiagramProperty[] = "dimmerlinShadowDiagram";

// A plain widget tells screen readers nothing of what it is; the drawing area is a picture.
QAccessibleInterface* DiagramAccessible(const QString&, QObject* object) {
    if (object != nullptr && object->isWidgetType() && object->property(DiagramProperty).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

// The inset's distance from the pointer, so that it never hides the point it describes.
constexpr QPoint InsetOffset{18, 18};

// The tooltip's reach around the point it explains, which it keeps clear, and the white it keeps
// between itself and the nearest figure, in logical pixels.
constexpr int ToolTipPointReach = 8;
constexpr int ToolTipMargin = 4;

// The label that QToolTip shows, a top-level widget of its own.
QWidget* ShownToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

ShadowExplainer::ShadowExplainer(TPaintBox* diagram, ShownReader readShown, QObject* parent)
    : QObject(parent), diagram(diagram), readShown(std::move(readShown)),
      inset(new LampInset(diagram->parentWidget())),
      marker(new ScreenPointMarker(diagram->parentWidget())) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(DiagramAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    diagram->setProperty(DiagramProperty, true);
    //: What a screen reader calls the drawing area. The glossary of this language's physics
    //: terms is kept in this message's translator comment.
    diagram->setAccessibleName(tr("Shadow diagram"));
    UpdateDescription();
    diagram->installEventFilter(this);
    // Moves without a button tell that a release went elsewhere; Qt passes them on only so.
    diagram->setMouseTracking(true);
    diagram->window()->installEventFilter(this);
    // A dialog that opens while the button is held takes its release, and so does any window
    // that takes the focus; the inset must not outlive the button.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if ((pointerAt || sunLookAt) && now != nullptr &&
            now->window() != this->diagram->window()) {
            ReleasePointer();
        }
    });
}

QString ShadowExplainer::Hint() {
    return tr("Point at the shadow to see how much of the lamp each point of the screen sees. "
              "Hold the left button to look back from the screen at the lamp.") +
           QLatin1Char(' ') +
           tr("Press C, or choose it in the right-click menu, for the classroom layout: "
              "buttons for the views and the bars' values on screen.");
}

QString ShadowExplainer::KeysHint() {
    // The page says the same, and shares the text.
    //: How to look back at the lamp from the keyboard, said when the drawing area has the focus.
    return QCoreApplication::translate(
        "Page", "Press Enter to look back at the lamp from a point of the screen; the left and "
                "right arrow keys move the point, Escape ends.");
}

void ShadowExplainer::ShownChanged() {
    if (readShown().ShadowHidden() && toolTipAt) {
        // A tooltip already shown would go on telling what a point sees.
        QToolTip::hideText();
        toolTipAt.reset();
    }
    ShowLookBack();
    UpdateDescription();
    if (toolTipAt && QToolTip::isVisible()) {
        ShowToolTip(*toolTipAt, ToolTipAt(*toolTipAt));
    }
}

bool ShadowExplainer::ShowToolTip(QPoint position, const QString& text) {
    QToolTip::showText(diagram->mapToGlobal(position), text, diagram);
    QWidget* tip = ShownToolTip();
    if (tip == nullptr || ShowsEclipse()) {
        return false;
    }
    // The picture as shown, in device pixels, whose white is where nothing is drawn.
    QImage picture = diagram->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    const auto device = [ratio](int logical) {
        return static_cast<int>(std::ceil(logical * ratio));
    };
    const QPoint wanted = diagram->mapFromGlobal(tip->pos());
    const PixelBox box{device(wanted.x()), device(wanted.y()), device(tip->width()),
                       device(tip->height())};
    if (picture.isNull() || box.Width > picture.width() || box.Height > picture.height()) {
        return false;
    }
    const TBitmap bitmap =
        TBitmap::Borrowed(reinterpret_cast<Pixel*>(picture.bits()), picture.width(),
                          picture.height(), picture.bytesPerLine() / sizeof(Pixel));
    const int reach = device(ToolTipPointReach);
    const PixelBox point{device(position.x()) - reach, device(position.y()) - reach, 2 * reach + 1,
                         2 * reach + 1};
    const ClearPlace place = PlaceClear(bitmap, box, device(ToolTipMargin), {&point, 1});
    tip->move(diagram->mapToGlobal(QPoint(static_cast<int>(std::floor(place.Left / ratio)),
                                          static_cast<int>(std::floor(place.Top / ratio)))));
    return place.Clear;
}

bool ShadowExplainer::ShowsEclipse() const {
    return eclipse != nullptr && eclipse->On();
}

QString ShadowExplainer::ToolTipAt(QPoint position) const {
    if (ShowsEclipse()) {
        const ShownPicture& shown = readShown();
        return InLines(
            eclipse->ToolTip(diagram->DiagramPoint(position), shown.Width(), shown.Height()));
    }
    return InLines(ShadowExplanation::ToolTip(diagram->DiagramPoint(position), readShown()));
}

QString ShadowExplainer::InLines(const QString& text) const {
    const QScreen* screen = diagram->screen();
    return ToolTipLines(text, QFontMetrics(QToolTip::font()),
                        screen ? screen->availableGeometry().width() : 640);
}

void ShadowExplainer::UpdateDescription() {
    const ShownPicture& shown = readShown();
    QString description = ShadowExplanation::Lines(Description(shown));
    if (ShowsEclipse()) {
        description = eclipse->Description();
    }
    // The keys are said where they work, once the drawing area has the focus.
    if (!shown.Predicting() && !ShowsEclipse() && diagram->hasFocus()) {
        description += QLatin1Char('\n') + KeysHint();
    }
    // What the keyboard's point sees comes first, so that each step is heard at once.
    const std::optional<LookBack> lookBack = shown.LookingBack();
    if (lookBack && lookBack->By == LookBackBy::Keyboard && !ShowsEclipse()) {
        QStringList said;
        for (const Sentence& sentence : LookBackSaid(shown)) {
            said.append(ShadowExplanation::Say(sentence) + QLatin1Char('.'));
        }
        description = said.join(QLatin1Char(' ')) + QLatin1Char('\n') + description;
    }
    if (description == diagram->accessibleDescription()) {
        return;
    }
    diagram->setAccessibleDescription(description);
    // Qt 6.4 changes the description silently; screen readers learn of it from this event.
    QAccessibleEvent changed(diagram, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit DescriptionChanged(description);
}

void ShadowExplainer::ShowSunLook() {
    const ShownPicture& shown = readShown();
    const std::optional<EclipseView::SunLook> look =
        sunLookAt
            ? eclipse->LookBackAt(diagram->DiagramPoint(*sunLookAt), shown.Width(), shown.Height())
            : std::nullopt;
    marker->hide();
    if (!look) {
        inset->hide();
        return;
    }
    // Beside the pointer, never over it: right of it and below where there is room.
    QWidget* area = diagram->parentWidget();
    const QPoint pointer = diagram->mapTo(area, sunLookAt->toPoint());
    QPoint topLeft = pointer + InsetOffset;
    if (topLeft.x() + inset->width() > area->width()) {
        topLeft.setX(pointer.x() - InsetOffset.x() - inset->width());
    }
    if (topLeft.y() + inset->height() > area->height()) {
        topLeft.setY(pointer.y() - InsetOffset.y() - inset->height());
    }
    topLeft.setY(std::max(0, topLeft.y()));
    try {
        inset->ShowSun(look->Seen, look->Offset, topLeft);
    } catch (const std::exception&) {
        inset->hide();
    }
}

void ShadowExplainer::ShowLookBack() {
    if (ShowsEclipse()) {
        ShowSunLook();
        return;
    }
    sunLookAt.reset();
    const ShownPicture& shown = readShown();
    const std::optional<LookBack> lookBack = shown.LookingBack();
    if (!lookBack) {
        pointerAt.reset();
        inset->hide();
        marker->hide();
        return;
    }
    QWidget* area = diagram->parentWidget();
    // It looks from the screen's point in the column, wherever the pointer is held, and the
    // marker shows that point on the base line.
    const int column = lookBack->Column;
    const QPointF onLine = diagram->LogicalPoint({column, BaseRowAt(column, shown)});
    const QPoint looksFrom = diagram->mapTo(area, QPoint(static_cast<int>(std::floor(onLine.x())),
                                                         static_cast<int>(std::floor(onLine.y()))));
    // Beside that column, never over it, so that the band there stays in sight: right of it
    // where the window's client area has room, else left of it; below the pointer where there
    // is room, else above it.
    QPoint topLeft(looksFrom.x() + InsetOffset.x(), 0);
    if (topLeft.x() + inset->width() > area->width()) {
        topLeft.setX(looksFrom.x() - InsetOffset.x() - inset->width());
    }
    QPoint pointer = looksFrom;
    if (lookBack->By == LookBackBy::Pointer && pointerAt) {
        pointer = diagram->mapTo(area, pointerAt->toPoint());
    } else {
        // The keyboard's point is on the base line, which slopes: the inset goes below the line
        // along its whole width, and so below the band, which lies above the line.
        for (const int x : {topLeft.x(), topLeft.x() + inset->width()}) {
            const int spanColumn =
                std::clamp(diagram->DiagramPoint(diagram->mapFrom(area, QPoint(x, 0))).x(), 0,
                           std::max(shown.Width() - 1, 0));
            const QPointF lineAt =
                diagram->LogicalPoint({spanColumn, BaseRowAt(spanColumn, shown)});
            pointer.setY(std::max(pointer.y(), diagram->mapTo(area, lineAt.toPoint()).y()));
        }
    }
    topLeft.setY(pointer.y() + InsetOffset.y());
    if (topLeft.y() + inset->height() > area->height()) {
        topLeft.setY(pointer.y() - InsetOffset.y() - inset->height());
    }
    topLeft.setY(std::max(0, topLeft.y()));
    try {
        if (shown.Scene().Lamp() == LampKind::Strip()) {
            inset->ShowView(LookBackAtColumn(column, shown), topLeft);
        } else {
            inset->ShowView(LookBackAtLightFromColumn(column, shown), topLeft);
        }
        marker->ShowAt(looksFrom);
    } catch (const std::exception&) {
        // Without memory for its small picture the inset stays away; the diagram is unharmed.
        inset->hide();
        marker->hide();
    }
}

void ShadowExplainer::ReleasePointer() {
    readShown().ReleasePointer();
    pointerAt.reset();
    sunLookAt.reset();
    ShowLookBack();
}

bool ShadowExplainer::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    ShownPicture& shown = readShown();
    if (shown.Predicting() || pointerAt || ShowsEclipse() ||
        (modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        return false;
    }
    const std::optional<LookBack> lookBack = shown.LookingBack();
    const bool showing = lookBack && lookBack->By == LookBackBy::Keyboard;
    const int step = (modifiers & Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        shown.ToggleLookBack();
        break;
    case Qt::Key_Escape:
        if (!showing) {
            return false;
        }
        shown.EndLookBack();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!showing) {
            return false;
        }
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            shown.LookBackToEdge(key == Qt::Key_End);
        } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            shown.MoveLookBack(key == Qt::Key_PageUp ? -10 : 10);
        } else {
            shown.MoveLookBack(key == Qt::Key_Left || key == Qt::Key_Up ? -step : step);
        }
        break;
    default:
        return false;
    }
    QToolTip::hideText();
    toolTipAt.reset();
    ShowLookBack();
    UpdateDescription();
    return true;
}

bool ShadowExplainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != diagram) {
        // The window blocked by a dialog or left for another never sees the button's release.
        if (watched == diagram->window() &&
            (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)) {
            ReleasePointer();
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ToolTip: {
        if (readShown().LookingBack() || sunLookAt) {
            return true; // the inset already explains the point
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        toolTipAt = help->pos();
        QString text = ToolTipAt(help->pos());
        if (ShowsEclipse()) {
            // Away from the Earth's surface the picture's own sentences say it all.
            if (text.isEmpty()) {
                QToolTip::hideText();
                toolTipAt.reset();
            } else {
                QToolTip::showText(help->globalPos(), text, diagram);
            }
            return true;
        }
        // The first time the pointer rests on the picture, a hint says what it can do there;
        // after that the picture only answers. Where the hint leaves the tooltip no place off
        // the figures, it waits for one that has.
        if (!hinted && ShowToolTip(help->pos(), text + QLatin1Char('\n') + InLines(Hint()))) {
            hinted = true;
            return true;
        }
        ShowToolTip(help->pos(), text);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && ShowsEclipse()) {
            QToolTip::hideText();
            toolTipAt.reset();
            sunLookAt = mouse->position();
            ShowSunLook();
            return true;
        }
        if (mouse->button() == Qt::LeftButton) {
            QToolTip::hideText();
            toolTipAt.reset();
            ShownPicture& shown = readShown();
            shown.PointAt(diagram->DiagramPoint(mouse->position()).x());
            if (shown.LookingBack()) {
                pointerAt = mouse->position();
            }
            ShowLookBack();
            UpdateDescription(); // the keyboard's look back, if any, has ended
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (sunLookAt && (mouse->buttons() & Qt::LeftButton)) {
            sunLookAt = mouse->position();
            ShowSunLook();
            return true;
        }
        if (pointerAt && (mouse->buttons() & Qt::LeftButton)) {
            pointerAt = mouse->position();
            readShown().PointAt(diagram->DiagramPoint(mouse->position()).x());
            ShowLookBack();
            return true;
        }
        // The release went elsewhere, to a dialog say: the button is up, so the inset goes.
        if (pointerAt || sunLookAt) {
            ReleasePointer();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && (pointerAt || sunLookAt)) {
            ReleasePointer();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (HandleKey(key->key(), key->modifiers())) {
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        UpdateDescription();
        break;
    case QEvent::FocusOut:
        readShown().EndLookBack();
        ShowLookBack();
        UpdateDescription();
        break;
    case QEvent::Hide:
    case QEvent::UngrabMouse:
        ReleasePointer();
        toolTipAt.reset();
        break;
    case QEvent::Leave:
        toolTipAt.reset();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dimmerlin
