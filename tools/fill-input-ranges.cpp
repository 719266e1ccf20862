// Writes a manual page with the inputs' ranges filled in from the model's tables (see
// InputRangeText.h). Run by the build: fill-input-ranges TEMPLATE OUTPUT.

#include "InputRangeText.h"
#include "OutputFile.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fill-input-ranges TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(input)),
                           std::istreambuf_iterator<char>());
    if (!input.good() && !input.eof()) {
        std::fprintf(stderr, "fill-input-ranges: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const std::string filled = dimmerlin::FillInputRanges(text);
        dimmerlin::OutputFile output(argv[2]);
        output.Write(filled.data(), filled.size());
        output.Commit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fill-input-ranges: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
