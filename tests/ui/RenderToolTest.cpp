#include "BitmapImage.h"
#include "DrawShadowDiagram.h"
#include "RenderToolRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dimmerlin {
namespace {

class RenderToolTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString Target() const { return folder.filePath(QStringLiteral("picture.png")); }
};

struct BadArguments {
    QStringList Arguments;
    QByteArray Message;
};

// Every refusal and its message is in RenderOptionsTest; here a few, run as a user runs the tool,
// show that a refusal is one line on standard error with exit status 2 and leaves no file, and
// that a target that cannot be written is refused in the same way.
TEST_F(RenderToolTest, BadArgumentsFailWithOneLineAndLeaveNoFile) {
    const QString target = Target();
    const BadArguments cases[] = {
        {{"--frobnicate", "-o", target}, "unknown option '--frobnicate'"},
        {{"--ds", "301", "-o", target}, "--ds takes a whole number from 0 to 300, not '301'"},
        {{"--ds", "10", "--ds", "20", "-o", target}, "--ds is given more than once"},
        {{"--report=yes"}, "--report takes no value, not 'yes'"},
        {{"--report", "-o", folder.filePath("r.png")}, "--report writes JSON"},
        {{"--sweep", "ds=0:10:1", "--ds", "5", "-o", folder.filePath("t.csv")}, "both set ds"},
        {{"--report", "-o", folder.filePath("missing/r.json")}, "cannot write"},
        {{"--sweep", "ds=0:10:1", "-o", folder.filePath("missing/t.png")}, "cannot write"},
        {{"-o", folder.filePath("missing/picture.png")}, "cannot write"},
        {{"-o", folder.path()}, "cannot write " + folder.path().toUtf8() + ": Is a directory"},
        {{"--sweep", "ds=0:10:1", "-o", folder.path()}, "Is a directory"},
    };
    for (const BadArguments& c : cases) {
        const ToolRun run = RenderTool(c.Arguments);
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Error.startsWith("dimmerlin-render: ")) << run.Error.toStdString();
        EXPECT_TRUE(run.Error.contains(QString::fromUtf8(c.Message))) << run.Error.toStdString();
        EXPECT_EQ(run.Error.count('\n'), 1) << run.Error.toStdString();
        EXPECT_TRUE(run.Output.isEmpty());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }
}

TEST_F(RenderToolTest, WritesTheRenderersPixels) {
    const ToolRun run =
        RenderTool({"--ds", "120", "--dl=40", "--w2l", "0", "--size", "300x200", "-o", Target()});
    ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
    const TBitmap expected = DrawShadowDiagram(300, 200, 120, 40, 0);
    EXPECT_EQ(QImage(Target()).convertToFormat(QImage::Format_RGB32), ImageView(expected));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.png"});
}

TEST_F(RenderToolTest, ScalesAndWritesToStandardOutput) {
    const ToolRun run = RenderTool({"--scale", "3", "-o", "-"});
    ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
    const QImage image = QImage::fromData(run.Output, "PNG").convertToFormat(QImage::Format_RGB32);
    const TBitmap bitmap = DrawShadowDiagram(725, 618, 150, 150, 50);
    const QImage expected = ImageView(bitmap);
    ASSERT_EQ(image.size(), QSize(725 * 3, 618 * 3));
    EXPECT_EQ(image.scaled(725, 618), expected); // every 3 by 3 block is one pixel
    EXPECT_EQ(image.pixel(462 * 3 + 2, 150 * 3 + 2), expected.pixel(462, 150));
}

TEST_F(RenderToolTest, ReplacesAnExistingFileOnlyWhenDone) {
    QFile old(Target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_EQ(RenderTool({"--ds", "400", "-o", Target()}).ExitCode, 2);
    QFile kept(Target());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    kept.close();
    EXPECT_EQ(RenderTool({"-o", Target()}).ExitCode, 0);
    EXPECT_FALSE(QImage(Target()).isNull());
}

TEST_F(RenderToolTest, ReportsTheMeasuresAsJson) {
    const ToolRun start = RenderTool({"--report"});
    ASSERT_EQ(start.ExitCode, 0) << start.Error.toStdString();
    EXPECT_EQ(start.Output, QByteArray(R"({
  "ds": 150,
  "dl": 150,
  "w2l": 50,
  "case": "penumbras meet",
  "umbra_width": 0,
  "penumbra_width": 100,
  "shadow_width": 200,
  "overlap_width": 0,
  "shadow_height": 50
}
)"));
    const QString target = folder.filePath(QStringLiteral("extreme.json"));
    const ToolRun extreme =
        RenderTool({"--report", "--ds", "300", "--dl", "5", "--w2l", "100", "-o", target});
    ASSERT_EQ(extreme.ExitCode, 0) << extreme.Error.toStdString();
    EXPECT_TRUE(extreme.Output.isEmpty());
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray json = written.readAll();
    for (const char* field :
         {"\"case\": \"penumbras overlap\"", "\"umbra_width\": 0,", "\"penumbra_width\": 12000,",
          "\"shadow_width\": 15050,", "\"overlap_width\": 8950,", "\"shadow_height\": 1525\n"}) {
        EXPECT_TRUE(json.contains(field)) << field;
    }
}

TEST_F(RenderToolTest, SweepsIntoATable) {
    const QString target = folder.filePath(QStringLiteral("table.csv"));
    const ToolRun run = RenderTool({"--sweep", "w2l=60:0:-30", "--ds", "150", "-o", target});
    ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              QByteArray("ds,dl,w2l,case,umbra width,penumbra width,shadow width,"
                         "overlap width,shadow height\n"
                         "150,150,60,penumbras overlap,0,120,220,20,50\n"
                         "150,150,30,umbra and penumbras,40,60,160,0,50\n"
                         "150,150,0,hard shadow,100,0,100,0,50\n"));
    // Without -o the table goes to standard output.
    const ToolRun toOutput = RenderTool({"--sweep", "ds=0:0:1"});
    EXPECT_EQ(toOutput.Output.count('\n'), 2);
    EXPECT_TRUE(toOutput.Output.endsWith("0,150,50,hard shadow,50,0,50,0,25\n"));
}

TEST_F(RenderToolTest, PlotsASweepWithoutADisplay) {
    // A platform that needs a display, and no display: the plot must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString target = folder.filePath(QStringLiteral("plot.png"));
    const ToolRun run = RenderTool({"--sweep", "ds=0:300:10", "-o", target}, environment);
    ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
    EXPECT_TRUE(run.Error.isEmpty()) << run.Error.toStdString();
    const QImage plot(target);
    ASSERT_EQ(plot.size(), QSize(800, 500));
    // The three lines are there, in their colours.
    int red = 0, blue = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            const QColor colour = plot.pixelColor(x, y);
            red += colour == QColor(200, 30, 30);
            blue += colour == QColor(40, 90, 200);
        }
    }
    EXPECT_GT(red, 500);
    EXPECT_GT(blue, 500);

    const QString small = folder.filePath(QStringLiteral("small.PNG"));
    ASSERT_EQ(RenderTool({"--sweep", "dl=5:300:5", "--size", "320x200", "-o", small}).ExitCode, 0);
    EXPECT_EQ(QImage(small).size(), QSize(320, 200));
}

TEST_F(RenderToolTest, HelpNamesEveryOption) {
    const ToolRun run = RenderTool({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option :
         {"--ds", "--dl", "--w2l", "--size", "--scale", "-o", "--report", "--sweep",
          "NAME=FROM:TO:STEP", "0..300", "5..300", "0..100", "1..8", "1..16384"}) {
        EXPECT_TRUE(run.Output.contains(option)) << option;
    }
}

} // namespace
} // namespace dimmerlin
