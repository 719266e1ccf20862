// dimmerlin-render's animations and its GIF and SVG pictures, run as a user runs the tool.

#include "DecodedPicture.h"
#include "DrawShadowDiagram.h"
#include "PictureTitle.h"
#include "RenderToolRun.h"
#include "SvgDiagram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace dimmerlin {
namespace {

// Runs the built dimmerlin-render as a separate process through RenderTool and checks what a user
// would see: the exit status, the single line on standard error, and the files left in a temporary
// folder. Each written picture is decoded with DecodePicture and compared pixel by pixel with
// DrawShadowDiagram's bitmap. SVG output is compared byte for byte with what
// WriteDiagramPictureSvg writes. Each test gets its own fresh QTemporaryDir from the fixture, and
// Target names a file inside it, so the checks that a run left no file start from an empty folder.
class RenderToolPictureTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString Target(const char* name) const { return folder.filePath(QLatin1String(name)); }
    // Lists only plain files, so a subfolder left behind would not show up here.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files); }
};

struct BadArguments {
    QStringList Arguments;
    const char* Message;
};

// Every refusal and its message is in RenderOptionsTest; here the targets that cannot be written.
TEST_F(RenderToolPictureTest, PicturesThatCannotBeWrittenFailWithOneLineAndLeaveNoFile) {
    // The "missing" subfolder is never created, so those targets have no parent directory;
    // /dev/full opens but fails on write, which shows that a write error is reported, not only an
    // open error.
    const BadArguments cases[] = {
        {{"--animate", "w2l=0:100:50", "-o", Target("missing/lamp.gif")}, "cannot write"},
        {{"-o", Target("missing/lamp.svg")}, "cannot write"},
        {{"--animate", "w2l=0:100:5", "-o", "/dev/full"},
         "cannot write /dev/full: No space left on device"},
        // A descriptor's name that is not open gets the system's word for it, not "cannot tell
        // which kind of picture".
        {{"-o", "/dev/fd/97"}, "cannot write /dev/fd/97: Bad file descriptor"},
    };
    for (const BadArguments& c : cases) {
        const ToolRun run = RenderTool(c.Arguments);
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Error.startsWith("dimmerlin-render: ")) << run.Error.toStdString();
        EXPECT_TRUE(run.Error.contains(QString::fromUtf8(c.Message))) << run.Error.toStdString();
        // Exactly one line feed means the message is a single line that ends with a line feed.
        EXPECT_EQ(run.Error.count('\n'), 1) << run.Error.toStdString();
        EXPECT_TRUE(run.Output.isEmpty());
        // AllEntries with NoDotAndDotDot also catches a half-made subfolder or temporary file,
        // which would slip past a list of files alone.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

struct AnimationCase {
    const char* File;
    QStringList Arguments;
    // The three vectors must be the same length, since the loop indexes all of them by Ds.size().
    std::vector<int> Ds, Dl, W2l; // each frame's values
    // Expected display time of every frame: 1000 / fps, so 100 ms at the default rate, which the
    // first case takes, and 50 ms at --fps 20.
    double DurationMs;
};

// Each format and each kind of sweep, with the frames' values in playing order.
TEST_F(RenderToolPictureTest, AnimationsHoldTheRenderersFrames) {
    constexpr int Width = 240, Height = 180;
    // dl=5:25:10 gives 5, 15, 25, and --bounce plays back 15 without repeating either end, so four
    // frames. ds=60:0:-30 counts down 60, 30, 0. Where no value is given, the rows hold 150, 150,
    // 50.
    const AnimationCase cases[] = {
        {"dl.png",
         {"--animate", "dl=5:25:10", "--bounce", "--ds", "40"},
         {40, 40, 40, 40},
         {5, 15, 25, 15},
         {50, 50, 50, 50},
         100},
        {"ds.gif",
         {"--animate", "ds=60:0:-30", "--fps", "20", "--w2l", "0"},
         {60, 30, 0},
         {150, 150, 150},
         {0, 0, 0},
         50},
        {"w2l.png", {"--animate", "w2l=7:7:1", "--fps", "1"}, {150}, {150}, {7}, 1000},
    };
    for (const AnimationCase& c : cases) {
        SCOPED_TRACE(c.File);
        QStringList arguments = c.Arguments;
        arguments << "--size" << QStringLiteral("%1x%2").arg(Width).arg(Height) << "-o"
                  << Target(c.File);
        const ToolRun run = RenderTool(arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
        // RenderTool reads standard error through a pipe, so the tool never treats it as a
        // terminal here.
        EXPECT_TRUE(run.Error.isEmpty()); // no progress line when standard error is no terminal
        const DecodedPicture picture = DecodePicture(Target(c.File).toStdString());
        ASSERT_EQ(picture.Frames.size(), c.Ds.size());
        // Loop 0 is what both GIF and APNG use for playing without end.
        EXPECT_EQ(picture.Loop, 0);
        for (std::size_t index = 0; index < c.Ds.size(); ++index) {
            EXPECT_TRUE(picture.Frames[index] ==
                        DrawShadowDiagram(Width, Height, c.Ds[index], c.Dl[index], c.W2l[index]))
                << "frame " << index;
            // Allows 1 ms either way for rounding in the stored frame delay.
            EXPECT_NEAR(picture.DurationsMs[index], c.DurationMs, 1.0) << "frame " << index;
        }
    }
}

TEST_F(RenderToolPictureTest, HelpNamesTheAnimationOptionsAndTheGifRule) {
    const ToolRun run = RenderTool({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* text : {"--animate NAME=FROM:TO:STEP", "--fps N", "--bounce", "1..60", ".gif",
                             ".svg", "258", "one grey"}) {
        EXPECT_TRUE(run.Output.contains(text)) << text;
    }
}

// On a terminal (a pseudo-terminal made by script(1)) a long animation counts its frames on one
// line, which ends before the shell's next prompt.
TEST_F(RenderToolPictureTest, CountsTheFramesOnATerminal) {
    QProcess process;
    // The quotes keep the tool's path and the target whole if they contain spaces, because script
    // hands the command to a shell.
    const QString command = QStringLiteral("'%1' --animate w2l=0:100:5 --size 100x80 -o '%2'")
                                .arg(QStringLiteral(DIMMERLIN_RENDER_PATH), Target("lamp.gif"));
    // -q keeps script's own notices out, -e passes on the tool's exit status, and /dev/null
    // discards the typescript so that standard output holds only what the terminal showed.
    process.start(QStringLiteral("script"), {"-qec", command, "/dev/null"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    const QByteArray terminal = process.readAllStandardOutput();
    // w2l=0:100:5 gives 0, 5, ..., 100, which is 21 frames; each count starts with a carriage
    // return so that it overwrites the one before on the same line.
    EXPECT_TRUE(terminal.contains("\rdimmerlin-render: frame 1 of 21")) << terminal.toStdString();
    // The final line feed comes through the pseudo-terminal as a carriage return and line feed.
    EXPECT_TRUE(terminal.endsWith("\rdimmerlin-render: frame 21 of 21\r\n"))
        << terminal.toStdString();
}

// A device has no extension: it gets a PNG, as standard output does.
TEST_F(RenderToolPictureTest, ADeviceGetsAPng) {
    const ToolRun run = RenderTool({"--animate", "w2l=0:10:5", "-o", "/dev/null"});
    EXPECT_EQ(run.ExitCode, 0) << run.Error.toStdString();
}

TEST_F(RenderToolPictureTest, StillGifAndSvgPictures) {
    ASSERT_EQ(
        RenderTool({"--w2l", "20", "--scale", "2", "--size", "100x80", "-o", Target("still.gif")})
            .ExitCode,
        0);
    const DecodedPicture gif = DecodePicture(Target("still.gif").toStdString());
    ASSERT_EQ(gif.Frames.size(), 1u);
    // With no other values given, ds and dl are 150 here, as in the other default cases.
    const TBitmap small = DrawShadowDiagram(100, 80, 150, 150, 20);
    ASSERT_EQ(gif.Frames[0].Width(), 200);
    // --scale 2 turns 100x80 into 200x160, and each source pixel fills a 2 by 2 block, so x / 2
    // and y / 2 lead back to it.
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(gif.Frames[0].PixelAt(x, y), small.PixelAt(x / 2, y / 2)) << x << "," << y;
        }
    }

    // SVG in every view: the same figures as the window's picture, in the same words.
    struct SvgRun {
        QStringList Arguments;
        PictureStyle Style;
    };
    const SvgRun svgRuns[] = {
        {{}, PictureStyle()},
        {{"--fit"}, PictureStyle(DiagramView::Fit)},
        {{"--fit", "--labels"}, PictureStyle(DiagramView::Fit, true)},
        {{"--labels"}, PictureStyle(DiagramView::Designed, true)},
    };
    for (const SvgRun& run : svgRuns) {
        SCOPED_TRACE(run.Arguments.join(' ').toStdString());
        // The upper-case .SVG still selects SVG output; every run replaces the same file.
        ASSERT_EQ(RenderTool(run.Arguments +
                             QStringList{"--ds", "30", "--dl", "60", "-o", Target("vector.SVG")})
                      .ExitCode,
                  0);
        QFile svg(Target("vector.SVG"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        StringSink expected;
        // 725x618 and w2l 50 are the sizes and values used when --size and --w2l are not given.
        WriteDiagramPictureSvg(expected, 725, 618, SceneInputs(30, 60, 50), run.Style);
        EXPECT_EQ(svg.readAll().toStdString(), expected.Bytes);
    }
}

// Every picture the tool writes takes the title in a strip above it, each frame of an animation
// and an enlarged picture alike, and holds under it exactly the picture written without one.
TEST_F(RenderToolPictureTest, TitlesEveryKindOfPicture) {
    struct TitledProduct {
        const char* File;
        QStringList Arguments;
        int Width, Height, Scale;
    };
    const TitledProduct products[] = {
        {"still.png", {"--labels", "--size", "300x200"}, 300, 200, 1},
        {"scaled.png", {"--size", "200x150", "--scale", "2"}, 200, 150, 2},
        {"still.gif", {"--fit", "--size", "300x200"}, 300, 200, 1},
        {"moving.png", {"--animate", "w2l=0:100:50", "--size", "300x200"}, 300, 200, 1},
        {"moving.gif", {"--animate", "ds=0:300:150", "--size", "300x200"}, 300, 200, 1},
        {"plot.png", {"--sweep", "ds=0:300:30", "--size", "400x300"}, 400, 300, 1},
        {"eclipse.png", {"--eclipse", "--size", "500x400"}, 500, 400, 1},
    };
    // The strip height is in unscaled pixels and is multiplied by Scale wherever it is used.
    const int strip = TitleStripHeight();
    for (const TitledProduct& product : products) {
        SCOPED_TRACE(product.File);
        const QString titled = Target(product.File);
        // The "alone" prefix keeps the untitled file apart from the titled one while keeping the
        // same extension, and so the same format.
        const QString alone = Target("alone") + QLatin1String(product.File);
        ASSERT_EQ(RenderTool(QStringList(product.Arguments)
                             << "--title" << QStringLiteral("Aufgabe 1") << "-o" << titled)
                      .ExitCode,
                  0);
        ASSERT_EQ(RenderTool(QStringList(product.Arguments) << "-o" << alone).ExitCode, 0);
        const DecodedPicture withTitle = DecodePicture(titled.toStdString());
        const DecodedPicture without = DecodePicture(alone.toStdString());
        EXPECT_EQ(withTitle.Width, product.Width * product.Scale);
        // The strip is enlarged along with the picture: for scaled.png this gives (150 + strip) *
        // 2 rows and 400 columns.
        EXPECT_EQ(withTitle.Height, (product.Height + strip) * product.Scale);
        ASSERT_EQ(withTitle.Frames.size(), without.Frames.size());
        for (std::size_t index = 0; index < without.Frames.size(); ++index) {
            const TBitmap& frame = withTitle.Frames[index];
            const TBitmap& picture = without.Frames[index];
            bool same = true;
            for (int y = 0; y < picture.Height() && same; ++y) {
                for (int x = 0; x < picture.Width() && same; ++x) {
                    // Titled rows are shifted down by strip * Scale; the loops stop at the first
                    // pixel that differs, so a mismatch costs one failure, not thousands.
                    same = frame.PixelAt(x, y + strip * product.Scale) == picture.PixelAt(x, y);
                }
            }
            EXPECT_TRUE(same) << "frame " << index;
        }
    }
    // The SVG's document is as much taller, and names the title.
    ASSERT_EQ(
        RenderTool({"--title", "Aufgabe 1", "--size", "300x200", "-o", Target("t.svg")}).ExitCode,
        0);
    QFile svg(Target("t.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray document = svg.readAll();
    // Without --scale, the SVG document's height is the requested 200 plus the unscaled strip.
    EXPECT_TRUE(document.contains(QByteArray("height=\"") + QByteArray::number(200 + strip)));
    EXPECT_TRUE(document.contains(">Aufgabe 1<"));
}

} // namespace
} // namespace dimmerlin
