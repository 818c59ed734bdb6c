#pragma once
// The console's question-and-answer run: output-file name, initial stand,
// its table, then thinnings and projections until the user ends it.

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace talvek_console {

/// Opens the output file of the given name for writing from its start;
/// null when it cannot be opened.
using FileOpener = std::function<std::ostream*(const std::string& name)>;
/// Closes the output file at the end of the run; false when the close failed.
using FileCloser = std::function<bool()>;

/// Exit statuses of a run.
inline constexpr int kFinished = 0;
inline constexpr int kInputError = 2;
inline constexpr int kFileError = 3;
inline constexpr int kScreenError = 3;  ///< the same as the file's: output was lost

/// Runs the whole dialogue; messages that end it early go to `errors`. A
/// write to the output file that fails, up to its close, ends it with kFileError.
/// A write to the screen that fails ends it with kScreenError once it is over.
int run_dialogue(std::istream& in, std::ostream& screen, std::ostream& errors, const FileOpener& open_file,
                 const FileCloser& close_file = {});

}  // namespace talvek_console
