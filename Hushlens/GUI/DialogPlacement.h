#pragma once
class QWidget;

// Centres a dialog on the window its parent chain leads to, or on the primary screen's available area when the
// chain holds no window (or there is no screen to take it from: then it stays where it is).
void centerOverParentWindowOrPrimaryScreen(QWidget* dialog);
