#pragma once
#include <functional>
#include <optional>

#include <QFrame>
#include <QLabel>
#include <QString>

#include "Common/GUI/FramelessCustomWindow.h"

class InfoBoxWidget;
class QCheckBox;
class QGraphicsDropShadowEffect;
class QMovie;
class QResizeEvent;
class QScrollArea;
class QScrollBar;
class QVBoxLayout;

// A label that shows a short animated clip scaled to its own size and plays it only when asked; when not
// playing it shows a still frame. Its size comes from the style sheet of the widget that uses it.
class GIFPlayerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GIFPlayerLabel(const QString& gif_path, QWidget* parent = nullptr);

    void start();
    void stop();
    // Starts and stops at once: the clip stands at its first frame.
    void setVideoAtFirstFrame();

    QMovie* movie_for_testing() const { return _movie; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMovie* _movie;
};

// The dark layer over a guidance dialog's content with a centred message box; its button removes the layer.
class FeatureGuidanceOverlayWidget : public QFrame
{
    Q_OBJECT

public:
    FeatureGuidanceOverlayWidget(const QString& title, const QString& description,
                                 const std::optional<QString>& button_text = std::nullopt, QWidget* parent = nullptr);

    InfoBoxWidget* _info_box_widget = nullptr;

signals:
    void buttonClicked();
};

// Common base of the guidance dialog's card rows: the sheet styles them by this class name; each has a shadow.
class FeatureGuidanceRowBoxWidget : public QFrame
{
    Q_OBJECT

public:
    explicit FeatureGuidanceRowBoxWidget(QWidget* parent = nullptr);

    QGraphicsDropShadowEffect* _shadow_effect = nullptr;
};

// One card: title, explanation and action button beside a clip that plays only while the pointer is over the card.
class FeatureGuidanceCardWidget : public FeatureGuidanceRowBoxWidget
{
    Q_OBJECT

public:
    FeatureGuidanceCardWidget(const QString& title, const QString& description, const QString& action_button,
                              const QString& video_path, bool picture_first = false,
                              std::function<void()> button_clicked_slot = {}, QWidget* parent = nullptr);

    GIFPlayerLabel* _gif_player_label = nullptr;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The "Setup Guide" window: a heading over cards (the newest on top) in a scrolled column, an optional
// don't-show-again box reported at close, and an optional blocking overlay. It stores nothing. GUI thread only.
class FeatureGuidanceDialog : public FramelessCustomWindow
{
    Q_OBJECT

public:
    explicit FeatureGuidanceDialog(const QString& title, bool include_dont_show_this_again = true,
                                   QWidget* parent = nullptr);

    void addFeatureCardToTop(const QString& title, const QString& description, const QString& action_button,
                             const QString& video_path, std::function<void()> button_clicked_slot = {},
                             bool picture_first = false);
    // Neither shows nor places the overlay: the dialog's show and its next resize do. A second call while one is
    // there keeps the first.
    void addBlockingOverlay(const QString& title, const QString& description,
                            const std::optional<QString>& button_text);
    void closeFeatureActivatedOverlay();

    QVBoxLayout* _cards_layout = nullptr;
    QFrame* _cards_center_widget = nullptr;
    QScrollArea* _scroll_area = nullptr;
    QScrollBar* _scroll_bar = nullptr;
    QCheckBox* _dont_show_again_checkbox = nullptr;
    FeatureGuidanceOverlayWidget* _feature_activated_overlay_widget = nullptr;

signals:
    void aboutToCloseWithDontShowThisAgain();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void _repositionOverlayedWidgetsAfterResizeEvent() override;
};
