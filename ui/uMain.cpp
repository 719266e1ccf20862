#include "uMain.h"

#include "AccessibleRoles.h"
#include "ApplicationTitle.h"
#include "BitmapImage.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "FailureReporter.h"
#include "FormLayout.h"
#include "PictureSaver.h"
#include "ProfileGraph.h"
#include "ScreenPlacement.h"
#include "ShadowExplainer.h"
#include "ShadowPredictor.h"
#include "ShadowScene.h"
#include "TCanvas.h"
#include "TPaintBox.h"
#include "TPanel.h"
#include "TScrollBar.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QSignalBlocker>

#include <exception>
#include <utility>

namespace dimmerlin {

TFormMain* FormMain = nullptr;

namespace {

constexpr QPoint DesignedPosition{854, 78};
constexpr QSize DesignedClientSize{825, 668};

// A bar for one scene input: its range, start position and direction from the inputs' table.
constexpr ScrollBarSettings BarSettings(SceneInput input, const char* name, const char* description,
                                        int pageSize) {
    const SceneInputInfo& info = InfoOf(input);
    return {.Name = name,
            .Description = description,
            .Kind = info.Direction == BarDirection::Vertical ? Qt::Vertical : Qt::Horizontal,
            .Min = info.Min,
            .Max = info.Max,
            .PageSize = pageSize,
            .Position = info.Start,
            .SmallChange = 1,
            .LargeChange = 10};
}

constexpr ScrollBarSettings DsSettings = BarSettings(
    SceneInput::Ds, QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Plate to screen distance"),
    QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Distance from the plate to the screen, 0 to 300"),
    30);
constexpr ScrollBarSettings DlSettings = BarSettings(
    SceneInput::Dl, QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Lamp to plate distance"),
    QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Distance from the lamp to the plate, 5 to 300"),
    30);
constexpr ScrollBarSettings W2lSettings =
    BarSettings(SceneInput::W2l, QT_TRANSLATE_NOOP("dimmerlin::TScrollBar", "Lamp half-width"),
                QT_TRANSLATE_NOOP("dimmerlin::TScrollBar",
                                  "Half-width of the lamp, 0 to 100; 0 is a point lamp"),
                10);

QFont DesignedFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

} // namespace

TFormMain::TFormMain(DiagramPainter diagramPainter)
    : painter(diagramPainter ? std::move(diagramPainter)
                             : DiagramPainter([](const Diagram& diagram) {
                                   return DrawShadowDiagram(diagram);
                               })) {
    InstallAccessibleRoles();
    setWindowTitle(QStringLiteral("Dimmerlin"));
    setFont(DesignedFont());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    client = new QWidget;
    client->setMinimumSize(MinimumClientSize);
    client->setAutoFillBackground(true);
    client->installEventFilter(this);

    // Each bar gets its range, page size and position before its handler is connected, so
    // building the window never redraws.
    PaintBox1 = new TPaintBox(client);
    ScrollBarDs = new TScrollBar(DsSettings, client);
    ScrollBarDl = new TScrollBar(DlSettings, client);
    Panel1 = new TPanel(QStringLiteral("Panel1"), client);
    ScrollBarW2l = new TScrollBar(W2lSettings, Panel1);
    setWidget(client);

    failures = new FailureReporter(ApplicationTitle(QCoreApplication::applicationFilePath()), this);
    // The failed paint left the drawing area blank while the bars moved on; once the box is
    // closed the picture is drawn again for them.
    connect(failures, &FailureReporter::Closed, PaintBox1, [this] { PaintBox1->repaint(); });

    PaintBox1->OnPaint = [this](QObject* sender) { PaintBox1Paint(sender); };
    for (TScrollBar* bar : {ScrollBarDs, ScrollBarDl, ScrollBarW2l}) {
        connect(bar, &QAbstractSlider::valueChanged, this, [this, bar] { ScrollBarDsChange(bar); });
    }

    // The tooltip, the look back at the lamp and the screen readers' description follow the
    // bars; none of them changes a pixel of the diagram.
    explainer = new ShadowExplainer(
        PaintBox1,
        [this] {
            const QSize size = PaintBox1->DiagramSize();
            return ShownView{size.width(), ShownScene(), size.height(), fitView};
        },
        this);
    for (TScrollBar* bar : {ScrollBarDs, ScrollBarDl, ScrollBarW2l}) {
        connect(bar, &QAbstractSlider::valueChanged, explainer, &ShadowExplainer::SceneChanged);
    }

    // The actions of the drawing area's context menu; their keys work anywhere in the window.
    FitAction = new QAction(tr("Show the whole apparatus"), this);
    FitAction->setCheckable(true);
    FitAction->setShortcut(QKeySequence(Qt::Key_F));
    connect(FitAction, &QAction::toggled, this, &TFormMain::SetFitView);
    LabelsAction = new QAction(tr("Name the parts"), this);
    LabelsAction->setCheckable(true);
    LabelsAction->setShortcut(QKeySequence(Qt::Key_L));
    connect(LabelsAction, &QAction::toggled, this, &TFormMain::SetLabels);
    ProfileAction = new QAction(tr("Show the brightness along the screen"), this);
    ProfileAction->setCheckable(true);
    ProfileAction->setShortcut(QKeySequence(Qt::Key_G));
    connect(ProfileAction, &QAction::toggled, this, &TFormMain::SetProfile);

    predictor = new ShadowPredictor(
        PaintBox1,
        [this] {
            const QSize size = PaintBox1->DiagramSize();
            return ShownView{size.width(), ShownScene(), size.height(), false};
        },
        this);
    PredictAction = new QAction(tr("Predict the shadow's edges"), this);
    PredictAction->setCheckable(true);
    PredictAction->setShortcut(QKeySequence(Qt::Key_P));
    connect(PredictAction, &QAction::toggled, this, &TFormMain::SetPredicting);
    // Enter, while the drawing area has the keys, does the same.
    CheckAction = new QAction(tr("Check the prediction"), this);
    connect(CheckAction, &QAction::triggered, predictor, &ShadowPredictor::CheckOrAgain);
    const auto predictionChanged = [this] {
        explainer->SetShadowHidden(predictor->Active() && !predictor->Checked());
        CheckAction->setEnabled(predictor->Active() &&
                                (predictor->Checked() || predictor->Marks().Complete()));
        CheckAction->setText(predictor->Checked() ? tr("Again: a new prediction")
                                                  : tr("Check the prediction"));
        PaintBox1->update();
    };
    connect(predictor, &ShadowPredictor::Changed, this, predictionChanged);
    predictionChanged();
    for (TScrollBar* bar : {ScrollBarDs, ScrollBarDl, ScrollBarW2l}) {
        connect(bar, &QAbstractSlider::valueChanged, predictor, &ShadowPredictor::SceneChanged);
    }

    // Ctrl+C copies the picture as shown, for pasting into slides.
    CopyAction = new QAction(tr("Copy the picture"), this);
    CopyAction->setShortcut(QKeySequence::Copy);
    connect(CopyAction, &QAction::triggered, this, &TFormMain::CopyDiagram);

    // Ctrl+S saves the picture as shown, as PNG or SVG.
    auto* saver = new PictureSaver(
        this,
        [this] {
            const QSize size = PaintBox1->DiagramSize();
            if (Predicting()) {
                // The dialog is modal: nothing moves the marks while it is open.
                return ShownDiagram{size.width(), size.height(),
                                    [this](Canvas& canvas) { predictor->Paint(canvas); }};
            }
            return ShownDiagram{size.width(), size.height(),
                                [scene = ShownScene(), style = ShownStyle()](Canvas& canvas) {
                                    PaintDiagramPicture(canvas, scene, style);
                                }};
        },
        [this] { return PaintDiagram(); }, failures);
    SaveAction = new QAction(tr("Save the picture…"), this);
    SaveAction->setShortcut(QKeySequence::Save);
    connect(SaveAction, &QAction::triggered, saver, &PictureSaver::Save);

    for (QAction* action :
         {FitAction, LabelsAction, ProfileAction, PredictAction, CopyAction, SaveAction}) {
        action->setShortcutVisibleInContextMenu(true);
    }
    PaintBox1->addAction(FitAction);
    PaintBox1->addAction(LabelsAction);
    PaintBox1->addAction(ProfileAction);
    PaintBox1->addAction(PredictAction);
    PaintBox1->addAction(CheckAction);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    PaintBox1->addAction(separator);
    PaintBox1->addAction(CopyAction);
    PaintBox1->addAction(SaveAction);
    // The actions' keys work wherever the focus is in the window (a bar has it at start), as
    // their widget, the drawing area, lies in it.
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);

    setTabOrder(ScrollBarDs, ScrollBarDl);
    setTabOrder(ScrollBarDl, ScrollBarW2l);
    ScrollBarDs->setFocus();

    PlaceOnScreen(*this, DesignedPosition, DesignedClientSize);
}

void TFormMain::PaintBox1Paint(QObject* Sender) {
    ScrollBarDsChange(Sender);
}

void TFormMain::ScrollBarDsChange(QObject*) {
    // Qt lets a widget paint only inside its paint event. A change of a bar therefore asks for
    // an immediate, synchronous paint (never a queued one, which would merge the positions of a
    // dragged thumb), and that paint comes back here through PaintBox1Paint.
    if (!PaintBox1->IsPainting()) {
        PaintBox1->repaint();
        return;
    }
    try {
        PaintBox1->Draw(0, 0, PaintDiagram());
    } catch (const std::exception& failure) {
        failures->Report(failure);
    }
}

SceneInputs TFormMain::ShownScene() const {
    return SceneInputs(ScrollBarDs->Position(), ScrollBarDl->Position(), ScrollBarW2l->Position());
}

void TFormMain::SetFitView(bool fit) {
    if (fit == fitView) {
        return;
    }
    fitView = fit;
    FitAction->setChecked(fit);
    if (fit) {
        SetProfile(false);
        SetPredicting(false);
    }
    {
        // Following the view is not the user's choice of labels.
        const QSignalBlocker quiet(LabelsAction);
        LabelsAction->setChecked(Labels());
    }
    PaintBox1->update();
    explainer->SceneChanged();
}

void TFormMain::SetProfile(bool shown) {
    if (shown == profileShown) {
        return;
    }
    profileShown = shown;
    ProfileAction->setChecked(shown);
    if (shown) {
        SetFitView(false);
        SetPredicting(false);
    }
    PaintBox1->update();
}

bool TFormMain::Predicting() const {
    return predictor->Active();
}

void TFormMain::SetPredicting(bool on) {
    if (on == Predicting()) {
        return;
    }
    if (on) {
        SetFitView(false);
        SetProfile(false);
    }
    predictor->SetActive(on);
    PredictAction->setChecked(on);
    if (!on) {
        ScrollBarDs->setFocus();
    }
    PaintBox1->update();
}

void TFormMain::SetLabels(bool labels) {
    labelsChoice = labels;
    LabelsAction->setChecked(labels);
    PaintBox1->update();
}

PictureStyle TFormMain::ShownStyle() const {
    PictureStyle style(fitView ? DiagramView::Fit : DiagramView::Designed, Labels(),
                       LabelTexts{tr("Lamp").toStdString(), tr("Plate").toStdString(),
                                  tr("Screen").toStdString(), tr("Umbra").toStdString(),
                                  tr("Penumbra").toStdString()});
    style.Profile = profileShown && !fitView;
    style.ProfileTexts = ProfileGraphTexts{
        tr("Part of the lamp seen; widths in pixels").toStdString(),
        tr("penumbra", "the graph's name of a penumbra's width").toStdString(),
        tr("umbra", "the graph's name of the umbra's width").toStdString(),
        tr("overlap", "the graph's name of the penumbras' overlap").toStdString()};
    return style;
}

void TFormMain::PaintPicture(Canvas& canvas) const {
    if (Predicting()) {
        predictor->Paint(canvas);
    } else {
        PaintDiagramPicture(canvas, ShownScene(), ShownStyle());
    }
}

TBitmap TFormMain::PaintDiagram() const {
    const QSize size = PaintBox1->DiagramSize();
    if (Predicting() || fitView) {
        TBitmap bitmap = TBitmap::Uninitialized(size.width(), size.height());
        TCanvas canvas(bitmap);
        PaintPicture(canvas);
        return bitmap;
    }
    // The designed view comes from the window's painter, and what the style adds goes over it.
    const SceneInputs scene = ShownScene();
    TBitmap bitmap = painter(Diagram{size.width(), size.height(), scene});
    TCanvas canvas(bitmap);
    PaintOverView(canvas, scene, ShownStyle());
    return bitmap;
}

void TFormMain::CopyDiagram() {
    try {
        const TBitmap bitmap = PaintDiagram();
        if (bitmap.Width() == 0 || bitmap.Height() == 0) {
            return;
        }
        // The clipboard needs a copy of its own; without one it keeps what it had.
        const QImage copy = ImageView(bitmap).copy();
        if (copy.isNull()) {
            failures->Report(tr("Not enough memory to copy a picture of %L1 by %L2 pixels")
                                 .arg(bitmap.Width())
                                 .arg(bitmap.Height()));
            return;
        }
        QGuiApplication::clipboard()->setImage(copy);
    } catch (const std::exception& failure) {
        failures->Report(failure);
    }
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize) {
        const FormBounds bounds = LayOutForm(client->size());
        PaintBox1->setGeometry(bounds.PaintBox1);
        ScrollBarDs->setGeometry(bounds.ScrollBarDs);
        ScrollBarDl->setGeometry(bounds.ScrollBarDl);
        Panel1->setGeometry(bounds.Panel1);
        ScrollBarW2l->setGeometry(bounds.ScrollBarW2l);
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace dimmerlin
