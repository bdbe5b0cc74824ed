#!/usr/bin/env python3
"""Writes the list of functions that Windows XP SP3 lacks, for check_xp.py, from the MinGW-w64 headers:

- every function the Windows headers declare for Windows 10 (_WIN32_WINNT=0x0A00) but not below
  Vista (0x0502), that is, everything behind their `_WIN32_WINNT >= 0x0600` (and later) guards;
- every secure-CRT function (a name ending in `_s`) of the C runtime's headers: XP's msvcrt.dll has
  none of them.

The compiler reads the headers as it would for a program (-aux-info lists each declaration), so the
guards are evaluated exactly as the build evaluates them. What the headers declare without a guard
is not caught.

usage: make_xp_missing.py [CC] > xp_missing.txt     (CC: i686-w64-mingw32-gcc by default)"""
import os
import re
import subprocess
import sys
import tempfile

WINDOWS_HEADERS = ['windows.h', 'commctrl.h', 'shellapi.h', 'shlobj.h', 'shlwapi.h', 'richedit.h', 'uxtheme.h',
                   'mmsystem.h', 'imm.h']
CRT_HEADERS = ['stdio.h', 'stdlib.h', 'string.h', 'wchar.h', 'time.h', 'mbstring.h', 'io.h', 'conio.h',
               'search.h', 'process.h', 'direct.h', 'sys/stat.h', 'errno.h', 'locale.h', 'ctype.h', 'math.h']

_ATTRIBUTE = re.compile(r'__attribute__\s*\(\((?:[^()]|\([^()]*\))*\)\)')
_NAME = re.compile(r'(\w+)\s*\(')


def declared_functions(cc, headers, definitions):
    """Names of the functions the headers declare with the given macro definitions."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, 'headers.c')
        listing = os.path.join(folder, 'functions.txt')
        with open(source, 'w') as out:
            out.writelines('#include <%s>\n' % header for header in headers)
        subprocess.run([cc, '-fsyntax-only', '-aux-info', listing] + ['-D' + d for d in definitions] + [source],
                       check=True)
        names = set()
        with open(listing) as declarations:
            for line in declarations:
                declaration = _ATTRIBUTE.sub('', line.split('*/', 1)[-1])
                name = _NAME.search(declaration)
                if name:
                    names.add(name.group(1))
        return names


def main(arguments):
    cc = arguments[0] if arguments else 'i686-w64-mingw32-gcc'
    later = declared_functions(cc, WINDOWS_HEADERS, ['_WIN32_WINNT=0x0A00', 'WINVER=0x0A00'])
    before_vista = declared_functions(cc, WINDOWS_HEADERS, ['_WIN32_WINNT=0x0502', 'WINVER=0x0502'])
    crt = declared_functions(cc, CRT_HEADERS, ['MINGW_HAS_SECURE_API=1'])
    missing = (later - before_vista) | {name for name in crt if name.endswith('_s')}
    print('# Functions Windows XP SP3 lacks. Written by make_xp_missing.py from the MinGW-w64 headers;')
    print('# run it again rather than edit this file.')
    for name in sorted(missing):
        print(name)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
