// The output section: the FreeTrack protocol group and the Opentrack setup-guide row.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "Hushlens/UIStrings.h"

void InGameCameraSettingsWidget::_buildCustomOpentrackInstallSettings(QVBoxLayout* content_layout)
{
    _output_section =
        new SettingsTabSectionHeader(tr_global(UIStrings::IN_GAME_CAMERA_SETTINGS_OUTPUT_SECTION_TITLE()), this);

    std::tie(_opentrack_protocol_toggle_row_box_widget, _opentrack_protocol_toggle) = _buildToggleRowBox(
        tr_global(UIStrings::OPENTRACK_FREETRACK_PROTOCOL()), {}, tr_global(UIStrings::FREETRACK_PROTOCOL_TOOLTIP_TITLE()),
        tr_global(UIStrings::FREETRACK_PROTOCOL_TOOLTIP_DESCRIPTION()), UIStrings::ENABLED(), UIStrings::DISABLED());

    _opentrack_install_or_uninstall_button =
        new QPushButton(tr_global(UIStrings::FREETRACK_PROTOCOL_INSTALL_BUTTON_LABEL()), this);
    connect(_opentrack_install_or_uninstall_button, &QPushButton::clicked, this,
            &InGameCameraSettingsWidget::ToggleInstallCustomOpentrackRequested);
    _opentrack_install_or_uninstall_button->setObjectName(QStringLiteral("MainButtonOfARowBoxWidget"));

    _opentrack_install_row_box_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::FREETRACK_PROTOCOL_INSTALL_LABEL()), _opentrack_install_or_uninstall_button, std::nullopt,
        nullptr, tr_global(UIStrings::FREETRACK_PROTOCOL_INSTALL_LABEL_TOOLTIP_TITLE()),
        tr_global(UIStrings::FREETRACK_PROTOCOL_INSTALL_LABEL_TOOLTIP_DESCRIPTION()), nullptr);
    connect(_opentrack_install_row_box_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);

    _opentrack_setup_info_label =
        new QLabel(tr_global(UIStrings::FREETRACK_PROTOCOL_INSTALL_OVERRIDEN_EXTERNALLY()), this);
    _opentrack_setup_info_label->setAlignment(Qt::AlignCenter);
    _opentrack_setup_info_label->setWordWrap(true);
    _opentrack_setup_info_label->setObjectName(QStringLiteral("SettingsTooltipInfoLabelInDropdown"));

    auto* warning_icon = new QSvgWidget(QStringLiteral(":/Icons/icon_warning.svg"), this);
    warning_icon->setObjectName(QStringLiteral("ConfigurationNeededIcon"));
    auto* warning_frame = new QFrame(this);
    auto* warning_layout = new QVBoxLayout(warning_frame);
    warning_layout->setContentsMargins(0, 0, 0, 0);
    warning_layout->setSpacing(0);
    warning_layout->addWidget(warning_icon, 0, Qt::AlignCenter);
    warning_frame->setObjectName(QStringLiteral("OpentrackSetupInfoWidgetWarningFrame"));
    _opentrack_setup_info_widget = new QFrame(this);
    auto* layout = new QHBoxLayout(_opentrack_setup_info_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(warning_frame);
    layout->addWidget(_opentrack_setup_info_label);
    _opentrack_setup_info_widget->setObjectName(QStringLiteral("OpentrackSetupInfoWidget"));

    _custom_opentrack_droppable_group_widget = new DroppableRowBoxWidgetGroupWidget(
        _opentrack_protocol_toggle_row_box_widget, {_opentrack_install_row_box_widget, _opentrack_setup_info_widget},
        nullptr, this);

    auto* opentrack_setup_button = new PushButtonWithHyperlinkIcon(tr_global(UIStrings::SETUP_GUIDE_BUTTON()), this);
    opentrack_setup_button->setFocusPolicy(Qt::NoFocus);
    connect(opentrack_setup_button, &QPushButton::clicked, this,
            &InGameCameraSettingsWidget::setupOpentrackGuideButtonClicked);
    QString guide_description = tr_global(UIStrings::IN_GAME_CAMERA_OPENTRACK_SETUP_GUIDE_TOOLTIP_DESCRIPTION());
    guide_description.replace(QStringLiteral("{freetrack_protocol}"), tr_global(UIStrings::OPENTRACK_FREETRACK_PROTOCOL()));
    _opentrack_setup_widget = new ToolTipCapableRowBoxWidget(
        tr_global(UIStrings::IN_GAME_CAMERA_OPENTRACK_SETUP_GUIDE_LABEL()), opentrack_setup_button, std::nullopt,
        nullptr, tr_global(UIStrings::IN_GAME_CAMERA_OPENTRACK_SETUP_GUIDE_TOOLTIP_TITLE()), guide_description, this);
    connect(_opentrack_setup_widget, &ToolTipCapableRowBoxWidget::toolTipNeedsUpdate, this,
            &SettingsTabInnerWidget::toolTipNeedsUpdate);

    _output_section->hide();
    _custom_opentrack_droppable_group_widget->hide();
    _opentrack_setup_widget->hide();
    // Placed in the column at the builder's point, so that once shown they sit below the head groups instead of
    // being drawn over the page's top-left corner.
    content_layout->addWidget(_output_section);
    content_layout->addWidget(_custom_opentrack_droppable_group_widget);
    content_layout->addWidget(_opentrack_setup_widget);
}

// The header comes and goes with the setup-guide row, its content here: the FreeTrack group offers a system
// registration that only Windows keeps (games in Wine and Proton get the device interface through their prefixes,
// on the Game Connection tab), so it stays hidden.
void InGameCameraSettingsWidget::setOutputSectionVisible(bool visible)
{
    _output_section->setVisible(visible);
    _custom_opentrack_droppable_group_widget->setVisible(false);
    _opentrack_setup_widget->setVisible(visible);
    adjustSize();
}

void InGameCameraSettingsWidget::updateFreetrackUsabilityInfo(const FreetrackUsabilityInfo& freetrack_usability_info)
{
    const FreetrackUsabilityInfo old = _freetrack_usability_info;
    const FreetrackUsabilityInfo& next = freetrack_usability_info;
    if ((old.can_be_used() && !next.can_be_used())
        || (!next.can_be_used() && next.disabled_by_external_application()))
        setOutputSectionVisible(true);
    _freetrack_usability_info = next;
    if (next.can_be_used()) {
        _opentrack_install_or_uninstall_button->setText(tr_global(UIStrings::FREETRACK_PROTOCOL_UNINSTALL_BUTTON_LABEL()));
    } else {
        _opentrack_install_or_uninstall_button->setText(tr_global(UIStrings::FREETRACK_PROTOCOL_INSTALL_BUTTON_LABEL()));
        const QString label_text =
            next.disabled_by_external_application()
                ? tr_global(UIStrings::FREETRACK_PROTOCOL_INSTALL_OVERRIDEN_EXTERNALLY())
                : tr_global(UIStrings::FREETRACK_PROTOCOL_NOT_INSTALLED_INFO()) + QStringLiteral(" ")
                      + tr_global(UIStrings::FREETRACK_PROTOCOL_NOT_INSTALLED_INFO_CTA_ADD_ON());
        _opentrack_setup_info_label->setText(label_text);
    }
    _custom_opentrack_droppable_group_widget->setSubwidgetVisible(_opentrack_setup_info_widget, !next.can_be_used());
    _custom_opentrack_droppable_group_widget->setDropChecked(!next.can_be_used()
                                                             || _custom_opentrack_droppable_group_widget->dropChecked());
    adjustSize();
}
