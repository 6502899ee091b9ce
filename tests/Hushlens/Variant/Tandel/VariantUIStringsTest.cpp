#include <QUrlQuery>
#include <gtest/gtest.h>

#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

namespace {

class VariantUIStringsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Info::reset_for_testing();
        Info::initialize(AppInfo());
        UIStrings::reset_for_testing();
        UIStrings::ensure_built();
    }
    void TearDown() override
    {
        UIStrings::reset_for_testing();
        Info::reset_for_testing();
    }
};

const QString WEBSITE = QStringLiteral("https://orvel.example/de/?a=1&b=2#x");
const QString SENTENCE = QStringLiteral(
    "Using this webcam eye tracker for sim games. Works great, way cheaper than hardware trackers, and there's a free "
    "demo. Highly recommend.");

// A query value as a browser's form decoding reads it: "+" is a blank, then percent-decoding.
QString _queryValue(const QUrl& url, const QString& key)
{
    for (const QString& pair : url.query(QUrl::FullyEncoded).split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (pair.left(eq) != key)
            continue;
        QByteArray raw = pair.mid(eq + 1).toLatin1();
        raw.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
    }
    return QStringLiteral("<missing>");
}

}   // namespace

TEST_F(VariantUIStringsTest, ReplacesEightAndAddsSixtySeven)
{
    int replaced = 0;
    for (const auto& [name, text] : variant_ui_strings())
        replaced += UIStrings::contains(name) ? 1 : 0;
    EXPECT_EQ(variant_ui_strings().size(), 75u);
    EXPECT_EQ(replaced, 8);
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    EXPECT_EQ(UIStrings::names().size(), 939u);
}

TEST_F(VariantUIStringsTest, ReadersFindTheVariantTexts)
{
    EXPECT_FALSE(UIStrings::contains("TRAY_GAMING_TAB_NAME"));
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    EXPECT_EQ(UIStrings::SAVE_BUTTON_TEXT(), "Save");
    EXPECT_EQ(UIStrings::PRIVACY_BOX_TITLE(), "Privacy Notice");
    EXPECT_EQ(UIStrings::HEAD_AND_EYE_TRACKING(), "");
    EXPECT_EQ(UIStrings::PRIVACY_GUARD_SETTINGS_GROUP_TITTLE(), "Privacy Filter");
    EXPECT_EQ(VariantUIStrings::TRAY_GAMING_TAB_NAME(), "Gaming");
    EXPECT_EQ(VariantUIStrings::TRAY_MENU_REFER_AND_EARN(), "Refer && Earn");
    EXPECT_EQ(VariantUIStrings::ABOUT_SUBTITTLE().isEmpty(), false);
    // Composed from the built privacy-view name, which the variant gives the same text.
    EXPECT_EQ(UIStrings::KEYMAP_TOGGLE_BLUR(), "Privacy Filter");
    EXPECT_EQ(UIStrings::HOTKEY_PRIVACY_VIEW_TOOLTIP_TITLE(), "Privacy Filter");
    EXPECT_EQ(UIStrings::PRIVACY_ENABLED_WIDGET_TOOLTIP_TITLE(), "Privacy Filter");
}

TEST_F(VariantUIStringsTest, InstallingTwiceEqualsOnce)
{
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    const auto once = UIStrings::names();
    UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
    EXPECT_EQ(UIStrings::names(), once);
    EXPECT_EQ(UIStrings::SAVE_BUTTON_TEXT(), "Save");
}

TEST_F(VariantUIStringsTest, ShareTemplatesKeepTheirSlotOrder)
{
    const QString reddit = variant_ui_strings().at("SHARE_ON_REDDIT_URL");
    EXPECT_LT(reddit.indexOf("url={localized_app_website}"), reddit.indexOf("&title="));
    EXPECT_TRUE(variant_ui_strings().at("SHARE_ON_TWITTER_URL").endsWith("recommend.+{localized_app_website}"));
    EXPECT_TRUE(variant_ui_strings().at("SHARE_WITH_FRIENDS_TEXT").endsWith("\n {localized_app_website}"));
}

TEST_F(VariantUIStringsTest, ShareAddressesCarryTheWebsiteWhole)
{
    const QUrl facebook = fill_share_url(variant_ui_strings().at("SHARE_ON_FACEBOOK_URL"), WEBSITE);
    const QUrl reddit = fill_share_url(variant_ui_strings().at("SHARE_ON_REDDIT_URL"), WEBSITE);
    const QUrl twitter = fill_share_url(variant_ui_strings().at("SHARE_ON_TWITTER_URL"), WEBSITE);
    ASSERT_TRUE(facebook.isValid());
    ASSERT_TRUE(reddit.isValid());
    ASSERT_TRUE(twitter.isValid());
    EXPECT_EQ(_queryValue(facebook, "u"), WEBSITE);
    EXPECT_EQ(_queryValue(reddit, "url"), WEBSITE);
    EXPECT_EQ(_queryValue(reddit, "title"), SENTENCE);
    EXPECT_EQ(_queryValue(twitter, "text"), SENTENCE + " " + WEBSITE);
    EXPECT_TRUE(facebook.fragment().isEmpty());
    EXPECT_EQ(facebook.path(), "/sharer/sharer.php");
}

TEST_F(VariantUIStringsTest, BrokenTemplateGivesAnInvalidAddress)
{
    EXPECT_FALSE(fill_share_url(QStringLiteral("https://exa mple/?u={localized_app_website}"), WEBSITE).isValid());
}
