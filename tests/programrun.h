#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include "waitlimit.h"

// The real program (TESSARO_BINARY, which the test's build names) run to its end with the
// environment given: whether it ended within 30 s (scaled: waitLimit), whether it crashed, its
// status and what it printed on each stream.
struct ProgramRun {
    bool ended = false;
    bool crashed = false;
    int status = -1;
    QString out;
    QString err;
};

inline ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSARO_BINARY), arguments);
    ProgramRun run;
    run.ended = program.waitForFinished(waitLimit(30000));
    run.crashed = program.exitStatus() != QProcess::NormalExit;
    run.status = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}
