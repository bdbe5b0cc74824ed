"""The Windows XP check itself: what it reads from objdump and from the executable, and what it refuses.
HUE_TOOL_EXE names the built tool, whose manifest it must find; HUE_CC the compiler whose headers
wrote xp_missing.txt."""
import os
import subprocess
import sys
import unittest

from check_imports import import_table
from check_xp import manifest_problems, manifests, missing_on_xp, import_problems, subsystem_problems, \
    subsystem_version

DUMP = """
MajorSubsystemVersion\t%d
MinorSubsystemVersion\t%d
Subsystem\t\t00000002\t(Windows GUI)

\tDLL Name: KERNEL32.dll
\tvma:  Hint/Ord Member-Name Bound-To
\t5aa2e\t  786  GetTickCount
%s
\tDLL Name: msvcrt.dll
\tvma:  Hint/Ord Member-Name Bound-To
\t5ab00\t  100  memcpy
"""

MANIFEST = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="Velmor.HueWeaver" version="%s"/>
  <dependency><dependentAssembly>
    <assemblyIdentity type="win32" name="%s" version="%s" processorArchitecture="*"/>
  </dependentAssembly></dependency>
  <application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>
    <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
  </windowsSettings></application>
</assembly>"""


class XpCheck(unittest.TestCase):
    def test_imports_xp_lacks_fail(self):
        missing = missing_on_xp()
        for function in ['GetTickCount64', 'InitializeConditionVariable', 'SleepConditionVariableCS',
                         'InitializeSRWLock', 'GetDpiForWindow']:
            self.assertIn(function, missing)
        for function in ['GetTickCount', 'CreateThread', 'EnterCriticalSection', 'SendMessageTimeoutA']:
            self.assertNotIn(function, missing)
        self.assertEqual(import_problems(import_table(DUMP % (4, 0, '')), missing), [])
        later = '\t5aa40\t  787  GetTickCount64\n'
        self.assertEqual(import_problems(import_table(DUMP % (4, 0, later)), missing),
                         ['kernel32.dll!GetTickCount64 is not in Windows XP SP3'])
        self.assertEqual(import_problems(import_table((DUMP % (4, 0, '')).replace('memcpy', 'memcpy_s')), missing),
                         ['msvcrt.dll!memcpy_s is not in Windows XP SP3'])

    def test_subsystem_above_5_1_fails(self):
        for (major, minor), allowed in [((4, 0), True), ((5, 1), True), ((5, 2), False), ((6, 0), False)]:
            with self.subTest(version='%d.%d' % (major, minor)):
                version = subsystem_version(DUMP % (major, minor, ''))
                self.assertEqual(version, (major, minor))
                refused = ['subsystem version %d.%d: Windows XP loads at most 5.1' % (major, minor)]
                self.assertEqual(subsystem_problems(version), [] if allowed else refused)
        self.assertNotEqual(subsystem_problems(subsystem_version('objdump: file format not recognized')), [])

    def test_manifests_xp_refuses_fail(self):
        cases = [
            ('the tool\'s', MANIFEST % ('1.0.0.0', 'Microsoft.Windows.Common-Controls', '6.0.0.0'), 0),
            ('a three-part version', MANIFEST % ('1.0.0', 'Microsoft.Windows.Common-Controls', '6.0.0.0'), 1),
            ('a dependency XP lacks', MANIFEST % ('1.0.0.0', 'Microsoft.VC140.CRT', '14.0.0.0'), 1),
            ('not well-formed', (MANIFEST % ('1.0.0.0', 'Microsoft.Windows.Common-Controls', '6.0.0.0'))[:-3], 1),
            ('another root', '<assembly manifestVersion="1.0"/>', 1),
        ]
        for name, manifest, problems in cases:
            with self.subTest(name):
                self.assertEqual(len(manifest_problems(manifest.encode())), problems)

    @unittest.skipUnless(os.environ.get('HUE_TOOL_EXE'), 'HUE_TOOL_EXE does not name the built tool')
    def test_finds_the_tools_manifest(self):
        with open(os.environ['HUE_TOOL_EXE'], 'rb') as image:
            found = manifests(image.read())
        self.assertEqual(len(found), 1)
        self.assertIn(b'Velmor.HueWeaver', found[0])

    @unittest.skipUnless(os.environ.get('HUE_CC'), 'HUE_CC does not name the compiler of the headers')
    def test_the_list_is_what_its_generator_writes(self):
        written = subprocess.run([sys.executable, 'make_xp_missing.py', os.environ['HUE_CC']], capture_output=True,
                                 text=True, check=True).stdout
        with open('xp_missing.txt') as listing:
            self.assertEqual(written, listing.read(), 'xp_missing.txt is stale: run make_xp_missing.py again')


if __name__ == '__main__':
    unittest.main()
