// The text of the run-time error box, in Portuguese whatever the failure's own text.
#pragma once

#include "model/shared_state.h"

#include <QString>

#include <exception>

namespace talvek {

/// A failure whose text is already the Portuguese words the user reads after
/// "Erro de execução: ".
class ExplainedFailure : public ComputationFailure {
public:
    using ComputationFailure::ComputationFailure;
};

/// "Erro de execução: " followed by the failure in Portuguese and a full stop.
QString runTimeErrorText(const std::exception& failure);

}  // namespace talvek
