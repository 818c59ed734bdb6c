// Entry of a stand thinned before: four stand parameters or the trees of 13 diameter classes.
#pragma once

#include "shell/form_base.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <optional>

namespace talvek {

class Form4 : public FormBase<QWidget> {
    Q_OBJECT
public:
    static constexpr int kClasses = 13;

    explicit Form4(AppContext& ctx);

    void formLoad() override;
    void optPPovoamento_Click();
    void optCDap_Click();
    void cmdOK_Click();

    QRadioButton* optInvisivel = nullptr;
    QRadioButton* optPPovoamento = nullptr;
    QGroupBox* frmPPovoamento = nullptr;
    QLineEdit* txtAvivas = nullptr;
    QLineEdit* txtAbasal = nullptr;
    QLineEdit* txtDmin = nullptr;
    QLineEdit* txtDp93 = nullptr;
    QRadioButton* optCDap = nullptr;
    QGroupBox* frmCDap = nullptr;
    std::array<QLineEdit*, kClasses> txt1{};  ///< live trees per hectare of the class 5·(k+1) cm
    QPushButton* cmdOk = nullptr;

private:
    void buildParameters();
    void buildClasses();
    void confirmParameters();
    void confirmClasses();
    bool parametersRefused(double trees, double basalArea, double dmin, double percentile);
    bool classesRefused();
    bool fits(SharedState& trial, double trees, double percentile);
    /// Stores the trial stand when its table can be built; false after refusing it.
    bool take(const SharedState& trial, std::optional<double> typedBasalArea);
    void finish();
    void refuse(const QString& text);
};

}  // namespace talvek
