#include "ApngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int BytesPerPixel = 3;
// Compressed data goes out in chunks of this size: small enough to keep memory flat, large
// enough that the chunks' own twelve bytes do not matter.
constexpr std::size_t ChunkDataSize = 1 << 16;

void PutUint32(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

void PutUint16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 8);
    out[1] = static_cast<std::uint8_t>(value);
}

int PaethPredictor(int left, int above, int upperLeft) {
    const int estimate = left + above - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) {
        return left;
    }
    return toAbove <= toUpperLeft ? above : upperLeft;
}

// The filtered row that is likely to compress best: the one whose bytes, read as signed, have
// the smallest sum of magnitudes (the usual heuristic of PNG writers). Each candidate starts
// with its filter type byte.
class RowFilter {
public:
    explicit RowFilter(std::size_t rowBytes)
        : previous(rowBytes, 0), candidates{std::vector<std::uint8_t>(rowBytes + 1),
                                            std::vector<std::uint8_t>(rowBytes + 1),
                                            std::vector<std::uint8_t>(rowBytes + 1),
                                            std::vector<std::uint8_t>(rowBytes + 1)} {}

    // The first row of every frame is filtered against a row of zeros.
    void StartFrame() { std::fill(previous.begin(), previous.end(), 0); }

    const std::vector<std::uint8_t>& Filter(const std::vector<std::uint8_t>& row) {
        constexpr std::array<std::uint8_t, 4> types{0, 1, 2, 4}; // none, sub, up, Paeth
        std::size_t best = 0;
        long bestCost = -1;
        for (std::size_t candidate = 0; candidate < types.size(); ++candidate) {
            std::vector<std::uint8_t>& out = candidates[candidate];
            out[0] = types[candidate];
            long cost = 0;
            for (std::size_t index = 0; index < row.size(); ++index) {
                const int left = index >= BytesPerPixel ? row[index - BytesPerPixel] : 0;
                const int above = previous[index];
                const int upperLeft = index >= BytesPerPixel ? previous[index - BytesPerPixel] : 0;
                int predicted = 0;
                switch (types[candidate]) {
                case 1:
                    predicted = left;
                    break;
                case 2:
                    predicted = above;
                    break;
                case 4:
                    predicted = PaethPredictor(left, above, upperLeft);
                    break;
                default:
                    break;
                }
                const auto value = static_cast<std::uint8_t>(row[index] - predicted);
                out[index + 1] = value;
                cost += std::abs(static_cast<int>(static_cast<std::int8_t>(value)));
            }
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = candidate;
            }
        }
        previous = row;
        return candidates[best];
    }

private:
    std::vector<std::uint8_t> previous;
    std::array<std::vector<std::uint8_t>, 4> candidates;
};

} // namespace

// One frame's rows, filtered and compressed into one zlib stream, which the encoder splits
// into IDAT or fdAT chunks as it fills.
struct ApngEncoder::Deflater {
    explicit Deflater(int width)
        : row(static_cast<std::size_t>(width) * BytesPerPixel), filter(row.size()),
          output(4 + ChunkDataSize) {
        if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    ~Deflater() { deflateEnd(&stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    z_stream stream{};
    std::vector<std::uint8_t> row;
    RowFilter filter;
    // Four bytes in front of the compressed data hold an fdAT chunk's sequence number.
    std::vector<std::uint8_t> output;
};

ApngEncoder::ApngEncoder(ByteSink& sink, int width, int height, int frameCount, int framesPerSecond)
    : AnimationEncoder("an animated PNG", std::numeric_limits<std::int32_t>::max(), width, height,
                       frameCount, framesPerSecond),
      sink(sink) {
    deflater = std::make_unique<Deflater>(width);

    sink.Write(PngSignature.data(), PngSignature.size());
    std::array<std::uint8_t, 13> header{};
    PutUint32(&header[0], static_cast<std::uint32_t>(width));
    PutUint32(&header[4], static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering
    header[12] = 0; // not interlaced
    WriteChunk("IHDR", header.data(), header.size());

    std::array<std::uint8_t, 8> animationControl{};
    PutUint32(&animationControl[0], static_cast<std::uint32_t>(frameCount));
    PutUint32(&animationControl[4], 0); // loop for ever
    WriteChunk("acTL", animationControl.data(), animationControl.size());
}

ApngEncoder::~ApngEncoder() = default;

void ApngEncoder::WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 8> head{};
    PutUint32(&head[0], static_cast<std::uint32_t>(size));
    std::copy(type, type + 4, head.begin() + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    // zlib reads a null buffer as a request for the initial value.
    if (size > 0) {
        crc = crc32(crc, data, static_cast<uInt>(size));
    }
    std::array<std::uint8_t, 4> tail{};
    PutUint32(tail.data(), static_cast<std::uint32_t>(crc));
    sink.Write(head.data(), head.size());
    sink.Write(data, size);
    sink.Write(tail.data(), tail.size());
}

void ApngEncoder::WriteFrameControl() {
    std::array<std::uint8_t, 26> control{};
    PutUint32(&control[0], sequenceNumber++);
    PutUint32(&control[4], static_cast<std::uint32_t>(Width()));
    PutUint32(&control[8], static_cast<std::uint32_t>(Height()));
    PutUint32(&control[12], 0); // x offset
    PutUint32(&control[16], 0); // y offset
    PutUint16(&control[20], 1);
    PutUint16(&control[22], static_cast<std::uint16_t>(FramesPerSecond()));
    control[24] = 0; // leave the frame in place for the next, which covers it whole
    control[25] = 0; // replace, do not blend
    WriteChunk("fcTL", control.data(), control.size());
}

// Sends `size` compressed bytes at `data`; the four bytes in front of them are free for an fdAT
// chunk's sequence number.
void ApngEncoder::WriteImageData(std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    if (FramesWritten() == 0) {
        WriteChunk("IDAT", data, size);
        return;
    }
    std::uint8_t* withSequence = data - 4;
    PutUint32(withSequence, sequenceNumber++);
    WriteChunk("fdAT", withSequence, size + 4);
}

void ApngEncoder::EncodeFrame(const TBitmap& frame) {
    WriteFrameControl();

    Deflater& d = *deflater;
    std::uint8_t* const outputStart = d.output.data() + 4;
    d.stream.next_out = outputStart;
    d.stream.avail_out = ChunkDataSize;
    auto pump = [&](int flush) {
        int status = Z_OK;
        do {
            status = deflate(&d.stream, flush);
            if (status == Z_STREAM_ERROR) {
                throw std::runtime_error("the PNG compressor failed");
            }
            if (d.stream.avail_out == 0 || (flush == Z_FINISH && status == Z_STREAM_END)) {
                WriteImageData(outputStart, ChunkDataSize - d.stream.avail_out);
                d.stream.next_out = outputStart;
                d.stream.avail_out = ChunkDataSize;
            }
        } while (d.stream.avail_in > 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    };

    d.filter.StartFrame();
    for (int y = 0; y < frame.Height(); ++y) {
        const Pixel* pixels = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x) {
            d.row[3 * x] = static_cast<std::uint8_t>(pixels[x] >> 16);
            d.row[3 * x + 1] = static_cast<std::uint8_t>(pixels[x] >> 8);
            d.row[3 * x + 2] = static_cast<std::uint8_t>(pixels[x]);
        }
        const std::vector<std::uint8_t>& filtered = d.filter.Filter(d.row);
        d.stream.next_in = const_cast<Bytef*>(filtered.data());
        d.stream.avail_in = static_cast<uInt>(filtered.size());
        pump(Z_NO_FLUSH);
    }
    pump(Z_FINISH);
    deflateReset(&d.stream);
}

void ApngEncoder::FinishFile() {
    WriteChunk("IEND", nullptr, 0);
}

} // namespace dimmerlin
