// Every event handler runs guarded: a model-range stop, a failure of the computation or any
// other std::exception shows its critical box and ends the program, never leaving through
// Qt's event loop.
#pragma once

#include <functional>

namespace talvek {

struct AppContext;

void runGuarded(AppContext& ctx, const std::function<void()>& handler);

/// Shows the stop's box, then ends the program (a test double may return).
void stopProgram(AppContext& ctx, const char* title, const char* text);

}  // namespace talvek
