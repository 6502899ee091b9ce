#include "Hushlens/GUI/FeatureGuidanceDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMovie>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/FocusInView.h"
#include "Common/GUI/InfoBoxWidget.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/UIStrings.h"

namespace {

QBoxLayout* _tight(QBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Asks for the width its style allows at most, yet yields to a narrower window (a tiling window manager's tile): the
// cards then scroll sideways instead of running out of the window.
class YieldingScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        QSize hint = QScrollArea::sizeHint();
        if (maximumWidth() < QWIDGETSIZE_MAX)
            hint.setWidth(maximumWidth());
        return hint;
    }
};

}   // namespace

GIFPlayerLabel::GIFPlayerLabel(const QString& gif_path, QWidget* parent)
    : QLabel(parent)
    , _movie(new QMovie(gif_path, QByteArray(), this))
{
    setMovie(_movie);
    setScaledContents(true);
}

void GIFPlayerLabel::start()
{
    _movie->start();
}

void GIFPlayerLabel::stop()
{
    _movie->stop();
}

void GIFPlayerLabel::setVideoAtFirstFrame()
{
    // A running movie ignores start(): stopping first rewinds it, so the first frame is shown in every state.
    _movie->stop();
    _movie->start();
    _movie->stop();
}

void GIFPlayerLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Decoded at the label's own size, proportions not kept: the clip fills the label exactly.
    _movie->setScaledSize(size());
}

FeatureGuidanceOverlayWidget::FeatureGuidanceOverlayWidget(const QString& title, const QString& description,
                                                           const std::optional<QString>& button_text, QWidget* parent)
    : QFrame(parent)
{
    _info_box_widget = new InfoBoxWidget(title, description, false, std::nullopt, button_text, this);
    connect(_info_box_widget, &InfoBoxWidget::buttonClicked, this, &FeatureGuidanceOverlayWidget::buttonClicked);
    auto* row = _tight(new QHBoxLayout());
    row->addStretch();
    row->addWidget(_info_box_widget);
    row->addStretch();
    auto* layout = _tight(new QVBoxLayout());
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    setLayout(layout);
}

FeatureGuidanceRowBoxWidget::FeatureGuidanceRowBoxWidget(QWidget* parent)
    : QFrame(parent)
{
    _shadow_effect = new QGraphicsDropShadowEffect(this);
    _shadow_effect->setColor(QColor(0, 0, 0, 128));
    _shadow_effect->setOffset(0, 2);
    _shadow_effect->setBlurRadius(8);
    setGraphicsEffect(_shadow_effect);
}

FeatureGuidanceCardWidget::FeatureGuidanceCardWidget(const QString& title, const QString& description,
                                                     const QString& action_button, const QString& video_path,
                                                     bool picture_first, std::function<void()> button_clicked_slot,
                                                     QWidget* parent)
    : FeatureGuidanceRowBoxWidget(parent)
{
    auto* title_label = new QLabel(title, this);
    title_label->setObjectName("Title");
    title_label->setWordWrap(true);
    title_label->setAlignment(Qt::AlignCenter);
    auto* description_label = new QLabel(description, this);
    description_label->setObjectName("Description");
    description_label->setWordWrap(true);
    description_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    description_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* button = new BoxShadowPushButton(action_button, this);
    // The first card's button would take every Enter in the guide and open its web page.
    button->setAutoDefault(false);
    if (button_clicked_slot)
        connect(button, &QPushButton::clicked, this, [slot = std::move(button_clicked_slot)] { slot(); });

    auto* text_column = _tight(new QVBoxLayout());
    text_column->addStretch();
    text_column->addWidget(title_label, 0, Qt::AlignLeft);
    text_column->addWidget(description_label, 0, Qt::AlignLeft | Qt::AlignTop);
    text_column->addWidget(button, 0, Qt::AlignCenter);
    text_column->addStretch();

    _gif_player_label = new GIFPlayerLabel(video_path, this);
    _gif_player_label->setObjectName("VisualDescription");
    _gif_player_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* clip_column = _tight(new QVBoxLayout());
    clip_column->addStretch();
    clip_column->addWidget(_gif_player_label, 0, Qt::AlignVCenter);
    clip_column->addStretch();

    auto* row = _tight(new QHBoxLayout());
    row->addLayout(picture_first ? clip_column : text_column);
    row->addStretch();
    row->addLayout(picture_first ? text_column : clip_column);
    setLayout(row);
    _gif_player_label->setVideoAtFirstFrame();
}

void FeatureGuidanceCardWidget::enterEvent(QEnterEvent* event)
{
    _gif_player_label->start();
    FeatureGuidanceRowBoxWidget::enterEvent(event);
}

void FeatureGuidanceCardWidget::leaveEvent(QEvent* event)
{
    _gif_player_label->stop();
    _gif_player_label->setVideoAtFirstFrame();
    FeatureGuidanceRowBoxWidget::leaveEvent(event);
}

FeatureGuidanceDialog::FeatureGuidanceDialog(const QString& title, bool include_dont_show_this_again, QWidget* parent)
    : FramelessCustomWindow(parent)
{
    setWindowIcon(get_app_window_icon());
    setWindowTitle("Setup Guide");
    auto* main_title = new QLabel(title, this);
    main_title->setObjectName("MainTitle");
    _cards_layout = new QVBoxLayout();
    _tight(_cards_layout);
    _cards_layout->addWidget(main_title, 0, Qt::AlignHCenter);
    _cards_layout->addStretch();
    _cards_center_widget = new QFrame(this);
    _cards_center_widget->setLayout(_cards_layout);

    _scroll_bar = new QScrollBar(Qt::Vertical, this);
    _scroll_bar->setContextMenuPolicy(Qt::NoContextMenu);
    _scroll_area = new YieldingScrollArea(this);
    _scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Shown only where the window is narrower than the cards.
    _scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _scroll_area->setVerticalScrollBar(_scroll_bar);
    _scroll_area->setWidget(_cards_center_widget);
    keepFocusInView(_scroll_area);
    auto* centred_row = _tight(new QHBoxLayout());
    centred_row->addStretch();
    centred_row->addWidget(_scroll_area);
    centred_row->addStretch();
    // Outside the centred area, at the window's right edge, still scrolling it.
    centred_row->addWidget(_scroll_bar);

    auto* central_layout = _tight(new QVBoxLayout());
    central_layout->addLayout(centred_row);
    if (include_dont_show_this_again) {
        auto* bottom_frame = new QFrame(this);
        bottom_frame->setObjectName("BottomFrame");
        _dont_show_again_checkbox =
            new QCheckBox(tr_global(UIStrings::SETTINGS_PRIVACY_INFO_DONT_SHOW_AGAIN()), this);
        auto* bottom_row = _tight(new QHBoxLayout());
        bottom_row->addStretch();
        bottom_row->addWidget(_dont_show_again_checkbox);
        bottom_frame->setLayout(bottom_row);
        central_layout->addWidget(bottom_frame);
    }
    auto* central_frame = new QFrame(this);
    central_frame->setLayout(central_layout);
    setCentralWidget(central_frame);
    setResizable(true);
}

void FeatureGuidanceDialog::addFeatureCardToTop(const QString& title, const QString& description,
                                                const QString& action_button, const QString& video_path,
                                                std::function<void()> button_clicked_slot, bool picture_first)
{
    auto* card = new FeatureGuidanceCardWidget(title, description, action_button, video_path, picture_first,
                                               std::move(button_clicked_slot), this);
    _cards_layout->insertWidget(1, card);
    // The scroll area does not resize its widget: the frame grows to its new size hint itself.
    _cards_center_widget->adjustSize();
}

void FeatureGuidanceDialog::addBlockingOverlay(const QString& title, const QString& description,
                                               const std::optional<QString>& button_text)
{
    if (_feature_activated_overlay_widget != nullptr)
        return;
    _feature_activated_overlay_widget = new FeatureGuidanceOverlayWidget(title, description, button_text, this);
    connect(_feature_activated_overlay_widget, &FeatureGuidanceOverlayWidget::buttonClicked, this,
            &FeatureGuidanceDialog::closeFeatureActivatedOverlay);
}

void FeatureGuidanceDialog::closeFeatureActivatedOverlay()
{
    if (_feature_activated_overlay_widget == nullptr)
        return;
    _feature_activated_overlay_widget->deleteLater();
    _feature_activated_overlay_widget = nullptr;
}

void FeatureGuidanceDialog::closeEvent(QCloseEvent* event)
{
    if (_dont_show_again_checkbox != nullptr && _dont_show_again_checkbox->isChecked())
        emit aboutToCloseWithDontShowThisAgain();
    FramelessCustomWindow::closeEvent(event);
}

// A dialog's Escape only rejects, which hides the guide without a close: its box and its close would go unreported.
void FeatureGuidanceDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    FramelessCustomWindow::keyPressEvent(event);
}

void FeatureGuidanceDialog::_repositionOverlayedWidgetsAfterResizeEvent()
{
    FramelessCustomWindow::_repositionOverlayedWidgetsAfterResizeEvent();
    if (_feature_activated_overlay_widget != nullptr)
        _feature_activated_overlay_widget->setGeometry(centralWidgetGeometry());
}
