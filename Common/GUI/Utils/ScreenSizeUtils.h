#pragma once
class QRect;
class QScreen;

// Finds the primary screen: on X11 the one the X server names primary (RandR's primary output), elsewhere, or
// where it names none, the one that holds the global origin, which is where the primary display sits on every
// other desktop this runs on. GUI thread, once the application exists.
class ScreenSizeUtils
{
public:
    ScreenSizeUtils() = delete;

    static QScreen* getPrimaryScreen();   // null when none is named and no screen holds (0, 0); owned by Qt
    // The same for placing `window` (global coordinates); where no screen holds the origin and the window stands on
    // no screen either (its screen was unplugged), the platform's primary one, so the window is seen again.
    static QScreen* getPrimaryScreenToPlace(const QRect& window);
};
