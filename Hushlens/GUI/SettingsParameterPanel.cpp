#include "Hushlens/GUI/SettingsParameterPanel.h"

#include <QScrollArea>
#include <QScrollBar>

#include "Common/GUI/FocusInView.h"
#include "Common/GUI/Repolish.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"
#include "Hushlens/GUI/HelpSettingsWidget.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/ProductivityAndPrivacySettingsWidget.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"

const std::array<std::pair<SettingsContentTabEnum, SettingsParameterPanel::ScrollAreaMember>, 9>
    SettingsParameterPanel::TAB_SCROLL_AREAS{{
        {SettingsContentTabEnum::Zevarez, &SettingsParameterPanel::_tracker_tab},
        {SettingsContentTabEnum::InGameCamera, &SettingsParameterPanel::_in_game_camera_tab},
        {SettingsContentTabEnum::GazeOverlay, &SettingsParameterPanel::_gaze_overlay_tab},
        {SettingsContentTabEnum::ProductivityAndPrivacy, &SettingsParameterPanel::_productivity_and_privacy_tab},
        {SettingsContentTabEnum::GameConnections, &SettingsParameterPanel::_game_connections_tab},
        {SettingsContentTabEnum::Hotkeys, &SettingsParameterPanel::_hotkeys_tab},
        {SettingsContentTabEnum::System, &SettingsParameterPanel::_system_tab},
        {SettingsContentTabEnum::Help, &SettingsParameterPanel::_help_tab},
        {SettingsContentTabEnum::About, &SettingsParameterPanel::_about_tab},
    }};

namespace {

// A factory that forgot the second phase still yields a usable page.
template <class Page>
Page* _initialized(Page* page, const char* which)
{
    if (page != nullptr && !page->isInitialized()) {
        Logger::logw(QString("SettingsParameterPanel: the %1 page factory did not initialise its page; initialising "
                             "it now").arg(which));
        page->initialize();
    }
    return page;
}

// The variant's page when its factory makes one, else the library's own.
template <class Page, class Factory>
Page* _variant_or_own_page(const Factory& factory, QWidget* parent, const char* which)
{
    Page* page = factory ? factory(parent) : nullptr;
    return _initialized(page != nullptr ? page : makeSettingsPage<Page>(parent), which);
}

}   // namespace

SettingsParameterPanel::SettingsParameterPanel(LocalizedUIStrings* localized_ui_strings, bool show_detailed_filter_ui,
                                               SystemSettingsWidgetType system_settings_widget_type,
                                               AboutSettingsWidgetType about_settings_widget_type, QWidget* parent)
    : QStackedWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    _tracker_tab = _buildScrollableSettingsTab([&](QWidget* viewport) {
        return makeSettingsPage<TrackerSettingsWidget>(localized_ui_strings, show_detailed_filter_ui, viewport);
    });
    _system_tab = _buildScrollableSettingsTab([&](QWidget* viewport) {
        return _variant_or_own_page<SystemSettingsWidget>(system_settings_widget_type, viewport, "system");
    });
    _game_connections_tab = _buildScrollableSettingsTab(
        [](QWidget* viewport) { return makeSettingsPage<GameConnectionsSettingsWidget>(viewport); });
    _hotkeys_tab = _buildScrollableSettingsTab(
        [&](QWidget* viewport) { return makeSettingsPage<HotkeysSettingsWidget>(localized_ui_strings, viewport); });
    _help_tab = _buildScrollableSettingsTab(
        [](QWidget* viewport) { return makeSettingsPage<HelpSettingsWidget>(viewport); });
    _about_tab = _buildScrollableSettingsTab([&](QWidget* viewport) {
        return _variant_or_own_page<AboutSettingsWidget>(about_settings_widget_type, viewport, "about");
    });
    _in_game_camera_tab = _buildScrollableSettingsTab(
        [](QWidget* viewport) { return makeSettingsPage<InGameCameraSettingsWidget>(viewport); });
    _gaze_overlay_tab = _buildScrollableSettingsTab(
        [](QWidget* viewport) { return makeSettingsPage<GazeOverlaySettingsWidget>(viewport); });
    _productivity_and_privacy_tab = _buildScrollableSettingsTab([&](QWidget* viewport) {
        return makeSettingsPage<ProductivityAndPrivacySettingsWidget>(localized_ui_strings, viewport);
    });

    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS)
        _ids.emplace_back(description.id(), addWidget(tabScrollArea(description.id())));
    setTab(SettingsContentTabEnum::Zevarez);
}

QScrollArea* SettingsParameterPanel::tabScrollArea(SettingsContentTabEnum tab) const
{
    for (const auto& [candidate, member] : TAB_SCROLL_AREAS) {
        if (candidate == tab)
            return this->*member;
    }
    return nullptr;
}

template <class MakePage>
QScrollArea* SettingsParameterPanel::_buildScrollableSettingsTab(MakePage&& make_page)
{
    auto* scroll_area = new QScrollArea(this);
    scroll_area->setAttribute(Qt::WA_StyledBackground, true);
    scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SettingsTabInnerWidget* settings_widget = make_page(scroll_area->viewport());
    settings_widget->setObjectName("SettingsTabContentWidget");
    // A page that styled itself while it was built has not seen its name yet.
    if (settings_widget->testAttribute(Qt::WA_WState_Polished))
        repolish(settings_widget);
    scroll_area->setWidget(settings_widget);
    keepFocusInView(scroll_area);
    return scroll_area;
}

QStackedWidget* SettingsParameterPanel::createScrollbarsWidget(QWidget* parent)
{
    auto* side = new QStackedWidget(parent);
    side->setObjectName("ScrollbarsStackedWidget");
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        auto* bar = new QScrollBar(Qt::Vertical, side);
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        tabScrollArea(description.id())->setVerticalScrollBar(bar);
        side->addWidget(bar);
    }
    side->setCurrentIndex(currentIndex());
    connect(this, &QStackedWidget::currentChanged, side, &QStackedWidget::setCurrentIndex);
    return side;
}

void SettingsParameterPanel::setTab(SettingsContentTabEnum section)
{
    for (const auto& [tab, index] : _ids) {
        if (tab == section) {
            setCurrentIndex(index);
            return;
        }
    }
}

std::optional<SettingsContentTabEnum> SettingsParameterPanel::getSelectedTab() const
{
    for (const auto& [tab, index] : _ids) {
        if (index == currentIndex())
            return tab;
    }
    return std::nullopt;
}

template <class Page>
Page* SettingsParameterPanel::_page(QScrollArea* scroll_area) const
{
    return static_cast<Page*>(scroll_area->widget());
}

SettingsPages SettingsParameterPanel::getSettingsWidgets() const
{
    return SettingsPages{
        _page<SystemSettingsWidget>(_system_tab),
        _page<TrackerSettingsWidget>(_tracker_tab),
        _page<GameConnectionsSettingsWidget>(_game_connections_tab),
        _page<HotkeysSettingsWidget>(_hotkeys_tab),
        _page<HelpSettingsWidget>(_help_tab),
        _page<AboutSettingsWidget>(_about_tab),
        _page<InGameCameraSettingsWidget>(_in_game_camera_tab),
        _page<GazeOverlaySettingsWidget>(_gaze_overlay_tab),
        _page<ProductivityAndPrivacySettingsWidget>(_productivity_and_privacy_tab),
    };
}
