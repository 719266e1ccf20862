// Redraw speed of the diagram renderer, against the two figures that frame it: the same picture
// painted with QPainter the usual way, and the bare allocation and fill of a bitmap of the same
// size, which no redraw can beat.

#include "ColumnShade.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "EclipsePicture.h"
#include "Prediction.h"
#include "PredictionMarks.h"
#include "SceneFigures.h"
#include "ShadowScene.h"
#include "TCanvas.h"
#include "WindowBenchmarks.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace dimmerlin;

constexpr int Width = 725;
constexpr int Height = 618;

constexpr SceneInputs Initial{150, 150, 50};
constexpr SceneInputs Extreme{300, 5, 100};

QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The painting order done with QPainter as most programmers would write it: aliased, flat caps
// so that a line leaves out its end pixel, a new pen for every column, every column drawn.
void PaintWithQPainter(QImage& image, SceneInputs in, bool bandOnly) {
    const ShadowScene scene = ComputeShadowScene(Width, in);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, Width - 1, Height - 1);
    for (int i = scene.OuterLeftX; i <= scene.OuterRightX; ++i) {
        painter.setPen(QPen(ToQColor(ColumnShade(i, scene)), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(i + 0.5, BaseY(i) - scene.ShadowHeight),
                         QPointF(i + 0.5, BaseY(i) + 1));
    }
    if (bandOnly) {
        return;
    }
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    const Segment base = BaseLine(Width);
    painter.drawLine(base.From.X, base.From.Y, base.To.X, base.To.Y);
    painter.setPen(QPen(Qt::red, 1, Qt::SolidLine, Qt::FlatCap));
    const LimitingRays rays = LimitingRayPaths(scene);
    for (const RayPath& path : {rays.FromRightEnd, rays.FromLeftEnd}) {
        const QPoint points[] = {
            {path[0].X, path[0].Y}, {path[1].X, path[1].Y}, {path[2].X, path[2].Y}};
        painter.drawPolyline(points, 3);
    }
    auto toPolygon = [](const Quad& quad) {
        QPolygon polygon;
        for (const Point p : quad) {
            polygon << QPoint(p.X, p.Y);
        }
        return polygon;
    };
    painter.setPen(Qt::black);
    painter.setBrush(Qt::blue);
    painter.drawPolygon(toPolygon(PlateQuad(scene)), Qt::OddEvenFill);
    painter.setBrush(Qt::white);
    painter.drawPolygon(toPolygon(LampQuad(scene)), Qt::OddEvenFill);
}

// Background and band painted call by call with our canvas, for checking the QPainter peer.
TBitmap PaintBandWithCanvas(SceneInputs in) {
    const ShadowScene scene = ComputeShadowScene(Width, in);
    TBitmap bitmap(Width, Height);
    TCanvas canvas(bitmap);
    for (int i = scene.OuterLeftX; i <= scene.OuterRightX; ++i) {
        canvas.Pen.Color = ColumnShade(i, scene);
        canvas.MoveTo(i, BaseY(i) - scene.ShadowHeight);
        canvas.LineTo(i, BaseY(i) + 1);
    }
    return bitmap;
}

bool QPainterBandMatches(SceneInputs in) {
    QImage image(Width, Height, QImage::Format_RGB32);
    PaintWithQPainter(image, in, true);
    const TBitmap ours = PaintBandWithCanvas(in);
    for (int y = 0; y < Height; ++y) {
        if (std::memcmp(image.constScanLine(y), ours.Row(y), ours.BytesPerLine()) != 0) {
            return false;
        }
    }
    return true;
}

void BM_Draw(benchmark::State& state, SceneInputs in) {
    for (auto _ : state) {
        TBitmap bitmap = DrawShadowDiagram(Width, Height, in);
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}
BENCHMARK_CAPTURE(BM_Draw, initial, Initial);
BENCHMARK_CAPTURE(BM_Draw, extreme, Extreme);

// Every kind of lamp at the same values: the straight lamp's BM_Draw above is the fused fast
// path, and the others compose their band's colours column by column from the lamps seen.
BENCHMARK_CAPTURE(BM_Draw, initial_lamp_2, Initial.WithLamp(LampKind::Points(2)));
BENCHMARK_CAPTURE(BM_Draw, initial_lamp_9, Initial.WithLamp(LampKind::Points(9)));
BENCHMARK_CAPTURE(BM_Draw, initial_lamp_rgb, Initial.WithLamp(LampKind::Rgb()));
BENCHMARK_CAPTURE(BM_Draw, initial_lamp_disc, Initial.WithLamp(LampKind::Disc()));
BENCHMARK_CAPTURE(BM_Draw, extreme_lamp_9, Extreme.WithLamp(LampKind::Points(9)));
BENCHMARK_CAPTURE(BM_Draw, extreme_lamp_disc, Extreme.WithLamp(LampKind::Disc()));

// One redraw per position over a bar's whole range, as a dragged thumb does; time per redraw.
void BM_DrawDrag(benchmark::State& state, SceneInput bar) {
    const int low = InfoOf(bar).Min;
    const int high = InfoOf(bar).Max;
    int position = low;
    for (auto _ : state) {
        TBitmap bitmap = DrawShadowDiagram(Width, Height, Initial.With(bar, position));
        benchmark::DoNotOptimize(bitmap.Bits());
        position = position == high ? low : position + 1;
    }
}
BENCHMARK_CAPTURE(BM_DrawDrag, ds, SceneInput::Ds);
BENCHMARK_CAPTURE(BM_DrawDrag, dl, SceneInput::Dl);
BENCHMARK_CAPTURE(BM_DrawDrag, w2l, SceneInput::W2l);

// The eclipse's picture, one redraw per step of a distance over its whole range, as a dragged
// thumb does: its cones, the Earth's band worked out row by row from the two discs' overlap, its
// names and sentences.
void BM_DrawEclipseDrag(benchmark::State& state, EclipseInput bar) {
    const EclipseInputInfo& info = InfoOf(bar);
    int position = info.Min;
    for (auto _ : state) {
        TBitmap bitmap = DrawEclipse(Width, Height, EclipseInputs().With(bar, position));
        benchmark::DoNotOptimize(bitmap.Bits());
        position = position == info.Max ? info.Min : position + info.Step;
    }
}
BENCHMARK_CAPTURE(BM_DrawEclipseDrag, moon, EclipseInput::Moon);
BENCHMARK_CAPTURE(BM_DrawEclipseDrag, sun, EclipseInput::Sun);

void BM_DrawEclipse(benchmark::State& state, int width, int height) {
    for (auto _ : state) {
        TBitmap bitmap = DrawEclipse(width, height, EclipseInputs());
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}
BENCHMARK_CAPTURE(BM_DrawEclipse, 725x618, Width, Height);
BENCHMARK_CAPTURE(BM_DrawEclipse, 1920x1080, 1920, 1080);

// The fit view and the labels against the designed view, redrawn at the same area size: the
// fit view shades every band column from the part of the lamp seen, the labels place and draw
// their text.
struct ViewCase {
    int Width, Height;
    SceneInputs In;
    PictureStyle Style;
};
void BM_DrawView(benchmark::State& state, const ViewCase& c) {
    for (auto _ : state) {
        TBitmap bitmap = DrawDiagramPicture(c.Width, c.Height, c.In, c.Style);
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}
const PictureStyle Designed{DiagramView::Designed, false, {}};
const PictureStyle Fit{DiagramView::Fit, false, {}};
const PictureStyle FitLabelled{DiagramView::Fit, true, {}};
const PictureStyle DesignedLabelled{DiagramView::Designed, true, {}};
BENCHMARK_CAPTURE(BM_DrawView, designed_initial, ViewCase{Width, Height, Initial, Designed});
BENCHMARK_CAPTURE(BM_DrawView, fit_initial, ViewCase{Width, Height, Initial, Fit});
BENCHMARK_CAPTURE(BM_DrawView, designed_extreme, ViewCase{Width, Height, Extreme, Designed});
BENCHMARK_CAPTURE(BM_DrawView, fit_extreme, ViewCase{Width, Height, Extreme, Fit});
BENCHMARK_CAPTURE(BM_DrawView, fit_labels_initial, ViewCase{Width, Height, Initial, FitLabelled});
BENCHMARK_CAPTURE(BM_DrawView, designed_labels_initial,
                  ViewCase{Width, Height, Initial, DesignedLabelled});
BENCHMARK_CAPTURE(BM_DrawView, designed_1920x1080, ViewCase{1920, 1080, Extreme, Designed});
BENCHMARK_CAPTURE(BM_DrawView, fit_1920x1080, ViewCase{1920, 1080, Extreme, Fit});

// The brightness profile's graph along the bottom of the designed view: each column's part of
// the lamp seen by the exact rays, the curve, the edges and the widths' words.
PictureStyle WithProfile() {
    PictureStyle style;
    style.Profile = true;
    return style;
}
BENCHMARK_CAPTURE(BM_DrawView, designed_profile_initial,
                  ViewCase{Width, Height, Initial, WithProfile()});
BENCHMARK_CAPTURE(BM_DrawView, designed_profile_extreme,
                  ViewCase{Width, Height, Extreme, WithProfile()});

// A redraw in predict mode, as the window paints it: the diagram with the shadow hidden and
// four marks over it, or after the check the shadow with the marks and each one's error.
void BM_DrawPrediction(benchmark::State& state, bool checked) {
    const ShadowScene scene = ComputeShadowScene(Width, Initial);
    const PredictionTargets targets = TargetsOf(scene);
    Prediction prediction;
    for (const int position : targets.Positions) {
        prediction.PlaceNext(position + 10);
    }
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    for (auto _ : state) {
        TCanvas canvas(bitmap);
        PaintPredictionPicture(canvas, Initial, prediction, checked);
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}
BENCHMARK_CAPTURE(BM_DrawPrediction, hidden, false);
BENCHMARK_CAPTURE(BM_DrawPrediction, checked, true);

void BM_QPainter(benchmark::State& state, SceneInputs in) {
    if (!QPainterBandMatches(in)) {
        state.SkipWithError("QPainter's band differs from ours");
        return;
    }
    for (auto _ : state) {
        QImage image(Width, Height, QImage::Format_RGB32);
        PaintWithQPainter(image, in, false);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK_CAPTURE(BM_QPainter, initial, Initial);
BENCHMARK_CAPTURE(BM_QPainter, extreme, Extreme);

// A new bitmap of the same size, every pixel set to one colour.
void BM_FillFloor(benchmark::State& state) {
    for (auto _ : state) {
        TBitmap bitmap(Width, Height);
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}
BENCHMARK(BM_FillFloor);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseBenchmarkWindow();
    return 0;
}
