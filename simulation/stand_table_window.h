// Form5, the stand-table window in which a simulation runs: the current stand's table, its
// 5-year projection, the way to a thinning, printing, charts and the end.
#pragma once

#include "simulation/stand_table_form.h"

namespace talvek {

class Form5 : public StandTableForm {
    Q_OBJECT
public:
    explicit Form5(AppContext& ctx);

    void formLoad() override;
    void cmdProjectar_Click();
    void cmdDesbastar_Click();
    void cmdVGraficos_Click();
    void cmdTerminar_Click();

    /// Fills the window with the stand's table; the range and consistency stops end the program.
    void Stable(const StandInputs& stand);
    /// Appends this window's block to the report file.
    void TXToutput();
    /// Records the table on show with the code "AD".
    void TotalArray();

    QPushButton* cmdDesbastar = nullptr;
    QPushButton* cmdVGraficos = nullptr;

protected:
    void formUnload() override;

private:
    void checkTable(const StandTable& table);
    const TypedParameters* enteredByParameters() const;
};

}  // namespace talvek
