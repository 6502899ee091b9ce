#pragma once
#include <QJsonDocument>
#include <QJsonObject>

class QWidget;

// What the look check reads about a window as drawn: its title, class, size, whether it is dark, and each visible
// widget in tree order with its place in the window, its parent, whether it is declared an overlay (dynamic property
// `lookOverlay`) or is a scroll area's viewport, the characters of its texts that no font Qt would use can draw,
// its button icon, how much of it is painted in the default palette's light fills, and, where it reaches outside its
// parent or over a sibling, the box of what it draws. GUI thread only.
QJsonObject lookFactsOfWindow(QWidget* window);

// The same for every visible window of the application.
QJsonDocument lookFactsOfVisibleWindows();
