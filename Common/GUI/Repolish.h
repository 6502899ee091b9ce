#pragma once
class QWidget;

// Makes the style sheet evaluate a widget's property and state selectors again (unpolish, then polish
// through the widget's own style). The one place the library does this.
void repolish(QWidget* widget);

// Every widget posts itself a polish request when it is built, which the event loop answers wherever the widget is.
// Drops the pending requests of `root` and its children and marks `root`, so that the branch is polished when
// first shown (or joins a polished window) and nothing asks for it earlier.
void leave_polish_to_first_show(QWidget* root);
// Whether `widget` or one of its ancestors was left to its first show.
bool polish_left_to_first_show(const QWidget* widget);
