// The four kinds of message box of Talvek, behind an interface so tests can answer them.
#pragma once

#include <QString>

namespace talvek {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    /// Errors and model-range stops (critical icon).
    virtual void critical(const QString& title, const QString& text) = 0;
    /// Invalid or missing input (exclamation icon).
    virtual void exclamation(const QString& title, const QString& text) = 0;
    /// The record-table limit (information icon).
    virtual void information(const QString& title, const QString& text) = 0;
    /// Yes/no question without icon; true when the answer is Yes. Reminders use it too.
    virtual bool question(const QString& title, const QString& text) = 0;
};

}  // namespace talvek
