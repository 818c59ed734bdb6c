/*
 * Lays out a framed grid of captions with value labels that stay empty until a window fills them.
 * The frame and its grid layout are made first, then addPanelValue hands out places in call order,
 * two caption-value pairs to a row.
 */
#include "simulation/stand_panel.h"

#include <QGridLayout>

namespace talvek {

namespace {

QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumWidth(90);
    l->setFrameShape(QFrame::StyledPanel);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

QLabel* addPanelValue(StandPanel& panel, const QString& caption, const char* name, bool wholeRow) {
    // The cast is unchecked, so the panel's box must already carry the grid layout that
    // makeStandPanel gives it.
    auto* grid = static_cast<QGridLayout*>(panel.box->layout());
    // Each call adds two widgets, so half the count is the number of pairs placed. The fifth pair
    // gets slot 4: row 2, column 0.
    const int slot = grid->count() / 2;
    const int row = wholeRow ? grid->rowCount() : slot / 2, col = wholeRow ? 0 : (slot % 2) * 2;
    QLabel* value = valueLabel(panel.box, name);
    auto* label = new QLabel(caption, panel.box);
    label->setBuddy(value);
    grid->addWidget(label, row, col, Qt::AlignRight);
    grid->addWidget(value, row, col + 1, 1, wholeRow ? 3 : 1);
    return value;
}

StandPanel makeStandPanel(QWidget* parent) {
    StandPanel p;
    p.box = new QGroupBox(parent);
    p.box->setObjectName("Frame1");
    auto* grid = new QGridLayout(p.box);
    // The pairs use columns 0 to 3, so the empty column 4 takes the spare width.
    grid->setColumnStretch(4, 1);
    p.txtIdade = addPanelValue(p, QStringLiteral("Idade"), "txtIdade");
    p.txtADom = addPanelValue(p, QStringLiteral("Alt. Dominante (m)"), "txtADom");
    p.txtCQualidd = addPanelValue(p, QStringLiteral("Classe de qualidade"), "txtCQualidd");
    p.txtDmedio = addPanelValue(p, QString::fromUtf8("Diâmetro médio (cm)"), "txtDmedio");
    p.txtAno = addPanelValue(p, QStringLiteral("Ano:"), "txtAno");
    return p;
}

}  // namespace talvek
