/*
 * Encodes pictures as PNG through libpng, whose structures live in one State behind each
 * PngWriter. The constructor sets the compression, the Up filter and an RGB header, and writes the
 * header; WriteRow packs a row into RowBytes and hands it to libpng; Finish writes the end, so
 * calls go constructor, Height rows, Finish. Every libpng call runs inside Run, which turns
 * libpng's long jumps and the sink's stored exceptions into C++ exceptions. WritePng drives one
 * writer over a bitmap, enlarging each row.
 */
#include "PngWriter.h"

#include "Enlargement.h"
#include "PngCompression.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <exception>
#include <string>
#include <vector>

namespace dimmerlin {

// Owns libpng's structures, so that they go also when the constructor fails half-way.
struct PngWriter::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (Png) {
            // Info is passed only once created, since a failure between the two creations leaves
            // it null.
            png_destroy_write_struct(&Png, Info ? &Info : nullptr);
        }
    }

    ByteSink* Sink = nullptr;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    int Width = 0;
    std::vector<png_byte> RowBytes;
    // A failure of the sink waits here until libpng returns, so that no exception has to pass
    // through libpng's C frames.
    std::exception_ptr SinkFailure;
    std::string Message;
};

namespace {

// Stores the message in the string given as error pointer at construction (State::Message), then
// jumps back to Run's setjmp instead of returning.
void OnError(png_structp png, png_const_charp message) {
    auto* owner = static_cast<std::string*>(png_get_error_ptr(png));
    *owner = message ? message : "unknown libpng failure";
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

} // namespace

// libpng reports its own failures by a long jump back to the setjmp here. The frames it skips
// are libpng's and the call's, which hold nothing that needs destroying.
template <typename Call> void PngWriter::Run(Call call) {
    State& current = *state;
    if (setjmp(png_jmpbuf(current.Png)) != 0) {
        // A stored sink failure is rethrown in preference to libpng's message.
        if (current.SinkFailure) {
            std::rethrow_exception(current.SinkFailure);
        }
        throw PngError("cannot encode the PNG: " + current.Message);
    }
    call(current);
    // After a failed write libpng carries on, and the callback ignores its later writes, so the
    // failure surfaces here once the call returns.
    if (current.SinkFailure) {
        std::rethrow_exception(current.SinkFailure);
    }
}

PngWriter::PngWriter(ByteSink& sink, int Width, int Height) : state(std::make_unique<State>()) {
    state->Sink = &sink;
    state->Width = Width;
    state->Png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &state->Message, OnError, OnWarning);
    if (!state->Png) {
        throw PngError("cannot encode the PNG: out of memory");
    }
    state->Info = png_create_info_struct(state->Png);
    if (!state->Info) {
        throw PngError("cannot encode the PNG: out of memory");
    }
    // Finds the State through libpng's io pointer; after the first failure every later write is
    // dropped, so the sink sees nothing past the fault.
    const auto write = [](png_structp png, png_bytep data, png_size_t size) {
        State& current = *static_cast<State*>(png_get_io_ptr(png));
        if (current.SinkFailure) {
            return;
        }
        try {
            current.Sink->Write(data, size);
        } catch (...) {
            current.SinkFailure = std::current_exception();
        }
    };
    png_set_write_fn(state->Png, state.get(), write, [](png_structp) {});
    Run([Width, Height](State& current) {
        png_set_compression_level(current.Png, PngCompressionLevel);
        png_set_compression_strategy(current.Png, PngCompressionStrategy);
        png_set_filter(current.Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_IHDR(current.Png, current.Info, static_cast<png_uint_32>(Width),
                     static_cast<png_uint_32>(Height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(current.Png, current.Info);
    });
    // Three bytes per pixel, reused for every row.
    state->RowBytes.resize(static_cast<std::size_t>(Width) * 3);
}

PngWriter::~PngWriter() = default;

void PngWriter::WriteRow(std::span<const Pixel> row, int times) {
    if (row.size() != static_cast<std::size_t>(state->Width)) {
        throw std::invalid_argument("a PNG row of " + std::to_string(row.size()) +
                                    " pixels in a picture " + std::to_string(state->Width) +
                                    " wide");
    }
    png_byte* out = state->RowBytes.data();
    // Pixel holds red in bits 16..23, green in 8..15 and blue in 0..7, so 0x336699 becomes the
    // bytes 33 66 99.
    for (const Pixel pixel : row) {
        *out++ = static_cast<png_byte>(pixel >> 16);
        *out++ = static_cast<png_byte>(pixel >> 8);
        *out++ = static_cast<png_byte>(pixel);
    }
    Run([times](State& current) {
        // A times of 0 or less writes nothing; each repeat counts as one of the Height rows.
        for (int repeat = 0; repeat < times; ++repeat) {
            png_write_row(current.Png, current.RowBytes.data());
        }
    });
}

void PngWriter::Finish() {
    Run([](State& current) { png_write_end(current.Png, nullptr); });
}

void WritePng(const TBitmap& bitmap, ByteSink& sink, int scale) {
    if (scale < 1) {
        throw std::invalid_argument("a PNG scale of " + std::to_string(scale));
    }
    const int width = bitmap.Width() * scale;
    PngWriter writer(sink, width, bitmap.Height() * scale);
    // At scale 1 rows go straight from the bitmap, so no buffer is allocated.
    std::vector<Pixel> enlarged(scale == 1 ? 0 : static_cast<std::size_t>(width));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Pixel* source = bitmap.Row(y);
        if (scale == 1) {
            writer.WriteRow({source, static_cast<std::size_t>(width)});
            continue;
        }
        // A 256 by 256 bitmap at scale 8 gives 2048-pixel rows, each written 8 times, for a 2048
        // by 2048 picture.
        EnlargeRow({source, static_cast<std::size_t>(bitmap.Width())}, scale, enlarged.data());
        writer.WriteRow(enlarged, scale);
    }
    writer.Finish();
}

} // namespace dimmerlin
