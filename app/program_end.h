// Ending the whole program at once (after a stop or "Sair").
#pragma once

namespace talvek {

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    /// Production never returns. A test double may return; callers then return at once.
    virtual void endProgram() = 0;
};

/// Flushes the standard streams and leaves; no window gets its closing handling.
class QtProgramEnd : public ProgramEnd {
public:
    [[noreturn]] void endProgram() override;
};

} // namespace talvek
