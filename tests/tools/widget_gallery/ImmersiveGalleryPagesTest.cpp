#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

orvel_test::ChildResult runImmersiveGallery(const std::vector<std::string>& arguments)
{
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(30);
    return orvel_test::run_child(WIDGET_GALLERY, arguments, options);
}

struct ImmersivePageCase {
    const char* page;
    std::vector<const char*> classes;   // each shown by the page
};

class ImmersiveGalleryPagesTest : public ::testing::TestWithParam<ImmersivePageCase>
{
};

TEST_P(ImmersiveGalleryPagesTest, TheGrabNamesTheirClasses)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "page.png").string();
    const auto result = runImmersiveGallery({"--page", GetParam().page, "--grab", file});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const auto json = QJsonDocument::fromJson(QByteArray::fromStdString(orvel_test::ScratchFolder::read_file(file + ".json")));
    ASSERT_TRUE(json.isArray());
    QSet<QString> classes;
    for (const auto& entry : json.array())
        classes.insert(entry.toObject().value("class").toString());
    for (const char* expected : GetParam().classes)
        EXPECT_TRUE(classes.contains(expected)) << expected;
}

INSTANTIATE_TEST_SUITE_P(Pages, ImmersiveGalleryPagesTest, ::testing::Values(
    ImmersivePageCase{"immersive-parts", {"FactorizedLabeledHorizontalSlider", "ProfilesComboBoxWidget"}},
    ImmersivePageCase{"immersive-advanced", {"SettingsDialog", "InGameCameraSettingsWidget", "PushButtonWithHyperlinkIcon"}},
    ImmersivePageCase{"profile-edit-add", {"ProfileEditDialog", "TagsSetWidget", "TagWidget"}},
    ImmersivePageCase{"tags", {"TagsSetWidget", "TagWidget"}},
    ImmersivePageCase{"publish-preview", {"ProfileUploadPreviewDialog", "TagsSetWidget", "TagWidget"}},
    ImmersivePageCase{"publish-preview-update", {"ProfileUploadPreviewDialog"}},
    ImmersivePageCase{"community", {"InGameCameraSettingsWidget", "CommunitySettingsWidget"}},
    ImmersivePageCase{"community-url", {"CommunitySettingsWidget"}}),
    [](const auto& info) {
        std::string name(info.param.page);
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    });

}   // namespace
