#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

orvel_test::ChildResult runCameraGallery(const std::vector<std::string>& arguments)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(30);
    return orvel_test::run_child(WIDGET_GALLERY, arguments, options);
}

TEST(CameraWidgetsPagesTest, AreListed)
{
    const auto result = runCameraGallery({"--list-pages"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const QStringList pages = QString::fromStdString(result.out).split('\n', Qt::SkipEmptyParts);
    for (const char* page : {"video-preview", "single-point-overlay", "pointer-clones", "camera-widgets"})
        EXPECT_TRUE(pages.contains(page)) << page;
}

TEST(CameraWidgetsPagesTest, OffscreenThePointerClonesReportNoVisiblePointer)
{
    const auto result = runCameraGallery({"--page", "pointer-clones", "--quit-after-ms", "1300"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("pre-jump visible=false"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("pre-jump visible=true"), std::string::npos) << result.out;
}

struct CameraPageCase {
    const char* page;
    const char* expected_class;
    int expected_count;
};

void PrintTo(const CameraPageCase& row, std::ostream* out)
{
    *out << row.page;
}

class CameraWidgetsPageGrabTest : public ::testing::TestWithParam<CameraPageCase> {};

TEST_P(CameraWidgetsPageGrabTest, GrabsThePageWithItsWidgets)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "page.png").string();
    const auto result = runCameraGallery({"--page", GetParam().page, "--grab", file});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    ASSERT_FALSE(QImage(QString::fromStdString(file)).isNull());
    const auto json =
        QJsonDocument::fromJson(QByteArray::fromStdString(orvel_test::ScratchFolder::read_file(file + ".json")));
    int count = 0;
    for (const auto& entry : json.array())
        count += entry.toObject().value("class").toString() == GetParam().expected_class ? 1 : 0;
    EXPECT_EQ(count, GetParam().expected_count);
}

INSTANTIATE_TEST_SUITE_P(Pages, CameraWidgetsPageGrabTest, ::testing::Values(
    CameraPageCase{"video-preview", "VideoPreviewWidget", 6},
    CameraPageCase{"single-point-overlay", "SinglePointCalibrationDialog", 1},
    CameraPageCase{"camera-widgets", "VideoPreviewWidget", 1}),
    [](const auto& info) {
        std::string name = info.param.page;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

TEST(CameraWidgetsPagesTest, TheOverlayGrabHoldsTheSuccessColourAtTheCentre)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "overlay.png").string();
    const auto result = runCameraGallery({"--page", "single-point-overlay", "--grab", file});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const QImage picture(QString::fromStdString(file));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(155, 255, 155));
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 205);
}

}   // namespace
