// What the simulation windows reach of this layer: the options' typed texts and the end window.
#pragma once

#include "shell/option_texts.h"
#include "shell/simulation_end.h"

namespace talvek {

class Forms;

class WindowLinks : public OptionTexts, public SimulationEnd {
public:
    explicit WindowLinks(Forms& forms) : forms_(forms) {}
    QString typedYear() override;
    QString typedStumpHeight() override;
    void showEndWindowWithOwner() override;
    void showEndWindowWithoutOwner() override;

private:
    Forms& forms_;
};

}  // namespace talvek
