#pragma once
#include <QColor>
#include <QDialog>
#include <QPen>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

class QScreen;
class QSystemTrayIcon;
class QTimer;
class WaylandHideGate;
class X11OutsidePress;

// Base of the popups that open next to the tray icon: frameless, always on top, placed (once the owner
// turns placement on) in the screen corner nearest the icon or beside the task bar, hidden when the focus leaves
// its window (a Tab or a click to one of its own widgets keeps it), on a click outside the program's windows (on
// X11, where a window manager may keep the focus on the window it counts as active and so take nothing from the
// popup) and on close requests, and moved again when the primary screen's available area changes. On XWayland, the
// focus the compositor takes back at once, to no window, is no loss: the popup stays until a click elsewhere. One
// that stays open on those (setSignalFocusOut(false)) still hands the keyboard back at a click outside.
// Owners call show() and deleteLater() through this type; a show through a QWidget pointer runs the
// same steps from setVisible. On Wayland a hide waits for the popup's last frame (WaylandHideGate): the quick-access
// window draws at every pose while tracking. So do its end (Esc) and its own close, which Qt would follow with the
// native window's destroy at once.
class TrayWidget : public QDialog
{
    Q_OBJECT

public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    TrayWidget(QSystemTrayIcon* tray_icon, QWidget* parent = nullptr);
    ~TrayWidget() override;

    void show();
    // A show the user did not ask for: raised, but the active window of another program keeps the keyboard.
    void showUnasked();
    void deleteLater();
    void setPen(const QPen& pen);
    void setPen(Qt::PenStyle pen_style);
    void setSignalFocusOut(bool value);
    bool signalsFocusOut() const { return _signal_focus_out; }
    void setBoundPositionToTaskbar(bool value);
    void setPaddingToScreenBorder(int padding_to_screen_border);
    void setVisible(bool visible) override;
    // On Wayland, while the popup draws, waits for its hide, as the hide does (Esc ends it so).
    void done(int result) override;
    // Its own close, which on Wayland closes it once hidden.
    bool close();

    void _reposition();

    // Placement arithmetic; right and bottom are QRect's (left + width - 1, top + height - 1).
    static QPoint cornerPoint(Corner corner, const QRect& available, QSize popup_size, int gap);
    static Corner iconCorner(QPoint icon_centre, QPoint screen_centre);   // strict: a centre line is bottom/right
    static double fallbackAngleDegrees(const QRect& screen_geometry, const QRect& available);
    static Corner fallbackCorner(double angle_degrees);

    int padding_to_screen_border_in_pixels = 2;

signals:
    void FocusOut();
    void showCalled();

protected:
    // Asked at a focus loss while the popup hides on one, before it hides: StayOpen keeps it open (a menu of its
    // own is up, the focus went to a window of the program that it stands beside).
    enum class FocusLoss { Hide, StayOpen };
    virtual FocusLoss _answerFocusLoss() { return FocusLoss::Hide; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* source, QEvent* event) override;

private slots:
    void _onAvailableGeometryChanged(const QRect& rect);
    // The windows on the X server changed: a panel may have come, moved or gone where no work area tells of it (i3).
    void _onStackingChecked();
    void _onApplicationFocusChanged(QWidget* old, QWidget* now);
    void _detectAndRecoverFromFreezing();

private:
    void _repositionRelativeToIcon(const QRect& icon_rect, const QScreen* screen, const QRect& room);
    // Whether the icon's geometry is where a user sees it: always off X11; on X11 once a panel has embedded it
    // (`embedded`), in the band the panel keeps off the room it leaves (`room`).
    static bool _iconInAPanel(const QRect& icon_rect, const QRect& room, bool embedded);
    // On X11, where a panel holds the icon's window now, from the X server, in its root pixels: Qt's own geometry of
    // the icon trails the embed (at a start it still reads the root's origin). Nothing where no panel holds it.
    static std::optional<QRect> _embeddedIconGeometry();
    void _repositionFallback();
    void _placeByTheIconOrFallback();
    void _trackPrimaryScreen();
    void _dropPrimaryScreen(bool warn_when_vanished);
    void _watchPressesElsewhere(bool watch);
    void _activateAtAPress(bool activate);
    bool _focusLossIsThisSurfaces() const;
    // On XWayland: the first loss after an activation that left the X focus on no window.
    bool _focusTakenBack();
    bool _isInside(const QWidget* widget) const;   // a widget of its own window, not the popup itself
    void _onFocusLost();
    void _onPressedOutside(std::uint32_t time);

    // A stored screen that Qt has since destroyed reads null with the flag still set.
    QPointer<QScreen> _primary_qt_screen;
    bool _has_primary_qt_screen = false;
    bool _signal_focus_out = true;
    bool _shown_unasked = false;   // for the show under way, which a pending hide may hold
    // Shown without the keyboard: Qt activates no window the window manager does not manage at a click in it.
    bool _activate_at_a_press = false;
    bool _bound_position_to_taskbar = false;
    // The room off the panels the popup was last placed in, on its screen: another one places it again.
    QRect _placed_in_room;
    QRect _roomOffPanelsHere() const;
    QSystemTrayIcon* _tray_icon = nullptr;
    // Kept for subclasses; nothing paints with them.
    QColor _background_color = QColor(255, 255, 255);
    int _border_radius = 5;
    std::variant<QPen, Qt::PenStyle> _border_pen = Qt::NoPen;
    QTimer* unfreeze_timer = nullptr;
    std::unique_ptr<X11OutsidePress> _outside_press;   // made at the first showing
    WaylandHideGate* _hide_gate;                        // a child
    bool _outside_press_made = false;
    // XWayland's window manager (weston's, sway's) takes back a focus a client gives itself, once per activation.
    bool _focus_take_back_due = false;
    std::chrono::steady_clock::time_point _activated_at;
    // The take-back follows the activation at once; a user's own move elsewhere comes later.
    static constexpr std::chrono::milliseconds FOCUS_TAKE_BACK_WINDOW{1000};
};
