#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>

#include <QFile>
#include <QRegularExpression>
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

// One message of a catalogue source: its text, translation and lupdate's state ("unfinished", "obsolete",
// "vanished" or empty for a finished one).
struct CatalogueMessage {
    QString context;
    QString source;
    QString translation;
    QString type;
};

std::vector<CatalogueMessage> _catalogue_messages(const QString& code)
{
    QFile file(QStringLiteral(ORVEL_TRANSLATIONS_DIR "/") + code + QStringLiteral(".ts"));
    std::vector<CatalogueMessage> messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.emplace_back();
            messages.back().context = context;
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

std::set<QString> _catalogue_sources(const QString& code)
{
    std::set<QString> sources;
    for (const CatalogueMessage& message : _catalogue_messages(code)) {
        if (message.context == QLatin1String("global"))
            sources.insert(message.source);
    }
    return sources;
}

// Every text of the table as the windows look it up, by entry name (a map's members under the map's name).
std::vector<std::pair<std::string, QString>> _table_texts()
{
    std::vector<std::pair<std::string, QString>> texts;
    for (const std::string& name : UIStrings::names()) {
        if (const QString* text = std::get_if<QString>(&UIStrings::value(name)))
            texts.emplace_back(name, *text);
        else
            for (const UIStringMapItem& item : UIStrings::map_items(name))
                texts.emplace_back(name, item.text);
    }
    return texts;
}

// What a translation must carry over unchanged, as a multiset: slots ({}, {name}, %1, %n), HTML tags with their
// attributes, entities, escaped ampersands and line breaks.
std::multiset<std::string> _fixed_parts(const QString& text)
{
    static const std::regex parts(R"(\{[A-Za-z0-9_]*\}|%[0-9]+|%n|</?[A-Za-z][^<>]*>|&[A-Za-z]+;|&#[0-9]+;|&&|\n)");
    const std::string utf8 = text.toStdString();
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(utf8.begin(), utf8.end(), parts); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

std::string _shown(const std::multiset<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (part == "\n" ? std::string("\\n") : part) + " ";
    return out;
}

// Words every language keeps as they are: the product's and makers' names, platforms, protocols and units.
const char* const KEPT_WORDS[] = {
    "Orvel Eye Zevarez", "Orvel Virtual Camera", "Orvel", "Zevarez", "Corvane", "OpenTrack",
    "FreeTrack", "TrackIR", "NPClient", "UDP", "IP", "USB", "Steam Workshop", "Steam", "Proton", "Wine", "Lutris",
    "Bottles", "CrossOver", "Heroic", "Flatpak", "AppImage", "Discord", "Google", "Stripe", "Windows", "Linux",
    "macOS", "iOS", "iPhone", "iPad", "GPU", "dGPU", "APU", "CPU", "FPS", "OK", "Beta", "EULA", "Facebook", "Reddit",
    "X/Twitter", "Email", "E-mail", "Wi-Fi", "ms", "px", "fps", "cm"};

// Words a language writes as English does.
const std::map<std::string, std::vector<const char*>> SAME_WORDS = {
    {"de", {"Name", "System", "Genres", "Radius", "Version", "Status", "Transparent", "Gamepad", "Controller",
            "Support", "Community", "Feedback", "Horizontal", "Touchpad"}},
    {"fr", {"Mode", "Description", "Section", "Version", "Actions", "Amplification", "Genres", "Rectangle",
            "Transparent"}},
    {"it", {"build", "Gamepad", "Arcade Stick", "Mouse", "Controller", "Gaming", "Privacy", "Touchpad", "Driver"}},
    {"pl", {"System", "Gamepad", "Touchpad"}},
    {"pt", {"Mouse"}},
};

// Whole words only, longest first, in any letter case ("GENRES" is "Genres").
QRegularExpression _words_pattern(std::vector<const char*> words)
{
    std::sort(words.begin(), words.end(), [](const char* a, const char* b) { return std::strlen(a) > std::strlen(b); });
    QStringList escaped;
    for (const char* word : words)
        escaped << QRegularExpression::escape(QString::fromUtf8(word));
    return QRegularExpression(QStringLiteral("(?<![\\w])(?:") + escaped.join('|') + QStringLiteral(")(?![\\w])"),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

// True when nothing but kept words, slots, addresses, digits and punctuation is left of the text.
bool _is_only_kept_words(QString text, const std::string& code = {})
{
    static const QRegularExpression slots_and_addresses(QStringLiteral(R"(\{[A-Za-z0-9_]*\}|https?://\S+)"));
    text.replace(slots_and_addresses, QStringLiteral(" "));
    std::vector<const char*> words(std::begin(KEPT_WORDS), std::end(KEPT_WORDS));
    if (const auto same = SAME_WORDS.find(code); same != SAME_WORDS.end())
        words.insert(words.end(), same->second.begin(), same->second.end());
    text.replace(_words_pattern(words), QStringLiteral(" "));
    for (const QChar c : text) {
        if (c.isLetter())
            return false;
    }
    return true;
}

}   // namespace

// Fails when a table text changed and tools/refresh_translations.sh was not run.
TEST_F(TranslationCataloguesTest, EveryTableTextIsASourceOfEveryCatalogue)
{
    for (const char* code : CODES) {
        const std::set<QString> sources = _catalogue_sources(QString::fromLatin1(code));
        ASSERT_FALSE(sources.empty()) << code;
        for (const auto& [name, text] : _table_texts())
            EXPECT_TRUE(text.isEmpty() || sources.contains(text)) << code << " lacks " << name;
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

// Every message is finished, none is left over from an older table, and each translation keeps the source's slots,
// tags, entities and line breaks, says something (not empty) and says it in the language (not the English text,
// unless the text is only names).
TEST_F(TranslationCataloguesTest, EveryMessageIsTranslatedAndKeepsItsFixedParts)
{
    for (const char* code : CODES) {
        const std::vector<CatalogueMessage> messages = _catalogue_messages(QString::fromLatin1(code));
        ASSERT_FALSE(messages.empty()) << code;
        for (const CatalogueMessage& message : messages) {
            const std::string where = std::string(code) + " \"" + message.source.toStdString() + "\"";
            EXPECT_TRUE(message.type.isEmpty()) << where << " is " << message.type.toStdString();
            EXPECT_FALSE(message.translation.trimmed().isEmpty()) << where << " has no translation";
            EXPECT_EQ(_shown(_fixed_parts(message.translation)), _shown(_fixed_parts(message.source))) << where;
            if (message.translation == message.source) {
                EXPECT_TRUE(_is_only_kept_words(message.source, code)) << where << " is left in English";
            }
        }
    }
}

// The compiled catalogues the application embeds answer every text the windows look up.
TEST_F(TranslationCataloguesTest, EveryTableTextHasATranslationInEachCompiledCatalogue)
{
    for (const char* code : CODES) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/Translations/") + QString::fromLatin1(code))) << code;
        for (const auto& [name, text] : _table_texts()) {
            if (text.isEmpty())
                continue;
            const QByteArray source = text.toUtf8();
            EXPECT_FALSE(translator.translate("global", source.constData()).isEmpty()) << code << " " << name;
        }
    }
}

// The checks above catch the usual faults of a hand translation.
TEST(TranslationCatalogueChecks, FixedPartsAndKeptWords)
{
    struct Case {
        const char* source;
        const char* translation;
        bool same_parts;
    };
    const Case cases[] = {
        {"Use {freetrack_protocol} now", "Jetzt {freetrack_protocol} verwenden", true},
        {"Use {freetrack_protocol} now", "Jetzt {freetrack} verwenden", false},
        {"<b>Bold</b> and %1", "%1 und <b>fett</b>", true},
        {"<b>Bold</b>", "<b>Fett", false},
        {"A &amp; B\nC", "A &amp; B C", false},
        {"Save && Close", "Speichern && Schlie\xc3\x9f" "en", true},
        {"Save && Close", "Speichern & Schlie\xc3\x9f" "en", false},
        {"<a href=\"https://x.invalid\">link</a>", "<a href=\"https://y.invalid\">Link</a>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_fixed_parts(QString::fromUtf8(c.translation)) == _fixed_parts(QString::fromUtf8(c.source)),
                  c.same_parts)
            << c.source << " -> " << c.translation;
    EXPECT_TRUE(_is_only_kept_words(QStringLiteral("Orvel Eye Zevarez")));
    EXPECT_TRUE(_is_only_kept_words(QStringLiteral("OpenTrack (UDP)")));
    EXPECT_FALSE(_is_only_kept_words(QStringLiteral("Start Zevarez")));
    EXPECT_TRUE(_is_only_kept_words(QStringLiteral("Status"), "de"));
    EXPECT_FALSE(_is_only_kept_words(QStringLiteral("Status"), "ja"));
    EXPECT_TRUE(_is_only_kept_words(QStringLiteral("{SECTION_NAME}")));
}

TEST_F(TranslationCataloguesTest, ThereIsNoEnglishCatalogue)
{
    QTranslator translator;
    EXPECT_FALSE(translator.load(QStringLiteral(":/Translations/en")));
}
