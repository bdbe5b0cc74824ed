"""Times the real executables under Wine: launch to window, a keystroke in Text1 to the line drawn
again in its colours, a press of "Send Chat" to the line in the chat room's transcript, the
executables' sizes and the tool's memory. Checks that no typed key is lost with a long line in the
box. Needs the virtual display of tests/wine/display; scripts/bench starts it.
HUE_BENCH_SHORT=1 makes a short pass, as CI runs it so the bench cannot rot."""
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tests' / 'e2e'))
from harness import BIN, Session, environment, text_of, wait_until, wine  # noqa: E402

SHORT = os.environ.get('HUE_BENCH_SHORT') == '1'
# A keystroke should be drawn within a frame at the longest line the chat carries whole, and
# within 50 ms at the longest line the tool sends.
KEYSTROKE_GOALS_MS = {100: 16, 32767: 16, 47619: 50}


def resident_kib(name):
    for pid in subprocess.run(['pgrep', '-f', name], capture_output=True, text=True).stdout.split():
        try:
            for line in Path('/proc/%s/status' % pid).read_text().splitlines():
                if line.startswith('VmRSS:'):
                    kib = int(line.split()[1])
                    if kib > 10000:
                        return kib
        except OSError:
            pass
    return None


def sample(length):
    return ('The quick brown fox jumps over the lazy dog. ' * (length // 45 + 1))[:length]


def keystrokes(count):
    values = dict(line.split() for line in wine('ui-probe.exe', 'keystrokes', count).splitlines())
    return float(values['median']), float(values['longest'])


def main():
    for exe in ('hue-weaver.exe', 'chat-room.exe'):
        print('%-16s %8.0f KiB' % (exe, (BIN / exe).stat().st_size / 1024))

    launches = []
    for _ in range(1 if SHORT else 3):
        with Session() as session:
            launches.append(session.shown - session.launched)
    print('launch to window shown: %s s (median %.2f s; 1.7 s of it are the pauses)' %
          (', '.join('%.2f' % t for t in launches), statistics.median(launches)))

    misses = []
    with Session() as session:
        session.wait_for_lines(3)
        print('tool resident memory after start-up: %s KiB' % resident_kib('hue-weaver.exe'))
        for length in (100, 32767) if SHORT else (100, 32767, 47619):
            session.paste_into('Text1', sample(length))
            median, longest = keystrokes(5 if SHORT else 40)
            goal = KEYSTROKE_GOALS_MS[length]
            verdict = 'within' if median <= goal else 'MISSES'
            if median > goal:
                misses.append(length)
            print('keystroke to recoloured line, %5d characters: median %.2f ms, longest %.2f ms (%s the %d ms goal)' %
                  (length, median, longest, verdict, goal))
        for length in (100, 32767):
            session.paste_into('Text1', sample(length))
            times = []
            for _ in range(1 if SHORT else 3):
                before = len(session.lines())
                started = time.monotonic()
                subprocess.run(['xdotool', 'mousemove', *map(str, session.centre('SSCommand1')), 'click', '1'],
                               env=environment(), check=True)
                wait_until(lambda: len(session.lines()) > before, timeout=30, interval=0.005)
                times.append(time.monotonic() - started)
            print('Send Chat, %5d characters: press to transcript %s s (median %.3f s)' %
                  (length, ', '.join('%.3f' % t for t in times), statistics.median(times)))
        print('tool resident memory after the long sends: %s KiB' % resident_kib('hue-weaver.exe'))

        # Keys typed as fast as X delivers them, after a long line: every one arrives, in order.
        base = sample(10000)
        session.paste_into('Text1', base)
        session.key('End')
        typed = 'thequickbrownfoxjumpsoverthelazydog' * (1 if SHORT else 3)
        subprocess.run(['xdotool', 'type', '--delay', '0', typed], env=environment(), check=True, timeout=120)
        try:
            wait_until(lambda: text_of('Text1') == base + typed, timeout=60)
            print('typed without a pause after 10,000 characters: all %d keys arrived' % len(typed))
        except AssertionError:
            got = text_of('Text1')
            print('typed without a pause after 10,000 characters: LOST KEYS, the box ends in %r' % got[-60:])
            return 1

    print(wine('pause-bench.exe', '3').strip())
    if not SHORT:
        # What the rich edit control would cost in Text1's place: every character coloured anew.
        print(wine('richedit-bench.exe', '100', '1000', '2000').strip())
    if misses and not SHORT:
        print('keystroke goals missed at %s characters' % ', '.join(map(str, misses)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
