// Test doubles of the shell services: they record what the program shows and answer from a script.
#pragma once

#include "shell/message_box_double.h"
#include "shell/option_texts.h"
#include "shell/printing.h"
#include "shell/program_end.h"
#include "shell/simulation_end.h"

#include <QStringList>

#include <vector>

namespace talvek::testing {

/// Thrown by RecordingProgramEnd so a test sees where the program would have ended; not a
/// std::exception, so the guard lets it pass.
struct ProgramEnded {};

/// Records each end of the program and returns; callers return at once after it.
class RecordingProgramEnd : public ProgramEnd {
public:
    void endProgram(ExitStatus status = ExitStatus::Normal) override {
        ++count;
        lastStatus = status;
        if (throws) throw ProgramEnded();
    }
    int count = 0;
    ExitStatus lastStatus = ExitStatus::Normal;
    bool throws = false;  ///< throw ProgramEnded instead of returning
};

class RecordingPrinter : public PrinterService {
public:
    bool choosePrinter(QWidget*) override {
        ++dialogs;
        return accept;
    }
    bool printReportLines(const QStringList& lines) override {
        reports.push_back(lines);
        return !fail;
    }
    bool printWindowImage(QWidget*) override {
        ++windowImages;
        return !fail;
    }
    bool printHeadedPicture(const QStringList& heading, int pointSize, const QImage& picture,
                            const QRectF& twips) override {
        headings.push_back(heading);
        lastPointSize = pointSize;
        lastPicture = picture;
        lastRect = twips;
        return !fail;
    }
    double pageWidthTwips() const override { return 15840; }  // 11 in across

    bool accept = true;  ///< false: the user cancels the printer dialog
    bool fail = false;
    int dialogs = 0;
    int windowImages = 0;
    std::vector<QStringList> reports;
    std::vector<QStringList> headings;
    int lastPointSize = 0;
    QImage lastPicture;
    QRectF lastRect;
};

/// The layer above the simulation windows, for tests that load none of its windows.
class NoWindowsAbove : public OptionTexts, public SimulationEnd {
public:
    QString typedYear() override { return year; }
    QString typedStumpHeight() override { return stumpHeight; }
    void showEndWindowWithOwner() override { ++endWindowShown; }
    void showEndWindowWithoutOwner() override { ++endWindowShown; }
    QString year = QStringLiteral("2001");
    QString stumpHeight = QStringLiteral("0.15");
    int endWindowShown = 0;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    QString saveFileName(QWidget*, const QString& title, const QString& filter, const QString& proposedName) override {
        lastTitle = title;
        lastFilter = filter;
        lastProposed = proposedName;
        ++count;
        return answer;
    }
    QString answer;  ///< empty: cancelled
    QString lastTitle, lastFilter, lastProposed;
    int count = 0;
};

}  // namespace talvek::testing
