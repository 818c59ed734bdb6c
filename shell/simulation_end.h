// The end window, which the simulation windows open from the layer above them.
#pragma once

namespace talvek {

class SimulationEnd {
public:
    virtual ~SimulationEnd() = default;
    /// "Terminar Simulação": the end window with the start window as owner.
    virtual void showEndWindowWithOwner() = 0;
    /// Back from the summary: the end window without owner.
    virtual void showEndWindowWithoutOwner() = 0;
};

}  // namespace talvek
