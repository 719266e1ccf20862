// The cost of explaining the shadow while the pointer moves with the button held: the view back
// at the lamp and the inset's picture, once per mouse move.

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

} // namespace
