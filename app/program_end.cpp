/*
 * Flushes open C output streams first, because _Exit runs no cleanup.
 */
#include "app/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace talvek {

void QtProgramEnd::endProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace talvek
