// form7, the after-thinning window: the table of the stand just after the pending thinning,
// accepted with "Projectar" or "Terminar Simulação", or discarded.
#pragma once

#include "simulation/stand_table_form.h"

namespace talvek {

class form7 : public StandTableForm {
    Q_OBJECT
public:
    explicit form7(AppContext& ctx);

    void formLoad() override;
    void cmdProjectar_Click();
    void cmdReDesbastar_Click();
    void cmdTerminar_Click();
    void cmdVGrafico_Click();

    /// Fills the window with the thinned stand's table and the thinning's label; no checks.
    void Stable2(const StandInputs& stand);
    /// Appends this window's block to the report file.
    void TXToutput2();
    /// Records the table on show with the code "D".
    void TotalArray2();
    /// No thinning pending any more: the five values become null.
    static void EmptyGlobalsR(SharedValue& bar, SharedValue& ar, SharedValue& br, SharedValue& cr, SharedValue& tsr);

    QLabel* lblDesbasteMS = nullptr;
    QPushButton* cmdReDesbastar = nullptr;
    QPushButton* cmdVGrafico = nullptr;

private:
    void showThinning();
    /// The after-thinning block and the "D" row, once per thinning however the window is left.
    void recordThinning();
    /// The pending thinned stand becomes the current one.
    static void takeThinnedStand(SharedState& s);

    bool thinningRecorded_ = false;
};

}  // namespace talvek
