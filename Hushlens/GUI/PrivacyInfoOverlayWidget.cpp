#include "Hushlens/GUI/PrivacyInfoOverlayWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Common/GUI/InfoBoxWidget.h"
#include "Hushlens/UIStrings.h"

PrivacyInfoOverlayWidget::PrivacyInfoOverlayWidget(QWidget* parent)
    : QFrame(parent)
{
    setProperty("lookOverlay", true);   // covers the settings window until the notice is read
    _privacy_info_box_widget = new InfoBoxWidget(tr_global(UIStrings::PRIVACY_BOX_TITLE()),
                                                 tr_global(UIStrings::SETTINGS_PRIVACY_INFO_TEXT()), true,
                                                 tr_global(UIStrings::SETTINGS_PRIVACY_INFO_DONT_SHOW_AGAIN()),
                                                 std::nullopt, this);
    connect(_privacy_info_box_widget, &InfoBoxWidget::closeClicked, this, &PrivacyInfoOverlayWidget::closeClicked);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(_privacy_info_box_widget);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
}

bool PrivacyInfoOverlayWidget::dontShowAgainChecked() const
{
    return _privacy_info_box_widget->dontShowAgainChecked();
}
