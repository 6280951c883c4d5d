#pragma once
// Window placement on the screen.
class QWidget;

namespace platform {

// Gives a window the available area of its screen (its own, its parent's, or
// the primary one) and the maximised state, so that it fills the screen also
// where no window manager maximises it.
void maximiseOnScreen(QWidget* window);

}  // namespace platform
