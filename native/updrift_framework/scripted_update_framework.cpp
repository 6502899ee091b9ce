// The update-framework stand-in: plays a scenario file's steps through the delegate and the user driver.
#include <updrift_framework/update_framework.h>

#include <cstdlib>
#include <filesystem>
#include <variant>

#include <QObject>
#include <QTimer>

#include <updrift_framework/update_scenario.h>

namespace updrift {
namespace {

constexpr const char* NOT_AVAILABLE_TEXT = "Update framework is not available on this platform";

// The framework's own user driver: without a window it dismisses what it is shown, a turn later.
class StandardUserDriver final : public UserDriver
{
public:
    void show_update_permission_request(std::function<void(UpdatePermissionResponse)> reply) override
    {
        _later([reply = std::move(reply)] { reply(UpdatePermissionResponse{}); });
    }
    void show_user_initiated_update_check(std::function<void()>) override {}
    void show_update_found(const UpdateItem&, const UserUpdateState&, std::function<void(int)> reply) override
    {
        _later([reply = std::move(reply)] { reply(USER_CHOICE_DISMISS); });
    }
    void show_update_release_notes(const std::string&) override {}
    void show_update_release_notes_failed(const Error&) override {}
    void show_update_not_found(const Error&, std::function<void()> acknowledgement) override
    {
        _later(std::move(acknowledgement));
    }
    void show_updater_error(const Error&, std::function<void()> acknowledgement) override
    {
        _later(std::move(acknowledgement));
    }
    void show_download_initiated(std::function<void()>) override {}
    void show_download_did_receive_expected_content_length(std::uint64_t) override {}
    void show_download_did_receive_data(std::uint64_t) override {}
    void show_download_did_start_extracting_update() override {}
    void show_extraction_progress(double) override {}
    void show_ready_to_install_and_relaunch(std::function<void(int)> reply) override
    {
        _later([reply = std::move(reply)] { reply(USER_CHOICE_DISMISS); });
    }
    void show_installing_update(bool, std::function<void()>) override {}
    void show_update_installed_and_relaunched(bool, std::function<void()> acknowledgement) override
    {
        _later(std::move(acknowledgement));
    }
    void dismiss_update_installation() override {}

private:
    void _later(std::function<void()> work) { QTimer::singleShot(0, &_context, std::move(work)); }

    QObject _context;
};

class ScriptedUpdater final : public Updater
{
public:
    ScriptedUpdater(std::variant<Scenario, std::string> scenario, std::string scenario_path,
                    std::shared_ptr<UserDriver> user_driver, UpdaterDelegate* delegate)
        : _scenario(std::move(scenario))
        , _scenario_path(std::move(scenario_path))
        , _user_driver(std::move(user_driver))
        , _delegate(delegate)
    {
    }

    std::optional<Error> start() override
    {
        if (_scenario_path.empty())
            return Error{NOT_AVAILABLE_TEXT};
        if (const auto* problem = std::get_if<std::string>(&_scenario))
            return Error{"Update framework scenario " + _scenario_path + ": " + *problem};
        if (const auto& error = std::get<Scenario>(_scenario).start_error)
            return Error{*error};
        _started = true;
        return std::nullopt;
    }

    std::optional<std::string> feed_url() const override
    {
        if (const auto* scenario = std::get_if<Scenario>(&_scenario); scenario != nullptr && scenario->feed_url)
            return scenario->feed_url;
        return _delegate->feed_url_string();
    }

    void check_for_update_information() override { _begin(UpdateCheckKind::UPDATE_INFORMATION); }
    void check_for_updates() override { _begin(UpdateCheckKind::UPDATES); }

private:
    const std::vector<ScenarioStep>& _steps() const { return std::get<Scenario>(_scenario).steps; }

    void _begin(UpdateCheckKind kind)
    {
        if (!_started || _running)
            return;
        _running = true;
        _kind = kind;
        _next = 0;
        _schedule(0);
    }

    void _schedule(std::uint64_t ms)
    {
        QTimer::singleShot(static_cast<int>(ms), &_context, [this] { _run_step(); });
    }

    // The step after a refused update: the next end of the cycle.
    void _skip_to_cycle_end()
    {
        while (_next < _steps().size() && _steps()[_next].kind != ScenarioStep::Kind::CYCLE_FINISHED)
            ++_next;
    }

    void _run_step()
    {
        if (_next >= _steps().size()) {
            _running = false;
            return;
        }
        const ScenarioStep step = _steps()[_next++];
        switch (step.kind) {
        case ScenarioStep::Kind::UPDATE_FOUND:
            _item = UpdateItem{step.version, step.display_version, step.information_only};
            _delegate->did_find_valid_update(_item);
            if (_kind == UpdateCheckKind::UPDATE_INFORMATION)
                break;
            // The cycle waits for the user's answer.
            _user_driver->show_update_found(_item, UserUpdateState{}, [this, item = _item](int choice) {
                _delegate->user_did_make_choice(choice, item, UserUpdateState{});
                if (choice != USER_CHOICE_INSTALL)
                    _skip_to_cycle_end();
                _schedule(0);
            });
            return;
        case ScenarioStep::Kind::NO_UPDATE:
            if (step.error)
                _delegate->did_not_find_update(Error{*step.error});
            else
                _delegate->did_not_find_update();
            break;
        case ScenarioStep::Kind::DOWNLOAD:
            _user_driver->show_download_initiated([] {});
            _user_driver->show_download_did_receive_expected_content_length(step.total);
            for (const std::uint64_t block : step.blocks)
                _user_driver->show_download_did_receive_data(block);
            _delegate->did_download_update(_item);
            break;
        case ScenarioStep::Kind::DOWNLOAD_FAILED:
            _delegate->failed_to_download_update(_item, Error{step.error.value_or("")});
            break;
        case ScenarioStep::Kind::ABORTED:
            _delegate->did_abort_with_error(Error{step.error.value_or("")});
            break;
        case ScenarioStep::Kind::READY_TO_INSTALL:
            _user_driver->show_ready_to_install_and_relaunch([this, item = _item](int choice) {
                if (choice == USER_CHOICE_INSTALL)
                    _delegate->will_install_update(item);
                else
                    _delegate->will_install_update_on_quit(item, [] {});   // the answer changes nothing here
                _schedule(0);
            });
            return;
        case ScenarioStep::Kind::WAIT:
            _schedule(step.ms);
            return;
        case ScenarioStep::Kind::CYCLE_FINISHED:
            _delegate->did_finish_update_cycle(
                _kind, step.error ? std::optional<Error>(Error{*step.error}) : std::nullopt);
            break;
        }
        _schedule(0);
    }

    std::variant<Scenario, std::string> _scenario;
    std::string _scenario_path;   // empty: no scenario named
    std::shared_ptr<UserDriver> _user_driver;
    UpdaterDelegate* _delegate;
    bool _started = false;
    bool _running = false;
    UpdateCheckKind _kind = UpdateCheckKind::UPDATES;
    std::size_t _next = 0;
    UpdateItem _item;
    QObject _context;   // destroyed first: no step runs after the updater is gone
};

class ScriptedUpdateFramework final : public UpdateFramework
{
public:
    ScriptedUpdateFramework()
    {
        const char* path = std::getenv(SCENARIO_ENVIRONMENT_VARIABLE);
        if (path != nullptr && *path != '\0') {
            _scenario_path = path;
            _scenario = load_scenario(_scenario_path);
        }
    }

    std::shared_ptr<Bundle> open_bundle(const std::string& path) override
    {
        std::error_code error;
        if (path.empty() || !std::filesystem::is_directory(path, error))
            return nullptr;
        return std::make_shared<Bundle>(path);
    }

    std::shared_ptr<UserDriver> create_standard_user_driver(const std::shared_ptr<Bundle>&) override
    {
        return std::make_shared<StandardUserDriver>();
    }

    std::unique_ptr<Updater> create_updater(const std::shared_ptr<Bundle>&, const std::shared_ptr<Bundle>&,
                                            std::shared_ptr<UserDriver> user_driver,
                                            UpdaterDelegate* delegate) override
    {
        if (const auto* scenario = std::get_if<Scenario>(&_scenario); scenario != nullptr && scenario->create_fails)
            return nullptr;
        return std::make_unique<ScriptedUpdater>(_scenario, _scenario_path, std::move(user_driver), delegate);
    }

private:
    std::string _scenario_path;
    std::variant<Scenario, std::string> _scenario = Scenario{};
};

}   // namespace

std::unique_ptr<UpdateFramework> make_update_framework()
{
    return std::make_unique<ScriptedUpdateFramework>();
}

}   // namespace updrift
