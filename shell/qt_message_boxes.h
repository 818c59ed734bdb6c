// The message boxes of Talvek as real Qt boxes.
#pragma once

#include "shell/message_boxes.h"

namespace talvek {

/// Real boxes, modal to the active window.
class QtMessageBoxes : public MessageBoxes {
public:
    void critical(const QString& title, const QString& text) override;
    void exclamation(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text) override;
};

}  // namespace talvek
