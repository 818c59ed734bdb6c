// The stand-data dialog: age and site of the stand, the way to its stocking, the start.
#pragma once

#include "shell/form_base.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>

namespace talvek {

class Form2 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form2(AppContext& ctx);

    void formLoad() override;
    /// Reads age and site entry into the three values; a failed check shows its message.
    void OPCOESFORM2(SharedValue& saG, SharedValue& htdcG, SharedValue& s);

    void txtIdade_Change();
    void optADominante_Click();
    void optCQualidade_Click();
    void cmdDPndesb_Click();
    void cmdDPdesb_Click();
    void cmdOK_Click();
    void cmdCancelar_Click();

    QGroupBox* FrmManual = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* txtIdade = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* optADominante = nullptr;
    QLineEdit* txtADominante = nullptr;
    QRadioButton* optCQualidade = nullptr;
    QGroupBox* frmCQ = nullptr;
    QRadioButton* optMElev = nullptr;
    QRadioButton* optElev = nullptr;
    QRadioButton* optMedia = nullptr;
    QRadioButton* optBaixa = nullptr;
    QRadioButton* optMBaixa = nullptr;
    QPushButton* cmdDPndesb = nullptr;
    QPushButton* cmdDPdesb = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancelar = nullptr;

private:
    void buildAge();
    void buildSite();
    void buildClasses();
    void connectHandlers();
    void readSite(double age, SharedValue& saG, SharedValue& htdcG, SharedValue& s);
    bool readStandSite();
    bool classSiteIndex(double& si) const;
    void refuse(const QString& text);
};

}  // namespace talvek
