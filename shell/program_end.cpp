/*
 * Flushes all open C output streams, then exits without running destructors.
 */
#include "shell/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace talvek {

void QtProgramEnd::endProgram(ExitStatus status) {
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(status));
}

}  // namespace talvek
