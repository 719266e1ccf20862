#include "BitmapImage.h"
#include "DrawShadowDiagram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dimmerlin {
namespace {

struct ToolRun {
    int ExitCode;
    QByteArray Output;
    QString Error;
};

ToolRun RenderTool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(DIMMERLIN_RENDER_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

class RenderToolTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString Target() const { return folder.filePath(QStringLiteral("picture.png")); }
};

struct BadArguments {
    QStringList Arguments;
    const char* Message;
};

TEST_F(RenderToolTest, BadArgumentsFailWithOneLineAndLeaveNoFile) {
    const QString target = Target();
    const BadArguments cases[] = {
        {{"--frobnicate", "-o", target}, "unknown option '--frobnicate'"},
        {{"--ds", "301", "-o", target}, "--ds takes a whole number from 0 to 300, not '301'"},
        {{"--dl", "4", "-o", target}, "--dl takes a whole number from 5 to 300, not '4'"},
        {{"--w2l", "-1", "-o", target}, "--w2l takes a whole number from 0 to 100, not '-1'"},
        {{"--w2l=abc", "-o", target}, "--w2l takes a whole number from 0 to 100, not 'abc'"},
        {{"--ds", "99999999999999", "-o", target}, "--ds takes a whole number"},
        {{"--size", "0x100", "-o", target}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "16385x10", "-o", target}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "725", "-o", target}, "--size takes WIDTHxHEIGHT"},
        {{"--scale", "9", "-o", target}, "--scale takes a whole number from 1 to 8"},
        {{"--scale", "8", "--size", "4000x10", "-o", target}, "at most 16384 pixels a side"},
        {{"--ds"}, "--ds needs a value"},
        {{"--ds", "--dl", "5", "-o", target},
         "--ds takes a whole number from 0 to 300, not '--dl'"},
        {{"stray", "-o", target}, "unexpected argument 'stray'"},
        {{"-o"}, "-o needs a file name"},
        {{"--ds", "10"}, "no output given"},
        {{"-o", folder.filePath("missing/picture.png")}, "cannot write"},
        {{"-o", folder.path()}, "cannot write"},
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

TEST_F(RenderToolTest, HelpNamesEveryOption) {
    const ToolRun run = RenderTool({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option : {"--ds", "--dl", "--w2l", "--size", "--scale", "-o", "0..300",
                               "5..300", "0..100", "1..8", "1..16384"}) {
        EXPECT_TRUE(run.Output.contains(option)) << option;
    }
}

} // namespace
} // namespace dimmerlin
