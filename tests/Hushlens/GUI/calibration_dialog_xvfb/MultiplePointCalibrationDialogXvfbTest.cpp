#include <optional>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowWait.h"

namespace {

// Runs one X tool to its end and answers its standard output, or nothing when it failed.
std::optional<QString> run_x_tool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(orvel_test::load_scaled_ms(10000)) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

std::optional<QString> viewable_window(const std::string& name)
{
    const std::string found = orvel_test::wait_for_window({.name_pattern = name, .only_visible = true});
    if (found.empty())
        return std::nullopt;
    return QString::fromStdString(found);
}

bool is_viewable(const QString& window)
{
    const std::optional<QString> info = run_x_tool("xwininfo", {"-id", window});
    return info && info->contains("Map State: IsViewable");
}

std::optional<QRect> geometry_of(const QString& window)
{
    const std::optional<QString> info = run_x_tool("xwininfo", {"-id", window});
    if (!info)
        return std::nullopt;
    const auto field = [&](const char* label) {
        const QRegularExpressionMatch match = QRegularExpression(QString(label) + ":\\s+(-?\\d+)").match(*info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// The widget gallery showing one page, with a scratch HOME; its output is read as it comes.
class GalleryRun
{
public:
    explicit GalleryRun(const QString& page)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(_home.path().string()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        _process.setProcessEnvironment(environment);
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.start(ORVEL_WIDGET_GALLERY, {"--page", page});
    }
    ~GalleryRun()
    {
        if (_process.state() != QProcess::NotRunning) {
            _process.kill();
            _process.waitForFinished(orvel_test::load_scaled_ms(5000));
        }
    }

    bool started() { return _process.waitForStarted(orvel_test::load_scaled_ms(10000)); }
    QString output()
    {
        _output += QString::fromUtf8(_process.readAll());
        return _output;
    }

private:
    orvel_test::ScratchFolder _home;
    QProcess _process;
    QString _output;
};

TEST(MultiplePointCalibrationDialogXvfbTest, CoversTheScreenOnTopAndReportsEscapeWithoutClosing)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    GalleryRun gallery("calibration-dialog");
    ASSERT_TRUE(gallery.started());
    const std::optional<QString> window = viewable_window("Gallery: calibration-dialog");
    ASSERT_TRUE(window.has_value());

    const std::optional<QString> state = run_x_tool("xprop", {"-id", *window, "_NET_WM_STATE"});
    ASSERT_TRUE(state.has_value());
    EXPECT_TRUE(state->contains("_NET_WM_STATE_FULLSCREEN")) << state->toStdString();
    EXPECT_TRUE(state->contains("_NET_WM_STATE_ABOVE")) << state->toStdString();
    EXPECT_EQ(geometry_of(*window), QRect(0, 0, 1920, 1080));

    ASSERT_TRUE(run_x_tool("xdotool", {"windowfocus", "--sync", *window, "key", "Escape"}).has_value());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return gallery.output().contains("signal MultiplePointCalibrationDialog.UserPressedEscKey()"); },
        orvel_test::load_scaled_ms(10000)))
        << gallery.output().toStdString();
    EXPECT_TRUE(is_viewable(*window)) << "Esc is reported, the dialog stays";
}

TEST(MultiplePointCalibrationDialogXvfbTest, SuccessScreenUnmapsByItselfAfterAboutThreeAndAHalfSeconds)
{
    GalleryRun gallery("calibration-result");
    ASSERT_TRUE(gallery.started());
    QElapsedTimer since_start;
    since_start.start();
    const std::optional<QString> window = viewable_window("Gallery: calibration-result");
    ASSERT_TRUE(window.has_value());
    const qint64 mapped_after_ms = since_start.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !is_viewable(*window); }, orvel_test::load_scaled_ms(20000)));
    const qint64 gone_after_ms = since_start.elapsed();
    // The timer starts with the screen, just before the window maps.
    EXPECT_GE(gone_after_ms, 3000) << "mapped after " << mapped_after_ms << " ms";
    EXPECT_LE(gone_after_ms - mapped_after_ms, orvel_test::load_scaled_ms(6000))
        << "mapped after " << mapped_after_ms << " ms";
}

}   // namespace
