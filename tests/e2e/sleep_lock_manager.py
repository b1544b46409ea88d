"""The little of systemd-logind that xscreensaver-systemd needs before it serves the screen saver
interface: a sleep lock to hold (a pipe it may close) on a bus of the test's own. It answers only
Inhibit; nothing of the caller is ever checked here.

usage: sleep_lock_manager.py   (on DBUS_SESSION_BUS_ADDRESS, which the test points at its own
                                stand-in system bus)
"""
import os

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.login1.Manager">
    <method name="Inhibit">
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="h" direction="out"/>
    </method>
    <signal name="PrepareForSleep"><arg type="b"/></signal>
  </interface>
</node>
"""
held_locks = []


def on_call(connection, sender, path, interface, method, parameters, invocation):
    reader, writer = os.pipe()
    held_locks.append(reader)
    invocation.return_value_with_unix_fd_list(GLib.Variant("(h)", (0,)),
                                              Gio.UnixFDList.new_from_array([writer]))


def on_bus(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    connection.register_object("/org/freedesktop/login1", node.interfaces[0], on_call)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.login1", Gio.BusNameOwnerFlags.NONE,
                 on_bus, None, None)
GLib.MainLoop().run()
