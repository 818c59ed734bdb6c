/*
 * Links each widget to the one before it; an empty or single-widget list changes nothing.
 */
#include "shell/tab_order.h"

#include <QWidget>

namespace talvek {

void chainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace talvek
