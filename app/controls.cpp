/*
 * Gives the windows a common frame, labelled input rows, clearable option groups and a one-time
 * centring. Callers install their layout before makeFixedDialog and ask for centring before the
 * first show.
 */
#include "app/controls.h"

#include "shell/number_box.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

namespace talvek {

// Call this before the window is shown, because setWindowFlags hides a visible one.
void makeFixedDialog(QWidget* window) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    if (window->layout()) window->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* labelledBox(QWidget* parent, QGridLayout* grid, const char* name, const QString& label,
                       const QString& text) {
    QLineEdit* box = numberBox(parent, name, text);
    auto* tag = new QLabel(label, parent);
    tag->setObjectName(QStringLiteral("lbl_") + QString::fromLatin1(name));
    tag->setBuddy(box);
    // Read once, before anything is added, so that label and box share a row. An empty QGridLayout
    // already counts one row, so the first pair goes into row 1.
    const int row = grid->rowCount();
    grid->addWidget(tag, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

void clearSelection(std::initializer_list<QRadioButton*> options) {
    for (QRadioButton* o : options) {
        o->setAutoExclusive(false);  // an exclusive group never lets its last choice go
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

namespace {
// Event filter that acts on one Show event and then removes itself. The window is its parent, so
// it is also freed if the window is never shown.
class FirstShowCentring : public QObject {
public:
    FirstShowCentring(QWidget* window, bool onScreen) : QObject(window), onScreen_(onScreen) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* window = static_cast<QWidget*>(watched);
        QWidget* owner = onScreen_ ? nullptr : window->parentWidget();
        QRect frame = window->frameGeometry();
        if (owner && owner->isVisible()) frame.moveCenter(owner->frameGeometry().center());
        else if (window->screen()) frame.moveCenter(window->screen()->availableGeometry().center());
        window->move(frame.topLeft());
        // Deletion is deferred because this object's own eventFilter is still running.
        deleteLater();
        window->removeEventFilter(this);
        // False lets the window process its Show event as usual.
        return false;
    }

private:
    bool onScreen_;
};
}  // namespace

void centreOnFirstShow(QWidget* window, bool onScreen) {
    window->installEventFilter(new FirstShowCentring(window, onScreen));
}

}  // namespace talvek
