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
// names (exact match; the first registered wins). The help vanishes when the pointer leaves its control, so it is
// never cut: one taller than the room below its place rises into the room above it, one taller than the column takes
// a smaller type, and then the room left of it too (the style sheet's "helpFit" rules). GUI thread only.
class SettingsTooltipTab : public QFrame
{
    Q_OBJECT

public:
    explicit SettingsTooltipTab(QWidget* parent = nullptr);

    void setToolTipInfo(const QString& title, const QString& description_or_unique_identifier);
    // Adopts the tooltip; it stays hidden until named.
    void registerCustomBottomTooltip(CustomTooltipWidget* tooltip);
    void setMissingRequiredSetting(RequiredSetting missing_setting = RequiredSetting::NONE);
    // "", "raised", "compact" or "wide": how the help shown now is fitted to the column.
    QString helpFit() const;
    // The sheet's full width; a narrow window may give the column less.
    QSize sizeHint() const override;

    ConfigurationRequiredWidget* _configuration_required_widget = nullptr;
    QLabel* _title_label = nullptr;   // "SettingsTitle"
    QLabel* _note_label = nullptr;    // "SettingsNote"
    std::vector<CustomTooltipWidget*> _custom_tooltips;
    QVBoxLayout* _custom_tooltips_layout = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the column's content needs at its width, padding included.
    int _neededHeight() const;
    void _fitHelpToRoom();
    void _setHelpFit(const char* fit);

    bool _fitting = false;
};
