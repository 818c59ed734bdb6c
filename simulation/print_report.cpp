#include "simulation/print_report.h"

#include "results/report_file.h"
#include "shell/app_context.h"
#include "shell/printing.h"

#include <exception>

namespace talvek {

void PrintReport(AppContext& ctx, QWidget* parent) {
    try {
        if (!ctx.printer.choosePrinter(parent)) return;
        const auto lines = readReportLines(ctx.reportPath());
        if (!lines) return;
        ctx.printer.printReportLines(*lines);  // a failure is silent as well
    } catch (const std::exception&) {
        // Any failure of the printing ends it without a message.
    }
}

}  // namespace talvek
