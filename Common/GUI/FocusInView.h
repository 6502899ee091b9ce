#pragma once

class QScrollArea;

// Scrolls the area to whatever control of its content takes the focus, however it got there: a Tab from outside the
// area, a shortcut or the program. Qt itself scrolls only for a Tab handled inside the area. A click does not scroll,
// nor does the focus coming back to where it was (the window or a popup closing), so the page never moves under the
// pointer.
void keepFocusInView(QScrollArea* area);
