// The keyboard order of a window's controls, where it differs from the order they were made in.
#pragma once

#include <initializer_list>

class QWidget;

namespace talvek {

/// Focus moves through the widgets in the order given.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

}  // namespace talvek
