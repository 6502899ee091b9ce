// Large fills at a thread limit: once the drawing threads are kept, a fill never needs a new thread, so a refused
// thread start can no longer leave the GUI thread waiting for a task that never runs.
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>

#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "Common/GUI/Utils/DrawingThreads.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/RefusedThreads.h"

namespace {

struct RefusedFillCase {
    const char* name;
    int refused;   // thread starts refused while the fills run
};

void PrintTo(const RefusedFillCase& row, std::ostream* out)
{
    *out << row.name;
}

class DrawingThreadsTest : public ::testing::TestWithParam<RefusedFillCase>
{
protected:
    // A fill that hangs hangs its process: a child of its own, ended by an alarm past a generous bound.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Spans enough for Qt to split the fill over its pool.
void _fill_large_areas()
{
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 20, 30));
    painter.drawEllipse(QRect(0, 0, 1000, 1000));
    painter.fillRect(QRect(0, 0, 1000, 1000), QColor(10, 20, 30, 128));
}

TEST_P(DrawingThreadsTest, FillsFinishWhileThreadsAreRefused)
{
    EXPECT_EXIT(
        {
            ::alarm(static_cast<unsigned>(orvel_test::load_scaled_ms(60000) / 1000));
            if (!drawing_threads::keep_started())
                std::_Exit(2);
            {
                orvel_test::RefusedThreads refused(GetParam().refused);
                for (int round = 0; round < 3; ++round)
                    _fill_large_areas();
            }
            std::_Exit(QThreadPool::globalInstance()->maxThreadCount() == drawing_threads::COUNT ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawingThreadsTest,
    ::testing::Values(RefusedFillCase { "OneStartRefused", 1 }, RefusedFillCase { "EveryStartRefused", 1000 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingThreadsStartTest, AThreadRefusedAtTheStartIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            orvel_test::RefusedThreads refused(1);
            std::_Exit(drawing_threads::keep_started(drawing_threads::COUNT, 200) ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}   // namespace
