// Form6, the thinning dialog: a mechanical thinning of 15 to 50 % of the trees or a
// thinning from below to 50 to 75 % of the basal area, computed into the after-thinning state.
#pragma once

#include "shell/form_base.h"
#include "simulation/trial_run.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace talvek {

class Form6 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form6(AppContext& ctx);

    void formLoad() override;
    void optDmecanico_Click();
    void optDselectivo_Click();
    void cmdOK_Click();

    QRadioButton* optDmecanico = nullptr;
    QRadioButton* optDselectivo = nullptr;
    QRadioButton* optInvisivel = nullptr;
    QLineEdit* txtDmecanico = nullptr;
    QLineEdit* txtDselectivo = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    /// The stand just after a thinning, before it is stored as the pending one.
    struct ThinnedStand {
        double bar = 0;  ///< m2/ha
        double ar = 0;   ///< cm
        double br = 0;   ///< cm
        double cr = 0;
        double tsr = 0;            ///< trees/ha
        std::optional<int> first;  ///< gNdesb after a thinning from below; a mechanical one keeps it
    };

    void thinMechanically();
    void thinFromBelow();
    void askToLeave();
    void refuse(QLineEdit* box, const QString& title, const QString& text);
    Trial tryThinning(const std::function<void()>& thin, const ThinnedStand& thinned);
    void refuseThinning(QLineEdit* entry, Trial found);
    void takeThinning(const ThinnedStand& thinned);
    void showThinnedStand();
};

}  // namespace talvek
