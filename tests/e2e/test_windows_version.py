"""In a run for another Windows version (HUE_WINDOWS_VERSION, MAJOR.MINOR), the programs are told it:
otherwise that run would only repeat the usual one."""
import os
import unittest

from harness import wine


class WindowsVersion(unittest.TestCase):
    @unittest.skipUnless(os.environ.get('HUE_WINDOWS_VERSION'), 'only in a run for another Windows version')
    def test_the_programs_are_told_the_version_of_the_run(self):
        self.assertEqual(wine('ui-probe.exe', 'windows-version').strip(), os.environ['HUE_WINDOWS_VERSION'])


if __name__ == '__main__':
    unittest.main()
