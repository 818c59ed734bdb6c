// The message boxes' test double: it records what the program shows and answers from a script.
#pragma once

#include "shell/message_boxes.h"

#include <deque>
#include <vector>

namespace talvek::testing {

struct ShownBox {
    enum Kind { Critical, Exclamation, Information, Question } kind;
    QString title;
    QString text;
};

class RecordingMessageBoxes : public MessageBoxes {
public:
    void critical(const QString& title, const QString& text) override {
        shown.push_back({ShownBox::Critical, title, text});
    }
    void exclamation(const QString& title, const QString& text) override {
        shown.push_back({ShownBox::Exclamation, title, text});
    }
    void information(const QString& title, const QString& text) override {
        shown.push_back({ShownBox::Information, title, text});
    }
    /// Answers from `answers` in turn; No when the script is exhausted.
    bool question(const QString& title, const QString& text) override {
        shown.push_back({ShownBox::Question, title, text});
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    const ShownBox* last() const { return shown.empty() ? nullptr : &shown.back(); }
    void clear() { shown.clear(); }

    std::vector<ShownBox> shown;
    std::deque<bool> answers;
};

}  // namespace talvek::testing
