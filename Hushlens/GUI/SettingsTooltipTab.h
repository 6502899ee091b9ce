#pragma once
#include <vector>

#include <QFrame>
#include <QString>

#include "Hushlens/GUI/ConfigurationRequiredWidget.h"

class CustomTooltipWidget;
class QLabel;
class QVBoxLayout;

// The settings window's right-hand column: the configuration-required notice, then the help for the control under
// the pointer, a title over either a plain note or a registered custom tooltip whose identifier the description
// names (exact match; the first registered wins). GUI thread only.
class SettingsTooltipTab : public QFrame
{
    Q_OBJECT

public:
    explicit SettingsTooltipTab(QWidget* parent = nullptr);

    void setToolTipInfo(const QString& title, const QString& description_or_unique_identifier);
    // Adopts the tooltip; it stays hidden until named.
    void registerCustomBottomTooltip(CustomTooltipWidget* tooltip);
    void setMissingRequiredSetting(RequiredSetting missing_setting = RequiredSetting::NONE);

    ConfigurationRequiredWidget* _configuration_required_widget = nullptr;
    QLabel* _title_label = nullptr;   // "SettingsTitle"
    QLabel* _note_label = nullptr;    // "SettingsNote"
    std::vector<CustomTooltipWidget*> _custom_tooltips;
    QVBoxLayout* _custom_tooltips_layout = nullptr;
};
