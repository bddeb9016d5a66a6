#!/usr/bin/env python3
"""Holds the X display's keyboard, as a desktop does while the keys of a shortcut are down, and
leaves the pointer free. Says "held" on stdout once the grab is held, and holds it until it is
ended."""
import ctypes
import signal
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_int, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("keyboard_holder: cannot open the display")
root = x11.XDefaultRootWindow(display)
GRAB_MODE_ASYNC, GRAB_SUCCESS = 1, 0
# Another program may hold it a moment yet: the test waits for the word.
while x11.XGrabKeyboard(display, root, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, 0) != GRAB_SUCCESS:
    time.sleep(0.05)
x11.XSync(display, 0)
print("held", flush=True)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while True:
    signal.pause()
