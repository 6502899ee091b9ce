#pragma once
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QScreen>
#include <QString>
#include <QWidget>

#include "Common/Backend/backend_api_definitions.h"

class CameraButton;
class QButtonGroup;
class QLabel;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class ToolTipCapableSvgWidget;

// Gap between a screen's status icon and the drawn screen's top-right corner, across and down, in pixels.
inline constexpr int INFO_ICON_OFFSET = 5;

// How one screen is drawn under the current selection.
struct ScreenRenderProperties
{
    bool is_main;
    bool is_supported_secondary;
    bool screen_size_is_good_for_tracking;
    std::optional<CameraPosition> camera_position;   // the button that starts checked; none on other screens
    QString text_label;
};

// The child widgets made for one screen; the drawing area owns them through Qt parenting.
struct ScreenWidgets
{
    QPointer<CameraButton> top_camera_button;
    QPointer<CameraButton> bottom_camera_button;
    QPointer<ToolTipCapableSvgWidget> info_icon;
    QPointer<QLabel> text;
};

// A camera position button; its two pictures come from the style sheet. It never toggles itself: presses go on
// to the drawing area, which decides which button becomes checked.
class CameraButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int _size = 32;

    explicit CameraButton(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The drawing area of the placement picker: every screen in its physical arrangement, scaled into the area, with
// a camera button in the middle of its top and bottom edge. The one checked button is the selection (main screen
// uid, camera position). Widgets of a rebuild are retired with deferred deletion, since a rebuild may run from
// inside a press on one of them. GUI thread only.
class ScreenCameraPlacementInteractiveWidget : public QWidget
{
    Q_OBJECT
    // The drawn screens' colours, set by the style sheet.
    Q_PROPERTY(QColor screenBorderColor MEMBER _screen_border_color)
    Q_PROPERTY(QColor screenColor MEMBER _screen_color)
    Q_PROPERTY(QColor mainScreenColor MEMBER _main_screen_color)

public:
    using ScreenList = QList<QPointer<QScreen>>;

    explicit ScreenCameraPlacementInteractiveWidget(bool show_non_main_screen_icons,
                                                    std::optional<QString> unsupported_display_tooltip = std::nullopt,
                                                    QWidget* parent = nullptr);

    // Either may come first and again at any time; each rebuilds from the whole stored state. Neither emits
    // settingsModified.
    void updateScreensStatus(const ScreenList& all_qt_screens, const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts);
    void updateWithUserSettings(const QString& main_screen_uid, CameraPosition camera_position);
    // The checked button's screen uid and position; the stored selection when no button is checked.
    std::pair<QString, CameraPosition> getUserSettingsConfig() const;

    // Read by owners: a pick exists while checkedId() is not -1.
    QButtonGroup* _button_group = nullptr;

    // Views for tests and owners; index i of the rectangles belongs to screen i.
    const std::vector<std::pair<QPointer<QScreen>, ScreenWidgets>>& screensWidgets() const { return _screens_widgets; }
    const QList<QRectF>& screensRectsInWidgetCoordinates() const { return _screens_rects_in_widget_coordinates; }
    int mainScreenIndex() const { return _main_screen_index; }

signals:
    void settingsModified();
    void toolTipNeedsUpdate(const QString& title, const QString& description);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _idToggled(int idx, bool checked);
    void _updateOnNewConfiguration();
    void _updateDrawingToWidgetSize();
    ToolTipCapableSvgWidget* _createStatusIcon(const ScreenRenderProperties& properties, bool main_screen_exists);
    void _retireWidgets();

    const bool _show_non_main_screen_icons;
    const std::optional<QString> _unsupported_display_tooltip;
    QPainter _widget_painter;
    QColor _screen_border_color;
    QColor _screen_color;
    QColor _main_screen_color;
    ScreenList _all_qt_screens;
    ScreenLayoutsMm _all_qt_screens_physical_2d_layouts;
    QString _main_screen_uid;
    CameraPosition _camera_position = CameraPosition::Top;
    int _main_screen_index = -1;
    std::vector<std::pair<QPointer<QScreen>, ScreenWidgets>> _screens_widgets;   // in screen order
    QList<QRectF> _screens_rects_in_widget_coordinates;
};

// The panel around the drawing area, padded and coloured by the style sheet. Owners use interactive_widget.
class ScreenCameraPlacementWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ScreenCameraPlacementWidget(bool show_non_main_screen_icons,
                                         std::optional<QString> unsupported_display_tooltip = std::nullopt,
                                         QWidget* parent = nullptr);

    ScreenCameraPlacementInteractiveWidget* interactive_widget = nullptr;
};
