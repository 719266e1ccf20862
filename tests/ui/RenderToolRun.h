#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace dimmerlin {

// What a run of dimmerlin-render left: its exit status (-1 when it did not exit normally), its
// standard output and its messages.
struct ToolRun {
    int ExitCode;
    QByteArray Output;
    QString Error;
};

// Runs the built tool as a user runs it, with the given arguments and environment.
inline ToolRun
RenderTool(const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DIMMERLIN_RENDER_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace dimmerlin
