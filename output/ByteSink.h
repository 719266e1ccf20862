#pragma once

#include <cstddef>
#include <string>

namespace dimmerlin {

// Where an encoder's bytes go: a file being written, standard output, or memory in a test.
// Write either takes all the bytes or throws; an encoder never checks a result.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(const void* data, std::size_t size) = 0;
};

// Collects the bytes in memory.
class StringSink : public ByteSink {
public:
    void Write(const void* data, std::size_t size) override {
        Bytes.append(static_cast<const char*>(data), size);
    }

    std::string Bytes;
};

} // namespace dimmerlin
