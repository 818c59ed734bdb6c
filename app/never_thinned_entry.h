// Entry of a never-thinned stand: live or planted trees per hectare, then its completion.
#pragma once

#include "shell/form_base.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace talvek {

class Form3 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit Form3(AppContext& ctx);

    void cmdOK_Click();

    QLineEdit* txtNArvVP = nullptr;
    QRadioButton* optArvVivas = nullptr;
    QRadioButton* optArvPlant = nullptr;
    QPushButton* cmdOk = nullptr;

private:
    bool refused(double count);
    bool completes(std::int16_t count);
    void storeCount(SharedState& s, std::int16_t count);
};

}  // namespace talvek
