#pragma once

class QBoxLayout;
class QFrame;
class QScreen;
class QWidget;

// The pieces both main-window toasts are built of: the white logo tile, the opacity fade-in and the place at the
// top right of a screen. GUI thread only.
namespace toast_parts {

// Zero margins and spacing, as every layout of a toast has; returns the layout.
QBoxLayout* tight(QBoxLayout* layout);

// Frame "LogoIconFrame" holding the tray logo alone.
QFrame* makeLogoFrame(QWidget* parent);

// Animates the toast's windowOpacity from 0.0 to 1.0; the animation is the toast's child.
void startFadeIn(QWidget* toast, int duration_in_ms);

// 12 px left of the right edge of the room the panels leave (panel_struts::room_off_panels) and 111 px below its
// top; no screen: the one at the global origin, and without that the toast stays where it is.
void placeAtTopRight(QWidget* toast, QScreen* screen);

}   // namespace toast_parts
