#include "update_helper/OrvelUpdriftDriver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <QPointer>
#include <QTimer>

#include "update_helper/OrvelInstallUserDriver.h"

OrvelUpdriftDriver::OrvelUpdriftDriver(const Arguments& arguments, updrift::UpdateFramework& framework,
                                       UpdateHelperProcess process)
    : command(arguments.command)
    , applicationBundlePath(arguments.applicationBundlePath)
    , appcastURL(arguments.appcastURL)
    , timeoutSeconds(arguments.timeoutSeconds)
    , handoffReadyFile(arguments.handoffReadyFile)
    , _framework(framework)
    , _process(std::move(process))
{
    if (!_process.exit)
        _process.exit = &OrvelUpdriftDriver::exit_process;
}

// The updater goes first: it refers to this delegate and to the user driver.
OrvelUpdriftDriver::~OrvelUpdriftDriver()
{
    updater.reset();
}

void OrvelUpdriftDriver::exit_process(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

void OrvelUpdriftDriver::emit(std::string_view event, const EventFields& fields)
{
    _process.output.emit(event, fields);
}

void OrvelUpdriftDriver::_finish(std::string_view event, const EventFields& fields, int code)
{
    if (_didFinish)
        return;
    _didFinish = true;
    emit(event, fields);
    _process.exit(code);
}

void OrvelUpdriftDriver::run()
{
    const auto bundle = _framework.open_bundle(applicationBundlePath);
    if (!bundle) {
        _finish("startup_failed", {{"error", "Orvel application bundle was not found: " + applicationBundlePath}}, 2);
        return;
    }
    if (command == Command::probe) {
        userDriver = _framework.create_standard_user_driver(bundle);
    } else {
        QPointer<OrvelUpdriftDriver> self(this);
        userDriver = std::make_shared<OrvelInstallUserDriver>(
            [self](std::string_view event, const EventFields& fields) {
                if (self)
                    self->emit(event, fields);
            },
            command == Command::installStagedUpdate);
    }
    updater = _framework.create_updater(bundle, bundle, userDriver, this);
    if (!updater) {
        _finish("startup_failed", {{"error", "Updrift updater was not created"}}, 2);
        return;
    }
    if (const auto error = updater->start()) {
        _finish("startup_failed", {{"error", error->description}}, 2);
        return;
    }
    emit("started", {{"feed_url", updater->feed_url().value_or("")}, {"application_bundle", applicationBundlePath}});
    switch (command) {
    case Command::probe:
        updater->check_for_update_information();
        _armTimeout(timeoutSeconds);
        break;
    case Command::downloadInBackground:
        updater->check_for_updates();
        if (timeoutSeconds > 0)
            _armTimeout(timeoutSeconds);
        break;
    case Command::installStagedUpdate:
        updater->check_for_updates();
        break;
    }
}

void OrvelUpdriftDriver::_armTimeout(double seconds)
{
    // Zero, negative and not-a-number fire as soon as the loop turns; the rest is capped at what a timer takes.
    double ms = std::isnan(seconds) || seconds < 0 ? 0.0 : std::ceil(seconds * 1000.0);
    ms = std::min(ms, static_cast<double>(std::numeric_limits<int>::max()));
    QPointer<OrvelUpdriftDriver> self(this);
    QTimer::singleShot(static_cast<int>(ms), this, [self] {
        if (self)
            self->_onTimeout();
    });
}

void OrvelUpdriftDriver::_onTimeout()
{
    _finish("timeout", {}, 124);
}

void OrvelUpdriftDriver::writeInstallHandoff()
{
    if (_didWriteInstallHandoff)
        return;
    std::optional<std::string> failure;
    if (!handoffReadyFile)
        failure = "Installation handoff path is missing";
    else
        failure = write_install_handoff_file(*handoffReadyFile);
    if (failure) {
        _finish("handoff_failed", {{"error", *failure}}, 4);
        return;
    }
    _didWriteInstallHandoff = true;
    emit(INSTALL_HANDOFF_EVENT);
}

std::optional<std::string> OrvelUpdriftDriver::feed_url_string()
{
    return appcastURL;
}

void OrvelUpdriftDriver::did_find_valid_update(const updrift::UpdateItem& item)
{
    const EventFields fields{{"version", item.version}, {"display_version", item.display_version}};
    if (command == Command::probe)
        _finish("update_available", fields, 0);
    else
        emit("update_available", fields);
}

void OrvelUpdriftDriver::did_not_find_update(const updrift::Error& reason)
{
    const EventFields fields{{"error", reason.description}};
    if (command == Command::probe)
        _finish("no_update", fields, 0);
    else
        emit("no_update", fields);
}

void OrvelUpdriftDriver::did_not_find_update()
{
    if (command == Command::probe)
        _finish("no_update", {}, 0);
    else
        emit("no_update");
}

void OrvelUpdriftDriver::user_did_make_choice(int choice, const updrift::UpdateItem& item,
                                              const updrift::UserUpdateState&)
{
    const char* event = "unknown_choice";
    switch (choice) {
    case updrift::USER_CHOICE_SKIP: event = "skipped"; break;
    case updrift::USER_CHOICE_INSTALL: event = "install_selected"; break;
    case updrift::USER_CHOICE_DISMISS: event = "dismissed"; break;
    default: break;
    }
    emit(event, {{"version", item.version}});
}

void OrvelUpdriftDriver::did_download_update(const updrift::UpdateItem& item)
{
    if (command == Command::downloadInBackground)
        stagedUpdate = item;
    emit("downloaded", {{"version", item.version}});
}

void OrvelUpdriftDriver::failed_to_download_update(const updrift::UpdateItem& item, const updrift::Error& error)
{
    downloadFailureFields = EventFields{{"version", item.version}, {"error", error.description}, {"error_kind", "download"}};
    emit("download_failed", *downloadFailureFields);
}

void OrvelUpdriftDriver::will_install_update(const updrift::UpdateItem& item)
{
    emit("installing", {{"version", item.version}});
    if (command == Command::installStagedUpdate)
        writeInstallHandoff();
}

bool OrvelUpdriftDriver::will_install_update_on_quit(const updrift::UpdateItem& item, std::function<void()>)
{
    stagedUpdate = item;
    emit("staged", {{"version", item.version}, {"display_version", item.display_version}});
    return false;
}

void OrvelUpdriftDriver::did_abort_with_error(const updrift::Error& error)
{
    emit("update_aborted", {{"error", error.description}});
}

void OrvelUpdriftDriver::did_finish_update_cycle(updrift::UpdateCheckKind, const std::optional<updrift::Error>& error)
{
    if (error) {
        if (downloadFailureFields) {
            auto& fields = *downloadFailureFields;
            if (!fields.contains("error"))
                fields["error"] = error->description;
            _finish("download_failed", fields, 3);
        } else {
            _finish("update_failed", {{"error", error->description}}, 3);
        }
        return;
    }
    if (command == Command::downloadInBackground && stagedUpdate)
        _finish("background_update_staged",
                {{"version", stagedUpdate->version}, {"display_version", stagedUpdate->display_version}}, 0);
    else
        _finish("update_cycle_finished", {}, 0);
}
