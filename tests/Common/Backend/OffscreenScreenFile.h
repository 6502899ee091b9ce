#pragma once
#include <QJsonArray>

namespace orvel_test {

// Gives the offscreen platform these screens (entries as in its screen file) and delivers the events that follow.
void set_offscreen_screens(const QJsonArray& screens);

}   // namespace orvel_test
