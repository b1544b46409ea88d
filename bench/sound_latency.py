"""From Space to the first click the room hears, DRAWS times.

Run beside the caller (active, on DISPLAY) and its PulseAudio server (PULSE_SERVER): presses Space
through XTest, records the server's sink through parec, and times each press to the first sample
above the noise. A recorded block is stamped as it arrives, so a figure includes the monitor's
own delivery; the sink's latency, which a real device adds, is printed beside it by the caller of
this script. Waits for each draw's sound to ring out before the next press.

usage: sound_latency.py SINK_MONITOR DRAWS   prints one latency in ms a line
"""
import ctypes
import os
import subprocess
import sys
import time

RATE = 48000
NOISE = 64  # -54 dBFS: a null sink is digitally silent, and the first click peaks far above this
RUNG_OUT = RATE // 5  # 0.2 s of silence ends a draw's sound
KEY_TIMEOUT = 5.0

xlib = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class Recording:
    """The sink's monitor, read as it arrives: each sample's time is its block's arrival."""

    def __init__(self, monitor):
        self.parec = subprocess.Popen(
            ["parec", f"--device={monitor}", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=2"], stdout=subprocess.PIPE, bufsize=0)
        self.pending = b""

    # Yields (arrival time, samples) for each block read.
    def blocks(self):
        while True:
            data = os.read(self.parec.stdout.fileno(), 4096)
            if not data:
                sys.exit("parec stopped")
            arrived = time.monotonic()
            data = self.pending + data
            whole = len(data) // 2 * 2
            self.pending = data[whole:]
            yield arrived, memoryview(data[:whole]).cast("h")

    def close(self):
        self.parec.terminate()
        self.parec.wait()


def main():
    monitor, draws = sys.argv[1], int(sys.argv[2])
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    space = xlib.XKeysymToKeycode(display, 0x20)
    recording = Recording(monitor)
    blocks = recording.blocks()
    for _ in range(draws):
        quiet = 0
        while quiet < RUNG_OUT:
            _, samples = next(blocks)
            for sample in samples:
                quiet = quiet + 1 if abs(sample) <= NOISE else 0
        xtst.XTestFakeKeyEvent(display, space, 1, 0)
        xtst.XTestFakeKeyEvent(display, space, 0, 0)
        xlib.XFlush(display)
        pressed = time.monotonic()
        heard = None
        while heard is None:
            arrived, samples = next(blocks)
            if arrived - pressed > KEY_TIMEOUT:
                sys.exit("no click was heard within 5 s of Space")
            loud = next((i for i, sample in enumerate(samples) if abs(sample) > NOISE), None)
            if loud is not None:
                heard = arrived - (len(samples) - loud) / RATE
        print(f"{(heard - pressed) * 1000:.1f}", flush=True)
    recording.close()


main()
