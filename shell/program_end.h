// Ending the whole program at once (after a stop or "Sair").
#pragma once

namespace talvek {

/// The program's exit status: a run-time error is a failure, a stop or "Sair" is not.
enum class ExitStatus : int { Normal = 0, RunTimeError = 1 };

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    /// Production never returns. A test double may return; callers then return at once.
    virtual void endProgram(ExitStatus status = ExitStatus::Normal) = 0;
};

/// Flushes the standard streams and leaves; no window gets its closing handling.
class QtProgramEnd : public ProgramEnd {
public:
    [[noreturn]] void endProgram(ExitStatus status = ExitStatus::Normal) override;
};

}  // namespace talvek
