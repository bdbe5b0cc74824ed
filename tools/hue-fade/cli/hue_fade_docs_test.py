"""hue-fade's help, man page, README and shell completions name the same options, and the bash
completion offers the values hue-fade takes; the zsh and fish files are read by their shells where
these are installed.

Usage: hue_fade_docs_test.py HUE_FADE SOURCE_DIR"""
import re
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

HUE_FADE = sys.argv[1]
SOURCE = Path(sys.argv[2])
TOOL = SOURCE / 'tools' / 'hue-fade'
COMPLETIONS = TOOL / 'completions'


def options_of_help():
    usage = subprocess.run([HUE_FADE, '--help'], capture_output=True, text=True, check=True).stdout
    return sorted(set(re.findall(r'--[a-z][a-z-]*[a-z]', usage)))


def bash_completion(words):
    """What the bash completion offers for the command line `words`, the last being completed."""
    script = ('source %s; COMP_WORDS=(%s); COMP_CWORD=%d; _hue_fade; printf "%%s\\n" "${COMPREPLY[@]}"' %
              (COMPLETIONS / 'hue-fade.bash', ' '.join("'%s'" % w for w in words), len(words) - 1))
    return subprocess.run(['bash', '-c', script], capture_output=True, text=True, check=True).stdout.split()


class Documentation(unittest.TestCase):
    def test_every_option_is_documented_and_completed(self):
        readme = (SOURCE / 'README.md').read_text()
        section = readme[readme.index('## hue-fade'):]
        # The man page escapes its hyphens: \-\-colours.
        man = (TOOL / 'hue-fade.1').read_text().replace('\\-', '-')
        texts = {'README': section, 'man page': man}
        for name in ('hue-fade.bash', '_hue-fade', 'hue-fade.fish'):
            text = (COMPLETIONS / name).read_text()
            # fish names a long option without its dashes: -l colours.
            texts[name] = re.sub(r'-l (\w+)', r'--\1', text)
        options = options_of_help()
        self.assertIn('--space', options)
        for option in options:
            for name, text in texts.items():
                with self.subTest(option=option, file=name):
                    self.assertTrue(re.search(re.escape(option) + r'\b', text), '%s is not in %s' % (option, name))

    def test_bash_completes_options_and_their_values(self):
        cases = [
            (['hue-fade', '--fo'], ['--format']),
            (['hue-fade', '--format', ''],
             ['chat', 'html', 'bbcode', 'ansi', 'json', 'minimessage', 'legacy', 'bukkit', 'template']),
            (['hue-fade', '--ramp', ''], ['chat', 'minimessage']),
            (['hue-fade', '--ma'], ['--max-length']),
            (['hue-fade', '--step', ''], []),
            (['hue-fade', '--format', 'm'], ['minimessage']),
            (['hue-fade', '--space', ''], ['rgb', 'oklab']),
            (['hue-fade', '--preview', '--color', '=', 'al'], ['always']),
            (['hue-fade', '--depth', '2'], ['24', '256']),
            (['hue-fade', '--invalid', '=', ''], ['error', 'replace']),
            (['hue-fade', '--colours', ''], []),
        ]
        for words, offered in cases:
            with self.subTest(words=words):
                self.assertEqual(bash_completion(words), offered)

    def test_the_shells_read_their_completions(self):
        checks = {'zsh': ['zsh', '-n', str(COMPLETIONS / '_hue-fade')],
                  'fish': ['fish', '--no-execute', str(COMPLETIONS / 'hue-fade.fish')]}
        for shell, command in checks.items():
            with self.subTest(shell=shell):
                if shutil.which(shell) is None:
                    self.skipTest('%s is not installed (scripts/install-deps installs it)' % shell)
                result = subprocess.run(command, capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_the_man_page_is_read_without_warnings(self):
        if shutil.which('man') is None:
            self.skipTest('man is not installed (scripts/install-deps installs man-db)')
        result = subprocess.run(['man', '--warnings', '-l', '-E', 'UTF-8', str(TOOL / 'hue-fade.1')],
                                capture_output=True, text=True, env={'MANWIDTH': '80', 'PATH': '/usr/bin:/bin'})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, '')
        self.assertIn('--space', result.stdout)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
