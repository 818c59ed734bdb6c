// Common ground of every window: the run's context, a load and an unload handler.
#pragma once

#include "shell/app_context.h"
#include "shell/forms.h"
#include "shell/guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>

#include <functional>

namespace talvek {

template <class Base> class FormBase : public Base {
public:
    explicit FormBase(AppContext& ctx) : Base(nullptr), ctx_(ctx) { this->setWindowFlag(Qt::Window); }
    /// The window's load handler; Forms runs it once, right after creating the window.
    virtual void formLoad() {}

protected:
    /// The window's unload handler; runs however the window closes.
    virtual void formUnload() {}

    void closeEvent(QCloseEvent* e) override {
        runGuarded(ctx_, [this] { formUnload(); });
        ctx_.forms.forget(this);
        Base::closeEvent(e);
    }

    /// Connects a button or menu command to a handler that runs guarded.
    void onClick(QAbstractButton* b, std::function<void()> h) {
        QObject::connect(b, &QAbstractButton::clicked, this, [this, h] { runGuarded(ctx_, h); });
    }
    void onTrigger(QAction* a, std::function<void()> h) {
        QObject::connect(a, &QAction::triggered, this, [this, h] { runGuarded(ctx_, h); });
    }
    /// Connects an option button's becoming selected (by the user or by the program).
    void onSelected(QAbstractButton* b, std::function<void()> h) {
        QObject::connect(b, &QAbstractButton::toggled, this, [this, h](bool on) {
            if (on) runGuarded(ctx_, h);
        });
    }

    AppContext& ctx_;
};

}  // namespace talvek
