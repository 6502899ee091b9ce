#include <algorithm>

#include <QUrl>
#include <gtest/gtest.h>

#include "Hushlens/Info.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace {

class InfoTest : public ::testing::Test
{
protected:
    void SetUp() override { Info::reset_for_testing(); }
    void TearDown() override { Info::reset_for_testing(); }
};

}   // namespace

TEST_F(InfoTest, DeclaredValuesBeforeTheVariantFillsIt)
{
    EXPECT_FALSE(Info::is_initialized());
    EXPECT_EQ(Info::app_product_name(), "None");
    EXPECT_EQ(Info::BUILD_ID(), "53112");
    EXPECT_TRUE(Info::TRAY_MENU_SHOW_TOP_LEFT_CORNER_ICON());
    EXPECT_TRUE(Info::deprecated_app_product_names().isEmpty());
    EXPECT_FALSE(Info::has_colors());
    EXPECT_THROW(Info::Colors(), std::logic_error);
}

TEST_F(InfoTest, TakesTheVariantValues)
{
    Info::initialize(AppInfo());
    EXPECT_TRUE(Info::is_initialized());
    EXPECT_EQ(Info::app_product_name(), "Orvel Eye Zevarez");
    EXPECT_EQ(Info::version(), "2.06.0003");
    EXPECT_EQ(Info::whats_new_version(), "2.06.0003");
    EXPECT_EQ(Info::user_settings_version(), "1");
    EXPECT_EQ(Info::BUILD_ID(), "53112");
    EXPECT_EQ(Info::UPDATE_URL(), "");
    EXPECT_FALSE(Info::TRAY_MENU_SHOW_TOP_LEFT_CORNER_ICON());
    EXPECT_FALSE(Info::show_powered_by_corvane_branding_in_ui());
    EXPECT_EQ(Info::WINUPDRIFT_PUBLIC_ED_KEY(), "");
    EXPECT_EQ(Info::SENTRY_DSN(), "");
    EXPECT_EQ(Info::deprecated_app_product_names().size(), 1);
    EXPECT_FALSE(Info::has_colors());
}

TEST_F(InfoTest, EveryNameBothTablesHoldTakesTheVariantValue)
{
    Info::initialize(AppInfo());
    int shared = 0;
    for (const auto& [name, value] : AppInfo()) {
        const auto taken = Info::value_of(name);
        if (!taken.has_value())
            continue;
        EXPECT_EQ(*taken, value) << name;
        ++shared;
    }
    EXPECT_EQ(shared, 44);   // all but WINDOWS_BUNDLE_BUILD_ID_BASE
}

TEST_F(InfoTest, UndeclaredNamesAreNotTaken)
{
    Info::initialize(AppInfo());
    EXPECT_TRUE(AppInfo().contains("WINDOWS_BUNDLE_BUILD_ID_BASE"));
    EXPECT_FALSE(Info::value_of("WINDOWS_BUNDLE_BUILD_ID_BASE").has_value());
    const auto names = Info::declared_names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "WINDOWS_BUNDLE_BUILD_ID_BASE"), 0);
}

TEST_F(InfoTest, EntriesTheTableLacksKeepTheirDeclaredValues)
{
    const QString signup = Info::USER_ACCOUNT_SIGNUP_URL();
    const QString forgot = Info::USER_ACCOUNT_FORGOT_PASSWORD_URL();
    ASSERT_TRUE(signup.startsWith("https://"));
    Info::initialize(AppInfo());
    EXPECT_EQ(Info::USER_ACCOUNT_SIGNUP_URL(), signup);
    EXPECT_EQ(Info::USER_ACCOUNT_FORGOT_PASSWORD_URL(), forgot);
    EXPECT_FALSE(AppInfo().contains("BUILD_ID"));
}

TEST_F(InfoTest, EmptyTextsAndFalseReplaceToo)
{
    Info::initialize({{"app_product_name", QString()}, {"show_powered_by_corvane_branding_in_ui", false}});
    EXPECT_EQ(Info::app_product_name(), "");
    EXPECT_FALSE(Info::show_powered_by_corvane_branding_in_ui());
    EXPECT_EQ(Info::version(), "None");
}

TEST_F(InfoTest, ValueOfTheWrongKindLeavesTheEntry)
{
    Info::initialize({{"version", true}, {"app_company_name", QStringLiteral("Corvane")}});
    EXPECT_EQ(Info::version(), "None");
    EXPECT_EQ(Info::app_company_name(), "Corvane");
}

TEST_F(InfoTest, ReservedNamesAreNeverCopied)
{
    Info::initialize({{"__doc__", QStringLiteral("x")}, {"__version", QStringLiteral("y")}});
    EXPECT_FALSE(Info::value_of("__doc__").has_value());
    EXPECT_FALSE(Info::value_of("__version").has_value());
    EXPECT_TRUE(is_reserved_name("__doc__"));
    EXPECT_FALSE(is_reserved_name("__version"));
    EXPECT_FALSE(is_reserved_name("version__"));
    EXPECT_FALSE(is_reserved_name("___"));
}

TEST_F(InfoTest, UpdateKeyHasTheEd25519PublicKeyForm)
{
    Info::initialize(AppInfo());
    const QByteArray key = Info::UPDATE_METADATA_PUBLIC_KEY_BASE64().toLatin1();
    EXPECT_EQ(key.size(), 44);
    EXPECT_TRUE(key.endsWith("=") && !key.endsWith("=="));
    const auto decoded = QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.decoded.size(), 32);
}

TEST_F(InfoTest, WebAddressesUseReservedDomains)
{
    Info::initialize(AppInfo());
    for (const auto& [name, value] : AppInfo()) {
        const QString* text = std::get_if<QString>(&value);
        if (text == nullptr || !text->startsWith("https://"))
            continue;
        const QString host = QUrl(*text).host();
        EXPECT_TRUE(host.endsWith(".example") || host == "example") << name << " " << host.toStdString();
    }
}

TEST_F(InfoTest, ColorsIsTheCommonTableItself)
{
    ColorTable common = CommonStyleSheetColors();
    ColorTable variant = variant_tandel::StylesheetColors();
    Info::initialize_colors_module(variant, common);
    EXPECT_EQ(&Info::Colors(), &common);
    EXPECT_EQ(Info::Colors().QuickSetupProgressBarActiveColor(), "#7B61FF");
    EXPECT_EQ(Info::Colors().WindowsBorderRadius(), "8px");
    EXPECT_EQ(common.WindowsBorderRadius(), "8px");
    EXPECT_EQ(variant.size(), 162u);
}

TEST_F(InfoTest, MergingTwiceChangesNothing)
{
    ColorTable common = CommonStyleSheetColors();
    ColorTable variant = variant_tandel::StylesheetColors();
    Info::initialize_colors_module(variant, common);
    const auto once = common.entries();
    Info::initialize_colors_module(variant, common);
    EXPECT_EQ(common.entries(), once);
}
