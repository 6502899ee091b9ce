#include "Hushlens/GUI/AppInTrayPopupWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QRegion>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Common/GUI/TranslucentWindowShape.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"
#include "Hushlens/UIStrings.h"

namespace {
constexpr int GIF_CORNER_RADIUS = 6;
}

AppInTrayPopupWidget::AppInTrayPopupWidget(QSystemTrayIcon* tray_icon, QWidget* parent)
    : TrayWidget(tray_icon, parent)
{
    setWindowIcon(get_app_window_icon());
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Unblended, the rounded corners show black: cut to what it paints.
    new TranslucentWindowShape(this);
    setBoundPositionToTaskbar(true);
    // Stays up when it loses focus or the user clicks elsewhere: only its owner puts it away.
    setSignalFocusOut(false);

    _close_button = new QToolButton(this);
    _close_button->setObjectName("CloseButton");
    connect(_close_button, &QToolButton::clicked, this, &AppInTrayPopupWidget::_onCloseButtonClicked);
    auto* title_label = new QLabel("Orvel Eye Zevarez", this);   // the product's name in every language
    title_label->setObjectName("TitleLabel");
    auto* title_icon = new QSvgWidget(":/Icons/tray_menu_icon.svg", this);
    title_icon->setObjectName("TitleIcon");
    auto* top_bar = new QHBoxLayout();
    top_bar->addWidget(title_icon);
    top_bar->addWidget(title_label);
    top_bar->addStretch();
    top_bar->addWidget(_close_button);
    top_bar->setContentsMargins(0, 0, 0, 0);
    top_bar->setSpacing(0);

    _gif_player_label = new GIFPlayerLabel(":/Icons/orvel_in_tray.gif", this);
    _gif_player_label->setObjectName("UserTipImage");
    _gif_player_label->setVideoAtFirstFrame();
    auto* text_label = new QLabel(tr_global(UIStrings::ORVEL_IN_TRAY_POPUP_INFO_TEXT()), this);
    text_label->setWordWrap(true);
    text_label->setAlignment(Qt::AlignLeft);
    text_label->setObjectName("InfoLabel");
    _checkbox = new QCheckBox(tr_global(UIStrings::ORVEL_IN_TRAY_POPUP_CHECKBOX_TEXT()), this);

    auto* content_layout = new QVBoxLayout();
    content_layout->addLayout(top_bar);
    content_layout->addWidget(text_label);
    content_layout->addWidget(_gif_player_label);
    content_layout->addWidget(_checkbox, 0, Qt::AlignRight);
    content_layout->setContentsMargins(0, 0, 0, 0);
    content_layout->setSpacing(0);
    // The frame takes the layout's widgets as children: it is the popup's only direct child, as the sheet expects.
    auto* frame = new QFrame(this);
    frame->setLayout(content_layout);
    _gif_player_label->setAttribute(Qt::WA_TranslucentBackground, true);

    auto* main_layout = new QVBoxLayout();
    main_layout->addWidget(frame);
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(0);
    setLayout(main_layout);
    adjustSize();
}

void AppInTrayPopupWidget::_onCloseButtonClicked()
{
    emit closeClicked(_checkbox->isChecked());
}

void AppInTrayPopupWidget::showEvent(QShowEvent* event)
{
    TrayWidget::showEvent(event);
    _applyRoundedMaskToGif(GIF_CORNER_RADIUS);
    if (_gif_player_label != nullptr)
        _gif_player_label->start();
}

void AppInTrayPopupWidget::hideEvent(QHideEvent* event)
{
    TrayWidget::hideEvent(event);
    if (_gif_player_label != nullptr)
        _gif_player_label->stop();
}

void AppInTrayPopupWidget::resizeEvent(QResizeEvent* event)
{
    TrayWidget::resizeEvent(event);
    _applyRoundedMaskToGif(GIF_CORNER_RADIUS);
}

void AppInTrayPopupWidget::_applyRoundedMaskToGif(int radius)
{
    if (_gif_player_label == nullptr)
        return;
    const QSize size = _gif_player_label->size();
    if (size.width() <= 0 || size.height() <= 0)
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(0.0, 0.0, size.width(), size.height()), radius, radius);
    _gif_player_label->setMask(QRegion(path.toFillPolygon().toPolygon()));
}
