"""What a recording of the caller's sound holds (signed 16-bit little-endian, mono, 48 kHz).

usage: sound_onsets.py RECORDING DRAWS   checks that the recording holds exactly DRAWS draws, each
                                         twelve clicks spaced as the roulette's frames (45 + 8 i ms,
                                         within 1 ms, so that a click whose first 2 ms are lost
                                         shows) and a chime one frame (133 ms, within 10 ms) after
                                         the twelfth click, and nothing clipped; prints each
                                         draw's onsets
       sound_onsets.py RECORDING 1 CLIP     the same for one draw, which must also hold the caller's
                                         own clip (as draw_sound_clip writes it) sample for sample:
                                         the servers here play it unchanged, so any sample lost,
                                         added or altered shows
       sound_onsets.py RECORDING --rung-out   succeeds once the recording ends in 0.2 s of silence
"""
import sys

from recording import RATE, samples_of

FRAMES = 12


# Where sounds start: the first sample above a tenth of the peak after at least 5 ms below it.
def onsets_ms(samples, peak):
    onsets, quiet, quiet_needed = [], RATE // 200, RATE // 200
    for i, sample in enumerate(samples):
        if abs(sample) > peak // 10:
            if quiet >= quiet_needed:
                onsets.append(1000.0 * i / RATE)
            quiet = 0
        else:
            quiet += 1
    return onsets


# Where a recording of one draw first departs from the caller's clip, as "at M ms: R instead of C",
# or None where it holds the whole clip sample for sample. The two are aligned on their first
# sample above a tenth of the peak; what the recording holds before the clip's place (a sound
# still ringing as the draw began) is not the clip's. The clip's silent end, past what the
# recording has caught so far, is not looked for.
def departure(samples, clip):
    def first_loud(sound):
        peak = max(abs(s) for s in sound)
        return next(i for i, s in enumerate(sound) if abs(s) > peak // 10)
    offset = first_loud(samples) - first_loud(clip)
    audible_end = max(i for i, s in enumerate(clip) if abs(s) >= 30) + 1
    for i in range(max(audible_end, min(len(clip), len(samples) - offset))):
        recorded = samples[offset + i] if 0 <= offset + i < len(samples) else None
        if recorded != clip[i]:
            return f"at {1000.0 * i / RATE:.2f} ms: {recorded} instead of {clip[i]}"
    return None


def check_draws(samples, draws, clip=None):
    peak = max((abs(s) for s in samples), default=0)
    if peak == 0:
        return ["the recording is silent"] if draws else []
    problems = []
    clipped = sum(1 for s in samples if abs(s) >= 32767)
    if clipped:
        problems.append(f"{clipped} samples clipped")
    onsets = onsets_ms(samples, peak)
    per_draw = FRAMES + 1
    if len(onsets) != draws * per_draw:
        problems.append(f"{len(onsets)} sounds began, not {draws * per_draw} ({draws} draws of "
                        f"twelve clicks and a chime): {' '.join(f'{o:.1f}' for o in onsets)}")
        return problems
    for draw in range(draws):
        group = onsets[draw * per_draw:(draw + 1) * per_draw]
        start = group[0]
        print(f"draw {draw + 1}: clicks at " +
              " ".join(f"{o - start:.1f}" for o in group[:FRAMES]) +
              f" ms, chime at {group[FRAMES] - start:.1f} ms")
        for frame in range(FRAMES):
            gap, due = group[frame + 1] - group[frame], 45 + 8 * frame
            allowed = 10 if frame == FRAMES - 1 else 1
            if abs(gap - due) > allowed:
                what = "the chime" if frame == FRAMES - 1 else f"click {frame + 2}"
                problems.append(f"draw {draw + 1}: {what} came {gap:.1f} ms after the sound "
                                f"before it, not {due} ms (within {allowed} ms)")
    if clip is not None:
        where = departure(samples, clip)
        if where is not None:
            problems.append(f"the recording departs from the caller's clip {where}")
    return problems


def main():
    samples = samples_of(sys.argv[1])
    if sys.argv[2] == "--rung-out":
        tail = samples[-RATE // 5:]
        sys.exit(0 if len(samples) >= RATE // 5 and max(abs(s) for s in tail) < 30 else 1)
    clip = samples_of(sys.argv[3]) if len(sys.argv) > 3 else None
    problems = check_draws(samples, int(sys.argv[2]), clip)
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
