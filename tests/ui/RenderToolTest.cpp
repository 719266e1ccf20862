#include "BitmapImage.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "EclipsePicture.h"
#include "RenderToolRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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
        {{"--report", "--fit"}, "--fit and --labels change only the diagram's picture"},
        {{"--sweep", "ds=0:10:1", "--labels"}, "--fit and --labels change only"},
        {{"--report", "-o", folder.filePath("missing/r.json")}, "cannot write"},
        {{"--sweep", "ds=0:10:1", "-o", folder.filePath("missing/t.png")}, "cannot write"},
        {{"-o", folder.filePath("missing/picture.png")}, "cannot write"},
        {{"-o", folder.path()}, "cannot write " + folder.path().toUtf8() + ": Is a directory"},
        {{"--sweep", "ds=0:10:1", "-o", folder.path()}, "Is a directory"},
        {{"--eclipse", "--moon", "384400.5", "--report"},
         "--moon takes a whole number of kilometres from 356400 to 406700 in steps of 100"},
        {{"--preset", "eclipse", "-o", target}, "--preset takes just-meet, point-lamp, umbra"},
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

// A preset's picture is that of its values.
TEST_F(RenderToolTest, WritesAPresetsPicture) {
    const ToolRun run = RenderTool({"--preset", "umbra", "--size", "300x200", "-o", Target()});
    ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
    const TBitmap expected = DrawShadowDiagram(300, 200, 100, 200, 30);
    EXPECT_EQ(QImage(Target()).convertToFormat(QImage::Format_RGB32), ImageView(expected));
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

PictureStyle WithProfile() {
    PictureStyle style;
    style.Profile = true;
    return style;
}

// --fit draws the fit view at --size, --labels names the parts in English, and --scale
// enlarges either as it does the designed view.
TEST_F(RenderToolTest, FitViewAndLabels) {
    struct Styled {
        QStringList Arguments;
        PictureStyle Style;
    };
    const Styled cases[] = {
        {{"--fit"}, {DiagramView::Fit, false, {}}},
        {{"--fit", "--labels"}, {DiagramView::Fit, true, {}}},
        {{"--labels"}, {DiagramView::Designed, true, {}}},
        // The profile's graph along the bottom, in English.
        {{"--profile"}, WithProfile()},
    };
    for (const Styled& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const ToolRun run =
            RenderTool(c.Arguments + QStringList{"--ds", "300", "--dl", "300", "--size", "375x617",
                                                 "-o", Target()});
        ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
        const TBitmap expected = DrawDiagramPicture(375, 617, SceneInputs(300, 300, 50), c.Style);
        EXPECT_EQ(QImage(Target()).convertToFormat(QImage::Format_RGB32), ImageView(expected));
    }
    const ToolRun scaled = RenderTool({"--fit", "--scale", "2", "--size", "320x240", "-o", "-"});
    ASSERT_EQ(scaled.ExitCode, 0) << scaled.Error.toStdString();
    const QImage image =
        QImage::fromData(scaled.Output, "PNG").convertToFormat(QImage::Format_RGB32);
    const TBitmap fit =
        DrawDiagramPicture(320, 240, SceneInputs(150, 150, 50), {DiagramView::Fit, false, {}});
    EXPECT_EQ(image.scaled(320, 240), ImageView(fit));
}

// Each kind of lamp in each kind of picture: the PNG has the renderer's pixels, and a GIF of the
// few colours that point lamps and the red, green and blue ones give holds them all exactly.
TEST_F(RenderToolTest, EveryKindOfLampInEveryPicture) {
    const struct {
        const char* Kind;
        LampKind Lamp;
    } kinds[] = {{"3", LampKind::Points(3)},
                 {"9", LampKind::Points(9)},
                 {"rgb", LampKind::Rgb()},
                 {"disc", LampKind::Disc()}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Kind);
        const SceneInputs scene = SceneInputs(250, 100, 60).WithLamp(kind.Lamp);
        for (const bool fit : {false, true}) {
            QStringList arguments{"--lamp", kind.Kind, "--ds", "250",    "--dl",
                                  "100",    "--w2l",   "60",   "--size", "600x400"};
            if (fit) {
                arguments << "--fit"
                          << "--labels";
            }
            const ToolRun run = RenderTool(arguments + QStringList{"-o", Target()});
            ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
            const PictureStyle style =
                fit ? PictureStyle{DiagramView::Fit, true, {}} : PictureStyle{};
            const TBitmap expected = DrawDiagramPicture(600, 400, scene, style);
            EXPECT_EQ(QImage(Target()).convertToFormat(QImage::Format_RGB32), ImageView(expected));
        }
        if (kind.Lamp.Shape() != LampShape::Disc) {
            const QString gif = folder.filePath(QStringLiteral("picture.gif"));
            const ToolRun run = RenderTool({"--lamp", kind.Kind, "--profile", "-o", gif});
            ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
            PictureStyle style;
            style.Profile = true;
            const TBitmap expected =
                DrawDiagramPicture(725, 618, SceneInputs().WithLamp(kind.Lamp), style);
            EXPECT_EQ(QImage(gif).convertToFormat(QImage::Format_RGB32), ImageView(expected));
        }
    }
}

// The report names a kind other than the straight lamp, whose report is as it always was; the
// profile's table gives what each kind sees, and for the red, green and blue lamps the colour.
TEST_F(RenderToolTest, ReportAndProfileOfOtherLamps) {
    const ToolRun report = RenderTool({"--report", "--lamp", "rgb"});
    ASSERT_EQ(report.ExitCode, 0) << report.Error.toStdString();
    EXPECT_TRUE(report.Output.contains("\"w2l\": 50,\n  \"lamp\": \"rgb\",\n  \"case\""))
        << report.Output.toStdString();

    const ToolRun colours = RenderTool({"--profile", "--lamp", "rgb", "--size", "725x10"});
    ASSERT_EQ(colours.ExitCode, 0) << colours.Error.toStdString();
    EXPECT_TRUE(colours.Output.startsWith("column,x,zone,seen_percent,colour\n"));
    // The axis at 725 / 2 + 100 = 462: the red lamp at -50 is hidden first from the left, and
    // from the middle none of the three is seen.
    for (const char* row : {"\n300,-162,lit,100.00,white\n", "\n400,-62,penumbra,66.67,yellow\n",
                            "\n430,-32,penumbra,33.33,red\n", "\n462,0,umbra,0.00,black\n",
                            "\n490,28,penumbra,33.33,blue\n", "\n530,68,penumbra,66.67,cyan\n"}) {
        EXPECT_TRUE(colours.Output.contains(row)) << row;
    }
    const ToolRun round = RenderTool({"--profile", "--lamp", "disc", "--size", "725x10"});
    ASSERT_EQ(round.ExitCode, 0) << round.Error.toStdString();
    EXPECT_TRUE(round.Output.startsWith("column,x,zone,seen_percent\n"));
    // Half the disc is hidden in the middle of a penumbra, by symmetry.
    EXPECT_TRUE(round.Output.contains("\n412,-50,penumbra,50.00\n")) << round.Output.toStdString();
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

// The eclipse's picture is DrawEclipse's, enlarged as asked.
TEST_F(RenderToolTest, WritesTheEclipsesPicture) {
    const ToolRun run = RenderTool({"--eclipse", "--moon", "356700", "--sun-km=152100000", "--size",
                                    "400x300", "--scale", "2", "-o", Target()});
    ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
    const TBitmap total = DrawEclipse(400, 300, EclipseInputs(356'700, 152'100'000));
    EXPECT_EQ(QImage(Target()).convertToFormat(QImage::Format_RGB32),
              ImageView(total).scaled(800, 600, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // As a GIF too: its many colours go to the nearest kept, so all but the lettering's and the
    // shading's rarest pixels are exact, and none is far off.
    const QString gif = folder.filePath(QStringLiteral("eclipse.gif"));
    ASSERT_EQ(RenderTool({"--eclipse", "-o", gif}).ExitCode, 0);
    const QImage written = QImage(gif).convertToFormat(QImage::Format_RGB32);
    const TBitmap start = DrawEclipse(725, 618, EclipseInputs());
    const QImage expected = ImageView(start);
    ASSERT_EQ(written.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            const QRgb a = written.pixel(x, y), b = expected.pixel(x, y);
            if (a != b) {
                ++differing;
                EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)),
                          160)
                    << x << "," << y;
            }
        }
    }
    EXPECT_LT(differing, written.width() * written.height() / 50);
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
  "shadow_height": 50,
  "umbra_width_exact": 0.00,
  "penumbra_width_exact": 100.00,
  "shadow_width_exact": 200.00,
  "overlap_width_exact": 0.00
}
)"));
    // The formula beside the pixels: each spread lost half a pixel to the truncation.
    const ToolRun halves = RenderTool({"--report", "--ds", "250", "--dl", "100", "--w2l", "60"});
    ASSERT_EQ(halves.ExitCode, 0) << halves.Error.toStdString();
    for (const char* field :
         {"\"penumbra_width\": 299,", "\"shadow_width\": 474,", "\"penumbra_width_exact\": 300.00,",
          "\"shadow_width_exact\": 475.00,", "\"overlap_width_exact\": 125.00\n"}) {
        EXPECT_TRUE(halves.Output.contains(field)) << field;
    }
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
          "\"shadow_width\": 15050,", "\"overlap_width\": 8950,", "\"shadow_height\": 1525,",
          "\"overlap_width_exact\": 8950.00\n"}) {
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
                         "overlap width,shadow height,umbra width exact,penumbra width exact,"
                         "shadow width exact,overlap width exact\n"
                         "150,150,60,penumbras overlap,0,120,220,20,50,0.00,120.00,220.00,20.00\n"
                         "150,150,30,umbra and penumbras,40,60,160,0,50,40.00,60.00,160.00,0.00\n"
                         "150,150,0,hard shadow,100,0,100,0,50,100.00,0.00,100.00,0.00\n"));
    // Without -o the table goes to standard output.
    const ToolRun toOutput = RenderTool({"--sweep", "ds=0:0:1"});
    EXPECT_EQ(toOutput.Output.count('\n'), 2);
    EXPECT_TRUE(
        toOutput.Output.endsWith("0,150,50,hard shadow,50,0,50,0,25,50.00,0.00,50.00,0.00\n"));
    // Sevenths and sixths: the formula's widths are rounded to hundredths, the drawn ones
    // truncated, and penumbras too narrow to draw are still penumbras.
    const ToolRun sevenths = RenderTool({"--sweep", "dl=6:7:1", "--ds", "1", "--w2l", "1"});
    EXPECT_TRUE(sevenths.Output.endsWith(
        "1,6,1,penumbras under a pixel,58,0,58,0,29,58.00,0.33,58.67,0.00\n"
        "1,7,1,penumbras under a pixel,56,0,56,0,28,56.86,0.29,57.43,0.00\n"))
        << sevenths.Output.toStdString();
}

// The graph in an SVG picture: the same figures as the PNG's, over the SvgCanvas, words included.
TEST_F(RenderToolTest, ProfileGraphAsSvg) {
    const QString svgName = folder.filePath(QStringLiteral("profile.svg"));
    ASSERT_EQ(RenderTool({"--profile", "-o", svgName}).ExitCode, 0);
    QFile svg(svgName);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains(">penumbra 100</text>"));
    EXPECT_TRUE(text.contains(">Part of the lamp seen; widths in pixels</text>"));
    EXPECT_TRUE(text.contains("stroke=\"#e67800\"")) << "the curve";
}

TEST_F(RenderToolTest, ProfilesTheScreenColumnByColumn) {
    const QString target = folder.filePath(QStringLiteral("profile.CSV"));
    const ToolRun run = RenderTool({"--profile", "--size", "300x10", "-o", target});
    ASSERT_EQ(run.ExitCode, 0) << run.Error.toStdString();
    EXPECT_TRUE(run.Output.isEmpty());
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    // The header, one row per column of the width, and the empty rest after the last line feed.
    ASSERT_EQ(lines.size(), 302);
    EXPECT_EQ(lines.front(), "column,x,zone,seen_percent");
    // The axis lies at 300 / 2 + 100 = 250; the left penumbra runs from 150 to 250.
    EXPECT_EQ(lines[1], "0,-250,lit,100.00");
    EXPECT_EQ(lines[201], "200,-50,penumbra,50.00");
    EXPECT_EQ(lines[300], "299,49,penumbra,49.00");
    EXPECT_TRUE(lines[301].isEmpty());

    const ToolRun toOutput = RenderTool({"--profile", "--w2l", "0"});
    ASSERT_EQ(toOutput.ExitCode, 0) << toOutput.Error.toStdString();
    EXPECT_EQ(toOutput.Output.count('\n'), 726);
    EXPECT_TRUE(toOutput.Output.contains("\n413,-49,umbra,0.00\n"));
}

TEST_F(RenderToolTest, HelpNamesEveryOption) {
    const ToolRun run = RenderTool({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option : {"--ds", "--dl", "--w2l", "--size", "--scale", "-o", "--report",
                               "--sweep", "--profile", "--fit", "--labels", "NAME=FROM:TO:STEP",
                               "0..300", "5..300", "0..100", "1..8", "1..16384"}) {
        EXPECT_TRUE(run.Output.contains(option)) << option;
    }
}

} // namespace
} // namespace dimmerlin
