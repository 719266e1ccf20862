#include "ShadowExplainer.h"

#include "LampInset.h"
#include "ScreenPointMarker.h"
#include "ShadowScene.h"
#include "TPaintBox.h"
#include "ToolTipLines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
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

} // namespace

ShadowExplainer::ShadowExplainer(TPaintBox* diagram, ViewReader readView, QObject* parent)
    : QObject(parent), diagram(diagram), readView(std::move(readView)),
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
        if (insetAt && now != nullptr && now->window() != this->diagram->window()) {
            HideInset();
        }
    });
}

QString ShadowExplainer::Hint() {
    return tr("Point at the shadow to see how much of the lamp each point of the screen sees. "
              "Hold the left button to look back from the screen at the lamp.");
}

void ShadowExplainer::SceneChanged() {
    UpdateDescription();
    if (insetAt) {
        ShowInset(*insetAt);
    }
    if (toolTipAt && QToolTip::isVisible()) {
        QToolTip::showText(diagram->mapToGlobal(*toolTipAt), ToolTipAt(*toolTipAt), diagram);
    }
}

QString ShadowExplainer::ToolTipAt(QPoint position) const {
    return InLines(ShadowExplanation::ToolTip(diagram->DiagramPoint(position), readView()));
}

QString ShadowExplainer::InLines(const QString& text) const {
    const QScreen* screen = diagram->screen();
    return ToolTipLines(text, QFontMetrics(QToolTip::font()),
                        screen ? screen->availableGeometry().width() : 640);
}

void ShadowExplainer::SetShadowHidden(bool hidden) {
    shadowHidden = hidden;
    // A look back or a tooltip already shown would go on telling what a point sees, and follow
    // the bars; predict mode takes the button's release and the pointer's moves, so they go now.
    if (hidden) {
        HideInset();
        if (toolTipAt) {
            QToolTip::hideText();
            toolTipAt.reset();
        }
    }
    UpdateDescription();
}

void ShadowExplainer::UpdateDescription() {
    const ShownView shown = readView();
    const QString description =
        shadowHidden
            ? tr("The shadow is hidden. The lamp, the plate and the screen line are shown; mark "
                 "where the shadow's four edges fall on the screen line.")
            : ShadowExplanation::SceneMeasures(ComputeShadowScene(shown.Width, shown.Scene));
    if (description == diagram->accessibleDescription()) {
        return;
    }
    diagram->setAccessibleDescription(description);
    // Qt 6.4 changes the description silently; screen readers learn of it from this event.
    QAccessibleEvent changed(diagram, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit DescriptionChanged(description);
}

void ShadowExplainer::ShowInset(QPointF position) {
    insetAt = position;
    const ShownView shown = readView();
    QWidget* area = diagram->parentWidget();
    // It looks from the screen's point in the pointer's column, wherever the pointer is held,
    // and the marker shows that point on the base line.
    const int column = diagram->DiagramPoint(position).x();
    const QPointF onLine = diagram->LogicalPoint({column, BaseRowAt(column, shown)});
    const QPoint looksFrom = diagram->mapTo(area, QPoint(static_cast<int>(std::floor(onLine.x())),
                                                         static_cast<int>(std::floor(onLine.y()))));
    // Beside that column, never over it, so that the band there stays in sight: right of it
    // where the window's client area has room, else left of it; above or below the pointer
    // likewise.
    const QPoint pointer = diagram->mapTo(area, position.toPoint());
    QPoint topLeft(looksFrom.x() + InsetOffset.x(), pointer.y() + InsetOffset.y());
    if (topLeft.x() + inset->width() > area->width()) {
        topLeft.setX(looksFrom.x() - InsetOffset.x() - inset->width());
    }
    if (topLeft.y() + inset->height() > area->height()) {
        topLeft.setY(pointer.y() - InsetOffset.y() - inset->height());
    }
    topLeft.setY(std::max(0, topLeft.y()));
    try {
        inset->ShowView(LookBackAtColumn(column, shown), topLeft);
        marker->ShowAt(looksFrom);
    } catch (const std::exception&) {
        // Without memory for its small picture the inset stays away; the diagram is unharmed.
        HideInset();
    }
}

void ShadowExplainer::HideInset() {
    insetAt.reset();
    inset->hide();
    marker->hide();
}

bool ShadowExplainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != diagram) {
        // The window blocked by a dialog or left for another never sees the button's release.
        if (watched == diagram->window() &&
            (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)) {
            HideInset();
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ToolTip: {
        if (insetAt) {
            return true; // the inset already explains the point
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        toolTipAt = help->pos();
        QString text = ToolTipAt(help->pos());
        // The first time the pointer rests on the picture, a hint says what it can do there;
        // after that the picture only answers.
        if (!hinted) {
            hinted = true;
            text += QLatin1Char('\n') + InLines(Hint());
        }
        QToolTip::showText(help->globalPos(), text, diagram);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            QToolTip::hideText();
            toolTipAt.reset();
            ShowInset(mouse->position());
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (insetAt && (mouse->buttons() & Qt::LeftButton)) {
            ShowInset(mouse->position());
            return true;
        }
        // The release went elsewhere, to a dialog say: the button is up, so the inset goes.
        if (insetAt) {
            HideInset();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && insetAt) {
            HideInset();
            return true;
        }
        break;
    }
    case QEvent::Hide:
    case QEvent::UngrabMouse:
        HideInset();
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
