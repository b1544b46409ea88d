"""The sound check sees what a server could do to the caller's clip: the clip, as draw_sound_clip
writes it, passes sound_onsets.py's check whole; it fails the check of the clicks' spacing once
the first 2 ms of one click are silenced, as a server that dropped the start of a write would
leave it; and it fails the check against the clip itself with a single sample altered, which no
spacing shows.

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
    silence = array.array("h", [0] * (RATE // 10))
    room = silence + clip + silence
    peak = max(map(abs, room))
    problems = check_draws(room, 1, clip)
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
    chime = round(onsets_ms(room, peak)[12] * RATE / 1000) + RATE // 10
    altered = array.array("h", room)
    altered[chime] += 1
    if check_draws(altered, 1):
        sys.exit("FAILED: the spacing check failed a clip that only one sample tells apart")
    problems = check_draws(altered, 1, clip)
    if not problems:
        sys.exit("FAILED: a sample of the chime altered passed the check against the clip")
    print(f"one sample of the chime altered: {problems[0]}")
    print("PASSED: the whole clip passes the check, a click's lost head and an altered sample fail it")


main()
