#include "Hushlens/GUI/CameraPlacementTooltipWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

CameraPlacementLimitedSupportDisplayTooltipWidget::CameraPlacementLimitedSupportDisplayTooltipWidget(QWidget* parent)
    : CustomTooltipWidget(CAMERA_BETA_TITLE_TOOLTIP_IDENTIFIER, parent)
{
    _title_label = new QLabel(UIStrings::LIMITED_FUNCTIONALITY_SCREEN_TOOLTIP_TITLE(), this);
    _title_label->setObjectName("SettingsTitle");
    _title_label->setIndent(0);
    _hide_default_title = true;

    _beta_label = new QLabel(UIStrings::BETA(), this);
    _beta_label->setAlignment(Qt::AlignTop);
    _beta_label->setIndent(0);
    _beta_label->setObjectName("BetaLabelOnSectionHeader");

    _note_label = new QLabel(UIStrings::LIMITED_FUNCTIONALITY_SCREEN_TOOLTIP_DESCRIPTION(), this);
    _note_label->setWordWrap(true);
    _note_label->setObjectName("SettingsNote");
    _note_label->setIndent(0);

    auto* title_line = new QHBoxLayout();
    title_line->addWidget(_title_label);
    title_line->addWidget(_beta_label);
    title_line->setSpacing(0);
    title_line->setContentsMargins(0, 0, 0, 0);

    auto* main_layout = new QVBoxLayout();
    main_layout->addLayout(title_line);
    main_layout->addWidget(_note_label);
    main_layout->addStretch();
    main_layout->setSpacing(0);
    main_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(main_layout);
}

CameraPlacementTooltipWidget::CameraPlacementTooltipWidget(QWidget* parent)
    : CustomTooltipWidget(CAMERA_PLACEMENT_TOOLTIP_IDENTIFIER, parent)
{
    auto* description = new QLabel(tr_global(UIStrings::CAMERA_PLACEMENT_TOOLTIP_DESCRIPTION()), this);
    description->setWordWrap(true);
    description->setObjectName("SettingsNote");
    description->setIndent(0);

    auto* info = new QLabel(tr_global(UIStrings::CAMERA_PLACEMENT_TOOLTIP_INFO()));
    info->setWordWrap(true);
    info->setObjectName("InfoNote");

    // The icon stays at the top of the note however many lines it wraps to.
    auto* icon_column = new QVBoxLayout();
    icon_column->setContentsMargins(0, 0, 0, 0);
    icon_column->setSpacing(0);
    icon_column->addSpacing(4);
    icon_column->addWidget(new QSvgWidget(QStringLiteral(":/Icons/icon_info.svg"), this));
    icon_column->addStretch();

    auto* info_line = new QHBoxLayout();
    info_line->setContentsMargins(0, 0, 0, 0);
    info_line->setSpacing(0);
    info_line->addLayout(icon_column);
    info_line->addWidget(info);

    auto* main_layout = new QVBoxLayout();
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(0);
    main_layout->addWidget(description);
    main_layout->addLayout(info_line);
    setLayout(main_layout);

    // Long texts wrap in the width the pane gives instead of widening it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
}
