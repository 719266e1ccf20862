// The cost of writing pictures: one frame of an animation in each format, and the SVG picture.

#include "ApngEncoder.h"
#include "DrawShadowDiagram.h"
#include "GifEncoder.h"
#include "ShadowScene.h"
#include "SvgDiagram.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dimmerlin;

// Counts the bytes instead of keeping them, so that memory does not grow with the frames.
class CountingSink : public ByteSink {
public:
    void Write(const void*, std::size_t size) override { Bytes += size; }
    std::size_t Bytes = 0;
};

constexpr int Width = 725, Height = 618;
constexpr int FramesPerRun = 1 << 20;

// One frame each, the lamp widening as in the teachers' animation; the painting is included.
template <typename Encoder> void BM_AnimationFrame(benchmark::State& state) {
    CountingSink sink;
    Encoder encoder(sink, Width, Height, FramesPerRun, 10);
    int w2l = 0;
    for (auto _ : state) {
        encoder.AddFrame(DrawShadowDiagram(Width, Height, 150, 150, w2l));
        w2l = (w2l + 5) % (MaxW2l + 1);
    }
    state.counters["bytes/frame"] =
        benchmark::Counter(static_cast<double>(sink.Bytes) / state.iterations());
}
BENCHMARK_TEMPLATE(BM_AnimationFrame, ApngEncoder)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AnimationFrame, GifEncoder)->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State& state, int Ds, int Dl, int W2l) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingSink sink;
        WriteShadowDiagramSvg(sink, Width, Height, SceneInputs(Ds, Dl, W2l));
        bytes = sink.Bytes;
    }
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes));
}
BENCHMARK_CAPTURE(BM_Svg, initial, 150, 150, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Svg, extreme, 300, 5, 100)->Unit(benchmark::kMicrosecond);

} // namespace
