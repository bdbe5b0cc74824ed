"""Times the real hue-fade against cat writing the same bytes: hue-fade's own output of the same
input, made in the same run. Both write into a pipe that this script drains, the filter's usual
place; a last column has both write into /dev/null, the cheapest place cat can write to.

The figures are processor time (user and system) of the program alone, the best of several runs,
the two programs taking turns: on a shared machine the wall clock mostly measures the neighbours,
so it is given as a ratio only.

With --baseline OLD, an earlier hue-fade runs in the same turns, and its figures stand beside.
With --only PATTERN, only the modes whose name PATTERN matches (a regular expression) are timed,
e.g. --only decode.

Usage: hue_fade_filter.py [HUE_FADE] [--baseline OLD] [--only PATTERN]"""
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ARGUMENTS = sys.argv[1:]
BASELINE = None
if '--baseline' in ARGUMENTS:
    at = ARGUMENTS.index('--baseline')
    BASELINE = Path(ARGUMENTS[at + 1]).resolve()
    del ARGUMENTS[at:at + 2]
ONLY = re.compile('')
if '--only' in ARGUMENTS:
    at = ARGUMENTS.index('--only')
    ONLY = re.compile(ARGUMENTS[at + 1])
    del ARGUMENTS[at:at + 2]
HUE_FADE = Path(ARGUMENTS[0] if ARGUMENTS else 'build/native/bin/hue-fade').resolve()
RUNS = int(os.environ.get('HUE_BENCH_RUNS', '5'))
# Lines x characters; 0 characters: lines of 1 to 40 characters in turn, every line a new length
# after the one before, as in a chat log (hue-fade reuses the colours of a line as long as the last).
SHAPES = [(1000, 1000), (100000, 20), (10, 100000), (100000, 0)]
# The preview into a pipe is coloured on purpose (--color=always), as a terminal would get it.
MODES = {
    'plain': [],
    '--wavy': ['--wavy'],
    '--format html': ['--format', 'html'],
    '--format bbcode': ['--format', 'bbcode'],
    '--format ansi': ['--format', 'ansi'],
    '--preview': ['--preview', '--color=always', '--depth=24'],
    '--preview --depth 256': ['--preview', '--color=always', '--depth=256'],
    '--format json': ['--format', 'json'],
    '--format minimessage': ['--format', 'minimessage'],
    '--format legacy': ['--format', 'legacy'],
    '--format bukkit': ['--format', 'bukkit'],
    '--format template': ['--format', 'template', '--template', '<##{hex}>{text}'],
    '--format minimessage --ramp chat': ['--format', 'minimessage', '--ramp', 'chat'],
    '--format minimessage --compact': ['--format', 'minimessage', '--compact'],
    '--format legacy --step 3': ['--format', 'legacy', '--step', '3'],
    # Twice a line's characters and a colour code: every line has to take a step of a few characters.
    '--format minimessage --max-length 2L+9': lambda characters: [
        '--format', 'minimessage', '--max-length', str(2 * (characters or 40) + 9)],
    '--space oklab': ['--space', 'oklab'],
    '--space oklab --colours (16)': ['--space', 'oklab', '--colours', ','.join(
        '%02X%02X%02X' % (17 * i, 255 - 17 * i, (97 * i) % 256) for i in range(16))],
}
# Reading back, timed against cat of what it reads: each format's own output of the input.
DECODE_FORMATS = ['chat', 'html', 'json', 'minimessage', 'legacy']
WORDS = 'The quick brown fox jumps over the lazy dog, \u00e9t\u00e9! '


def sample(lines, characters):
    if characters == 0:
        long_text = WORDS * 2
        return ''.join(long_text[:1 + (7 * i) % 40] + '\n' for i in range(lines)).encode()
    text = (WORDS * (characters // len(WORDS) + 1))[:characters]
    return ('\n'.join([text] * lines) + '\n').encode()


def run(command, stdin_path, sink):
    """(wall seconds, processor seconds) of `command`, its output drained from a pipe or sent to
    /dev/null."""
    with open(stdin_path, 'rb') as stdin, open(os.devnull, 'wb') as null:
        started = time.perf_counter()
        process = subprocess.Popen(command, stdin=stdin, stdout=subprocess.PIPE if sink == 'pipe' else null)
        if sink == 'pipe':
            fd = process.stdout.fileno()
            while os.read(fd, 1 << 20):
                pass
            process.stdout.close()
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - started
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            raise SystemExit('%s failed with status %d' % (command[0], process.returncode))
        return wall, usage.ru_utime + usage.ru_stime


def best(commands, stdin_path, sink, other, other_stdin):
    """The best wall and processor times of each of `commands` and of `other`, run in turns."""
    mine, theirs = [[] for _ in commands], []
    for _ in range(RUNS):
        theirs.append(run(other, other_stdin, sink))
        for times, command in zip(mine, commands):
            times.append(run(command, stdin_path, sink))
    return ([[min(t[i] for t in times) for i in (0, 1)] for times in mine],
            [min(t[i] for t in theirs) for i in (0, 1)])


def main():
    print('hue-fade against cat of its own output: processor time in milliseconds, best of %d runs' % RUNS)
    print()
    before = ' before | ratio before |' if BASELINE else ''
    print('| input | mode | output | cat | hue-fade | ratio | ratio, wall clock | ratio, into /dev/null |%s' % before)
    print('|---|---|---|---|---|---|---|---|%s' % ('---|---|' if BASELINE else ''))
    binaries = [HUE_FADE] + ([BASELINE] if BASELINE else [])
    with tempfile.TemporaryDirectory(prefix='hue-fade-bench-') as folder:
        folder = Path(folder)
        for lines, characters in SHAPES:
            source = folder / ('in-%dx%d' % (lines, characters))
            source.write_bytes(sample(lines, characters))
            for mode, options in MODES.items():
                if not ONLY.search(mode):
                    continue
                if callable(options):
                    options = options(characters)
                own_output = folder / 'out'
                with open(source, 'rb') as stdin, open(own_output, 'wb') as stdout:
                    subprocess.run([str(HUE_FADE), *options], stdin=stdin, stdout=stdout, check=True)
                # An earlier build that does not know the options has no figures for the mode.
                known = [b for b in binaries if subprocess.run(
                    [str(b), *options, 'x'], capture_output=True).returncode == 0]
                fades = [[str(binary), *options] for binary in known]
                cat = ['cat', str(own_output)]
                fade_times, (cat_wall, cat_cpu) = best(fades, source, 'pipe', cat, os.devnull)
                (fade_wall, fade_cpu) = fade_times[0]
                null_times, (_, cat_null) = best(fades[:1], source, 'null', cat, os.devnull)
                row = '| %s x %s | %s | %.1f MB | %.1f | %.1f | %.2fx | %.2fx | %.2fx |' % (
                    format(lines, ','), format(characters, ',') if characters else '1-40', mode,
                    own_output.stat().st_size / 1e6, cat_cpu * 1e3, fade_cpu * 1e3, fade_cpu / cat_cpu,
                    fade_wall / cat_wall, null_times[0][1] / cat_null)
                if BASELINE and len(fade_times) > 1:
                    row += ' %.1f | %.2fx |' % (fade_times[1][1] * 1e3, fade_times[1][1] / cat_cpu)
                elif BASELINE:
                    row += ' – | – |'
                print(row, flush=True)
            for fmt in DECODE_FORMATS:
                if not ONLY.search('--decode --format ' + fmt):
                    continue
                faded = folder / 'faded'
                with open(source, 'rb') as stdin, open(faded, 'wb') as stdout:
                    subprocess.run([str(HUE_FADE), '--format', fmt], stdin=stdin, stdout=stdout, check=True)
                decode = [str(HUE_FADE), '--decode', '--format', fmt]
                cat = ['cat', str(faded)]
                ((fade_wall, fade_cpu),), (cat_wall, cat_cpu) = best([decode], faded, 'pipe', cat, os.devnull)
                print('| %s x %s | --decode --format %s | %.1f MB in | %.1f | %.1f | %.2fx | %.2fx | |' % (
                    format(lines, ','), format(characters, ',') if characters else '1-40', fmt,
                    faded.stat().st_size / 1e6, cat_cpu * 1e3, fade_cpu * 1e3, fade_cpu / cat_cpu,
                    fade_wall / cat_wall), flush=True)


if __name__ == '__main__':
    main()
