// Paints the diagram into a PNG file, for worksheets and slides.

#include "DrawShadowDiagram.h"
#include "OutputFile.h"
#include "PngWriter.h"
#include "RenderOptions.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int BadUsage = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "dimmerlin-render: %s\n", message.c_str());
    return BadUsage;
}

} // namespace

int main(int argc, char** argv) {
    using namespace dimmerlin;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedRenderOptions parsed = ParseRenderOptions(arguments);
    if (!parsed.Options) {
        return Fail(parsed.Error);
    }
    const RenderOptions& options = *parsed.Options;
    if (options.Help) {
        std::fputs(RenderUsage().c_str(), stdout);
        return 0;
    }

    // The target is opened first, so that a name that cannot be written fails at once and not
    // after a large picture has been painted. The picture is written row by row, enlarged as it
    // goes, so the bitmap is the only copy of it in memory.
    try {
        OutputFile output(options.Output);
        const TBitmap bitmap =
            DrawShadowDiagram(options.Width, options.Height, options.Ds, options.Dl, options.W2l);
        WritePng(bitmap, output, options.Scale);
        output.Commit();
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory for a picture of " + std::to_string(options.Width) + " by " +
                    std::to_string(options.Height) + " pixels");
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return 0;
}
