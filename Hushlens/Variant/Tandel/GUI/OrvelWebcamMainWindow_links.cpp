// Help, guide, policy and share links: each request opens one address of the product identity; and the locale and
// the follow-up of the release notes after an update.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

const std::map<QString, QString>& LANGUAGE_TO_WEBSITE_SUBDOMAIN_MAP()
{
    static const std::map<QString, QString> map = {
        {"zh", "zh_cn/"}, {"ru", "ru"}, {"es", "es"}, {"pt", "pt"}, {"de", "de"},
        {"fr", "fr"},     {"ja", "ja"}, {"ko", "ko"}, {"it", "it"}, {"pl", "pl"},
    };
    return map;
}

void OrvelWebcamMainWindow::_openUrl(const QUrl& url, const std::optional<std::string>& mixpanel_signal)
{
    if (_mixpanel_instance && mixpanel_signal.has_value() && !mixpanel_signal->empty())
        _mixpanel_instance->track(*mixpanel_signal);
    // No handler, or an address that does not parse: nothing happens.
    QDesktopServices::openUrl(url);
}

void OrvelWebcamMainWindow::_openUrl(const QString& url, const std::optional<std::string>& mixpanel_signal)
{
    _openUrl(QUrl(url), mixpanel_signal);
}

QString OrvelWebcamMainWindow::_localizedAppWebsite()
{
    const QString language
        = QString::fromStdString(main_window_store::stored_text(_user_settings_manager, UserSettingsManager::Language));
    const QString code = language.section('_', 0, 0);
    const auto it = LANGUAGE_TO_WEBSITE_SUBDOMAIN_MAP().find(code);
    if (it == LANGUAGE_TO_WEBSITE_SUBDOMAIN_MAP().end())
        return Info::BASE_APP_WEBSITE_URL();
    return Info::BASE_APP_WEBSITE_URL() + "/" + it->second;
}

void OrvelWebcamMainWindow::_onShareSocialsClicked(ShareSocials share_social)
{
    const QString website = _localizedAppWebsite();
    QString share_template;
    switch (share_social) {
    case ShareSocials::TWITTER:
        share_template = tr_global(VariantUIStrings::SHARE_ON_TWITTER_URL());
        break;
    case ShareSocials::FACEBOOK:
        share_template = tr_global(VariantUIStrings::SHARE_ON_FACEBOOK_URL());
        break;
    case ShareSocials::REDDIT:
        share_template = tr_global(VariantUIStrings::SHARE_ON_REDDIT_URL());
        break;
    case ShareSocials::COPY_TO_CLIPBOARD: {
        QString text = tr_global(VariantUIStrings::SHARE_WITH_FRIENDS_TEXT());
        text.replace(QStringLiteral("{localized_app_website}"), website);
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
        return;
    }
    default:
        return;
    }
    // The website is the product's own address, inserted as it is.
    share_template.replace(QStringLiteral("{localized_app_website}"), website);
    _openUrl(share_template);
}

void OrvelWebcamMainWindow::_onHotkeySetupGuideRequested() { _openUrl(Info::HOTKEY_SETUP_URL_MACOS()); }
void OrvelWebcamMainWindow::_onMacOSInputMonitoringSettingsRequested()
{
    _openUrl(Info::MACOS_INPUT_MONITORING_SETTINGS_URL());
}
void OrvelWebcamMainWindow::_onCommunityProfilesDiscoveryRequested() { _openUrl(Info::STEAM_WORKSHOP_URL()); }
void OrvelWebcamMainWindow::_onRequestOpenGamesList() { _openUrl(Info::IMMERSIVE_CAMERA_SUPPORTED_GAMES_URL()); }
void OrvelWebcamMainWindow::_onReferAndEarnRequested() { _openUrl(Info::REFER_AND_EARN_URL()); }
void OrvelWebcamMainWindow::_onPrivacyPolicyRequested() { _openUrl(Info::PRIVACY_POLICY_URL()); }
void OrvelWebcamMainWindow::_onTermsOfServiceRequested() { _openUrl(Info::EULA_URL()); }
void OrvelWebcamMainWindow::_onJoinDiscordRequested() { _openUrl(Info::JOIN_DISCORD_URL()); }
void OrvelWebcamMainWindow::_onStandardOpentrackSetupGuideButtonClicked()
{
    _openUrl(Info::STANDARD_OPENTRACK_SETUP_URL());
}
void OrvelWebcamMainWindow::_onEyeTrackingOverlaySetupGuideButtonClicked()
{
    _openUrl(Info::EYE_TRACKING_OVERLAY_SETUP_URL());
}
void OrvelWebcamMainWindow::_onMinimapTrainerSetupGuideButtonClicked() { _openUrl(Info::MINIMAP_TRAINER_SETUP_URL()); }

void OrvelWebcamMainWindow::_onFeedbackRequested()
{
    _openAndShowSettingsDialog();
    if (_settingsDialog())
        _settingsDialog()->setCurrentTab(SettingsContentTabEnum::Help);
}

QString OrvelWebcamMainWindow::_releaseNotesLocale()
{
    const QString language
        = QString::fromStdString(main_window_store::stored_text(_user_settings_manager, UserSettingsManager::Language));
    if (language == UIStrings::LOCALIZATION_DEFAULT_LANGUAGE())
        return QLocale::system().name();
    return language;
}

void OrvelWebcamMainWindow::_finishInstalledUpdateReleaseNotes()
{
    _forgetInstalledUpdateReleaseNotesDialog();
    _openAndShowSettingsDialog();   // nothing, once a quit is asked
}
