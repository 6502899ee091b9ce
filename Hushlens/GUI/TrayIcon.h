#pragma once
#include <memory>

#include <QIcon>
#include <QSystemTrayIcon>

class QAction;
class QMenu;

// The application's tray icon: a context menu of open application, open quick access, start/stop tracker and
// quit. Every command only emits a signal; the open commands re-emit `activated` as a double click and a single
// click. GUI thread only.
class TrayIcon : public QSystemTrayIcon
{
    Q_OBJECT

public:
    // Shows itself before returning. Without a system tray it logs that the quick-access window stays open.
    explicit TrayIcon(const QIcon& icon = QIcon(), QObject* parent = nullptr);
    ~TrayIcon() override;

    // The start/stop command reads "Stop ..." while the tracker runs, translated anew at every call.
    void setTrackerActive(bool tracker_active);

signals:
    void QuitActionCalled();
    void ToggleTrackerRequested();

private:
    // Installing a menu as context menu does not hand it over.
    std::unique_ptr<QMenu> _menu;
    QAction* _open_app_action = nullptr;
    QAction* _quick_access_action = nullptr;
    QAction* _toggle_tracker_action = nullptr;
    QAction* _quit_action = nullptr;
};
