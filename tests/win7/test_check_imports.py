"""The import check itself: it reads objdump's tables and finds what Windows 7 SP1 lacks."""
import unittest

from check_imports import import_table, newer_than_windows7

DUMP = """
The Import Tables (interpreted .idata section contents)
 vma:            Hint    Time      Forward  DLL       First
                 Table   Stamp     Chain    Name      Thunk
 00047000       00047080 00000000 00000000 00047a30 00047430

\tDLL Name: KERNEL32.dll
\tvma:  Hint/Ord Member-Name Bound-To
\t47a58\t   20  AddVectoredExceptionHandler
\t47a76\t  141  CloseHandle

 00047014       00047320 00000000 00000000 00047e10 000476d0

\tDLL Name: USER32.dll
\tvma:  Hint/Ord Member-Name Bound-To
\t48194\t   32  CallWindowProcA
%s
"""


class ImportCheck(unittest.TestCase):
    def test_reads_every_dll_and_function(self):
        self.assertEqual(import_table(DUMP % ''), {'kernel32.dll': ['AddVectoredExceptionHandler', 'CloseHandle'],
                                                   'user32.dll': ['CallWindowProcA']})

    def test_windows7_imports_pass(self):
        self.assertEqual(newer_than_windows7(import_table(DUMP % '')), [])

    def test_a_newer_function_or_dll_fails(self):
        dump = DUMP % ('\t481a6\t  115  GetDpiForWindow\n\n'
                       '\tDLL Name: api-ms-win-crt-runtime-l1-1-0.dll\n'
                       '\tvma:  Hint/Ord Member-Name Bound-To\n'
                       '\t48200\t    1  _initterm\n')
        self.assertEqual(newer_than_windows7(import_table(dump)),
                         ['api-ms-win-crt-runtime-l1-1-0.dll is not a DLL of Windows 7 SP1',
                          'user32.dll!GetDpiForWindow needs Windows 10 1607'])

    def test_an_unread_import_table_fails(self):
        self.assertNotEqual(newer_than_windows7(import_table('objdump: file format not recognized')), [])


if __name__ == '__main__':
    unittest.main()
