// The cost of explaining the shadow while the pointer moves with the button held: the view back
// at the lamp and the inset's picture, once per mouse move; and of placing a box that explains
// the picture where it covers none of its figures.

#include "ClearPlace.h"
#include "DiagramPicture.h"
#include "DrawLampInset.h"
#include "LampView.h"
#include "ShadowScene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dimmerlin;

// Walks along the start scene's band and a little beyond, one column per mouse move.
void BM_InsetMove(benchmark::State& state) {
    int column = 340;
    for (auto _ : state) {
        const TBitmap picture =
            DrawLampInset(LookBackAtLamp(column, ComputeShadowScene(725, 150, 150, 50)));
        benchmark::DoNotOptimize(picture.Bits());
        column = column == 585 ? 340 : column + 1;
    }
}
BENCHMARK(BM_InsetMove);

// The view alone, as the tooltip needs it.
void BM_LookBackAtLamp(benchmark::State& state) {
    int column = 340;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LookBackAtLamp(column, ComputeShadowScene(725, 300, 5, 100)));
        column = column == 585 ? 340 : column + 1;
    }
}
BENCHMARK(BM_LookBackAtLamp);

// Counting the drawn pixels of a picture of the designed window's size, once per picture.
void BM_CountDrawnPixels(benchmark::State& state) {
    const TBitmap picture = DrawDiagramPicture(725, 618, SceneInputs(150, 150, 50), {});
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawnPixels(picture));
    }
}
BENCHMARK(BM_CountDrawnPixels);

// A readout's place over a counted picture: where the lower right corner is clear (the designed
// window's start), and where no place is (a course frame's designed view of the widest shadow,
// which visits every place).
void BM_PlaceBox(benchmark::State& state, int width, int height, SceneInputs scene) {
    const TBitmap picture = DrawDiagramPicture(width, height, scene, {});
    const DrawnPixels drawn(picture);
    const PixelBox wanted{width - 6 - 320, height - 6 - 160, 320, 160};
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawn.Place(wanted, 4));
    }
}
BENCHMARK_CAPTURE(BM_PlaceBox, clear_corner, 725, 618, SceneInputs(150, 150, 50));
BENCHMARK_CAPTURE(BM_PlaceBox, no_clear_place, 640, 370, SceneInputs(250, 100, 60));

} // namespace
