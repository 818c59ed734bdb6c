/*
 * Builds the stand panel as a grid of captions and value labels. Places are worked out from what
 * the grid already holds, so the five values go in first and full-width lines follow.
 */
#include "simulation/stand_panel.h"

namespace talvek {

namespace {

constexpr int kValueColumns = 3;  ///< a line's text spans a value, a caption and a value

QLabel* caption(StandPanel& panel, const QString& text, QLabel* value) {
    auto* l = new QLabel(text, panel.box);
    l->setBuddy(value);
    return l;
}

/// The next of the two places of a row.
QLabel* addValue(StandPanel& panel, const QString& text, const char* name) {
    QGridLayout* grid = panel.grid();
    // Each value adds two items, its caption and its label. For the fourth value the count is 6,
    // so place is 3, row 1 and col 2: the caption goes in column 2 and the label in column 3.
    const int place = grid->count() / 2;
    const int row = place / 2, col = (place % 2) * 2;
    QLabel* value = panelValueLabel(panel.box, name, text);
    grid->addWidget(caption(panel, text, value), row, col);
    grid->addWidget(value, row, col + 1);
    return value;
}

}  // namespace

QLabel* panelValueLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAccessibleName(caption.trimmed());
    l->setMinimumWidth(48);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QLabel* addPanelLine(StandPanel& panel, const QString& text, const char* name) {
    QGridLayout* grid = panel.grid();
    // The five values fill rows 0 to 2, so the first line added after them gets row 3.
    const int row = grid->rowCount();
    auto* value = new QLabel(panel.box);
    value->setObjectName(QLatin1String(name));
    value->setAccessibleName(text);
    grid->addWidget(caption(panel, text, value), row, 0);
    grid->addWidget(value, row, 1, 1, kValueColumns);
    return value;
}

StandPanel makeStandPanel(QWidget* parent, const QString& frameCaption) {
    StandPanel p;
    p.box = new QGroupBox(frameCaption, parent);
    p.box->setObjectName(QStringLiteral("Frame1"));
    // Being given the box as parent makes this grid the box's layout, which StandPanel::grid()
    // returns; addValue depends on it.
    new QGridLayout(p.box);
    p.txtIdade = addValue(p, QStringLiteral("Idade"), "txtIdade");
    p.txtADom = addValue(p, QStringLiteral("Alt. Dominante (m)"), "txtADom");
    p.txtCQualidd = addValue(p, QStringLiteral("Classe de qualidade"), "txtCQualidd");
    p.txtDmedio = addValue(p, QString::fromUtf8("Diâmetro médio (cm)"), "txtDmedio");
    p.txtAno = addValue(p, QStringLiteral("Ano:"), "txtAno");
    return p;
}

}  // namespace talvek
