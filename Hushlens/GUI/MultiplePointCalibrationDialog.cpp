#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <QCloseEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>
#include <QWindow>

#include "Common/GUI/NextBackPushButton.h"
#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/display_utils.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

// The margins above the header and below the texts where the screen has room for them.
constexpr int FULL_TOP_MARGIN = 215;
constexpr int FULL_BOTTOM_MARGIN = 194;

struct TargetColors
{
    QColor external;
    QColor internal;
    QColor internal_confirmed;
};

// The shipped colours stand in when no colour table is loaded (tools and tests that skip the variant).
TargetColors _target_colors()
{
    const TargetColors shipped{QColor("#FFFFFF"), QColor("#A0A0A0"), QColor("#7B61FF")};
    static bool warned = false;
    if (!Info::has_colors()) {
        if (!std::exchange(warned, true))
            Logger::logw("MultiplePointCalibrationDialog: no colour table loaded; the targets keep default colours");
        return shipped;
    }
    try {
        const ColorTable& table = Info::Colors();
        return TargetColors{QColor(table.CalibrationExternalCircleColor()), QColor(table.CalibrationInternalCircleColor()),
                            QColor(table.CalibrationInternalCircleConfirmedColor())};
    } catch (const std::out_of_range& error) {
        if (!std::exchange(warned, true))
            Logger::logw("MultiplePointCalibrationDialog: colour table incomplete; default colours kept:", error.what());
        return shipped;
    }
}

QString _size_text(const QSize& size)
{
    return QStringLiteral("QSize(%1, %2)").arg(size.width()).arg(size.height());
}

}   // namespace

MultiplePointCalibrationDialog::MultiplePointCalibrationDialog(QWidget* parent, QScreen* screen,
                                                               bool calibration_from_quick_setup)
    : QDialog(parent), _hide_gate(new WaylandHideGate(this, [this] { QDialog::setVisible(false); }))
{
    setWindowTitle(Info::calibration_window_title_name());
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::MaximizeUsingFullscreenGeometryHint);

    const TargetColors colors = _target_colors();
    _externalCircleColor = colors.external;
    _internalCircleColor = colors.internal;
    _internalCircleConfirmedColor = colors.internal_confirmed;
    _external_circle_radius = _externalCircleDiameter / 2;
    _internal_circle_radius = _internalCircleDiamenter / 2;

    _top_label = new QLabel(tr_global(UIStrings::CALIBRATION_DIALOG_HEADER()));
    _top_label->setObjectName("CalibrationTop");
    _top_label->setAlignment(Qt::AlignCenter);

    _arrow_image_label = new QLabel(this);
    _arrow_image_label->setObjectName("CalibrationImage");
    _arrow_image_label->setAlignment(Qt::AlignCenter);
    _arrow_image_label->setFixedHeight(_center_image_size.height());

    _bottom_label = new QLabel(tr_global(UIStrings::CALIBRATION_DIALOG_INSTRUCTION()));
    _bottom_label->setObjectName("CalibrationBottom");
    _bottom_label->setAlignment(Qt::AlignCenter);
    // Wrapped at the window's width: a long text or a large font must not run off a narrow screen.
    _bottom_label->setWordWrap(true);
    _bottom_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    if (calibration_from_quick_setup) {
        _next_button = new NextBackPushButton(tr_global(UIStrings::QUICK_SETUP_NEXT_BUTTON()), true, this);
        connect(_next_button, &QPushButton::clicked, this, &MultiplePointCalibrationDialog::close);
        _next_button->hide();
    }

    auto* layout = new QVBoxLayout();
    layout->addWidget(_top_label);
    layout->addStretch();
    layout->addWidget(_bottom_label);
    if (_next_button != nullptr)
        layout->addWidget(_next_button, 0, Qt::AlignHCenter);
    layout->setContentsMargins(0, FULL_TOP_MARGIN, 0, FULL_BOTTOM_MARGIN);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignHCenter);
    // The window takes its screen's size; long texts must not make it wider than the screen.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    setLayout(layout);

    setMouseTracking(true);
    setModal(true);

    changeScreen(screen);
    _arrow_image_label->hide();

    _auto_close_timer = new QTimer(this);
    _auto_close_timer->setObjectName("CalibrationAutoCloseTimer");
    connect(_auto_close_timer, &QTimer::timeout, this, &MultiplePointCalibrationDialog::close);
    _auto_close_timer->setSingleShot(true);

    _user_is_being_tracked = true;
}

void MultiplePointCalibrationDialog::changeScreen(QScreen* screen)
{
    _screen = screen;
    if (screen != nullptr) {
        // A hidden window has no screen of its own yet: bind it before placing it, so it opens there.
        winId();
        if (QWindow* window = windowHandle())
            window->setScreen(screen);
        setGeometry(screen->geometry());
    }
    move_frameless_window_to_screen_and_set_fullscreen(this, screen);
    if (screen != nullptr) {
        _screen_resolution_in_device_pixels = get_screen_resolution_in_device_pixels(screen);
        Logger::logd("MultiplePointCalibrationDialog.changeScreen: setting screen_resolution_in_device_pixels from "
                     "screen instance",
                     _size_text(_screen_resolution_in_device_pixels));
    } else {
        _screen_resolution_in_device_pixels = size();
        Logger::logd("MultiplePointCalibrationDialog.changeScreen: setting screen_resolution_in_device_pixels from "
                     "dialog size",
                     _size_text(_screen_resolution_in_device_pixels));
    }
    update();
}

double MultiplePointCalibrationDialog::_localDevicePixelRatioF() const
{
    if (width() == 0)
        return 1.0;
    return static_cast<double>(_screen_resolution_in_device_pixels.width()) / static_cast<double>(width());
}

void MultiplePointCalibrationDialog::keyPressEvent(QKeyEvent* event)
{
    // The main window decides what Esc means; the dialog's own Esc and default-button handling stay out.
    if (event->key() == Qt::Key_Escape)
        emit UserPressedEscKey();
    event->accept();
}

void MultiplePointCalibrationDialog::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    _center_screen_coordinate = QPointF(w / 2, h / 2);
    _arrow_image_label->move(static_cast<int>(w / 2.0 - _arrow_image_label->width() / 2.0),
                             static_cast<int>(h / 2.0 - _arrow_image_label->height() / 2.0));
    _fitMarginsToHeight();
}

void MultiplePointCalibrationDialog::_fitMarginsToHeight()
{
    // On a screen too low for the full margins and the texts, the margins shrink, in their proportion, to what the
    // texts leave.
    QLayout* box = layout();
    const QMargins current = box->contentsMargins();
    const int needed = box->hasHeightForWidth() ? box->heightForWidth(width()) : box->sizeHint().height();
    const int spare = std::max(height() - (needed - current.top() - current.bottom()), 0);
    const double scale = std::min(static_cast<double>(spare) / (FULL_TOP_MARGIN + FULL_BOTTOM_MARGIN), 1.0);
    const int top = static_cast<int>(FULL_TOP_MARGIN * scale);
    const int bottom = std::min(static_cast<int>(std::lround(FULL_BOTTOM_MARGIN * scale)), spare - top);
    box->setContentsMargins(0, top, 0, bottom);
}

std::pair<QColor, QColor> MultiplePointCalibrationDialog::targetColors() const
{
    if (!_user_is_being_tracked)
        return {_externalCircleDisabledColor, _internalCircleDisabledColor};
    return {_externalCircleColor,
            _calibration_point_confirmed_by_user ? _internalCircleConfirmedColor : _internalCircleColor};
}

void MultiplePointCalibrationDialog::setCalibrationTarget(double x, double y)
{
    // A non-finite target would make the arrow angle and every drawn position undefined.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Logger::logw("MultiplePointCalibrationDialog.setCalibrationTarget: ignoring non-finite target");
        return;
    }
    _calibration_target = QPointF(x, y);
    _calibration_point_confirmed_by_user = false;

    QSize divisor(1, 1);
    if (_screen_resolution_in_device_pixels.width() > 0 && _screen_resolution_in_device_pixels.height() > 0)
        divisor = _screen_resolution_in_device_pixels;
    else if (width() > 0 && height() > 0)
        divisor = size();
    _calibration_point_in_normalized_coordinates = {x / divisor.width(), y / divisor.height()};

    const auto [tx, ty] = _get_calibration_point_in_widget_coordinates();
    if (_isCoordinateCloseToCenter(tx, ty)) {
        _arrow_image_label->hide();
    } else {
        const QPixmap arrow = _centerImage(_icon_arrow_right);
        const QPointF center = _center_screen_coordinate.value_or(QPointF(0.0, 0.0));
        const double angle = std::atan2(center.y() - ty, center.x() - tx) * 180.0 / std::numbers::pi + 180.0;
        _arrow_angle_degrees = angle;
        const QPixmap rotated = arrow.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
        _arrow_image_label->setFixedSize(rotated.size());
        _arrow_image_label->setPixmap(rotated);
        _arrow_image_label->move(static_cast<int>(center.x()) - _arrow_image_label->width() / 2,
                                 static_cast<int>(center.y()) - _arrow_image_label->height() / 2);
        _arrow_image_label->show();
    }
    update();
}

std::pair<double, double> MultiplePointCalibrationDialog::_get_calibration_point_in_widget_coordinates() const
{
    return {_calibration_point_in_normalized_coordinates.first * width(),
            _calibration_point_in_normalized_coordinates.second * height()};
}

bool MultiplePointCalibrationDialog::_isCoordinateCloseToCenter(double x, double y) const
{
    const QPointF center = _center_screen_coordinate.value_or(QPointF(0.0, 0.0));
    return std::hypot(x - center.x(), y - center.y()) < _center_image_size.width() / 2.0;
}

bool MultiplePointCalibrationDialog::_pointInsideTarget(double x, double y) const
{
    if (_finish_sequence)
        return true;
    const auto [tx, ty] = _get_calibration_point_in_widget_coordinates();
    return std::hypot(x - tx, y - ty) < _external_circle_radius;
}

void MultiplePointCalibrationDialog::_confirmedByUser()
{
    if (_finish_sequence) {
        close();
        return;
    }
    _calibration_point_confirmed_by_user = true;
    // Bound to the dialog: a dialog deleted meanwhile reports nothing.
    QTimer::singleShot(CALIBRATION_POINT_CLICK_REPORT_DELAY_MS, this, [this] { emit CalibrationPointClicked(); });
    update();
}

void MultiplePointCalibrationDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!_user_is_being_tracked) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    if (_pointInsideTarget(position.x(), position.y()) && !_calibration_point_confirmed_by_user)
        _confirmedByUser();
    if (_auto_close_timer->isActive()) {
        _auto_close_timer->stop();
        close();
    }
}

void MultiplePointCalibrationDialog::setVisible(bool visible)
{
    if (visible ? _hide_gate->holdsShow([this] { setVisible(true); }) : _hide_gate->holdsHide())
        return;
    QDialog::setVisible(visible);
}

bool MultiplePointCalibrationDialog::close()
{
    return _hide_gate->closeOwn([this] { return QWidget::close(); });
}

void MultiplePointCalibrationDialog::done(int result)
{
    _hide_gate->endDialog([this, result] { QDialog::done(result); });
}

void MultiplePointCalibrationDialog::closeEvent(QCloseEvent* event)
{
    _hide_gate->closeEvent(event, [this, event] { QDialog::closeEvent(event); });
}

void MultiplePointCalibrationDialog::mouseMoveEvent(QMouseEvent*)
{
    update();
}

void MultiplePointCalibrationDialog::setTrackingStatus(bool user_is_being_tracked)
{
    if (user_is_being_tracked == _user_is_being_tracked)
        return;
    _user_is_being_tracked = user_is_being_tracked;
    if (!_finish_sequence)
        _bottom_label->setText(user_is_being_tracked ? tr_global(UIStrings::CALIBRATION_DIALOG_INSTRUCTION())
                                                     : tr_global(UIStrings::CALIBRATION_DIALOG_TRACKING_LOST()));
    _fitMarginsToHeight();
    update();
}

void MultiplePointCalibrationDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setPen(Qt::NoPen);
    if (_show_no_targets)
        return;
    const auto [tx, ty] = _get_calibration_point_in_widget_coordinates();
    const auto [outer, inner] = targetColors();
    painter.setBrush(outer);
    painter.drawEllipse(QRectF(tx - _external_circle_radius, ty - _external_circle_radius, _externalCircleDiameter,
                               _externalCircleDiameter));
    painter.setBrush(inner);
    painter.drawEllipse(QRectF(tx - _internal_circle_radius, ty - _internal_circle_radius, _internalCircleDiamenter,
                               _internalCircleDiamenter));
}

QPixmap MultiplePointCalibrationDialog::_centerImage(const QString& icon) const
{
    // Rendered at the centre image's size rather than scaled up from the picture's own, which blurs it.
    QImageReader reader(icon);
    const QSize own = reader.size();
    if (own.isValid())
        reader.setScaledSize(own.scaled(_center_image_size, Qt::KeepAspectRatio));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (pixmap.isNull()) {
        Logger::logw("MultiplePointCalibrationDialog: cannot load the centre image", icon);
        return pixmap;
    }
    pixmap = pixmap.scaled(_center_image_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(_localDevicePixelRatioF());
    return pixmap;
}

void MultiplePointCalibrationDialog::_showResultIcon(const QString& icon)
{
    _arrow_image_label->setPixmap(_centerImage(icon));
    _arrow_image_label->show();
    _finish_sequence = true;
    _show_no_targets = true;
}

void MultiplePointCalibrationDialog::showSuccessScreen()
{
    _result_screen = ResultScreen::Success;
    _showResultIcon(_icon_check);
    _top_label->setText(tr_global(UIStrings::CALIBRATION_DIALOG_COMPLETE_HEADER()));
    if (_next_button != nullptr) {
        _next_button->setText(tr_global(UIStrings::QUICK_SETUP_NEXT_BUTTON()));
        _bottom_label->setText(tr_global(UIStrings::QUICK_SETUP_CALIBRATION_SUCCESS_OVERLAY_MESSAGE()));
        _next_button->show();
    } else {
        _bottom_label->setText(tr_global(UIStrings::CALIBRATION_DIALOG_COMPLETION_MESSAGE()));
        _auto_close_timer->start(TIME_TO_AUTO_CLOSE_IN_MS);
    }
    _fitMarginsToHeight();
    update();
}

void MultiplePointCalibrationDialog::showFailureScreen(const std::optional<QString>& failure_reason_translated)
{
    _result_screen = ResultScreen::Failure;
    _failure_message = failure_reason_translated.value_or(QString());
    _showResultIcon(_icon_calibration_failed);
    _top_label->setText(tr_global(UIStrings::CALIBRATION_DIALOG_FAILED_HEADER()));
    _bottom_label->setText(_failure_message);
    if (_next_button != nullptr) {
        _next_button->setText(tr_global(UIStrings::CALIBRATION_DIALOG_FAILED_BUTTON()));
        _next_button->show();
    } else {
        _auto_close_timer->start(TIME_TO_AUTO_CLOSE_FAILURE_REASON_MS);
    }
    update();
    _fitMarginsToHeight();
}
