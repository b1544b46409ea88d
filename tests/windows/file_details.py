#!/usr/bin/python3
"""What Explorer shows of a Windows file in its properties (詳細): the strings of its version
information, read from the file as Windows reads them, and checked against the expected values.

usage: file_details.py FILE KEY=VALUE...
Exits 1 naming each key that is missing or has another value.
"""
import sys


def version_string(data, key):
    """The value of one String of a VS_VERSIONINFO: wLength, wValueLength and wType (2 bytes
    each), the key in UTF-16 ending in a null, padding to 4 bytes, then the value, in UTF-16 ending
    in a null. None when the file has no such key."""
    needle = (key + "\0").encode("utf-16-le")
    start = data.find(needle)
    while start >= 0:
        header = start - 6
        value_units = int.from_bytes(data[header + 2:header + 4], "little")
        value = start + len(needle)
        value += -(value - header) % 4
        if header >= 0 and value_units > 0:
            text = data[value:value + 2 * value_units].decode("utf-16-le")
            return text.split("\0", 1)[0]
        start = data.find(needle, start + 1)
    return None


def main():
    path, expected = sys.argv[1], dict(arg.split("=", 1) for arg in sys.argv[2:])
    with open(path, "rb") as file:
        data = file.read()
    wrong = []
    for key, value in expected.items():
        found = version_string(data, key)
        print(f"{key}: {found}")
        if found != value:
            wrong.append(f"{key} is {found!r}, not {value!r}")
    if wrong:
        print(f"FAILED: {path}: " + "; ".join(wrong), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
