"""Works out the colours MiniMessage's <gradient> gives each character, independently of the C++
ramp, for its test table: Python's doubles for the position; single precision for t and each
channel, every operation done in double and rounded to single (exact, as double holds twice the
bits); exact rational arithmetic for the rounding to an integer (halves go up).

Usage: python3 minimessage_ramp_table.py   (prints the table's rows)"""
import math
import struct
from fractions import Fraction


def f32(x):
    """x rounded to the nearest single-precision value."""
    return struct.unpack('<f', struct.pack('<f', x))[0]


def ramp(colours, length, phase=0.0):
    n = len(colours)
    if phase < 0:
        colours = colours[::-1]
        phase = 1 + phase
    phase *= n - 1
    step = 0.0 if length == 1 else (n - 1) / (length - 1)
    out = []
    for i in range(length):
        position = i * step + phase
        low = math.floor(position) % n
        high = math.ceil(position) % n
        t = f32(f32(position) - f32(math.floor(position)))
        t = min(1.0, max(0.0, t))
        rgb = []
        for shift in (16, 8, 0):
            a = (colours[low] >> shift) & 0xFF
            b = (colours[high] >> shift) & 0xFF
            x = f32(a + f32(t * (b - a)))
            exact = Fraction(x)
            rgb.append(math.floor(exact + Fraction(1, 2)))
        out.append('%02X%02X%02X' % tuple(rgb))
    return out


CASES = [
    ([0xFF0000, 0x0000FF], 5, 0.0),
    ([0xFF0000, 0xFFA500, 0xFFFF00, 0x00FF00, 0x0000FF], 2, 0.0),
    ([0xFF0000, 0xFFA500, 0xFFFF00, 0x00FF00, 0x0000FF], 1, 0.0),
    ([0xFF0000, 0xFFA500, 0xFFFF00, 0x00FF00, 0x0000FF], 7, 0.0),
    ([0x123456, 0xABCDEF, 0x010203], 11, 0.0),
    ([0xFF0000, 0x0000FF], 6, 0.5),
    ([0xFF0000, 0x0000FF], 6, -0.5),
    ([0xFF0000, 0x00FF00, 0x0000FF], 5, 0.25),
    ([0xFF0000, 0x00FF00, 0x0000FF], 5, -0.25),
    ([0xFF0000, 0x00FF00, 0x0000FF], 4, 1.0),
    ([0xFF0000, 0x00FF00, 0x0000FF], 4, -1.0),
    ([0x000000, 0xFFFFFF], 3, 0.3),
    ([0x0A0B0C, 0xF0E0D0, 0x808080, 0x000001], 9, 0.7),
    ([0x000000, 0x010101], 7, 0.0),
    ([0x000000, 0xFFFFFF], 18, 0.0),
    # Where the single-precision steps decide: a mix that is a half only in single precision, and a
    # t that differs from the double one.
    ([0xFF00FF, 0x00FF00], 4, 0.1),
    ([0x00FF00, 0xFF00FF], 4, 0.3),
    ([0xFF0000, 0x0000FF], 3, -0.3),
]

if __name__ == '__main__':
    for colours, length, phase in CASES:
        print('{{%s}, %d, %s, "%s"},' % (', '.join('0x%06X' % c for c in colours), length, repr(phase),
                                           ' '.join(ramp(colours, length, phase))))
