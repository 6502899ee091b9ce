#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"

#include <algorithm>
#include <cmath>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>

#include "Common/Backend/screen_manager.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Common/Utils/OS/display_utils.h"
#include "Hushlens/GUI/CameraPlacementTooltipWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

constexpr double RECT_PADDING_PX = 1.0;

ScreenView _screen_view(QScreen* screen, const QRect& os_geometry)
{
    return ScreenView{screen,
                      screen->name(),
                      ScreenManager::get_screen_uid(screen),
                      screen->geometry(),
                      screen_physical_size_mm(screen),
                      screen->devicePixelRatio(),
                      screen->physicalDotsPerInch(),
                      os_geometry,
                      self_scaled_screen_geometry(screen)};
}

}   // namespace

// ---- CameraButton ---------------------------------------------------------------------------------------------

CameraButton::CameraButton(QWidget* parent)
    : QPushButton(QString(), parent)
{
    setIconSize(QSize(_size, _size));
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void CameraButton::mousePressEvent(QMouseEvent* event)
{
    // The drawing area decides which button becomes checked.
    event->ignore();
}

// ---- ScreenCameraPlacementWidget ------------------------------------------------------------------------------

ScreenCameraPlacementWidget::ScreenCameraPlacementWidget(bool show_non_main_screen_icons,
                                                         std::optional<QString> unsupported_display_tooltip,
                                                         QWidget* parent)
    : QFrame(parent)
{
    interactive_widget = new ScreenCameraPlacementInteractiveWidget(show_non_main_screen_icons,
                                                                    std::move(unsupported_display_tooltip), this);
    auto* layout = new QHBoxLayout();
    layout->addWidget(interactive_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

// ---- ScreenCameraPlacementInteractiveWidget: state and settings -----------------------------------------------

ScreenCameraPlacementInteractiveWidget::ScreenCameraPlacementInteractiveWidget(
    bool show_non_main_screen_icons, std::optional<QString> unsupported_display_tooltip, QWidget* parent)
    : QWidget(parent)
    , _show_non_main_screen_icons(show_non_main_screen_icons)
    , _unsupported_display_tooltip(std::move(unsupported_display_tooltip))
{
    setObjectName(QStringLiteral("ScreenCameraPlacementArea"));
    _button_group = new QButtonGroup(this);
    _button_group->setExclusive(true);
    connect(_button_group, &QButtonGroup::idToggled, this, &ScreenCameraPlacementInteractiveWidget::_idToggled);
}

void ScreenCameraPlacementInteractiveWidget::updateScreensStatus(
    const ScreenList& all_qt_screens, const ScreenLayoutsMm& all_qt_screens_physical_2d_layouts)
{
    _all_qt_screens = all_qt_screens;
    _all_qt_screens_physical_2d_layouts = all_qt_screens_physical_2d_layouts;
    _updateOnNewConfiguration();
}

void ScreenCameraPlacementInteractiveWidget::updateWithUserSettings(const QString& main_screen_uid,
                                                                    CameraPosition camera_position)
{
    _main_screen_uid = main_screen_uid;
    _camera_position = camera_position;
    _updateOnNewConfiguration();
}

std::pair<QString, CameraPosition> ScreenCameraPlacementInteractiveWidget::getUserSettingsConfig() const
{
    for (const auto& [screen, widgets] : _screens_widgets) {
        if (screen.isNull())
            continue;
        if (widgets.top_camera_button && widgets.top_camera_button->isChecked())
            return {ScreenManager::get_screen_uid(screen), CameraPosition::Top};
        if (widgets.bottom_camera_button && widgets.bottom_camera_button->isChecked())
            return {ScreenManager::get_screen_uid(screen), CameraPosition::Bottom};
    }
    return {_main_screen_uid, _camera_position};
}

void ScreenCameraPlacementInteractiveWidget::_idToggled(int /*idx*/, bool checked)
{
    if (!checked)
        return;
    const auto [uid, position] = getUserSettingsConfig();
    _main_screen_uid = uid;
    _camera_position = position;
    _updateOnNewConfiguration();
    emit settingsModified();
}

// ---- Rebuild --------------------------------------------------------------------------------------------------

void ScreenCameraPlacementInteractiveWidget::_updateOnNewConfiguration()
{
    const bool block_signals_previous_status = _button_group->blockSignals(true);

    // A screen Qt has deleted since the last update is no longer drawn.
    _all_qt_screens.removeIf([](const QPointer<QScreen>& screen) { return screen.isNull(); });

    QList<QScreen*> screens;
    for (const QPointer<QScreen>& screen : _all_qt_screens)
        screens.append(screen.data());
    const QList<QRect> all_qt_screens_os_geometries = get_screens_os_geometry(screens);

    int main_index = -1;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (ScreenManager::get_screen_uid(screens[i]) == _main_screen_uid) {
            main_index = static_cast<int>(i);
            break;
        }
    }
    QScreen* main_screen = main_index >= 0 ? screens[main_index] : nullptr;

    _main_screen_index = -1;
    std::vector<std::pair<QPointer<QScreen>, ScreenRenderProperties>> screens_render_properties;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QScreen* screen = screens[i];
        const bool size_good = ScreenManager::is_screen_size_good_for_tracking(screen_physical_size_mm(screen));
        const bool is_main = screen == main_screen;
        bool is_supported_secondary = false;
        if (main_screen != nullptr && !is_main) {
            is_supported_secondary = ScreenManager::is_valid_secondary_screen(
                _screen_view(screen, all_qt_screens_os_geometries.value(i)),
                _all_qt_screens_physical_2d_layouts.value(screen).value_or(QRectF()),
                _screen_view(main_screen, all_qt_screens_os_geometries.value(main_index)),
                _all_qt_screens_physical_2d_layouts.value(main_screen).value_or(QRectF()));
        }
        std::optional<CameraPosition> camera_position;
        if (is_main) {
            camera_position = _camera_position;
            _main_screen_index = static_cast<int>(i);
        }
        screens_render_properties.emplace_back(
            screen, ScreenRenderProperties{is_main, is_supported_secondary, size_good, camera_position, QString()});
    }

    _retireWidgets();

    _screens_widgets.clear();
    for (const auto& [screen, properties] : screens_render_properties) {
        auto* label = new QLabel(properties.text_label, this);
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("lookOverlay", true);   // centred on the screen, below its two camera buttons
        label->show();

        auto* top_camera_button = new CameraButton(this);
        auto* bottom_camera_button = new CameraButton(this);
        top_camera_button->show();
        bottom_camera_button->show();
        _button_group->addButton(top_camera_button);
        _button_group->addButton(bottom_camera_button);
        if (properties.is_main) {
            if (properties.camera_position == CameraPosition::Top)
                top_camera_button->setChecked(true);
            else if (properties.camera_position == CameraPosition::Bottom)
                bottom_camera_button->setChecked(true);
        }

        ToolTipCapableSvgWidget* icon = nullptr;
        if (_show_non_main_screen_icons) {
            icon = _createStatusIcon(properties, main_screen != nullptr);
            if (icon != nullptr) {
                connect(icon, &ToolTipCapableSvgWidget::toolTipNeedsUpdate, this,
                        &ScreenCameraPlacementInteractiveWidget::toolTipNeedsUpdate);
                icon->show();
            }
        }
        _screens_widgets.emplace_back(screen, ScreenWidgets{top_camera_button, bottom_camera_button, icon, label});
    }

    _updateDrawingToWidgetSize();
    _button_group->blockSignals(block_signals_previous_status);
}

ToolTipCapableSvgWidget* ScreenCameraPlacementInteractiveWidget::_createStatusIcon(
    const ScreenRenderProperties& properties, bool main_screen_exists)
{
    if ((properties.is_main && !properties.screen_size_is_good_for_tracking) || properties.is_supported_secondary) {
        return new ToolTipCapableSvgWidget(
            QStringLiteral(":/Icons/icon_camera_widget_info.svg"),
            tr_global(UIStrings::LIMITED_FUNCTIONALITY_SCREEN_TOOLTIP_TITLE()),
            tr_global(CameraPlacementLimitedSupportDisplayTooltipWidget::CAMERA_BETA_TITLE_TOOLTIP_IDENTIFIER), this);
    }
    if (main_screen_exists && !properties.is_main && !properties.is_supported_secondary) {
        auto* icon = new ToolTipCapableSvgWidget(QStringLiteral(":/Icons/icon_camera_widget_cross.svg"),
                                                 tr_global(UIStrings::BAD_SCREEN_TOOLTIP_TITLE()),
                                                 tr_global(UIStrings::BAD_SCREEN_TOOLTIP_DESCRIPTION()), this);
        if (_unsupported_display_tooltip.has_value())
            icon->setToolTip(*_unsupported_display_tooltip);
        return icon;
    }
    return nullptr;
}

void ScreenCameraPlacementInteractiveWidget::_retireWidgets()
{
    // Never destroyed here: the press handler may still be walking these, and a button's own signal may still
    // be on its way out.
    auto retire = [this](QWidget* widget, bool is_button) {
        if (widget == nullptr)
            return;
        widget->hide();
        if (is_button)
            _button_group->removeButton(static_cast<QAbstractButton*>(widget));
        widget->deleteLater();
    };
    for (const auto& [screen, widgets] : _screens_widgets) {
        retire(widgets.top_camera_button, true);
        retire(widgets.bottom_camera_button, true);
        retire(widgets.info_icon, false);
        retire(widgets.text, false);
    }
}

// ---- Layout, drawing and clicks -------------------------------------------------------------------------------

void ScreenCameraPlacementInteractiveWidget::_updateDrawingToWidgetSize()
{
    _screens_rects_in_widget_coordinates.clear();
    if (!_all_qt_screens_physical_2d_layouts.isEmpty()) {
        const double width = this->width();
        const double height = this->height();
        QRectF united_rect = _all_qt_screens_physical_2d_layouts.begin()->second;
        for (const auto& [screen, layout] : _all_qt_screens_physical_2d_layouts)
            united_rect = layout.united(united_rect);

        // Screens without a physical size are common on virtual and remote displays: collapse onto the centre
        // rather than divide by zero.
        double scale = 0.0;
        if (united_rect.width() > 0.0 && united_rect.height() > 0.0)
            scale = std::min(width / united_rect.width(), height / united_rect.height());
        const double offset_x = width / 2.0 - scale * united_rect.center().x();
        const double offset_y = height / 2.0 - scale * united_rect.center().y();

        const QMarginsF inset(-RECT_PADDING_PX, -RECT_PADDING_PX, -RECT_PADDING_PX, -RECT_PADDING_PX);
        for (const QPointer<QScreen>& screen : _all_qt_screens) {
            const QRectF layout = _all_qt_screens_physical_2d_layouts.value(screen.data()).value_or(QRectF());
            const QRectF physical_rect(scale * layout.x() + offset_x, scale * layout.y() + offset_y,
                                       scale * layout.width(), scale * layout.height());
            const QRectF rect = physical_rect.marginsAdded(inset);
            _screens_rects_in_widget_coordinates.append(rect);

            const auto entry = std::find_if(_screens_widgets.begin(), _screens_widgets.end(),
                                            [&screen](const auto& item) { return item.first == screen; });
            if (entry == _screens_widgets.end())
                continue;
            const ScreenWidgets& widgets = entry->second;
            if (widgets.top_camera_button) {
                const QPointF top_center_point = (rect.topLeft() + rect.topRight()) / 2.0
                    - QPointF(widgets.top_camera_button->width() / 2.0, RECT_PADDING_PX);
                widgets.top_camera_button->move(top_center_point.toPoint());
            }
            if (widgets.bottom_camera_button) {
                const QPointF bottom_center_point = (rect.bottomLeft() + rect.bottomRight()) / 2.0
                    - QPointF(widgets.bottom_camera_button->width() / 2.0,
                              widgets.bottom_camera_button->height() - RECT_PADDING_PX);
                widgets.bottom_camera_button->move(bottom_center_point.toPoint());
            }
            if (widgets.info_icon) {
                const QPointF icon_position_point =
                    rect.topRight() - QPointF(widgets.info_icon->width() + INFO_ICON_OFFSET, -INFO_ICON_OFFSET);
                widgets.info_icon->move(icon_position_point.toPoint());
            }
            if (widgets.text) {
                const QPointF text_position_point =
                    rect.center() - QPointF(widgets.text->width() / 2.0, widgets.text->height() / 2.0);
                widgets.text->move(text_position_point.toPoint());
            }
        }
    }
    update();
}

void ScreenCameraPlacementInteractiveWidget::resizeEvent(QResizeEvent* event)
{
    _updateDrawingToWidgetSize();
    QWidget::resizeEvent(event);
}

void ScreenCameraPlacementInteractiveWidget::paintEvent(QPaintEvent* /*event*/)
{
    _widget_painter.begin(this);
    _widget_painter.setRenderHint(QPainter::Antialiasing);
    _widget_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    _widget_painter.setPen(QPen(_screen_border_color, 2));
    for (qsizetype idx = 0; idx < _screens_rects_in_widget_coordinates.size(); ++idx) {
        _widget_painter.setBrush(idx == _main_screen_index ? _main_screen_color : _screen_color);
        _widget_painter.drawRect(_screens_rects_in_widget_coordinates[idx]);
    }
    _widget_painter.end();
}

void ScreenCameraPlacementInteractiveWidget::mousePressEvent(QMouseEvent* event)
{
    // A check rebuilds at once; the walk goes on over the map as it stood, whose widgets are only retired.
    const auto screens_widgets = _screens_widgets;
    const QPoint position = event->position().toPoint();
    for (const auto& [screen, widgets] : screens_widgets) {
        for (CameraButton* button : {widgets.bottom_camera_button.data(), widgets.top_camera_button.data()}) {
            if (button != nullptr && button->geometry().contains(position)) {
                button->setChecked(true);
                button->raise();
                break;
            }
        }
    }
    QWidget::mousePressEvent(event);
}
