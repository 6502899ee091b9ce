#pragma once
#include <QCoreApplication>
#include <QString>

#include "Hushlens/Info.h"
#include "fuzz/FuzzQuietLog.h"

namespace orvel_fuzz {

// What the application has before it reads any file: its Qt application object, its identity (the UI texts and
// defaults are built from it) and a quiet log.
inline void start_application()
{
    static int argc = 1;
    static char name[] = "orvel_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")},
                      {"version", QStringLiteral("2.6.3")},
                      {"user_settings_version", QStringLiteral("1")}});
    quiet_log();
}

}   // namespace orvel_fuzz
