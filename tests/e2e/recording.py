"""A recording of the room as the end-to-end tests make it: the monitor of a null sink, read by
parec as signed 16-bit little-endian mono at 48 kHz."""
import array

RATE = 48000


def samples_of(path):
    """The recording's samples; a half sample that a recorder still writes is left out."""
    samples = array.array("h")
    with open(path, "rb") as recording:
        data = recording.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    return samples
