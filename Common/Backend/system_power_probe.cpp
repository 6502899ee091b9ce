#include "Common/Backend/system_power_probe.h"

#include <cstdint>
#include <sstream>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include "Common/Utils/OS/child_spawn.h"
#include "Common/Utils/OS/program_search_path.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/RegularFile.h"

namespace {

class QtSystemPowerSources : public SystemPowerSources
{
public:
    QtSystemPowerSources(std::string governor_path, int limit_ms)
        : _governor_path(std::move(governor_path))
        , _limit_ms(limit_ms)
    {
    }

    ~QtSystemPowerSources() override { cancel(); }

    // Not a file stream, whose failed read throws instead of setting its bad bit: this runs in the power checks.
    std::optional<std::string> read_governor() override
    {
        try {
            return regular_file::read(_governor_path, "cannot read");
        } catch (const std::filesystem::filesystem_error&) {
            return std::nullopt;
        }
    }

    std::optional<std::string> find_program(const std::string& name) override
    {
        return program_search_path::find_program(name);
    }

    void run(const std::string& program, const std::vector<std::string>& arguments, RunDone done) override
    {
        cancel();
        _process = std::make_unique<QProcess>();
        _limit = new QTimer();
        _limit->setSingleShot(true);
        QStringList args;
        for (const std::string& argument : arguments)
            args << QString::fromStdString(argument);
        QProcess* process = _process.get();
        const std::uint64_t run_id = _run;
        auto finish = [this, process, done, run_id](bool finished) {
            if (_process.get() != process)
                return;
            RunResult result;
            result.finished = finished;
            if (finished) {
                result.exit_code = process->exitCode();
                result.out = process->readAllStandardOutput().toStdString();
            }
            _release();
            // Queued, so `done` never runs inside a QProcess signal or inside run(); a later run, a cancel or the
            // end of the sources drops it.
            QTimer::singleShot(0, &_posted_results, [this, run_id, done, result] {
                if (_run == run_id)
                    done(result);
            });
        };
        QObject::connect(process, &QProcess::finished, [process, finish](int, QProcess::ExitStatus status) {
            finish(status == QProcess::NormalExit && process->error() != QProcess::Crashed);
        });
        QObject::connect(process, &QProcess::errorOccurred, [finish](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                finish(false);
        });
        QObject::connect(_limit, &QTimer::timeout, [finish] { finish(false); });
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->setChildProcessModifier(qprocess_child_modifier());
        _limit->start(_limit_ms);
        process->start(QString::fromStdString(program), args);
    }

    void cancel() override
    {
        ++_run;
        _release();
    }

private:
    void _release()
    {
        if (_limit != nullptr) {
            // May run inside the timer's own timeout.
            _limit->stop();
            _limit->disconnect();
            _limit->deleteLater();
            _limit = nullptr;
        }
        if (_process) {
            QProcess* process = _process.release();
            process->disconnect();
            if (process->state() != QProcess::NotRunning)
                process->kill();
            // Reaped when it ends; nothing waits for it. The application owns it until then, so one that ends
            // after the event loop stopped is still deleted.
            process->setParent(QCoreApplication::instance());
            QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
            if (process->state() == QProcess::NotRunning)
                process->deleteLater();
        }
    }

    std::string _governor_path;
    int _limit_ms;
    std::unique_ptr<QProcess> _process;
    QTimer* _limit = nullptr;   // deleted later: it may be the sender
    std::uint64_t _run = 0;     // bumped by every run and cancel
    QObject _posted_results;    // the context of the results on their way to `done`
};

bool _has_low_power_line(const std::string& out)
{
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("lowpowermode") == std::string::npos)
            continue;
        const std::string_view stripped = py_text::strip(line);
        if (!stripped.empty() && stripped.back() == '1')
            return true;
    }
    return false;
}

}   // namespace

std::unique_ptr<SystemPowerSources> make_system_power_sources(std::string governor_path, int limit_ms)
{
    return std::make_unique<QtSystemPowerSources>(std::move(governor_path), limit_ms);
}

SystemPowerProbe::SystemPowerProbe(SystemPowerSources& sources)
    : _sources(sources)
{
}

void SystemPowerProbe::start(Done done)
{
    cancel();
    _done = std::move(done);
    _running = true;
    if (const std::optional<std::string> governor = _sources.read_governor()) {
        const std::string_view text = py_text::strip(*governor);
        if (text == "performance")
            return _finish(PowerMode::HighPerformance);
        if (text == "powersave")
            return _finish(PowerMode::PowerSaver);
    }
    const std::optional<std::string> pmset = _sources.find_program("pmset");
    if (!pmset.has_value())
        return _finish(PowerMode::Balanced);
    _low_power_step(*pmset);
}

void SystemPowerProbe::_low_power_step(const std::string& pmset)
{
    _sources.run(pmset, {"-g"}, [this, pmset](const SystemPowerSources::RunResult& result) {
        if (result.finished && result.exit_code == 0 && _has_low_power_line(result.out))
            return _finish(PowerMode::PowerSaver);
        _battery_step(pmset);
    });
}

void SystemPowerProbe::_battery_step(const std::string& pmset)
{
    _sources.run(pmset, {"-g", "batt"}, [this](const SystemPowerSources::RunResult& result) {
        if (result.finished && result.exit_code == 0 && result.out.find("Battery Power") != std::string::npos)
            return _finish(PowerMode::PowerSaver);
        _finish(PowerMode::Balanced);
    });
}

void SystemPowerProbe::_finish(PowerMode mode)
{
    _running = false;
    Done done = std::move(_done);
    _done = nullptr;
    if (done)
        done(mode);
}

void SystemPowerProbe::cancel()
{
    if (_running)
        _sources.cancel();
    _running = false;
    _done = nullptr;
}
