#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include <updrift_framework/update_framework.h>

#include "update_helper/UpdateHelperArguments.h"
#include "update_helper/UpdateHelperEvents.h"

// Where the driver's lines go and how it ends the process; tests record both instead.
struct UpdateHelperProcess {
    EventOutput output;
    std::function<void(int code)> exit;   // none: std::fflush, then std::_Exit
};

// Runs the helper's one job: opens the bundle, makes and starts the framework's updater with itself as
// delegate, asks for the check the mode needs and turns every callback into an event line. It alone ends
// the process: every terminal path writes one line and exits at once. Main thread only.
class OrvelUpdriftDriver final : public QObject, public updrift::UpdaterDelegate
{
    Q_OBJECT

public:
    OrvelUpdriftDriver(const Arguments& arguments, updrift::UpdateFramework& framework,
                       UpdateHelperProcess process = {});
    ~OrvelUpdriftDriver() override;

    void run();
    void emit(std::string_view event, const EventFields& fields = {});
    void writeInstallHandoff();

    bool didFinish() const { return _didFinish; }
    bool didWriteInstallHandoff() const { return _didWriteInstallHandoff; }

    // std::fflush then std::_Exit: nothing may print after the terminal line.
    static void exit_process(int code);

    std::optional<std::string> feed_url_string() override;
    void did_find_valid_update(const updrift::UpdateItem& item) override;
    void did_not_find_update(const updrift::Error& reason) override;
    void did_not_find_update() override;
    void user_did_make_choice(int choice, const updrift::UpdateItem& item,
                              const updrift::UserUpdateState& state) override;
    void did_download_update(const updrift::UpdateItem& item) override;
    void failed_to_download_update(const updrift::UpdateItem& item, const updrift::Error& error) override;
    void will_install_update(const updrift::UpdateItem& item) override;
    bool will_install_update_on_quit(const updrift::UpdateItem& item, std::function<void()> immediate_install) override;
    void did_abort_with_error(const updrift::Error& error) override;
    void did_finish_update_cycle(updrift::UpdateCheckKind kind, const std::optional<updrift::Error>& error) override;

private:
    // The one way out: nothing once a terminal line has been written.
    void _finish(std::string_view event, const EventFields& fields, int code);
    void _armTimeout(double seconds);
    void _onTimeout();

    const Command command;
    const std::string applicationBundlePath;
    const std::optional<std::string> appcastURL;
    const double timeoutSeconds;
    const std::optional<std::string> handoffReadyFile;
    std::shared_ptr<updrift::UserDriver> userDriver;
    std::unique_ptr<updrift::Updater> updater;
    std::optional<updrift::UpdateItem> stagedUpdate;
    std::optional<EventFields> downloadFailureFields;
    bool _didWriteInstallHandoff = false;
    bool _didFinish = false;

    updrift::UpdateFramework& _framework;
    UpdateHelperProcess _process;
};
