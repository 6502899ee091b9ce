#pragma once
class QWidget;

// Makes the style sheet evaluate a widget's property and state selectors again (unpolish, then polish
// through the widget's own style). The one place the library does this.
void repolish(QWidget* widget);
