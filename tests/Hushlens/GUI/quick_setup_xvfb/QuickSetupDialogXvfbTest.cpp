#include "Hushlens/GUI/QuickSetupDialog.h"

#include <cmath>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/QuickSetupFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace {

// What the X server says of the mapped window with that name: its absolute position and size.
std::optional<QRect> mapped_window_geometry(const QString& window_name)
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-name", window_name});
    if (!xwininfo.waitForFinished(orvel_test::load_scaled_ms(10000)) || xwininfo.exitCode() != 0)
        return std::nullopt;
    const QString out = QString::fromUtf8(xwininfo.readAllStandardOutput());
    const auto field = [&](const char* label) {
        const QRegularExpressionMatch match = QRegularExpression(QString(label) + ":\\s+(-?\\d+)").match(out);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X");
    const auto y = field("Absolute upper-left Y");
    const auto width = field("Width");
    const auto height = field("Height");
    if (!x || !y || !width || !height)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

// A scratch HOME and the hotkeys manager the recentre editor captures through.
class QuickSetupDialogXvfbTest : public QuickSetupTest
{
};

TEST_F(QuickSetupDialogXvfbTest, MapsTheDefaultSizedWindowCentredOnThePrimaryScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QuickSetupDialog wizard(*localized, true);
    wizard.attemptShowNormalOnPrimary();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, orvel_test::load_scaled_ms(5000)));

    const std::optional<QRect> mapped = mapped_window_geometry("Orvel Eye Zevarez - Quick Setup");
    ASSERT_TRUE(mapped.has_value());
    EXPECT_EQ(mapped->size(), QSize(1280, 720));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred to the pixel: Qt's rectangle centre rounds an even size down by one.
    const double off_x = (mapped->x() + mapped->width() / 2.0) - (available.x() + available.width() / 2.0);
    const double off_y = (mapped->y() + mapped->height() / 2.0) - (available.y() + available.height() / 2.0);
    EXPECT_LE(std::abs(off_x), 1.0) << "mapped at " << mapped->x() << "," << mapped->y();
    EXPECT_LE(std::abs(off_y), 1.0) << "mapped at " << mapped->x() << "," << mapped->y();
}

}   // namespace
