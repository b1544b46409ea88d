"""The sound check sees a lost head: the caller's own clip, as draw_sound_clip writes it, passes
sound_onsets.py's check whole, and fails it once the first 2 ms of one click are silenced, as a
server that dropped the start of a write would leave it.

usage: lost_head.py DRAW_SOUND_CLIP"""
import array
import subprocess
import sys

from recording import RATE
from sound_onsets import check_draws, onsets_ms

HEAD = 2 * RATE // 1000


def clip_samples(draw_sound_clip):
    samples = array.array("h")
    samples.frombytes(subprocess.run([draw_sound_clip, "rings_out"], check=True,
                                     capture_output=True).stdout)
    return samples


def main():
    clip = clip_samples(sys.argv[1])
    room = array.array("h", [0] * (RATE // 10)) + clip + array.array("h", [0] * (RATE // 10))
    peak = max(map(abs, room))
    problems = check_draws(room, 1)
    if problems:
        sys.exit(f"FAILED: the whole clip did not pass the check: {problems}")
    for click in (0, 4):
        start = round(onsets_ms(room, peak)[click] * RATE / 1000)
        cut = array.array("h", room)
        cut[start:start + HEAD] = array.array("h", [0] * HEAD)
        problems = check_draws(cut, 1)
        if not problems:
            sys.exit(f"FAILED: click {click + 1} without its first 2 ms passed the check")
        print(f"click {click + 1} without its first 2 ms: {problems[0]}")
    print("PASSED: the whole clip passes the check, and a click's lost head fails it")


main()
