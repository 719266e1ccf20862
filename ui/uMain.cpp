#include "uMain.h"

#include "AccessibleRoles.h"
#include "ApplicationTitle.h"
#include "ClassroomLayout.h"
#include "DesignedWindow.h"
#include "DrawShadowDiagram.h"
#include "EclipsePicture.h"
#include "FailureReporter.h"
#include "FocusFrame.h"
#include "FormLayout.h"
#include "HelpDialog.h"
#include "PictureCopy.h"
#include "PictureSaver.h"
#include "PictureTexts.h"
#include "SceneBars.h"
#include "ScenePresets.h"
#include "ScreenPlacement.h"
#include "ShadowExplainer.h"
#include "ShadowPredictor.h"
#include "TCanvas.h"
#include "TPaintBox.h"
#include "TPanel.h"
#include "TScrollBar.h"
#include "UnitsSetting.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>

#include <exception>
#include <utility>

namespace dimmerlin {

TFormMain* FormMain = nullptr;

TFormMain::TFormMain(DiagramPainter diagramPainter)
    : painter(diagramPainter ? std::move(diagramPainter)
                             : DiagramPainter([](TBitmap& bitmap, const SceneInputs& scene) {
                                   DrawShadowDiagramInto(bitmap, scene);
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
    ScrollBarDs = new TScrollBar(SceneBarSettings(SceneInput::Ds), client);
    ScrollBarDl = new TScrollBar(SceneBarSettings(SceneInput::Dl), client);
    Panel1 = new TPanel(QStringLiteral("Panel1"), client);
    ScrollBarW2l = new TScrollBar(SceneBarSettings(SceneInput::W2l), Panel1);
    setWidget(client);
    eclipseView.emplace(ScrollBarDs, ScrollBarDl, ScrollBarW2l);

    failures = new FailureReporter(ApplicationTitle(QCoreApplication::applicationFilePath()), this);
    // The failed paint left the drawing area blank while the bars moved on; once the box is
    // closed the picture is drawn again for them.
    connect(failures, &FailureReporter::Closed, PaintBox1, [this] { PaintBox1->repaint(); });

    PaintBox1->OnPaint = [this](QObject* sender) { PaintBox1Paint(sender); };
    for (TScrollBar* bar : {ScrollBarDs, ScrollBarDl, ScrollBarW2l}) {
        connect(bar, &QAbstractSlider::valueChanged, this, [this, bar] { ScrollBarDsChange(bar); });
    }

    // The drawing area takes the keys by tab, for the keyboard's look back at the lamp; a click
    // leaves the focus where it was.
    PaintBox1->setFocusPolicy(Qt::TabFocus);
    focusFrame = new FocusFrame(PaintBox1);
    const auto readShown = [this]() -> ShownPicture& { return Shown(); };

    // The tooltip, the look back at the lamp and the screen readers' description follow the
    // bars; none of them changes a pixel of the diagram.
    explainer = new ShadowExplainer(PaintBox1, readShown, this);
    explainer->ExplainEclipse(&*eclipseView);
    for (TScrollBar* bar : {ScrollBarDs, ScrollBarDl, ScrollBarW2l}) {
        connect(bar, &QAbstractSlider::valueChanged, explainer, &ShadowExplainer::ShownChanged);
    }
    predictor = new ShadowPredictor(PaintBox1, readShown, this);
    for (TScrollBar* bar : {ScrollBarDs, ScrollBarDl, ScrollBarW2l}) {
        connect(bar, &QAbstractSlider::valueChanged, predictor, &ShadowPredictor::SceneChanged);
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
    PredictAction = new QAction(tr("Predict the shadow's edges"), this);
    PredictAction->setCheckable(true);
    PredictAction->setShortcut(QKeySequence(Qt::Key_P));
    connect(PredictAction, &QAction::toggled, this, &TFormMain::SetPredicting);
    // Enter, while the drawing area has the keys, does the same.
    CheckAction = new QAction(tr("Check the prediction"), this);
    connect(CheckAction, &QAction::triggered, predictor, &ShadowPredictor::CheckOrAgain);
    connect(predictor, &ShadowPredictor::Changed, this, &TFormMain::ShownChanged);

    // Ctrl+C copies the picture as shown, for pasting into slides.
    CopyAction = new QAction(tr("Copy the picture"), this);
    CopyAction->setShortcut(QKeySequence::Copy);
    connect(CopyAction, &QAction::triggered, this,
            [this] { CopyPicture([this] { return PaintDiagram(); }, *failures); });

    // Ctrl+S saves the picture as shown, as PNG or SVG.
    auto* saver = new PictureSaver(
        this,
        [this] {
            // The dialog is modal: nothing moves the marks while it is open.
            const ShownPicture& now = Shown();
            if (Eclipse()) {
                return ShownDiagram{now.Width(), now.Height(),
                                    [inputs = eclipseView->Inputs()](Canvas& canvas) {
                                        PaintEclipse(canvas, inputs, PictureEclipseTexts());
                                    }};
            }
            return ShownDiagram{
                now.Width(), now.Height(),
                [this, now](Canvas& canvas) { PaintWindowPicture(canvas, now, *predictor); },
                SavedNameEnding(now)};
        },
        [this] { return PaintDiagram(); }, failures);
    SaveAction = new QAction(tr("Save the picture…"), this);
    SaveAction->setShortcut(QKeySequence::Save);
    connect(SaveAction, &QAction::triggered, saver, &PictureSaver::Save);

    // The kinds of lamp, each a choice of the Lamp submenu; K steps through them.
    LampMenu = new QMenu(tr("Lamp"), this);
    NextLampAction = LampMenu->addAction(tr("Next kind of lamp"));
    NextLampAction->setShortcut(QKeySequence(Qt::Key_K));
    connect(NextLampAction, &QAction::triggered, this, [this] { SetLamp(lamp.Next()); });
    LampMenu->addSeparator();
    lampChoices = new QActionGroup(this);
    for (LampKind kind = LampKind::Strip();;) {
        QAction* choice = LampMenu->addAction(LampKindText(kind));
        choice->setCheckable(true);
        choice->setChecked(kind == lamp);
        choice->setData(QString::fromStdString(kind.Name()));
        lampChoices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, kind] { SetLamp(kind); });
        kind = kind.Next();
        if (kind == LampKind::Strip()) {
            break;
        }
    }
    addAction(NextLampAction);

    // The lessons' set-ups, by the names the page's address and the tool use, which are the same
    // in every language; R returns to the start.
    //: The submenu of the lessons' set-ups; on the page the caption of their list, 48 pixels
    //: wide on one line.
    PresetsMenu = new QMenu(tr("Presets"), this);
    for (const ScenePreset& preset : ScenePresets()) {
        if (preset.View != PresetView::Scene) {
            continue;
        }
        QAction* choice = PresetsMenu->addAction(QString::fromUtf8(preset.Name));
        connect(choice, &QAction::triggered, this, [this, preset] { ApplyPreset(preset); });
    }
    ResetAction = new QAction(tr("Reset"), this);
    ResetAction->setShortcut(QKeySequence(Qt::Key_R));
    connect(ResetAction, &QAction::triggered, this, &TFormMain::Reset);

    // F1, and ? on any keyboard, open the help; closing it gives the focus back to the window,
    // where it was.
    HelpAction = new QAction(tr("Help"), this);
    HelpAction->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Question)});
    connect(HelpAction, &QAction::triggered, this, [this] {
        if (help) {
            return;
        }
        help = new HelpDialog(this, ClassroomAction);
        help->setAttribute(Qt::WA_DeleteOnClose);
        // Not every window manager gives the window its focus back by itself.
        const QPointer<QWidget> returnTo = QApplication::focusWidget();
        connect(help, &QDialog::finished, this, [this, returnTo] {
            activateWindow();
            if (returnTo) {
                returnTo->setFocus(Qt::OtherFocusReason);
            }
        });
        help->open();
    });

    // The classroom layout's toolbar holds the view's commands under their short names, which
    // the page's buttons show too.
    ClassroomAction = new QAction(tr("Classroom layout: buttons and values on screen"), this);
    ClassroomAction->setCheckable(true);
    ClassroomAction->setShortcut(QKeySequence(Qt::Key_C));
    connect(ClassroomAction, &QAction::toggled, this, [this](bool on) {
        RememberClassroom(on);
        SetClassroom(on);
    });
    const auto shortName = [](const char* text) {
        return QCoreApplication::translate("Page", text);
    };
    //: The classroom toolbar's short caption of the classroom layout's own switch (key C).
    const QString classroomCaption = tr("Classroom");
    classroom = new ClassroomLayout(client, {{FitAction, shortName("Fit")},
                                             {LabelsAction, shortName("Labels")},
                                             {ProfileAction, shortName("Graph")},
                                             {PredictAction, shortName("Predict")},
                                             {NextLampAction, shortName("Lamp")},
                                             {PresetsMenu->menuAction(), PresetsMenu->title()},
                                             {ResetAction, ResetAction->text()},
                                             {HelpAction, HelpAction->text()},
                                             {ClassroomAction, classroomCaption}});
    for (TScrollBar* bar : {ScrollBarDs, ScrollBarDl, ScrollBarW2l}) {
        connect(bar, &QAbstractSlider::valueChanged, classroom, [this] { ShowBarValues(); });
    }
    ShowBarValues();

    // The Sun, the Moon and the Earth, on the bars that carry the classroom's distances.
    EclipseAction = new QAction(tr("Show an eclipse: Sun, Moon and Earth"), this);
    EclipseAction->setCheckable(true);
    EclipseAction->setShortcut(QKeySequence(Qt::Key_E));
    connect(EclipseAction, &QAction::toggled, this, &TFormMain::SetEclipse);

    for (QAction* action :
         {FitAction, LabelsAction, ProfileAction, PredictAction, CopyAction, SaveAction,
          NextLampAction, ResetAction, ClassroomAction, HelpAction, EclipseAction}) {
        action->setShortcutVisibleInContextMenu(true);
    }
    PaintBox1->addAction(FitAction);
    PaintBox1->addAction(LabelsAction);
    PaintBox1->addAction(ProfileAction);
    PaintBox1->addAction(PredictAction);
    PaintBox1->addAction(CheckAction);
    PaintBox1->addAction(LampMenu->menuAction());
    PaintBox1->addAction(PresetsMenu->menuAction());
    PaintBox1->addAction(ResetAction);
    PaintBox1->addAction(ClassroomAction);
    PaintBox1->addAction(EclipseAction);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    PaintBox1->addAction(separator);
    PaintBox1->addAction(CopyAction);
    PaintBox1->addAction(SaveAction);
    Units = new UnitsSetting(this, [this](const PlateScale& units) {
        shown.SetUnits(units);
        predictor->SceneChanged();
        ShownChanged();
        ShowBarValues();
    });
    PaintBox1->addAction(Units->Action());
    auto* helpSeparator = new QAction(this);
    helpSeparator->setSeparator(true);
    PaintBox1->addAction(helpSeparator);
    PaintBox1->addAction(HelpAction);
    // The actions' keys work wherever the focus is in the window (a bar has it at start), as
    // their widget, the drawing area, lies in it.
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);

    setTabOrder(ScrollBarDs, ScrollBarDl);
    setTabOrder(ScrollBarDl, ScrollBarW2l);
    setTabOrder(ScrollBarW2l, PaintBox1);
    ScrollBarDs->setFocus();

    ShownChanged();
    // Asked for on the command line, it is placed on the screen with the rest of the window.
    const bool inClassroom =
        ClassroomRemembered() || AsksForClassroom(QCoreApplication::arguments());
    if (inClassroom) {
        const QSignalBlocker quiet(ClassroomAction);
        ClassroomAction->setChecked(true);
        classroom->SetOn(true);
    }
    const QMargins classroomParts(0, classroom->ToolBarHeight(), 0, classroom->CaptionsHeight());
    client->setMinimumSize(MinimumClientSize.grownBy(classroomParts));
    PlaceOnScreen(*this, DesignedPosition, DesignedClientSize.grownBy(classroomParts));
    LayOutClient();
    explainer->ShownChanged();
}

void TFormMain::ShowBarValues() {
    // The eclipse's distances are no values of the classroom's scene, which waits.
    if (!Eclipse()) {
        classroom->ShowValues(ScrollBarDs->Position(), ScrollBarDl->Position(),
                              ScrollBarW2l->Position(), Units ? Units->Units() : PlateScale{});
    }
}

bool TFormMain::Classroom() const {
    return classroom->On();
}

void TFormMain::SetClassroom(bool on) {
    {
        const QSignalBlocker quiet(ClassroomAction);
        ClassroomAction->setChecked(on);
    }
    if (on == classroom->On()) {
        return;
    }
    const int before = classroom->ToolBarHeight() + classroom->CaptionsHeight();
    classroom->SetOn(on);
    const int after = classroom->ToolBarHeight() + classroom->CaptionsHeight();
    client->setMinimumSize(MinimumClientSize.grownBy(QMargins(0, after, 0, 0)));
    // The drawing area keeps its size where the window may grow or shrink for the parts, as far
    // as the screen has room.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect frame = FitOnScreen(
            QRect(pos(), QSize(width(), height() + after - before).grownBy(DesignedFrame)),
            screen()->availableGeometry());
        resize(frame.size().shrunkBy(DesignedFrame));
        move(frame.topLeft());
    }
    LayOutClient();
    explainer->ShownChanged();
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
        // Painted where it is shown: no copy of the picture is made for the screen.
        PaintBox1->Paint([this](TBitmap& bitmap) {
            if (Eclipse()) {
                TCanvas canvas(bitmap);
                eclipseView->Paint(canvas);
                return;
            }
            DrawWindowPictureInto(bitmap, Shown(), *predictor, painter);
        });
    } catch (const std::exception& failure) {
        failures->Report(failure);
    }
}

TFormMain::~TFormMain() {
    // Closing a shown window sends the drawing area's filters events that read the shown
    // picture, the eclipse view among it: they must come while the members they read are alive,
    // and find the bars carrying the classroom's scene again.
    if (eclipseView) {
        eclipseView->Leave();
    }
    hide();
}

SceneInputs TFormMain::ShownScene() const {
    // The classroom's bars carry the distances meanwhile; its scene waits unchanged.
    if (Eclipse()) {
        return eclipseView->Classroom().WithLamp(lamp);
    }
    return SceneInputs(ScrollBarDs->Position(), ScrollBarDl->Position(), ScrollBarW2l->Position())
        .WithLamp(lamp);
}

QString TFormMain::LampKindText(LampKind kind) {
    switch (kind.Shape()) {
    case LampShape::Strip:
        return tr("Straight lamp");
    case LampShape::Points:
        return tr("%n point lamps", nullptr, kind.PointCount());
    case LampShape::Rgb:
        return tr("Red, green and blue lamps");
    case LampShape::Disc:
        return tr("Round lamp");
    }
    return {};
}

void TFormMain::SetLamp(LampKind kind) {
    if (kind == lamp) {
        return;
    }
    lamp = kind;
    for (QAction* choice : lampChoices->actions()) {
        choice->setChecked(choice->data().toString().toStdString() == kind.Name());
    }
    predictor->SceneChanged();
    ShownChanged();
}

void TFormMain::ApplyPreset(const ScenePreset& preset) {
    for (const auto& [bar, input] :
         {std::pair{ScrollBarDs, SceneInput::Ds}, std::pair{ScrollBarDl, SceneInput::Dl},
          std::pair{ScrollBarW2l, SceneInput::W2l}}) {
        bar->setValue(preset.Scene[input]);
    }
    SetLamp(preset.Scene.Lamp());
}

void TFormMain::Reset() {
    // Held back while the marks are made, as the shown picture holds it: it would show the
    // start scene's shadow, which may be the task's.
    if (Shown().AnswerHeldBack()) {
        return;
    }
    SetEclipse(false);
    SetPredicting(false);
    shown.Reset();
    ApplyPreset(ScenePresets().front());
    // The view the window opens in at the drawing area's size now.
    const QSize size = PaintBox1->DiagramSize();
    if (!size.isEmpty() && OpensInFitView(size.width(), size.height())) {
        shown.SetFit(true);
    }
    ShownChanged();
}

void TFormMain::SetEclipse(bool on) {
    if (on == Eclipse() || (on && Shown().AnswerHeldBack())) {
        ShownChanged();
        return;
    }
    if (on) {
        predictor->SetActive(false);
        shown.EndLookBack();
        eclipseView->Enter(ShownScene());
    } else {
        eclipseView->Leave();
    }
    // The classroom's switches change nothing of the eclipse's picture, so they rest.
    for (QAction* action : {FitAction, LabelsAction, ProfileAction, PredictAction,
                            LampMenu->menuAction(), NextLampAction, PresetsMenu->menuAction()}) {
        action->setEnabled(!on);
    }
    ShownChanged();
}

ShownPicture& TFormMain::Shown() const {
    const QSize size = PaintBox1->DiagramSize();
    if (size.width() != shown.Width() || size.height() != shown.Height()) {
        shown.SetArea(size.width(), size.height());
    }
    shown.SetScene(ShownScene());
    return shown;
}

void TFormMain::SetFitView(bool fit) {
    if (fit && Shown().AnswerHeldBack()) {
        ShownChanged();
        return;
    }
    // Predict mode ends through its predictor, which takes down its line and marks.
    if (fit) {
        predictor->SetActive(false);
    }
    shown.SetFit(fit);
    ShownChanged();
}

void TFormMain::SetLabels(bool labels) {
    shown.SetLabels(labels);
    ShownChanged();
}

void TFormMain::SetProfile(bool on) {
    if (on && Shown().AnswerHeldBack()) {
        ShownChanged();
        return;
    }
    if (on) {
        predictor->SetActive(false);
    }
    shown.SetProfile(on);
    ShownChanged();
}

void TFormMain::SetPredicting(bool on) {
    const bool was = Predicting();
    predictor->SetActive(on);
    if (was && !on) {
        ScrollBarDs->setFocus();
    }
    ShownChanged();
}

void TFormMain::ShownChanged() {
    const ShownPicture& now = Shown();
    const std::pair<QAction*, bool> switches[] = {{FitAction, now.Fit()},
                                                  {LabelsAction, now.Labels()},
                                                  {ProfileAction, now.Profile()},
                                                  {PredictAction, now.Predicting()},
                                                  {EclipseAction, Eclipse()}};
    for (const auto& [action, on] : switches) {
        // Following the shown picture is no new choice of the user's.
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
    // What would show the shadow before the check is unavailable until then, its key too:
    // leaving the eclipse view, which ends predict mode, would show it as well.
    const bool held = now.AnswerHeldBack();
    FitAction->setEnabled(!held && !Eclipse());
    ProfileAction->setEnabled(!held && !Eclipse());
    ResetAction->setEnabled(!held);
    if (EclipseAction) {
        EclipseAction->setEnabled(!held);
    }
    const bool checked = now.Predict() == PredictMode::Checked;
    CheckAction->setEnabled(!Eclipse() && (checked || (now.Predict() == PredictMode::Marking &&
                                                       predictor->Marks().Complete())));
    CheckAction->setText(checked ? tr("Again: a new prediction") : tr("Check the prediction"));
    explainer->ShownChanged();
    PaintBox1->update();
}

HelpDialog* TFormMain::Help() const {
    return help.data();
}

TBitmap TFormMain::PaintDiagram() const {
    if (Eclipse()) {
        const ShownPicture& now = Shown();
        TBitmap bitmap = TBitmap::Uninitialized(now.Width(), now.Height());
        TCanvas canvas(bitmap);
        eclipseView->Paint(canvas);
        return bitmap;
    }
    return DrawWindowPicture(Shown(), *predictor, painter);
}

void TFormMain::LayOutClient() {
    const QSize size = client->size();
    // The classroom layout's parts are made after the client's first events.
    const FormBounds bounds =
        classroom && classroom->On() ? classroom->LayOut(size).Form : LayOutForm(size);
    PaintBox1->setGeometry(bounds.PaintBox1);
    ScrollBarDs->setGeometry(bounds.ScrollBarDs);
    ScrollBarDl->setGeometry(bounds.ScrollBarDl);
    Panel1->setGeometry(bounds.Panel1);
    ScrollBarW2l->setGeometry(bounds.ScrollBarW2l);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client && event->type() == QEvent::Resize) {
        LayOutClient();
        // The keyboard's point keeps to the new area, and the inset follows the scene.
        if (explainer) {
            explainer->ShownChanged();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TFormMain::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (startViewChosen) {
        return;
    }
    startViewChosen = true;
    // The client has the scroll area's size by now, but its own resize may still wait for it to
    // be shown: the drawing area is laid out here to be measured.
    LayOutClient();
    const QSize size = PaintBox1->DiagramSize();
    if (!size.isEmpty() && OpensInFitView(size.width(), size.height())) {
        SetFitView(true);
    }
}

} // namespace dimmerlin
