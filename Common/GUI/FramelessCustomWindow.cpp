#include "Common/GUI/FramelessCustomWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "Common/GUI/FramelessCustomWindowSizeGrip.h"
#include "Common/GUI/FramelessCustomWindowTitleBar.h"
#include "Common/GUI/TranslucentWindowShape.h"
#include "Common/GUI/Utils/ScreenSizeUtils.h"
#include "Common/GUI/WaylandHideGate.h"

FramelessCustomWindow::FramelessCustomWindow(QWidget* parent)
    : QDialog(parent), _hide_gate(new WaylandHideGate(this, [this] { QDialog::setVisible(false); }))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);

    _title_bar = new FramelessCustomWindowTitleBar(this);
    connect(_title_bar, &FramelessCustomWindowTitleBar::minimizeClicked, this, &QWidget::showMinimized);
    connect(_title_bar, &FramelessCustomWindowTitleBar::closeClicked, this, &FramelessCustomWindow::close);
    connect(_title_bar, &FramelessCustomWindowTitleBar::maximizeToggled, this,
            &FramelessCustomWindow::_onMaximizeToggled);

    _central_widget_layout = new QHBoxLayout();
    _central_widget_layout->setContentsMargins(0, 0, 0, 0);
    _central_widget_layout->setSpacing(0);

    auto* content_layout = new QVBoxLayout();
    content_layout->addWidget(_title_bar);
    content_layout->addLayout(_central_widget_layout);
    content_layout->setContentsMargins(0, 0, 0, 0);
    content_layout->setSpacing(0);

    _content_frame = new QFrame(this);
    _content_frame->setLayout(content_layout);
    _content_frame->setObjectName("FramelessCustomWindowTitleBarAndCentralWidget");

    auto* layout = new QVBoxLayout();
    layout->addWidget(_content_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);

    winId();
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, qOverload<>(&QWidget::update));

    connect(this, &FramelessCustomWindow::_resizeEventOcurred, this,
            &FramelessCustomWindow::_repositionOverlayedWidgetsAfterResizeEvent, Qt::QueuedConnection);

    _shadow_effect = new QGraphicsDropShadowEffect();
    setShadowParams(0, 0, 16, QColor(16, 16, 16, 128));
    _content_frame->setGraphicsEffect(_shadow_effect);
    // Unblended, the shadow and the rounded corners show black: cut to what it paints, the window has no shadow.
    _shape = new TranslucentWindowShape(this);
    connect(_shape, &TranslucentWindowShape::presentationChanged, this, &FramelessCustomWindow::_updateShadowEffect);
    _updateShadowEffect();
}

void FramelessCustomWindow::_cutConnectionsIntoThisWindow()
{
    QObject::disconnect(this, nullptr, this, nullptr);
    for (QObject* part : findChildren<QObject*>())
        part->disconnect(this);
}

void FramelessCustomWindow::setCentralWidget(QWidget* central_widget)
{
    if (central_widget != nullptr && central_widget == _central_widget) {
        central_widget->setObjectName("FramelessCustomWindowCentralWidget");
        return;
    }
    while (_central_widget_layout->count() > 0) {
        QWidget* old = _central_widget_layout->itemAt(0)->widget();
        if (old == nullptr) {
            delete _central_widget_layout->takeAt(0);
            continue;
        }
        _central_widget_layout->removeWidget(old);
        old->deleteLater();
    }
    _central_widget = central_widget;
    if (central_widget == nullptr)
        return;
    central_widget->setParent(this);
    _central_widget_layout->addWidget(central_widget);
    central_widget->setObjectName("FramelessCustomWindowCentralWidget");
}

void FramelessCustomWindow::setResizable(bool resizable)
{
    if (resizable && _size_grips.isEmpty()) {
        for (Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge})
            _size_grips.append(new FramelessCustomWindowSizeGrip(edge, this));
        _repositionOverlayedWidgetsAfterResizeEvent();
    } else if (!resizable && !_size_grips.isEmpty()) {
        for (auto* grip : _size_grips)
            grip->deleteLater();
        _size_grips.clear();
    }
}

void FramelessCustomWindow::setWindowTitle(const QString& title_text)
{
    _title_bar->setWindowTitle(title_text);
    QWidget::setWindowTitle(title_text);
}

QRect FramelessCustomWindow::contentGlobalGeometry() const
{
    QRect geometry(_title_bar->mapToGlobal(QPoint(0, 0)), _title_bar->size());
    if (_central_widget != nullptr)
        geometry = geometry.united(QRect(_central_widget->mapToGlobal(QPoint(0, 0)), _central_widget->size()));
    return geometry;
}

QRect FramelessCustomWindow::contentGeometry() const
{
    const QRect global = contentGlobalGeometry();
    return QRect(mapFromGlobal(global.topLeft()), global.size());
}

QRect FramelessCustomWindow::centralWidgetGeometry() const
{
    if (_central_widget == nullptr)
        return QRect(QPoint(0, 0), size());
    return QRect(mapFromGlobal(_central_widget->mapToGlobal(QPoint(0, 0))), _central_widget->size());
}

void FramelessCustomWindow::setShadowParams(int x_offset, int y_offset, int blur_radius, const QColor& color)
{
    _shadow_effect->setColor(color);
    _shadow_effect->setXOffset(x_offset);
    _shadow_effect->setYOffset(y_offset);
    _shadow_effect->setBlurRadius(blur_radius);
}

void FramelessCustomWindow::refreshDynamicStyle()
{
    _content_frame->setStyle(style());
    _title_bar->_close_button->setStyle(style());
    _title_bar->refreshDynamicStyle();

    const bool previous_block_state = _title_bar->_maximize_button->blockSignals(true);
    _title_bar->_maximize_button->setChecked(_custom_is_maximized);
    _title_bar->_maximize_button->blockSignals(previous_block_state);

    if (!isVisible() || isMinimized()) {
        _title_bar->_close_button->setAttribute(Qt::WA_UnderMouse, false);
        _title_bar->_minimize_button->setAttribute(Qt::WA_UnderMouse, false);
    }
    _updateShadowEffect();
    // The corners are square only while maximised.
    _shape->reshape();
}

void FramelessCustomWindow::_updateShadowEffect()
{
    _shadow_effect->setEnabled(_shadow_effect_enabled && !_custom_is_maximized && !_shape->shaped());
}

QPoint FramelessCustomWindow::centredTopLeft(QPoint centre, QSize size)
{
    return QPoint(static_cast<int>(centre.x() - size.width() * 0.5),
                  static_cast<int>(centre.y() - size.height() * 0.5));
}

void FramelessCustomWindow::attemptShowNormalOnPrimary(std::optional<int> width, std::optional<int> height)
{
    setWindowState(Qt::WindowNoState);
    resize(width.value_or(0) != 0 ? *width : FRAMELESS_CUSTOM_WINDOW_DEFAULT_WIDTH,
           height.value_or(0) != 0 ? *height : FRAMELESS_CUSTOM_WINDOW_DEFAULT_HEIGHT);
    if (QScreen* primary = ScreenSizeUtils::getPrimaryScreenToPlace(frameGeometry()))
        _fitCentredInto(primary->availableGeometry());
    showNormal();
}

void FramelessCustomWindow::_fitCentredInto(const QRect& available)
{
    // The style sheet's minimum comes with the polish, the layout's with its activation; on a small screen either
    // can be larger than the screen, where the window lays out as it does maximised. A minimum that fits is left
    // alone, so that the layout's own stays in charge.
    ensurePolished();
    if (layout() != nullptr)
        layout()->activate();
    const QSize minimum = minimumSize();
    if (minimum.width() > available.width() || minimum.height() > available.height())
        setMinimumSize(minimum.boundedTo(available.size()));
    resize(size().boundedTo(available.size()));
    const QPoint centred = centredTopLeft(available.center(), size());
    move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

void FramelessCustomWindow::setGrayedOverlayVisible(bool visible)
{
    if (_grayed_overlay != nullptr) {
        _grayed_overlay->deleteLater();
        _grayed_overlay = nullptr;
    }
    if (visible) {
        _grayed_overlay = new QWidget(this);
        _grayed_overlay->setObjectName("FramelessCustomWindowGrayedOverlay");
        _grayed_overlay->setGeometry(centralWidgetGeometry());
        _grayed_overlay->show();
    }
}

void FramelessCustomWindow::showNormal()
{
    QWidget::showNormal();
    QWidget::showNormal();
}

void FramelessCustomWindow::setVisible(bool visible)
{
    if (visible ? _hide_gate->holdsShow([this] { setVisible(true); }) : _hide_gate->holdsHide())
        return;
    QDialog::setVisible(visible);
}

void FramelessCustomWindow::setCustomIsMaximized(bool is_maximized)
{
    _custom_is_maximized = is_maximized;
    refreshDynamicStyle();
}

void FramelessCustomWindow::setShadowEffectEnabled(bool enable)
{
    _shadow_effect_enabled = enable;
    refreshDynamicStyle();
}

bool FramelessCustomWindow::close()
{
    return _hide_gate->closeOwn([this] { return QWidget::close(); });
}

void FramelessCustomWindow::done(int result)
{
    _hide_gate->endDialog([this, result] { QDialog::done(result); });
}

void FramelessCustomWindow::closeEvent(QCloseEvent* event)
{
    // A second close (the close button clicked twice) while the first waits for the hide is no new close.
    if (!_hide_gate->endWaits())
        emit aboutToClose();
    _hide_gate->closeEvent(event, [this, event] { QDialog::closeEvent(event); });
}

void FramelessCustomWindow::hideEvent(QHideEvent* event)
{
    emit aboutToHide();
    refreshDynamicStyle();
    QDialog::hideEvent(event);
}

void FramelessCustomWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    emit _resizeEventOcurred();
    if (_grayed_overlay != nullptr)
        _grayed_overlay->setGeometry(centralWidgetGeometry());
}

void FramelessCustomWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        setCustomIsMaximized(windowState().testFlag(Qt::WindowMaximized));
        _enableResizingGrip(!_custom_is_maximized);
    } else if (event->type() == QEvent::WindowTitleChange) {
        // A title set through a plain QWidget pointer still reaches the bar.
        _title_bar->setWindowTitle(windowTitle());
    }
    QDialog::changeEvent(event);
}

void FramelessCustomWindow::_repositionOverlayedWidgetsAfterResizeEvent()
{
    for (auto* grip : _size_grips)
        grip->repositionInParent();
}

void FramelessCustomWindow::_enableResizingGrip(bool enabled)
{
    for (auto* grip : _size_grips)
        grip->setVisible(enabled);
}

void FramelessCustomWindow::_onMaximizeToggled(bool checked)
{
    if (checked)
        setWindowState(Qt::WindowMaximized);
    else
        showNormal();
}
