"""When and how loud the voice calls each number, in a recording of the room (signed 16-bit
little-endian, mono, 48 kHz) where the caller's sound and its voice play into one sink.

The caller plays one of two clips each draw, both with the same clicks, and the sink mixes it in
sample for sample, so the voice of a draw is exactly what remains when its clip is taken away,
lined up on the clicks, which no voice overlaps. Which clip a draw played shows in the chime's
first 5 ms, where the two differ by far more than a voice could add: the chime that makes way for
a voice, struck at half the level, or the one that rings out, played while the caller was still
looking for its voice. A voice is looked for from the clicks' end, not from the chime: the room
may hear it a little before the chime when the caller's sound reaches the sink later than the
voice (a stream just opened, as the first draw's under PipeWire), and its latency is then
negative.

usage: voice_over_chime.py RECORDING CLIP_MAKING_WAY CLIP_RINGING DRAWS
    prints, for each draw, when its voice began after the number settled (the chime's onset),
    how much louder its first 100 ms were than what rang of the chime meanwhile, and which
    chime it played, one draw a line:  LATENCY_MS MARGIN_DB makes_way|rings_out
    fails if the recording does not hold DRAWS draws, or a draw has no voice, or a voice had not
    ended 0.2 s before the next draw began
"""
import math
import sys

from recording import RATE, samples_of

SILENT = 30  # a null sink is digitally silent; -61 dBFS
CLICKS_END = RATE  # the twelve clicks end within a second
SETTLE = round(1.068 * RATE)  # the chime's onset in the clip: the last frame's start
ALIGN = 8  # samples either way that a draw may sit from where its first sound shows
WINDOW = RATE // 200  # 5 ms
VOICE_FLOOR = 10 ** (-50 / 20) * 32768  # -50 dBFS
SYLLABLE = RATE // 10
QUIET_BEFORE_NEXT = RATE // 5


def energy(values):
    return sum(v * v for v in values)


def stretch_starts(samples):
    """Where sound begins after 0.2 s of silence."""
    starts, quiet = [], QUIET_BEFORE_NEXT
    for i, sample in enumerate(samples):
        if abs(sample) > SILENT:
            if quiet >= QUIET_BEFORE_NEXT:
                starts.append(i)
            quiet = 0
        else:
            quiet += 1
    return starts


def clip_position(samples, start, clip, lead):
    """Where the clip sits if its clicks begin near START, or None: no clicks begin there."""
    clicks = clip[:CLICKS_END]
    residual, position = min(
        (energy(a - b for a, b in zip(samples[s:s + CLICKS_END], clicks)), s)
        for s in range(max(start - lead - ALIGN, 0), start - lead + ALIGN + 1))
    return position if residual <= energy(clicks) / 10000 else None


def main():
    samples = samples_of(sys.argv[1])
    clips = {"makes_way": samples_of(sys.argv[2]), "rings_out": samples_of(sys.argv[3])}
    expected = int(sys.argv[4])
    lead = next(i for i, sample in enumerate(clips["rings_out"]) if abs(sample) > SILENT)
    draws = [position for position in (clip_position(samples, start, clips["rings_out"], lead)
                                       for start in stretch_starts(samples))
             if position is not None]
    if len(draws) != expected:
        sys.exit(f"the recording holds {len(draws)} draws, not {expected}, each after 0.2 s of "
                 f"silence (a voice still speaking silences none): "
                 f"{' '.join(f'{d / RATE:.2f}' for d in draws)} s")
    for number, (start, end) in enumerate(zip(draws, draws[1:] + [len(samples)]), 1):
        # The clip whose chime the recording holds in the 5 ms after the settle.
        kind = min(clips, key=lambda k: energy(
            a - b for a, b in zip(samples[start + SETTLE:start + SETTLE + WINDOW],
                                  clips[k][SETTLE:SETTLE + WINDOW])))
        chime = [clips[kind][i] if i < len(clips[kind]) else 0 for i in range(end - start)]
        voice = [samples[start + i] - chime[i] for i in range(end - start)]
        onset = next((i for i in range(CLICKS_END, len(voice) - WINDOW, WINDOW)
                      if math.sqrt(energy(voice[i:i + WINDOW]) / WINDOW) > VOICE_FLOOR), None)
        if onset is None:
            sys.exit(f"draw {number}: no voice after the number settled")
        remainder = max(energy(chime[onset:onset + SYLLABLE]), 1)
        margin = 10 * math.log10(max(energy(voice[onset:onset + SYLLABLE]), 1) / remainder)
        print(f"{1000 * (onset - SETTLE) / RATE:.1f} {margin:.1f} {kind}")


main()
