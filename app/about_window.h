// The about window: title, version, the model's name and the credits.
#pragma once

#include "shell/form_base.h"
#include "shell/message_titles.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace talvek {

/// The build's version, "major.minor", as the about window and the application name it.
QString versionText();

class frmAbout : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit frmAbout(AppContext& ctx);

    void formLoad() override;
    void cmdOK_Click();

    QLabel* lblTitle = nullptr;
    QLabel* Label1 = nullptr;  ///< the title's grey shadow
    QLabel* Label2 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    std::array<QLabel*, 3> Label5{};  ///< headings, index 2, 1, 0 from top to bottom
    QLabel* Label4 = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 4> Image{};  ///< Image1 to Image4
    QPushButton* cmdOK = nullptr;

private:
    QWidget* buildTitleBlock();
    QWidget* buildCredits();
    QLabel* label(const char* name, const QString& text, QWidget* parent);
};

}  // namespace talvek
