#include "Hushlens/GUI/AppIcon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

#include "Hushlens/Info.h"

namespace {

struct IconPathCase
{
    const char* system;
    const char* path;
};

class AppIconPathTest : public ::testing::TestWithParam<IconPathCase>
{
protected:
    void TearDown() override { set_app_icon_system_name_for_testing(""); }
};

TEST_P(AppIconPathTest, ChoosesTheResourceBySystem)
{
    set_app_icon_system_name_for_testing(GetParam().system);
    EXPECT_EQ(get_app_window_icon_resource_path(), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Systems, AppIconPathTest, ::testing::Values(
    IconPathCase{"Windows", ":/Icons/icon_app.ico"},
    IconPathCase{"Darwin", ":/Icons/icon_app.ico"},
    IconPathCase{"Linux", ":/Icons/window_app_icon.svg"}),
    [](const auto& info) { return std::string(info.param.system); });

TEST(AppIconTest, EveryCallGetsTheOneCachedIcon)
{
    const QIcon first = get_app_window_icon();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(get_app_window_icon().cacheKey(), first.cacheKey());
    configure_qt_application_identity(*qApp);
    configure_qt_application_identity(*qApp);
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), first.cacheKey());
    EXPECT_EQ(QApplication::applicationName(), Info::app_product_name());
    EXPECT_EQ(QApplication::organizationName(), Info::app_company_name());
}

TEST(AppIconTest, TheSvgDrawsLargeSizesAndTheIconFileKeepsItsFive)
{
    const QIcon svg(":/Icons/window_app_icon.svg");
    EXPECT_EQ(svg.pixmap(QSize(128, 128)).size(), QSize(128, 128));
    EXPECT_EQ(QIcon(":/Icons/icon_app.ico").availableSizes(),
              (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
}

TEST(AppIconTest, DrawsEachSizeAsQtsSvgEngineDoesAndOnlyOnce)
{
    const QIcon icon = get_app_window_icon();   // the SVG on this system
    const QIcon qt_svg(":/Icons/window_app_icon.svg");
    // The sizes a native window sends.
    for (const int side : {16, 32, 64, 128}) {
        const QPixmap drawn = icon.pixmap(QSize(side, side));
        ASSERT_EQ(drawn.size(), QSize(side, side));
        EXPECT_EQ(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  qt_svg.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << side;
        EXPECT_EQ(icon.pixmap(QSize(side, side)).cacheKey(), drawn.cacheKey()) << "drawn again at " << side;
        EXPECT_EQ(icon.actualSize(QSize(side, side)), QSize(side, side));
    }
}

TEST(AppIconTest, ADisabledIconIsTheStylesGeneratedPixmapOfTheNormalOne)
{
    const QIcon icon = get_app_window_icon();   // the SVG on this system
    const QPixmap normal = icon.pixmap(QSize(32, 32));
    QStyleOption option;
    option.palette = QApplication::palette();
    const QImage expected = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled, expected);
    EXPECT_NE(disabled, normal.toImage());
}

}   // namespace
