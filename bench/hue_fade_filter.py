"""Times the real hue-fade against cat writing the same bytes: hue-fade's own output of the same
input, made in the same run. Both write into a pipe that this script drains (the filter's usual
place) and, in a second column, into /dev/null (the cheapest place cat can write to). Every figure
is the best of several runs, the two programs taking turns, so a busy machine slows both alike."""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HUE_FADE = Path(sys.argv[1] if len(sys.argv) > 1 else 'build/native/bin/hue-fade').resolve()
RUNS = 7
SHAPES = [(1000, 1000), (100000, 20), (10, 100000)]  # lines x characters
MODES = {'plain': [], '--preview': ['--preview']}
WORDS = 'The quick brown fox jumps over the lazy dog, \u00e9t\u00e9! '


def sample(lines, characters):
    text = (WORDS * (characters // len(WORDS) + 1))[:characters]
    return ('\n'.join([text] * lines) + '\n').encode()


def timed(command, stdin_path, sink):
    """Seconds from start to exit of `command`; its output goes to a drained pipe or /dev/null."""
    with open(stdin_path, 'rb') as stdin:
        if sink == 'pipe':
            started = time.perf_counter()
            process = subprocess.Popen(command, stdin=stdin, stdout=subprocess.PIPE)
            fd = process.stdout.fileno()
            while os.read(fd, 1 << 20):
                pass
        else:
            with open(os.devnull, 'wb') as null:
                started = time.perf_counter()
                process = subprocess.Popen(command, stdin=stdin, stdout=null)
        process.wait()
        elapsed = time.perf_counter() - started
        process.stdout and process.stdout.close()
        if process.returncode != 0:
            raise SystemExit('%s failed with status %d' % (command[0], process.returncode))
        return elapsed


def main():
    print('hue-fade against cat of its own output (best of %d runs, milliseconds)' % RUNS)
    print('| input | mode | output | cat, pipe | hue-fade, pipe | ratio | cat, /dev/null | hue-fade, /dev/null | ratio |')
    print('|---|---|---|---|---|---|---|---|---|')
    with tempfile.TemporaryDirectory(prefix='hue-fade-bench-') as folder:
        folder = Path(folder)
        for lines, characters in SHAPES:
            source = folder / ('in-%dx%d' % (lines, characters))
            source.write_bytes(sample(lines, characters))
            for mode, options in MODES.items():
                own_output = folder / 'out'
                with open(source, 'rb') as stdin, open(own_output, 'wb') as stdout:
                    subprocess.run([str(HUE_FADE), *options], stdin=stdin, stdout=stdout, check=True)
                row = ['%s x %s' % (format(lines, ','), format(characters, ',')), mode,
                       '%.1f MB' % (own_output.stat().st_size / 1e6)]
                for sink in ('pipe', 'null'):
                    cat, fade = [], []
                    for _ in range(RUNS):
                        cat.append(timed(['cat', str(own_output)], os.devnull, sink))
                        fade.append(timed([str(HUE_FADE), *options], source, sink))
                    row += ['%.1f' % (min(cat) * 1e3), '%.1f' % (min(fade) * 1e3), '%.2fx' % (min(fade) / min(cat))]
                print('| ' + ' | '.join(row) + ' |', flush=True)


if __name__ == '__main__':
    main()
