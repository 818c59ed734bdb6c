/*
 * Builds a line edit that trims itself: each text change rewrites the text if a tab or line break
 * stands at either end.
 */
#include "shell/number_box.h"

#include <QLineEdit>

namespace talvek {

namespace {

bool isPastedBreak(QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; }

void dropPastedBreaks(QLineEdit* box) {
    const QString text = box->text();
    qsizetype first = 0, last = text.size();
    while (first < last && isPastedBreak(text[first])) ++first;
    while (last > first && isPastedBreak(text[last - 1])) --last;
    // Also ends the recursion: setText below emits textChanged again, and that second pass returns
    // here.
    if (first == 0 && last == text.size()) return;
    const int cursor = box->cursorPosition();
    box->setText(text.mid(first, last - first));
    // For a tab followed by "12" with the cursor at 3, first is 1 and the cursor lands at 2, still
    // at the end.
    box->setCursorPosition(static_cast<int>(qBound<qsizetype>(0, cursor - first, last - first)));
}

}  // namespace

QLineEdit* numberBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { dropPastedBreaks(box); });
    return box;
}

}  // namespace talvek
