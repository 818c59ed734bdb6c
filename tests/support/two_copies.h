// Two copies of Talvek in one folder: the second copy is a fresh process of this test program,
// told which folder the first copy uses, or a claim on the folder's first report.
#pragma once

#include "shell/report_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include <gtest/gtest.h>

namespace talvek::testing {

/// Tells the fresh process which folder the first copy uses (it runs the test from its start).
constexpr const char* kFolderVariable = "TALVEK_TEST_SHARED_FOLDER";

/// The folder handed to the fresh process; empty in the first copy.
inline QString handedFolder() { return QString::fromUtf8(qgetenv(kFolderVariable)); }

inline QStringList everyFileIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

/// Ends a run that holds its folder's second report, beside the first held by another copy,
/// once with its report empty and once written: only the empty one goes, with its lock.
/// `claim` takes the report as the start window does, `reach` is the end under test.
template <class Run> void expectTheEndRemovesOnlyAnEmptyReport(const char* end, const std::function<void(Run&)>& claim,
                                                               const std::function<void(Run&)>& reach) {
    const QStringList otherCopys = {".Simulacao1.temp.lock", "Simulacao1.temp"};
    for (const bool written : {false, true}) {
        Run run;
        ReportClaim otherCopy;
        ASSERT_EQ(otherCopy.claimFreeName(run.dir.path()), "Simulacao1.temp");
        claim(run);
        ASSERT_EQ(run.state.gFichSim, "Simulacao2.temp");
        if (written) {
            QFile report(run.ctx.reportPath());
            ASSERT_TRUE(report.open(QIODevice::Append));
            report.write("\r\n");
        }
        reach(run);
        EXPECT_EQ(run.end.count, 1) << end;
        const QStringList left = written ? otherCopys + QStringList{"Simulacao2.temp"} : otherCopys;
        EXPECT_EQ(everyFileIn(run.dir.path()).join(' ').toStdString(), left.join(' ').toStdString())
            << end << (written ? ", report written" : ", report empty");
    }
}

}  // namespace talvek::testing
