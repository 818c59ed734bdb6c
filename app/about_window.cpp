/*
 * Builds the about window from two blocks, a hand-placed title and a grid of credits, above a
 * single OK button. The constructor fills every label except the shadow Label1, which stays empty
 * until formLoad copies the title's text into it. The OK button and the keyboard shortcuts all end
 * in cmdOK_Click, which has ctx_.forms unload the window. versionText stands apart from the class
 * and supplies the version shown in the window's caption.
 */
#include "app/about_window.h"

#include "app/controls.h"
#include "app/pictures.h"
#include "shell/regional.h"
#include "shell/twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvek {

namespace {
constexpr int kLogoSide = 40;
}  // namespace

// Joins the two build constants with a point, each written without decimals: major 3 and minor 1
// give "3.1".
QString versionText() {
    return formatFixed(TALVEK_VERSION_MAJOR, 0) + QStringLiteral(".") + formatFixed(TALVEK_VERSION_MINOR, 0);
}

frmAbout::frmAbout(AppContext& ctx) : FormBase(ctx) {
    auto* separator = new QFrame(this);  // the etched line under the title block
    separator->setObjectName("Line1");
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setLineWidth(1);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdOK);

    auto* all = new QVBoxLayout(this);
    all->addWidget(buildTitleBlock());
    all->addWidget(separator);
    all->addWidget(buildCredits());
    all->addLayout(commands);

    // The shortcuts below click the button rather than call the handler, so keyboard and mouse
    // take the same path.
    onClick(cmdOK, [this] { cmdOK_Click(); });
    // OK is the default and the cancel button: Enter and Escape press it.
    for (const auto key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, cmdOK, &QPushButton::click);
    // Must follow the creation of the layout, because makeFixedDialog sets the size constraint
    // only on a layout that is already installed.
    makeFixedDialog(this);
    centreOnFirstShow(this, false);
}

QLabel* frmAbout::label(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Places the labels by hand, since title and shadow must overlap and a layout would keep them
// apart. Each position therefore depends on the size of the label above it, and the order of the
// calls matters.
QWidget* frmAbout::buildTitleBlock() {
    auto* block = new QWidget(this);
    block->setObjectName("titleBlock");
    QFont titleFont(QStringLiteral("Arial"), 12);
    titleFont.setBold(true);
    // The shadow is created first so that the title lies above it.
    Label1 = label("Label1", QString(), block);
    Label1->setFont(titleFont);
    Label1->setStyleSheet(QStringLiteral("color: grey; background: transparent;"));
    lblTitle = label("lblTitle", QStringLiteral("Talvek vs 2.0"), block);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(QStringLiteral("background: transparent;"));
    // Without a layout a label keeps its default size, so it is fitted to its text here, before
    // its height and width are used below.
    lblTitle->adjustSize();
    lblTitle->move(0, 0);
    // The offset makes the shadow: at 96 dpi, where 15 twips are one pixel, it lies 2 pixels right
    // of the title and 1 below.
    Label1->move(twipsToPixels(30), twipsToPixels(15));

    Label2 = label("Label2", QStringLiteral("2001"), block);
    lblDisclaimer = label("lblDisclaimer", QStringLiteral("Modelo de Produção para Pinheiro Vesko"), block);
    Label2->move(0, lblTitle->height() + 8);
    // Label2 is never resized to its text, so its size hint gives the height the text needs, not
    // its current height.
    lblDisclaimer->move(0, Label2->y() + Label2->sizeHint().height() + 4);
    lblDisclaimer->adjustSize();
    // A widget without a layout reports no size of its own to the outer layout; this minimum keeps
    // the block from being squeezed to nothing.
    block->setMinimumSize(qMax(lblDisclaimer->width(), lblTitle->width()) + 8,
                          lblDisclaimer->y() + lblDisclaimer->height() + 4);
    return block;
}

QWidget* frmAbout::buildCredits() {
    auto* credits = new QWidget(this);
    credits->setObjectName("credits");
    auto* grid = new QGridLayout(credits);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString headings[] = {QStringLiteral("Edição:"), QStringLiteral("Produção:"), QStringLiteral("Modelo:")};
    Label4 = label("Label4", QStringLiteral("Talvek"), credits);
    lblDescription = label("lblDescription", QStringLiteral("Equipa de desenvolvimento do Talvek"), credits);
    Label3 = label("Label3",
                   QStringLiteral("Modelo de crescimento e produção para povoamentos regulares de "
                                  "pinheiro, desenvolvido para este programa"),
                   credits);
    Label3->setWordWrap(true);
    Label3->setMinimumWidth(260);
    QLabel* texts[] = {Label4, lblDescription, Label3};
    // Headings count down while rows count up. Row 0 puts Label5[2] in grid row 0 and its text in
    // grid row 1; row 2 puts Label5[0] in grid row 4 and its text in row 5. That leaves grid row 6
    // for the logos.
    for (int row = 0; row < 3; ++row) {
        const int index = 2 - row;
        Label5[index] = label(QStringLiteral("Label5(%1)").arg(index).toLatin1().constData(), headings[row], credits);
        QFont bold = Label5[index]->font();
        bold.setBold(true);
        Label5[index]->setFont(bold);
        grid->addWidget(Label5[index], 2 * row, 1);
        grid->addWidget(texts[row], 2 * row + 1, 1);
    }
    auto* logos = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Object names start at 1 while the array and the picture index start at 0, so Image[0] is
        // named "Image1".
        Image[i] = label(QStringLiteral("Image%1").arg(i + 1).toLatin1().constData(), QString(), credits);
        Image[i]->setPixmap(logoPicture(i, kLogoSide));
        logos->addWidget(Image[i]);
    }
    grid->addLayout(logos, 6, 1, Qt::AlignLeft);
    return credits;
}

void frmAbout::formLoad() {
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" vs ") + versionText());
    // Taking the text from lblTitle keeps shadow and title identical. The label was empty until
    // now, so it has to be resized to show the whole text.
    Label1->setText(lblTitle->text());
    Label1->adjustSize();
}

void frmAbout::cmdOK_Click() { ctx_.forms.unload<frmAbout>(); }

}  // namespace talvek
