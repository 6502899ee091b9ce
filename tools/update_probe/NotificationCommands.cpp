// The notification, activation and release-notes commands of update_probe.
#include "tools/update_probe/NotificationCommands.h"

#include <iostream>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTextBrowser>
#include <QTimer>
#include <nlohmann/json.hpp>

#include "Common/Updater/update_notifications.h"
#include "Common/Updater/windows_update_notification_activation.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/GUI/SoftwareUpdateReleaseNotesDialog.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

namespace update_probe {
namespace {

std::string _text(const QString& text)
{
    return text.toStdString();
}

// Widgets need a platform; a probe run from a terminal without one still works.
void _default_to_offscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void _ensure_product_info()
{
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
}

}   // namespace

int pretty_version(const std::vector<std::string>& words)
{
    if (words.size() != 1)
        return 2;
    std::cout << _text(_prettySoftwareUpdateVersion(QString::fromStdString(words[0]))) << "\n";
    return 0;
}

int action_texts(const std::vector<std::string>& words)
{
    if (words.size() != 1)
        return 2;
    _ensure_product_info();
    std::cout << _text(softwareUpdateAvailableActionText(words[0])) << "\n"
              << _text(softwareUpdateReadyActionText(words[0])) << "\n";
    return 0;
}

int uri(const std::vector<std::string>& words)
{
    if (words.empty())
        return 2;
    const std::string& operation = words[0];
    if (operation == "build" && words.size() == 3) {
        try {
            std::cout << windows_update_notification_action_uri(words[1], words[2]) << "\n";
        } catch (const InvalidWindowsUpdateNotificationAction& error) {
            std::cerr << error.what() << "\n";
            return 1;
        }
        return 0;
    }
    if (operation == "parse" && words.size() == 2) {
        const auto parsed = parse_windows_update_notification_activation_uri(words[1]);
        std::cout << (parsed ? nlohmann::json::array({parsed->first, parsed->second}) : nlohmann::json()).dump()
                  << "\n";
        return 0;
    }
    if (operation == "find" && words.size() >= 2) {
        std::cout << windows_update_notification_activation_uri({words.begin() + 1, words.end()}) << "\n";
        return 0;
    }
    return 2;
}

int notify(int argc, char** argv, const NotifyOptions& options)
{
    if (options.kind != "available" && options.kind != "ready")
        return 2;
    _default_to_offscreen();
    _ensure_product_info();
    QApplication app(argc, argv);

    QSystemTrayIcon tray_icon;   // never shown: the notification service, not the tray, shows the message
    auto manager = std::make_unique<SoftwareUpdateNotificationManager>(&tray_icon);
    // The first click is the answer the run waits for; S seconds end a run nobody answers.
    const auto end = [&] {
        manager.reset();   // ends every notification still open
        app.quit();
    };
    QObject::connect(manager.get(), &SoftwareUpdateNotificationManager::primaryActionRequested, &app,
                     [&](const QString& kind, const QString& build_id) {
                         std::cout << nlohmann::json{{"signal", "primaryActionRequested"},
                                                     {"kind", _text(kind)},
                                                     {"build_id", _text(build_id)}}
                                          .dump()
                                   << std::endl;
                         QTimer::singleShot(0, &app, end);
                     });
    QObject::connect(manager.get(), &SoftwareUpdateNotificationManager::laterActionRequested, &app,
                     [&](const QString& build_id) {
                         std::cout << nlohmann::json{{"signal", "laterActionRequested"},
                                                     {"kind", nullptr},
                                                     {"build_id", _text(build_id)}}
                                          .dump()
                                   << std::endl;
                         QTimer::singleShot(0, &app, end);
                     });

    const QString version = QString::fromStdString(options.version);
    const QString build = QString::fromStdString(options.build);
    const QString primary = QString::fromStdString(options.primary);
    const auto show = [&] {
        if (options.kind == "available") {
            manager->showUpdateAvailable(version, build, primary);
        } else {
            manager->showUpdateReady(version, build, primary,
                                     options.body ? std::optional<QString>(QString::fromStdString(*options.body))
                                                  : std::nullopt);
        }
    };
    show();
    if (options.twice)
        show();

    QTimer::singleShot(std::max(0, options.seconds) * 1000, &app, end);
    app.exec();
    manager.reset();
    return 0;
}

int release_notes_dialog(int argc, char** argv, const ReleaseNotesOptions& options)
{
    QFile file(QString::fromStdString(options.html_path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "update_probe: cannot read " << options.html_path << "\n";
        return 1;
    }
    const QString html = QString::fromUtf8(file.readAll());
    _default_to_offscreen();
    _ensure_product_info();
    QApplication app(argc, argv);

    nlohmann::json opened = nlohmann::json::array();
    SoftwareUpdateReleaseNotesDialog::set_link_opener_for_testing(
        [&opened](const QUrl& url) { opened.push_back(_text(url.toString())); });

    SoftwareUpdateReleaseNotesDialog dialog(QString::fromStdString(options.version), html, nullptr,
                                            options.installed);
    dialog.show();
    // Paint once so every resource the document names has been asked for.
    dialog.grab();
    QApplication::processEvents();
    for (const auto& url : options.clicks)
        emit dialog._release_notes_browser->anchorClicked(QUrl(QString::fromStdString(url)));

    nlohmann::json out;
    out["title"] = _text(dialog.windowTitle());
    out["context"] = dialog._release_notes_context_label
                         ? nlohmann::json(_text(dialog._release_notes_context_label->text()))
                         : nlohmann::json();
    out["opened"] = opened;
    std::cout << out.dump() << std::endl;
    SoftwareUpdateReleaseNotesDialog::set_link_opener_for_testing({});
    return 0;
}

}   // namespace update_probe
