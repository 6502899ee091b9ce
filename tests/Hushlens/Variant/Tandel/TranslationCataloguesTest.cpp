#include <set>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/AppVariant.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

namespace {

const char* const CODES[] = {"de", "es", "fr", "it", "ja", "ko", "pl", "pt", "ru", "zh"};

// The texts every catalogue must translate: tray, common words and buttons, unsaved changes, settings tabs.
const char* const CORE_ENTRIES[] = {
    "QUIT_ACTION", "TRAY_ICON_OPEN_APP", "TRAY_ICON_OPEN_QUICK_ACCESS", "TRAY_ICON_START_TRACKER",
    "TRAY_ICON_STOP_TRACKER", "TRAY_GAMING_TAB_NAME", "TRAY_PRODUCTIVITY_TAB_NAME", "TRAY_PRIVACY_TAB_NAME",
    "GAZE_OVERLAY_FOR_STREAMING", "SAVE_BUTTON_TEXT", "DISCARD_CHANGES_BUTTON_TEXT", "ENABLED", "DISABLED", "OFF",
    "ON", "QUICK_SETUP", "SETTINGS", "BETA", "TRACKER", "UNSAVED_CHANGES_TITLE", "UNSAVED_CHANGES_DESCRIPTION",
    "SYSTEM_SETTINGS_TAB_NAME", "TRACKER_SETTINGS_TAB_NAME", "GAZE_OVERLAY_SETTINGS_TAB_NAME",
    "IN_GAME_CAMERA_SETTINGS_TAB_NAME", "GAME_CONNECTIONS_SETTINGS_TAB_NAME",
    "PRODUCTIVITY_AND_PRIVACY_SETTINGS_TAB_NAME", "PERFORMANCE_SETTINGS_TAB_NAME", "HOTKEYS_SETTINGS_TAB_NAME",
    "HELP_SETTINGS_TAB_NAME", "ABOUT_SETTINGS_TAB_NAME"};

// The table as the application shows it: built, then the variant's texts installed.
class TranslationCataloguesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Info::initialize(AppInfo());
        UIStrings::ensure_built();
        UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
        AppVariant::register_resources();
    }
};

std::set<QString> _catalogue_sources(const QString& code)
{
    QFile file(QStringLiteral(ORVEL_TRANSLATIONS_DIR "/") + code + QStringLiteral(".ts"));
    std::set<QString> sources;
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source") && context == QLatin1String("global"))
            sources.insert(xml.readElementText());
    }
    return sources;
}

}   // namespace

// Fails when a table text changed and tools/refresh_translations.sh was not run.
TEST_F(TranslationCataloguesTest, EveryTableTextIsASourceOfEveryCatalogue)
{
    for (const char* code : CODES) {
        const std::set<QString> sources = _catalogue_sources(QString::fromLatin1(code));
        ASSERT_FALSE(sources.empty()) << code;
        for (const std::string& name : UIStrings::names()) {
            std::vector<QString> texts;
            if (const QString* text = std::get_if<QString>(&UIStrings::value(name)))
                texts.push_back(*text);
            else
                for (const UIStringMapItem& item : UIStrings::map_items(name))
                    texts.push_back(item.text);
            for (const QString& text : texts)
                EXPECT_TRUE(text.isEmpty() || sources.contains(text)) << code << " lacks " << name;
        }
    }
}

TEST_F(TranslationCataloguesTest, EachCatalogueLoadsWithItsLocaleAndTranslatesTheCoreTexts)
{
    const std::map<std::string, QString> locales = {{"de", "de_DE"}, {"es", "es_ES"}, {"fr", "fr_FR"},
                                                    {"it", "it_IT"}, {"ja", "ja_JP"}, {"ko", "ko_KR"},
                                                    {"pl", "pl_PL"}, {"pt", "pt_BR"}, {"ru", "ru_RU"},
                                                    {"zh", "zh_CN"}};
    for (const char* code : CODES) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/Translations/") + QString::fromLatin1(code))) << code;
        EXPECT_EQ(translator.language(), locales.at(code));
        for (const char* entry : CORE_ENTRIES) {
            const QByteArray source = UIStrings::text(entry).toUtf8();
            EXPECT_FALSE(translator.translate("global", source.constData()).isEmpty()) << code << " " << entry;
        }
    }
}

TEST_F(TranslationCataloguesTest, ThereIsNoEnglishCatalogue)
{
    QTranslator translator;
    EXPECT_FALSE(translator.load(QStringLiteral(":/Translations/en")));
}
