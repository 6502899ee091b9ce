#include "Hushlens/GUI/EyesIndicatorWidget.h"

#include <cmath>
#include <exception>
#include <numbers>

#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/InfoBoxWidget.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/UIStrings.h"

namespace oc = corvane::oculith;
namespace oc_utils = corvane::oculith_utils;

oc_utils::Camera EyeIndicatorCamera::camera()
{
    const double fxy = (VIRTUAL_RESOLUTION_WIDTH / 2.0) * (DIST + ZDIST) / (HORIZ / 2.0);
    const oc::Vector3D virtual_translation{0.0, 0.0, -ZDIST};
    const oc_utils::Size2D size{VIRTUAL_RESOLUTION_WIDTH, VIRTUAL_RESOLUTION_HEIGHT};
    const oc_utils::Intrinsics intrinsics(fxy, fxy, (VIRTUAL_RESOLUTION_WIDTH - 1.0) / 2.0,
                                          (VIRTUAL_RESOLUTION_HEIGHT - 1.0) / 2.0);
    const oc::AffineTransform3D pose(oc_utils::identity_matrix3d(), virtual_translation);
    return oc_utils::Camera(size, intrinsics, pose);
}

std::pair<oc_utils::PointSet3D, oc_utils::PointSet3D> EyeIndicatorDrawingSpecs::initialEyesCoordinates()
{
    oc_utils::PointSet3D xy_circle_3d(POINTS_PER_CIRCLE);
    for (int i = 0; i < POINTS_PER_CIRCLE; ++i) {
        const double ts = i * 2.0 * std::numbers::pi / POINTS_PER_CIRCLE;
        xy_circle_3d[static_cast<std::size_t>(i)] = oc::Vector3D{EYE_RADIUS * std::cos(ts), EYE_RADIUS * std::sin(ts), 0.0};
    }
    return {xy_circle_3d + oc::Vector3D{-0.04, -0.04, -0.03}, xy_circle_3d + oc::Vector3D{0.04, -0.04, -0.03}};
}

EyesIndicatorWidget::EyesIndicatorWidget(QWidget* parent, bool add_calibrate_button)
    : EyesIndicatorWidget(parent, [add_calibrate_button] {
        EyesIndicatorWidgetOptions options;
        options.add_calibrate_button = add_calibrate_button;
        return options;
    }())
{
}

EyesIndicatorWidget::EyesIndicatorWidget(QWidget* parent, const EyesIndicatorWidgetOptions& options)
    : QFrame(parent)
    , _backgroundColor(options.background_color)
    , _linesColor(options.lines_color.value_or(DEFAULT_LINES_COLOR))
    , _circlesColor(options.circles_color.value_or(DEFAULT_CIRCLES_COLOR))
    , _camera(EyeIndicatorCamera::camera())
{
    std::tie(_left_eye_3d_circle, _right_eye_3d_circle) = EyeIndicatorDrawingSpecs::initialEyesCoordinates();
    _lines_pen = QPen(_linesColor, _linesWidth);
    _build(options.add_calibrate_button);
}

EyesIndicatorWidget::~EyesIndicatorWidget() = default;

void EyesIndicatorWidget::_build(bool add_calibrate_button)
{
    _title_label = new QLabel(tr_global(UIStrings::HEAD_AND_EYE_TRACKING()), this);
    _title_label->setObjectName("EyesIndicatorTitle");
    _title_label->setAlignment(Qt::AlignCenter);
    QSizePolicy title_policy = _title_label->sizePolicy();
    title_policy.setRetainSizeWhenHidden(true);
    _title_label->setSizePolicy(title_policy);

    // The picture comes from the style sheet.
    _icon_button = new PushButtonWithTooltip(QString(), this);
    _icon_button->setIcon(QIcon());

    _tooltip_content = new InfoBoxWidget(tr_global(UIStrings::PRIVACY_BOX_TITLE()),
                                         tr_global(UIStrings::PRIVACY_TOOLTIP_TEXT()));
    _shadowed_tooltip = new ShadowedInfoWindow(_tooltip_content, this);
    _icon_button->setToolTipWidget(_shadowed_tooltip);

    auto* privacy_row = new QHBoxLayout();
    privacy_row->addStretch();
    privacy_row->addWidget(_icon_button);
    privacy_row->setContentsMargins(0, 0, _iconPrivacyDistanceFromTheLeft, _iconPrivacyDistanceFromTheBottom);

    auto* main_layout = new QVBoxLayout();
    if (add_calibrate_button) {
        _calibrate_button = new QPushButton(tr_global(UIStrings::TRAY_CALIBRATE_BUTTON_TEXT()), this);
        _calibrate_button->setFocusPolicy(Qt::NoFocus);
        _calibrate_button->setObjectName("EyesIndicatorCalibrateButton");
        connect(_calibrate_button, &QPushButton::clicked, this, &EyesIndicatorWidget::CalibrationCalled);
        auto* calibrate_row = new QHBoxLayout();
        calibrate_row->addStretch();
        calibrate_row->addWidget(_calibrate_button);
        main_layout->addLayout(calibrate_row);
    }
    main_layout->addWidget(_title_label);
    main_layout->addStretch();
    main_layout->addLayout(privacy_row);
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(0);
    setLayout(main_layout);

    _clear_pose_timer = new QTimer(this);
    _clear_pose_timer->setSingleShot(true);
    connect(_clear_pose_timer, &QTimer::timeout, this, &EyesIndicatorWidget::clear);
}

QString EyesIndicatorWidget::titleText() const
{
    return _title_label->text();
}

void EyesIndicatorWidget::updateTracking(const oc::HeadPoseInfo& head_pose_info, const oc::PersonModelInfo& head_model)
{
    bool tracked = !head_pose_info.is_lost;
    std::optional<std::pair<QList<QPointF>, QList<QPointF>>> outlines;
    if (tracked) {
        // The hosts call this from the main window's result slot: nothing may escape it.
        try {
            const oc::Matrix3D& rotation = head_pose_info.transform.rotation;
            const oc::Vector3D nose_tip = rotation * head_model.rigid_nose_tip_point_in_hcs
                                          + head_pose_info.transform.translation;
            outlines = _computeEyeCirclePointsInEyesIndicatorCamera(rotation, nose_tip);
        } catch (const std::exception& error) {
            Logger::logw("EyesIndicatorWidget.updateTracking: pose not drawable, shown as lost:", error.what());
            tracked = false;
        } catch (...) {
            Logger::logw("EyesIndicatorWidget.updateTracking: pose not drawable, shown as lost");
            tracked = false;
        }
    }

    const bool changed = _user_is_being_tracked != tracked;
    _user_is_being_tracked = tracked;
    if (changed)
        _title_label->setText(tracked ? tr_global(UIStrings::HEAD_AND_EYE_TRACKING())
                                      : tr_global(UIStrings::HEAD_AND_EYE_TRACKING_LOST()));

    if (tracked && outlines) {
        _left_eye_circle_2d_in_cam = std::move(outlines->first);
        _right_eye_circle_2d_in_cam = std::move(outlines->second);
    } else {
        _left_eye_circle_2d_in_cam.reset();
        _right_eye_circle_2d_in_cam.reset();
    }

    _clear_pose_timer->start(TIME_TO_CLEAR_POSE_WHEN_NO_TRACKING_IS_RECEIVED_IN_MS);
    update();
}

void EyesIndicatorWidget::clear()
{
    _left_eye_circle_2d_in_cam.reset();
    _right_eye_circle_2d_in_cam.reset();
    _title_label->setText(tr_global(UIStrings::HEAD_AND_EYE_TRACKING()));
    _user_is_being_tracked.reset();
    update();
}

std::pair<QList<QPointF>, QList<QPointF>> EyesIndicatorWidget::_computeEyeCirclePointsInEyesIndicatorCamera(
    const oc::Matrix3D& rotation, const oc::Vector3D& translation) const
{
    const double w = width();
    const double h = height();
    const oc::Vector2D fit{-w / EyeIndicatorCamera::VIRTUAL_RESOLUTION_WIDTH, h / EyeIndicatorCamera::VIRTUAL_RESOLUTION_HEIGHT};
    const oc::Vector2D mirror_offset{w, 0.0};

    const auto to_widget = [&](const oc_utils::PointSet3D& circle) {
        const oc_utils::PointSet2D in_widget =
            _camera.project_3d_some_cs_points_into_2d(circle, rotation, translation) * fit + mirror_offset;
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(in_widget.size()));
        for (std::size_t i = 0; i < in_widget.size(); ++i)
            points.append(QPointF(in_widget[i].x, in_widget[i].y));
        return points;
    };
    QList<QPointF> left = to_widget(_left_eye_3d_circle);
    QList<QPointF> right = to_widget(_right_eye_3d_circle);
    return {std::move(left), std::move(right)};
}

void EyesIndicatorWidget::paintEvent(QPaintEvent*)
{
    const QImage image = _drawIndicatorImage(devicePixelRatioF());
    QPainter widget_painter(this);
    widget_painter.drawImage(QPoint(0, 0), image);
}

QImage EyesIndicatorWidget::_drawIndicatorImage(qreal device_pixel_ratio) const
{
    const int w = width();
    const int h = height();
    const int centre_x = w / 2;
    const int centre_y = h / 2;

    QImage image(static_cast<int>(w * device_pixel_ratio), static_cast<int>(h * device_pixel_ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(_emptyColor);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    painter.setPen(_lines_pen);
    painter.drawLine(centre_x, 0, centre_x, h);
    painter.drawLine(0, centre_y, w, centre_y);

    painter.setBrush(Qt::NoBrush);
    const int d = _centerCircleDiameter;
    painter.drawEllipse(centre_x - d / 2, centre_y - d / 2, d, d);

    painter.setPen(Qt::NoPen);
    painter.setBrush(_circlesColor);
    if (_left_eye_circle_2d_in_cam)
        painter.drawConvexPolygon(_left_eye_circle_2d_in_cam->constData(),
                                  static_cast<int>(_left_eye_circle_2d_in_cam->size()));
    if (_right_eye_circle_2d_in_cam)
        painter.drawConvexPolygon(_right_eye_circle_2d_in_cam->constData(),
                                  static_cast<int>(_right_eye_circle_2d_in_cam->size()));
    painter.end();
    return image;
}
