#pragma once
#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/ChildProcess.h"

// A scratch home for a start of the program under test: its user folder, with a config that logs the end of the
// start, and the environment it starts with (the X server of the test, the engine's resources).
class ProgramHome
{
public:
    ProgramHome();

    // Empty once the folder and its config are written; otherwise what failed.
    const std::string& failure() const { return _failure; }
    const QString& folder() const { return _folder; }
    QProcessEnvironment& environment() { return _environment; }
    // That environment with `changes` made (a variable without a value removed), as a session's clients get it.
    QProcessEnvironment environmentWith(const orvel_test::EnvironmentChanges& changes) const;

    // A returning user's home: signed in and kept so (no sign-in window covers the desktop), the synthetic webcam
    // as the camera and the screen the test runs on (or `main_screen`, by its Qt name) as the main screen, stored
    // through the probe with `settings` (pairs of a name and a JSON value). Empty, or what failed.
    std::string configureSignedIn(const QStringList& settings = {}, const QString& main_screen = QString());
    std::string log() const;

private:
    QTemporaryDir _home;
    QString _folder;
    QProcessEnvironment _environment;
    std::string _failure;
};

// Ends a started program with SIGTERM and, past a load-scaled bound, SIGKILL.
void stop_program(QProcess& program);
