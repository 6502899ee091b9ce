#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The offscreen platform's one screen, which lies at the origin.
constexpr int OFFSCREEN_SCREEN_RIGHT = 799;

QJsonObject _named(const QJsonObject& toast, const QString& object_name)
{
    for (const auto& child : toast.value("children").toArray())
        if (child.toObject().value("objectName").toString() == object_name)
            return child.toObject();
    return {};
}

TEST(ToastsPageTest, GrabsTheThreeToastsWithTheirPlacesAndNamedChildren)
{
    orvel_test::ScratchFolder scratch;
    const std::string file = (scratch / "toasts.png").string();
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(30);
    const auto result = orvel_test::run_child(WIDGET_GALLERY, {"--page", "toasts", "--grab", file}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const QImage picture(QString::fromStdString(file));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.height(), 3 * 56);

    const auto toasts =
        QJsonDocument::fromJson(QByteArray::fromStdString(orvel_test::ScratchFolder::read_file(file + ".json"))).array();
    ASSERT_EQ(toasts.size(), 3);
    const char* classes[] = { "FeatureEnabledNotificationWidget", "FeatureEnabledNotificationWidget",
        "PresenseDetectionNotificationWidget" };
    const char* state_labels[] = { "EnabledLabel", "DisabledLabel", nullptr };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject toast = toasts[i].toObject();
        SCOPED_TRACE(i);
        EXPECT_EQ(toast.value("class").toString(), classes[i]);
        const int width = toast.value("width").toInt();
        EXPECT_EQ(toast.value("x").toInt(), OFFSCREEN_SCREEN_RIGHT - width - 12);
        EXPECT_EQ(toast.value("y").toInt(), 111);
        for (const char* name : { "CentralWidget", "LogoIconFrame", "TextFrame", "TitleLabel" })
            EXPECT_FALSE(_named(toast, name).isEmpty()) << name;
        EXPECT_EQ(_named(toast, "CentralWidget").value("height").toInt(), 56);
        if (state_labels[i] != nullptr) {
            EXPECT_FALSE(_named(toast, state_labels[i]).isEmpty());
            EXPECT_TRUE(_named(toast, "ShortcutLabel").isEmpty()) << "the privacy toast has no second line";
            EXPECT_GE(_named(toast, "CentralWidget").value("width").toInt(), 309) << "the width is a minimum";
        } else {
            EXPECT_FALSE(_named(toast, "ShortcutLabel").isEmpty());
            EXPECT_GE(_named(toast, "CentralWidget").value("width").toInt(), 310) << "the width is a minimum";
        }
        const QJsonObject central = _named(toast, "CentralWidget");
        EXPECT_GE(central.value("x").toInt(), toast.value("x").toInt()) << "children in global coordinates";
    }
}

}   // namespace
