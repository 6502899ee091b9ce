#include "Hushlens/GUI/CameraTiltSelectionWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/ConnectedSwitch.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/UIStrings.h"

namespace {

QStringList _tilt_labels()
{
    QStringList labels;
    for (const std::string& label : SettingsConstants::live().CAMERA_TILT_SUPPORTED_VALUES_AS_STRINGS())
        labels.append(QString::fromStdString(label));
    return labels;
}

}   // namespace

CameraTiltSelectionWidget::CameraTiltSelectionWidget(QWidget* parent)
    : CameraTiltSelectionWidget(new ConnectedSwitch(_tilt_labels()), parent)
{
}

CameraTiltSelectionWidget::CameraTiltSelectionWidget(ConnectedSwitch* connected_switch, QWidget* parent)
    : ToolTipCapable<RowBoxWidget>(tr_global(UIStrings::CAMERA_TILT_PARAMETER_TOOLTIP_TITTLE()),
                                   CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP, tr_global(UIStrings::CAMERA_TILT_PARAMETER()),
                                   connected_switch, std::nullopt, std::function<void()>{}, nullptr, nullptr, parent)
    , _connected_switch(connected_switch)
{
}

CustomTooltipWidget* CameraTiltSelectionWidget::createCustomTooltipWidget()
{
    return new CameraTiltSelectionTooltipWidget(this);
}

const std::map<QString, QString>& CameraTiltSelectionTooltipWidget::CAMERA_TILT_ICON_PER_VALUE()
{
    static const std::map<QString, QString> icons = [] {
        const QStringList labels = _tilt_labels();
        return std::map<QString, QString>{{labels.value(0), QStringLiteral(":/Icons/camera_and_arrow_tilt_down.svg")},
                                          {labels.value(1), QStringLiteral(":/Icons/camera_and_arrow_tilt_zero.svg")},
                                          {labels.value(2), QStringLiteral(":/Icons/camera_and_arrow_tilt_up.svg")}};
    }();
    return icons;
}

CameraTiltSelectionTooltipWidget::CameraTiltSelectionTooltipWidget(QWidget* parent)
    : CustomTooltipWidget(CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP, parent)
{
    auto* description = new QLabel(tr_global(UIStrings::CAMERA_TILT_PARAMETER_TOOLTIP_DESCRIPTION()));
    description->setWordWrap(true);
    description->setObjectName("SettingsNote");
    description->setIndent(0);

    auto* main_layout = new QVBoxLayout();
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(0);
    main_layout->addWidget(description);

    const auto& icons = CAMERA_TILT_ICON_PER_VALUE();
    for (const QString& label : _tilt_labels()) {
        const auto icon_path = icons.find(label);
        auto* icon = new QSvgWidget(icon_path != icons.end() ? icon_path->second : QString(), this);
        icon->setObjectName("CameraTiltIcon");

        auto* degrees = new QLabel(label + " " + tr_global(UIStrings::CAMERA_TILT_PARAMETER_TOOLTIP_DEGREES()), this);
        degrees->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        degrees->setObjectName("DegreesLabel");

        auto* tilt_line = new QHBoxLayout();
        tilt_line->setContentsMargins(0, 0, 0, 0);
        tilt_line->setSpacing(0);
        tilt_line->addWidget(icon);
        tilt_line->addWidget(degrees);

        auto* spacer = new QFrame(this);
        main_layout->addWidget(spacer);
        main_layout->addLayout(tilt_line);
    }
    setLayout(main_layout);
}
