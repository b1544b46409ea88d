"""The X server's own screen saver, as the server reports it (MIT-SCREEN-SAVER).

usage: x_saver.py          prints the saver's state (on, off, cycle or disabled) and the
                           milliseconds since the last input
"""
import ctypes
import sys


class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong),
                ("event_mask", ctypes.c_ulong)]


xlib = ctypes.CDLL("libX11.so.6")
xss = ctypes.CDLL("libXss.so.1")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
info = Info()
if not xss.XScreenSaverQueryInfo(display, xlib.XDefaultRootWindow(display), ctypes.byref(info)):
    sys.exit("the X server has no MIT-SCREEN-SAVER extension")
print({0: "off", 1: "on", 2: "cycle", 3: "disabled"}.get(info.state, "unknown"), info.idle)
