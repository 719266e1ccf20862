#pragma once

#include "ByteSink.h"
#include "TBitmap.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace dimmerlin {

// Raised when libpng refuses a picture (a size of 0, say) or runs out of memory. Failures of the
// sink pass through as the sink raised them.
class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Streams an opaque picture into a sink as an 8-bit RGB PNG, one row at a time, so that no
// second copy of the picture is ever made. The header is written at construction; Finish
// writes the end once all Height rows are in.
class PngWriter {
public:
    PngWriter(ByteSink& sink, int Width, int Height);
    ~PngWriter();

    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Writes the next row, Width pixels, times times in a row.
    void WriteRow(std::span<const Pixel> row, int times = 1);
    void Finish();

private:
    struct State;
    template <typename Call> void Run(Call call);

    std::unique_ptr<State> state;
};

// Writes the bitmap as a PNG with every pixel enlarged to scale by scale pixels. Needs only one
// enlarged row of memory beside the bitmap.
void WritePng(const TBitmap& bitmap, ByteSink& sink, int scale = 1);

} // namespace dimmerlin
