// One run of Talvek with every shell service replaced by a double, its windows linked as the
// program links them.
#pragma once

#include "app/window_links.h"
#include "tests/support/shell_session.h"

namespace talvek::testing {

using TestSession = Session<WindowLinks>;

}  // namespace talvek::testing
