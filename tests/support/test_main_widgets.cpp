// Test main for widget tests: a QApplication on the platform the environment names (offscreen unless the tree
// ran it on an X server of its own, TestEnvironment.h), with the application's resources, its real style sheet and
// its Linux font families, as start-up sets them.
// A style-sheet parse warning fails the running test (or the whole program when no test runs).
#include <QApplication>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>

#include "Common/GUI/Utils/ApplicationFont.h"
#include "TestEnvironment.h"
#include "tests/support_style/AppStyleSheet.h"

namespace {

std::atomic<bool> _parse_warning_outside_test{false};
QtMessageHandler _previous_handler = nullptr;

void _failOnStyleSheetParseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("Could not parse")) &&
        message.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)) {
        if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
            ADD_FAILURE() << "style sheet parse warning: " << message.toStdString();
        else
            _parse_warning_outside_test = true;
    }
    if (_previous_handler != nullptr)
        _previous_handler(type, context, message);
}

}   // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    orvel_test::set_test_environment(ORVEL_SYNTHETIC_WEBCAM_SCENARIO);
    _previous_handler = qInstallMessageHandler(_failOnStyleSheetParseWarning);
    QApplication app(argc, argv);

    ApplicationFont::set({QStringLiteral("Noto Sans"), QStringLiteral("Ubuntu"), QStringLiteral("DejaVu Sans")});
    if (!orvel_test::apply_app_style_sheet()) {
        std::fprintf(stderr, "test main: the application style sheet cannot be read\n");
        return 1;
    }
    QWidget probe;   // the sheet is parsed on the first polish
    probe.ensurePolished();

    const int result = RUN_ALL_TESTS();
    if (_parse_warning_outside_test) {
        std::fprintf(stderr, "test main: the application style sheet has parse warnings\n");
        return 1;
    }
    return result;
}
