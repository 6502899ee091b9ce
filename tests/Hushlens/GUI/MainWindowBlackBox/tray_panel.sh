# Sourced by the xvfb scripts of this folder that run inside orvel_desktop_session, after window_tools.sh: a tray
# host on that desktop. start_tray_panel starts a bus of the panel's own, which the script and what it starts then
# use, then xfce4-panel with one tray along the screen's top, its settings served by an xfconfd of that bus (the
# session's may serve its window manager's, from another home), all with the scratch folder's home so no host
# configuration reaches them, and waits until the tray's X selection is taken; restart_tray_panel ends the panel and
# starts it again; stop_tray_panel ends them.
# Needs $scratch.

tray_panel_pids=""

# Whether someone owns the X selection $1, through libX11.
selection_owned() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(2)
owner = x.XGetSelectionOwner(display, x.XInternAtom(display, sys.argv[1].encode(), 0))
x.XCloseDisplay(display)
sys.exit(0 if owner else 1)
PY
}

bus_name_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}

# Waits 30 s (longer under load) for the command to succeed.
wait_until() {
    i=0
    tries=$(load_scaled 300)
    while [ $i -lt $tries ]; do
        "$@" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

_tray_panel_start() {
    HOME="$panel_home" XDG_CONFIG_HOME="$panel_home/.config" "$@" >>"$panel_home/panel.log" 2>&1 &
    tray_panel_pids="$! $tray_panel_pids"
}

start_tray_panel() {
    panel_home="$scratch/panel"
    panel_folder="$panel_home/.config/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$panel_folder"
    cat >"$panel_folder/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
    eval "$(HOME="$panel_home" XDG_CONFIG_HOME="$panel_home/.config" dbus-launch --sh-syntax)"
    export DBUS_SESSION_BUS_ADDRESS
    panel_bus_pid=$DBUS_SESSION_BUS_PID
    xfconfd=""
    for candidate in /usr/lib/*/xfce4/xfconf/xfconfd /usr/lib/xfce4/xfconf/xfconfd; do
        [ -x "$candidate" ] && xfconfd="$candidate" && break
    done
    [ -n "$xfconfd" ] || { fail "no xfconfd"; return 1; }
    _tray_panel_start "$xfconfd"
    wait_until bus_name_owned org.xfce.Xfconf || { fail "xfconfd did not come up"; return 1; }
    _tray_panel_start xfce4-panel
    wait_until selection_owned _NET_SYSTEM_TRAY_S0 || { fail "xfce4-panel shows no tray"; return 1; }
    return 0
}

# The panel alone ends and starts again, as `xfce4-panel -r` or a crash and the session's restart of it do; its bus
# and settings stay.
restart_tray_panel() {
    set -- $tray_panel_pids   # the last started first: the panel
    kill -TERM "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    shift
    tray_panel_pids="$*"
    wait_until tray_selection_free || { fail "the ended panel still holds the tray"; return 1; }
    _tray_panel_start xfce4-panel
    wait_until selection_owned _NET_SYSTEM_TRAY_S0 || { fail "xfce4-panel shows no tray again"; return 1; }
    return 0
}

tray_selection_free() {
    ! selection_owned _NET_SYSTEM_TRAY_S0
}

stop_tray_panel() {
    for panel_pid in $tray_panel_pids; do
        kill -TERM "$panel_pid" 2>/dev/null
        wait "$panel_pid" 2>/dev/null
    done
    tray_panel_pids=""
    [ -n "${panel_bus_pid:-}" ] && kill -TERM "$panel_bus_pid" 2>/dev/null
    if [ $failures -gt 0 ] && [ -n "${panel_home:-}" ] && [ -f "$panel_home/panel.log" ]; then
        echo "--- the panel's output:"
        tail -n 20 "$panel_home/panel.log"
    fi
}
