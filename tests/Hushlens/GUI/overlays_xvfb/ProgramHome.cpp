#include "tests/Hushlens/GUI/overlays_xvfb/ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "tests/support/LoadScaledWait.h"

namespace {

bool _write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}   // namespace

ProgramHome::ProgramHome() : _folder(_home.path() + "/.local/share/Orvel Eye Zevarez")
{
    if (!_home.isValid() || !QDir().mkpath(_folder)
        || !_write(_folder + "/config.ini", "[Debug]\nExecution = Standard\n")) {   // logs the end of the start
        _failure = "the scratch home cannot be written";
        return;
    }
    _environment = QProcessEnvironment::systemEnvironment();
    _environment.insert("HOME", _home.path());
    _environment.insert("OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT);
    _environment.insert("QT_QPA_PLATFORM", "xcb");
}

std::string ProgramHome::configureSignedIn(const QStringList& settings, const QString& main_screen)
{
    const QString scenario = _home.path() + "/user_auth.json";
    if (!_write(scenario, R"({"current_user": {"email": "returning.user@example.invalid"}})"))
        return "the sign-in scenario cannot be written";
    _environment.insert("CORVANE_USER_AUTH_SCENARIO", scenario);
    QStringList arguments{"user-settings", "--user-folder", _folder, "--analytics-id", "xvfb", "--set", "CameraUid",
                          "\"SYN-WEBCAM-0001\"", "--set", "MainScreenUid",
                          QString("\"%1\"").arg(main_screen.isEmpty() ? QGuiApplication::primaryScreen()->name()
                                                                        : main_screen),
                          "--set", "KeepSignedIn",
                          "true"};
    for (int i = 0; i + 1 < settings.size(); i += 2)
        arguments << "--set" << settings[i] << settings[i + 1];
    QProcess probe;
    probe.setProcessEnvironment(_environment);
    probe.start(ORVEL_PROBE, arguments);
    if (!probe.waitForFinished(orvel_test::load_scaled_ms(30000)))
        return "the probe did not end";
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return "the probe failed: " + probe.readAllStandardError().toStdString();
    return {};
}

QProcessEnvironment ProgramHome::environmentWith(const orvel_test::EnvironmentChanges& changes) const
{
    QProcessEnvironment environment = _environment;
    for (const auto& [name, value] : changes) {
        if (value)
            environment.insert(QString::fromStdString(name), QString::fromStdString(*value));
        else
            environment.remove(QString::fromStdString(name));
    }
    return environment;
}

std::string ProgramHome::log() const
{
    QFile log(_folder + "/log.txt");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).toStdString() : std::string();
}

void stop_program(QProcess& program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    program.terminate();
    if (!program.waitForFinished(orvel_test::load_scaled_ms(60000)))
        program.kill();
    program.waitForFinished(orvel_test::load_scaled_ms(10000));
}
