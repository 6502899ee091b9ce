// Each interface language as a user sees it: the catalogue the start-up installs for the stored language, the
// quick-access window and the settings dialog built under it, every text translated and none cut.
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QComboBox>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/VideoPreviewWidget.h"
#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"
#include "Hushlens/GUI/ProfileEditDialog.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include <corvane/input/scripted_detector.h>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/PyTextFormat.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/GUI/UserAuthenticationDialog.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/AppVariant.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"
#include "tests/Hushlens/GUI/HelpColumnCuts.h"
#include "tests/support/ScratchFolder.h"
#include "tools/widget_gallery/GallerySettings.h"

namespace {

// Every table text, the form the windows look up.
std::set<QString> _table_texts()
{
    std::set<QString> texts;
    for (const std::string& name : UIStrings::names()) {
        if (const QString* text = std::get_if<QString>(&UIStrings::value(name)))
            texts.insert(*text);
        else
            for (const UIStringMapItem& item : UIStrings::map_items(name))
                texts.insert(item.text);
    }
    return texts;
}

QString _shown_text(const QWidget* widget)
{
    if (const auto* elided = qobject_cast<const ElidedTextLabelWidget*>(widget))
        return elided->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return {};
}

// The room a label or button text needs and the room it has, when it needs more than the window gives it:
// one-line texts wider than the widget, wrapped texts taller than it.
std::optional<std::pair<int, int>> _cut(const QWidget* widget)
{
    const QString text = _shown_text(widget);
    if (text.isEmpty())
        return std::nullopt;
    const auto cut = [](int needed, int room) -> std::optional<std::pair<int, int>> {
        if (needed > room + 1)
            return std::make_pair(needed, room);
        return std::nullopt;
    };
    if (const auto* elided = qobject_cast<const ElidedTextLabelWidget*>(widget)) {
        if (elided->QLabel::text() == elided->text())
            return std::nullopt;
        return std::make_pair(elided->fontMetrics().horizontalAdvance(text), elided->contentsRect().width());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(text)) {
            if (label->wordWrap())
                return std::nullopt;
            // An unwrapped document is as wide as its widest line.
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            return cut(int(std::ceil(document.idealWidth())), label->contentsRect().width() - 2 * label->margin());
        }
        if (label->wordWrap())
            return cut(label->heightForWidth(label->width()), label->height());
        const int room = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
        int widest = 0;
        for (const QString& line : text.split('\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        return cut(widest, room);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // Style sheets clamp a button's size hint to its fixed width, so measure the text against the room the
        // style leaves for it.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int needed = button->fontMetrics().horizontalAdvance(QString(text).remove(QRegularExpression("&(?!&)")));
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        return cut(needed, room.width());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // The current choice is drawn in the field left of the arrow, with a pixel kept free on each side.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = text;
        const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                          combo);
        return cut(combo->fontMetrics().horizontalAdvance(text) + 2, room.width());
    }
    return cut(widget->sizeHint().width(), widget->width());
}

struct Finding {
    std::vector<std::string> english;
    std::vector<std::string> cut;
};

Finding _look_at(QWidget* window, const std::set<QString>& table_texts, const QTranslator* translator)
{
    Finding finding;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->width() <= 0)
            continue;
        const QString text = _shown_text(widget);
        if (text.isEmpty())
            continue;
        const std::string where = widget->metaObject()->className() + std::string(" ") +
                                  widget->objectName().toStdString() + " \"" + text.toStdString() + "\"";
        if (translator != nullptr && table_texts.contains(text)) {
            const QByteArray source = text.toUtf8();
            const QString translated = translator->translate("global", source.constData());
            if (!translated.isEmpty() && translated != text)
                finding.english.push_back(where);
        }
        if (const std::optional<std::pair<int, int>> cut = _cut(widget))
            finding.cut.push_back(where + " needs " + std::to_string(cut->first) + " of " +
                                  std::to_string(cut->second));
    }
    return finding;
}

std::string _joined(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items)
        out += "\n  " + item;
    return out;
}

}   // namespace

// Names the language in failure messages.
void PrintTo(const std::pair<QString, QString>& language, std::ostream* out)
{
    *out << language.second.toStdString();
}

namespace {

class LanguageLookTest : public ::testing::TestWithParam<std::pair<QString, QString>>
{
protected:
    static void SetUpTestSuite()
    {
        UIStrings::ensure_built();
        if (!UIStrings::contains("TRAY_JOIN_DISCORD_TEXT"))
            UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
        AppVariant::register_resources();
    }

    void SetUp() override
    {
        const QString& locale = GetParam().second;
        // As the start-up does: English has no catalogue, every other language loads by its locale.
        if (locale != QStringLiteral("en_US")) {
            ASSERT_TRUE(_translator.load(QStringLiteral(":/Translations/") + locale)) << locale.toStdString();
            QApplication::installTranslator(&_translator);
            _installed = true;
        }
    }

    void TearDown() override
    {
        if (_installed)
            QApplication::removeTranslator(&_translator);
    }

    const QTranslator* translator() const { return _installed ? &_translator : nullptr; }

    QTranslator _translator;
    bool _installed = false;
};

TEST_P(LanguageLookTest, QuickAccessWindowIsTranslatedAndNothingIsCut)
{
    std::unique_ptr<VimraTrayMenu> menu = makeTrayMenu<VimraTrayMenu>(nullptr, true);
    menu->setSignalFocusOut(false);
    menu->updateWithUserProfile(QStringLiteral("user@example.invalid"));
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    QTest::qWait(50);

    const Finding finding = _look_at(menu.get(), _table_texts(), translator());
    const std::string language = GetParam().first.toStdString();
    EXPECT_TRUE(finding.english.empty()) << language << " shows English:" << _joined(finding.english);
    EXPECT_TRUE(finding.cut.empty()) << language << " cuts:" << _joined(finding.cut);
    if (translator() != nullptr) {
        EXPECT_NE(tr_global(UIStrings::QUIT_ACTION()), UIStrings::QUIT_ACTION());
    }
}

TEST_P(LanguageLookTest, SettingsDialogPagesAreTranslatedAndNothingIsCut)
{
    LocalizedUIStrings localized;
    SettingsDialog dialog(nullptr, &localized);
    dialog.updateWithUserSettings(gallerySettings());
    dialog.resize(1280, 720);   // the size the main window opens it at
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    const std::set<QString> table_texts = _table_texts();
    Finding all;
    for (const SettingsContentTabEnum tab :
         {SettingsContentTabEnum::Zevarez, SettingsContentTabEnum::InGameCamera, SettingsContentTabEnum::GazeOverlay,
          SettingsContentTabEnum::ProductivityAndPrivacy, SettingsContentTabEnum::GameConnections,
          SettingsContentTabEnum::Hotkeys, SettingsContentTabEnum::System, SettingsContentTabEnum::Help,
          SettingsContentTabEnum::About}) {
        // A page may settle a value when shown; taking the pages' state as saved keeps the tab change from asking.
        dialog.updateWithUserSettings(dialog.getUserSettingsConfig());
        ASSERT_FALSE(dialog.settingsChangedAndUnsaved());
        dialog.setCurrentTab(tab);
        QTest::qWait(30);
        const std::string page = "[" + std::to_string(static_cast<int>(tab)) + "] ";
        Finding finding = _look_at(&dialog, table_texts, translator());
        for (std::string& item : finding.english)
            all.english.push_back(page + item);
        for (std::string& item : finding.cut)
            all.cut.push_back(page + item);
    }
    // The tab list and the bottom bar show on every page: each finding once, under the first page that shows it.
    const auto once = [](std::vector<std::string>& items) {
        std::set<std::string> seen;
        std::erase_if(items, [&seen](const std::string& item) { return !seen.insert(item.substr(4)).second; });
    };
    once(all.english);
    once(all.cut);
    const std::string language = GetParam().first.toStdString();
    EXPECT_TRUE(all.english.empty()) << language << " shows English:" << _joined(all.english);
    EXPECT_TRUE(all.cut.empty()) << language << " cuts:" << _joined(all.cut);
}

// The windows the settings open on their own, and the phone's help over the camera preview.
TEST_P(LanguageLookTest, DialogsAndTheCameraHelpAreTranslatedAndNothingIsCut)
{
    // The runner choice lists what it finds: here nothing, from an empty home and search path.
    orvel_test::ScratchFolder scratch;
    const orvel_test::ScopedEnv home("HOME", scratch.path().string());
    const orvel_test::ScopedEnv data("XDG_DATA_HOME", (scratch / ".local/share").string());
    const orvel_test::ScopedEnv config("XDG_CONFIG_HOME", (scratch / ".config").string());
    const orvel_test::ScopedEnv path("PATH", (scratch / "bin").string());
    wine_and_proton_manager::_set_system_applications_folder_for_testing(scratch / "system-applications");
    UserFolderManager::setName("Orvel Eye Zevarez");
    const std::shared_ptr<void> restore(nullptr, [](void*) {
        UserFolderManager::reset_for_testing();
        wine_and_proton_manager::_set_system_applications_folder_for_testing({});
    });

    const InGameCameraProfileMetadata metadata("Quick turns for racing, a calm view on long straights.", "Orvel",
                                               {"Euro Truck Simulator 2", "Assetto Corsa"}, {"Racing", "Simulation"});
    const InGameCameraProfileInfo published(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race")),
                                            "Race", true, metadata, std::nullopt);
    const auto profile_edit = [metadata](ProfileEditAction action, const QStringList& existing) {
        return std::make_unique<ProfileEditDialog>(
            action, existing, QStringList{"Euro Truck Simulator 2", "DCS World"}, QStringList{"Racing", "Flight"},
            InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race")), QString("Race"), metadata);
    };
    struct Case {
        std::string name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const std::vector<Case> cases = {
        {"AddCompatibilityEnvironmentDialog", [] { return std::make_unique<AddCompatibilityEnvironmentDialog>(nullptr); }},
        {"ProfileUploadPreviewDialog", [&] { return std::make_unique<ProfileUploadPreviewDialog>(published, false); }},
        {"ProfileEditDialog ADD",
         [] {
             return std::make_unique<ProfileEditDialog>(
                 ProfileEditAction::ADD, QStringList{"Default Profile"}, QStringList{"Euro Truck Simulator 2"},
                 QStringList{"Racing"}, std::nullopt, std::nullopt, std::nullopt);
         }},
        {"ProfileEditDialog DUPLICATE", [&] { return profile_edit(ProfileEditAction::DUPLICATE, {"Race", "Race Copy"}); }},
        {"ProfileEditDialog DELETE", [&] { return profile_edit(ProfileEditAction::DELETE, {"Race"}); }},
        // The iOS app chosen as camera and not connected, as the camera settings build its preview.
        {"VideoPreviewWidget iOS app",
         [] {
             auto preview = std::make_unique<VideoPreviewWidget>(
                 nullptr, 528, 270, 250, 32, tr_global(UIStrings::VIDEO_PREVIEW_CALL_TO_ACTION_TEXT()),
                 py_text::qformat(tr_global(UIStrings::VIDEO_PREVIEW_IOS_SETUP_TEXT()),
                                  {py_text::text_value("https://example.invalid/ios-setup"),
                                   py_text::text_value("#AA99FF"),
                                   py_text::text_value("https://example.invalid/ios-setup")}));
             preview->changeDisabledPreviewDefaultView("", tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_TEXT()), false,
                                                       true, true);
             preview->disablePreview();
             return preview;
         }},
    };
    const std::set<QString> table_texts = _table_texts();
    Finding all;
    for (const Case& one : cases) {
        std::unique_ptr<QWidget> window = one.make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << one.name;
        QTest::qWait(30);
        Finding finding = _look_at(window.get(), table_texts, translator());
        for (std::string& item : finding.english)
            all.english.push_back(one.name + ": " + item);
        for (std::string& item : finding.cut)
            all.cut.push_back(one.name + ": " + item);
    }
    const std::string language = GetParam().first.toStdString();
    EXPECT_TRUE(all.english.empty()) << language << " shows English:" << _joined(all.english);
    EXPECT_TRUE(all.cut.empty()) << language << " cuts:" << _joined(all.cut);
}

// The phone's help grows upwards with a long translation; the preview's button stays clear above it.
TEST_P(LanguageLookTest, TheCameraHelpLeavesThePreviewButtonFree)
{
    // The iOS app chosen as camera and not connected, as the camera settings build its preview.
    VideoPreviewWidget preview(nullptr, 528, 270, 250, 32, tr_global(UIStrings::VIDEO_PREVIEW_CALL_TO_ACTION_TEXT()),
                               py_text::qformat(tr_global(UIStrings::VIDEO_PREVIEW_IOS_SETUP_TEXT()),
                                                {py_text::text_value("https://example.invalid/ios-setup"),
                                                 py_text::text_value("#AA99FF"),
                                                 py_text::text_value("https://example.invalid/ios-setup")}));
    preview.changeDisabledPreviewDefaultView("", tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_TEXT()), false, true, true);
    preview.disablePreview();
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    QTest::qWait(30);

    const QRect button(preview._video_button->mapTo(&preview, QPoint(0, 0)), preview._video_button->size());
    const QRect help = preview._ios_help_box->geometry();
    const std::string language = GetParam().first.toStdString();
    ASSERT_TRUE(preview._video_button->isVisible() && preview._ios_help_box->isVisible()) << language;
    EXPECT_FALSE(button.intersects(help)) << language << ": the button " << button.top() << ".." << button.bottom()
                                          << " under the help from " << help.top();
    EXPECT_TRUE(preview.rect().contains(button)) << language;
}

// The help vanishes when the pointer leaves its control for it: in every language each help of the settings window
// stays whole in its column at the size the window opens at.
TEST_P(LanguageLookTest, EverySettingsHelpStaysWholeInItsColumn)
{
    LocalizedUIStrings localized;
    SettingsDialog dialog(nullptr, &localized);
    dialog.updateWithUserSettings(gallerySettings());
    dialog.resize(1280, 720);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    int helps = 0;
    const QStringList cut = orvel_test::help_cut_in_column(dialog, helps);
    EXPECT_GT(helps, 40);
    EXPECT_TRUE(cut.isEmpty()) << GetParam().first.toStdString() << " cuts: " << cut.join("; ").toStdString();
}

TEST_P(LanguageLookTest, ToastsShowTheirWholeTitles)
{
    // As the main window builds them: the privacy toast and the presence countdown.
    FeatureEnabledNotificationWidget privacy(tr_global(UIStrings::PRIVACY_VIEW_FEATURE_NAME()), std::nullopt);
    PresenseDetectionNotificationWidget presence(tr_global(UIStrings::PRESENCE_DETECTION_NOT_DETECTED()));
    presence.setTimeLeft(3.0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&presence));

    const std::set<QString> table_texts = _table_texts();
    Finding all;
    for (QWidget* toast : std::initializer_list<QWidget*>{&privacy, &presence}) {
        Finding finding = _look_at(toast, table_texts, translator());
        // The countdown line is shown as the table holds it, untranslated, on every platform.
        std::erase_if(finding.english, [](const std::string& item) { return item.find("ShortcutLabel") != std::string::npos; });
        const std::string name = toast->metaObject()->className() + std::string(": ");
        for (std::string& item : finding.english)
            all.english.push_back(name + item);
        for (std::string& item : finding.cut)
            all.cut.push_back(name + item);
    }
    const std::string language = GetParam().first.toStdString();
    EXPECT_TRUE(all.english.empty()) << language << " shows English:" << _joined(all.english);
    EXPECT_TRUE(all.cut.empty()) << language << " cuts:" << _joined(all.cut);
}

TEST_P(LanguageLookTest, QuickSetupStepsAreTranslatedAndFitTheWizard)
{
    // As a first run shows it: no stored camera or screen, the synthetic webcam and the phone app to choose from.
    // The recentre step's editor captures through the hotkeys manager, here over the scripted input backend.
    corvane::input::testing::reset();
    corvane::input::testing::use_scripted_backend(true);
    orvel_test::ScratchFolder scratch;
    GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(scratch / "no-package");
    LocalizedUIStrings localized;
    auto manager = std::make_unique<GlobalHotkeysManager>(localized.global_hotkeys_manager_ui_strings);
    auto owned_wizard = std::make_unique<QuickSetupDialog>(localized, false);
    QuickSetupDialog& wizard = *owned_wizard;
    const CameraSettingsConfig no_camera(DeviceConfig("", "", true, "", false, NetworkConnectionMode::Hotspot,
                                                      NETWORK_TRACKER_DEFAULT_MANUAL_IP),
                                         "", 0.0, CameraPosition::Top);
    const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
    const HotkeyActionHotkeys no_hotkeys(none, none, none);
    wizard.updateWithUserSettings(
        TrackerSettingsConfig(50, 40, -1.0, -1.0, -1.0, -1.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.0,
                              TrackedEyesUsage::USE_BOTH_EYES, no_camera, 30),
        HotkeysSettingsConfig(no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys,
                              no_hotkeys, no_hotkeys, no_hotkeys));
    wizard.updateCamerasList({CameraDescription("SYN-WEBCAM-0001", "SYN-WEBCAM-0001", {"640x480@30"}),
                              CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})});
    wizard.setMainScreenAvailable(true);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    ASSERT_EQ(wizard.size(), QSize(1280, 720));

    const std::set<QString> table_texts = _table_texts();
    Finding all;
    std::vector<std::string> outside;
    for (int step = 0; step < PANEL_COUNT; ++step) {
        wizard.quickSetupIndex()->setPanelIndex(*panelIndexFromInt(step));
        QTest::qWait(30);
        const std::string name = "[step " + std::to_string(step) + "] ";
        Finding finding = _look_at(&wizard, table_texts, translator());
        for (std::string& item : finding.english)
            all.english.push_back(name + item);
        for (std::string& item : finding.cut)
            all.cut.push_back(name + item);
        for (QWidget* widget : wizard.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&wizard) || widget->size().isEmpty())
                continue;
            const QRect placed(widget->mapTo(&wizard, QPoint(0, 0)), widget->size());
            if (!wizard.rect().contains(placed))
                outside.push_back(name + widget->metaObject()->className() + " " + widget->objectName().toStdString());
        }
    }
    const auto once = [](std::vector<std::string>& items) {
        std::set<std::string> seen;
        std::erase_if(items, [&seen](const std::string& item) { return !seen.insert(item.substr(9)).second; });
    };
    once(all.english);
    once(all.cut);
    once(outside);
    const std::string language = GetParam().first.toStdString();
    EXPECT_TRUE(all.english.empty()) << language << " shows English:" << _joined(all.english);
    EXPECT_TRUE(all.cut.empty()) << language << " cuts:" << _joined(all.cut);
    EXPECT_TRUE(outside.empty()) << language << " places outside the 1280 x 720 wizard:" << _joined(outside);

    owned_wizard.reset();
    corvane::input::testing::wait_idle();
    QCoreApplication::processEvents();
    manager.reset();
    GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(std::nullopt);
    corvane::input::testing::reset();
}

TEST_P(LanguageLookTest, SignInWindowIsTranslatedAndNothingIsCut)
{
    UserAuthenticationDialog dialog;
    dialog.resize(1200, 700);   // its smallest size
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(30);
    // The links sit right-aligned in the e-mail frame: a link wider than its text still has to stay inside it.
    const QWidget* frame = dialog.findChild<QFrame*>(QStringLiteral("EmailSignInFrame"));
    ASSERT_NE(frame, nullptr);
    const QRect link(dialog._forgot_password_button->mapTo(frame, QPoint(0, 0)),
                     dialog._forgot_password_button->size());

    const Finding finding = _look_at(&dialog, _table_texts(), translator());
    const std::string language = GetParam().first.toStdString();
    EXPECT_TRUE(finding.english.empty()) << language << " shows English:" << _joined(finding.english);
    EXPECT_TRUE(finding.cut.empty()) << language << " cuts:" << _joined(finding.cut);
    EXPECT_TRUE(frame->contentsRect().contains(link)) << language << " puts the forgotten-password link outside its frame";
    if (translator() != nullptr) {
        EXPECT_NE(dialog._forgot_password_button->text(), QStringLiteral("Forgot Password?"));
    }
}

// The measure reports a text that needs more room than its widget has, and only then.
TEST(LanguageLookChecks, ATextWiderThanItsFixedRoomIsCut)
{
    QWidget window;
    auto* narrow_label = new QLabel(QStringLiteral("Ein sehr langes Wort ohne Platz"), &window);
    narrow_label->setFixedWidth(60);
    auto* wide_label = new QLabel(QStringLiteral("Kurz"), &window);
    wide_label->setFixedWidth(200);
    auto* narrow_button = new QPushButton(QStringLiteral("Einstellungen verwerfen"), &window);
    narrow_button->setFixedWidth(50);
    auto* wide_button = new QPushButton(QStringLiteral("OK"), &window);
    wide_button->setFixedWidth(200);
    auto* elided = new ElidedTextLabelWidget(QStringLiteral("Deckkraft des Einpunkt-Kalibrierungs-Overlays"), &window);
    elided->setFixedWidth(60);
    auto* wrapped = new QLabel(QStringLiteral("Ein langer Satz, der umbricht und nicht passt."), &window);
    wrapped->setWordWrap(true);
    wrapped->setFixedSize(80, 16);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_TRUE(_cut(narrow_label).has_value());
    EXPECT_FALSE(_cut(wide_label).has_value());
    EXPECT_TRUE(_cut(narrow_button).has_value());
    EXPECT_FALSE(_cut(wide_button).has_value());
    EXPECT_TRUE(_cut(elided).has_value());
    EXPECT_TRUE(_cut(wrapped).has_value());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageLookTest, ::testing::ValuesIn(LANGUAGE_TO_LOCALE_MAP),
                         [](const auto& info) { return info.param.second.toStdString(); });

}   // namespace
