"""Compares two hue-fade executables byte for byte over a corpus of options and lines: every format
with and without the wave, each style, clusters, OKLab, 2 and 16 colours, the announcement, the
preview at every depth, both ramps, phases, steps, length limits, templates and code characters, and
lines of 0 to 100,003 characters that hold markup characters, emoji,
flags, combining marks, controls, tabs and bad UTF-8. Prints each difference and exits 1 if any.

Usage: hue_fade_identity.py OLD NEW"""
import itertools
import subprocess
import sys

OLD, NEW = sys.argv[1], sys.argv[2]

PIECES = ['The quick brown fox, ', '<b>&amp;"\\', 'caf\u00e9 ', '\U0001F600', '\U0001F1E9\U0001F1EA',
          'e\u0301', '\U0001F469\u200D\U0001F4BB', '\t', '\x1b[31m', '\x7f', '\u0085', '\u4e2d\u6587',
          ' ', 'x' * 37]


def line(length, seed):
    out = []
    i = seed
    while sum(len(p) for p in out) < length:
        out.append(PIECES[i % len(PIECES)])
        i = i * 7 + 3
    return ''.join(out)[:length]


LENGTHS = list(range(0, 21)) + [63, 64, 65, 255, 256, 257, 1000, 4095, 4096, 4097, 10000, 100003]
LINES = [line(n, n) for n in LENGTHS]
# Lines of ASCII alone, the markup characters, controls and a lone carriage return among them.
ASCII = ['a' * n for n in (1, 5, 16, 17, 300, 5000)] + [
    ('x<y\\z&"q" \x7f\t\x01' * 30)[:n] for n in (1, 2, 3, 9, 20, 40, 255, 256, 257)] + ['cr\rin the middle\r']
INPUT = ('\n'.join(LINES + ASCII) + '\n').encode()
# Bad UTF-8 in short and long lines, and a line ending in \r\n.
INPUT += b'ab\xffcd\n' + b'x' * 300 + b'\xc3\n' + ('y' * 5000).encode() + b'\xed\xa0\x80z\r\n'

FORMATS = ['chat', 'html', 'bbcode', 'ansi', 'json', 'minimessage', 'legacy', 'bukkit']
GAME_FORMATS = ['json', 'minimessage', 'legacy', 'bukkit']
# Short and long pieces around the text, the text twice, digits of both cases, and braces.
TEMPLATES = ['<##{hex}>{text}', '{text}[{HEX}]{hex}|', '{{{HEX}}}{text}{{/}}', '{text}{text}',
             '<span data-colour="{hex}" class="gradient-run-of-one-colour-with-a-long-name">{text}</span>']
WAVE_FORMATS = {'chat', 'html', 'bbcode', 'ansi'}
SIXTEEN = ','.join('%02X%02X%02X' % (17 * i, 255 - 17 * i, (97 * i) % 256) for i in range(16))


def option_sets():
    for fmt in FORMATS:
        base = ['--format', fmt]
        yield base
        yield base + ['--clusters']
        yield base + ['--space', 'oklab', '--colours', SIXTEEN]
        yield base + ['--colours', 'FF0000,0000FF', '--style', 'underline']
        yield base + ['--announce']
        yield base + ['--announce', '--clusters']
        for style in ('bold', 'italic', 'strike'):
            yield base + ['--style', style]
        if fmt in WAVE_FORMATS:
            yield base + ['--wavy']
            yield base + ['--wavy', '--clusters', '--style', 'strike']
    for fmt in GAME_FORMATS:
        base = ['--format', fmt]
        yield base + ['--ramp', 'chat']
        yield base + ['--phase', '0.3', '--colours', 'FF0000,00FF00,0000FF']
        yield base + ['--phase', '-0.75', '--clusters']
        yield base + ['--step', '3']
        yield base + ['--max-length', '200']
        yield base + ['--max-length', '2000', '--step', '2', '--clusters']
    for code in ('&', '\u00a7'):
        yield ['--format', 'legacy', '--code-char', code, '--style', 'bold']
        yield ['--format', 'bukkit', '--code-char', code]
    for template in TEMPLATES:
        yield ['--format', 'template', '--template', template]
        yield ['--format', 'template', '--template', template, '--step', '2', '--ramp', 'chat']
    yield ['--format', 'minimessage', '--compact', '--style', 'italic']
    yield ['--format', 'html', '--step', '4', '--max-length', '3000']
    for depth, colour in itertools.product(('24', '256', '16'), ('always', 'never')):
        yield ['--preview', '--color=' + colour, '--depth', depth]
        yield ['--preview', '--color=' + colour, '--depth', depth, '--clusters']
        yield ['--preview', '--color=' + colour, '--depth', depth, '--wavy', '--style', 'underline']
        yield ['--preview', '--color=' + colour, '--depth', depth, '--wavy', '--clusters']


def run(binary, options, replace):
    extra = ['--invalid=replace'] if replace else []
    p = subprocess.run([binary, *options, *extra], input=INPUT, capture_output=True)
    return p.returncode, p.stdout, p.stderr


def main():
    differences = 0
    cases = 0
    for options in option_sets():
        for replace in (False, True):
            cases += 1
            old, new = run(OLD, options, replace), run(NEW, options, replace)
            if old != new:
                differences += 1
                where = next((i for i, (a, b) in enumerate(zip(old[1], new[1])) if a != b),
                             min(len(old[1]), len(new[1])))
                print('differs: %s%s (status %d/%d, first difference at byte %d)' % (
                    ' '.join(options), ' --invalid=replace' if replace else '', old[0], new[0], where))
    print('%d option sets over %d bytes of input: %d differ' % (cases, len(INPUT), differences))
    return 1 if differences else 0


if __name__ == '__main__':
    sys.exit(main())
