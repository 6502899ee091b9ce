#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QStackedWidget>

#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/SettingsDialogTabs.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"

class GameConnectionsSettingsWidget;
class GazeOverlaySettingsWidget;
class HelpSettingsWidget;
class HotkeysSettingsWidget;
class InGameCameraSettingsWidget;
class LocalizedUIStrings;
class ProductivityAndPrivacySettingsWidget;
class QScrollArea;
class SettingsTabInnerWidget;
class TrackerSettingsWidget;

// The nine pages, in the order the settings window takes them over.
struct SettingsPages {
    SystemSettingsWidget* system;
    TrackerSettingsWidget* tracker;
    GameConnectionsSettingsWidget* game_connections;
    HotkeysSettingsWidget* hotkeys;
    HelpSettingsWidget* help;
    AboutSettingsWidget* about;
    InGameCameraSettingsWidget* in_game_camera;
    GazeOverlaySettingsWidget* gaze_overlay;
    ProductivityAndPrivacySettingsWidget* productivity_and_privacy;
};

// The settings window's middle column: one scroll area per page, stacked in catalogue order, without scroll bars
// of their own; the side column from createScrollbarsWidget() holds their bars and follows the current page.
// GUI thread only.
class SettingsParameterPanel : public QStackedWidget
{
    Q_OBJECT

public:
    // An empty page factory builds the default page class.
    explicit SettingsParameterPanel(LocalizedUIStrings* localized_ui_strings, bool show_detailed_filter_ui = false,
                                    SystemSettingsWidgetType system_settings_widget_type = {},
                                    AboutSettingsWidgetType about_settings_widget_type = {},
                                    QWidget* parent = nullptr);

    // Once: a second column would take the bars away from the first.
    QStackedWidget* createScrollbarsWidget(QWidget* parent = nullptr);
    void setTab(SettingsContentTabEnum section);
    std::optional<SettingsContentTabEnum> getSelectedTab() const;
    SettingsPages getSettingsWidgets() const;
    QScrollArea* tabScrollArea(SettingsContentTabEnum tab) const;

    QScrollArea* _tracker_tab = nullptr;
    QScrollArea* _system_tab = nullptr;
    QScrollArea* _game_connections_tab = nullptr;
    QScrollArea* _hotkeys_tab = nullptr;
    QScrollArea* _help_tab = nullptr;
    QScrollArea* _about_tab = nullptr;
    QScrollArea* _in_game_camera_tab = nullptr;
    QScrollArea* _gaze_overlay_tab = nullptr;
    QScrollArea* _productivity_and_privacy_tab = nullptr;
    // Stack index per tab, in catalogue order.
    std::vector<std::pair<SettingsContentTabEnum, int>> _ids;

private:
    // make_page(viewport) builds the page inside its scroll area: a finished page moved there would be styled again,
    // every one of its widgets.
    template <class MakePage>
    QScrollArea* _buildScrollableSettingsTab(MakePage&& make_page);
    template <class Page>
    Page* _page(QScrollArea* scroll_area) const;

    using ScrollAreaMember = QScrollArea* SettingsParameterPanel::*;
    // Each tab's scroll area member; the one place a tab is tied to its scroll area.
    static const std::array<std::pair<SettingsContentTabEnum, ScrollAreaMember>, 9> TAB_SCROLL_AREAS;
};
