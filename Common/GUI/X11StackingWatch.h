#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Common/GUI/X11StackingOrder.h"

#include <xcb/xcb.h>

class QSocketNotifier;

// Keeps the application's unmanaged (override-redirect) overlays above the windows a window manager manages, as
// _NET_WM_STATE_ABOVE keeps a managed window: no window manager stacks an unmanaged window, and raising one of its
// own may put it over the overlay. Watches the root's children on a connection of its own, so that Qt's connection
// and its native event filters see none of those events, nor the errors of windows that vanish meanwhile; reads
// the stacking with requests whose replies it takes as they arrive, so the GUI thread never waits on the server.
// After each change it restacks the kept windows over the highest viewable managed window, full-screen overlays
// below toasts and pointer clones; menus, tooltips and other unmanaged windows above them stay above. An unmanaged
// window counts as managed when it holds a client the window manager names (WM_STATE, _NET_CLIENT_LIST): the frames
// of i3 and icewm are unmanaged themselves. Another program's unmanaged window over the whole root, as a screen
// locker maps, stays over them all: a kept window raised over it goes back under it. One per application, on the
// GUI thread.
class X11StackingWatch : public QObject
{
    Q_OBJECT

public:
    using Layer = x11_stacking_order::Layer;

    // The application's watch, made on first use; null when the application does not run on X11 or the X server
    // takes no second connection.
    static X11StackingWatch* instance();
    ~X11StackingWatch() override;

    // Kept above while visible with Qt::WindowStaysOnTopHint and unmanaged; forgotten once destroyed.
    void keepAbove(QWidget* window, Layer layer = Layer::FullScreen);
    // Looks at the stacking now and puts back what stands wrong; runs by itself after each change of the root's
    // children. stackingChecked() follows once the look is over.
    void restack();
    // How many restacks it made, for tests.
    int restackCount() const { return _restack_count; }

signals:
    // A look at the stacking is over, whether or not it moved a window.
    void stackingChecked();

private:
    struct Disconnect
    {
        void operator()(xcb_connection_t* connection) const;
    };
    struct KeptWindow
    {
        QPointer<QWidget> window;
        Layer layer;
    };
    enum class Stage
    {
        Idle,
        Tree,         // waiting for the root's children
        Attributes,   // waiting for each child's attributes and the window manager's clients
        Sizes,        // waiting for the root's size and that of other programs' unmanaged windows near the top
        Holders,      // waiting for what the unmanaged children hold, a level of windows at a time
    };
    // A window inside the root's child `child` (or that child itself), asked whether it is a managed client.
    struct Probe
    {
        std::uint32_t window = 0;
        std::size_t child = 0;
        std::optional<unsigned int> tree_request;
        std::optional<unsigned int> state_request;
    };

    X11StackingWatch(std::unique_ptr<xcb_connection_t, Disconnect> connection, std::uint32_t root, QObject* parent);

    std::vector<x11_stacking_order::Kept> _keptNow();
    void _onReadable();
    void _handleEvent(const xcb_generic_event_t& event);
    // Takes what replies have come; true when the look went a step further.
    bool _advance();
    void _takeAtom(std::optional<unsigned int>& request, std::uint32_t& atom);
    bool _takeAttributes();
    bool _takeSizes();
    bool _takeHolders();
    void _askAttributes(const std::vector<std::uint32_t>& children);
    // The viewable unmanaged children above the highest managed one, kept windows left out, top first.
    std::vector<std::size_t> _unmanagedOnTop();
    void _askSizes();
    void _askHolders();
    void _askProbes(std::vector<Probe> probes);
    void _applyMoves();
    void _finishLook();

    std::unique_ptr<xcb_connection_t, Disconnect> _connection;
    std::uint32_t _root;
    std::unique_ptr<QSocketNotifier> _readable;   // ends before the connection it reads
    std::vector<KeptWindow> _kept;
    QTimer _check;   // coalesces a burst of changes into one look at the stacking
    Stage _stage = Stage::Idle;
    bool _look_again = false;   // a change came while a look was under way
    unsigned int _tree_request = 0;
    std::vector<std::uint32_t> _pending_ids;   // the children asked about, bottom first
    std::vector<unsigned int> _attribute_requests;
    std::vector<x11_stacking_order::Child> _children;   // read so far, bottom first
    std::optional<unsigned int> _wm_state_request;
    std::optional<unsigned int> _client_list_atom_request;
    std::uint32_t _wm_state = 0;      // the atoms, none until their replies are in
    std::uint32_t _client_list = 0;
    std::optional<unsigned int> _client_list_request;
    std::vector<std::uint32_t> _clients;   // _NET_CLIENT_LIST
    std::uint32_t _own_id_base = 0;   // the ids of the windows the application's own connection makes
    std::uint32_t _own_id_mask = 0;
    std::optional<unsigned int> _root_size_request;
    std::vector<std::pair<std::size_t, unsigned int>> _size_requests;   // child, request
    std::size_t _sizes_taken = 0;
    std::uint32_t _root_width = 0;
    std::uint32_t _root_height = 0;
    std::vector<Probe> _probes;   // the level asked about
    std::size_t _probes_taken = 0;
    std::vector<Probe> _next_probes;
    QElapsedTimer _burst;   // since the first restack of the current second
    int _burst_restacks = 0;
    int _restack_count = 0;
    bool _fight_logged = false;
    bool _error_logged = false;
};
