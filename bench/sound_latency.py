"""From Space to the first click the room hears, DRAWS times.

Run beside the caller (active, on DISPLAY) and its sound server: presses Space through XTest, reads
the sink's monitor from RECORDER (a command that writes it to its output as signed 16-bit
little-endian mono at 48 kHz, block by block as the server hands it over), and times each press to
the first sample above the noise. A sink mixes each block ahead of playing it, so a sample is
stamped at its block's arrival plus its place in the block: a figure includes the recorder's own
delivery, and a block read late only makes it larger. The sink's latency, which a real device adds,
is printed beside it by the caller of this script. Waits for each draw's sound to ring out before
the next press.

usage: sound_latency.py DRAWS RECORDER...   prints one latency in ms a line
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
    """The sink's monitor, read as it arrives."""

    def __init__(self, recorder):
        self.recorder = subprocess.Popen(recorder, stdout=subprocess.PIPE, bufsize=0)
        self.pending = b""

    # Yields (arrival time, samples) for each block read.
    def blocks(self):
        while True:
            data = os.read(self.recorder.stdout.fileno(), 1 << 16)
            if not data:
                sys.exit("the recorder stopped")
            arrived = time.monotonic()
            data = self.pending + data
            whole = len(data) // 2 * 2
            self.pending = data[whole:]
            yield arrived, memoryview(data[:whole]).cast("h")

    def close(self):
        self.recorder.terminate()
        self.recorder.wait()


def main():
    draws, recorder = int(sys.argv[1]), sys.argv[2:]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    space = xlib.XKeysymToKeycode(display, 0x20)
    recording = Recording(recorder)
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
                heard = arrived + loud / RATE
        print(f"{(heard - pressed) * 1000:.1f}", flush=True)
    recording.close()


main()
