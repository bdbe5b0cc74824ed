#!/usr/bin/env python3
"""Holds Windows executables to Windows 7 SP1: every DLL in their import tables is one that Windows 7
SP1 ships, and no imported function is one that came later. Functions newer than that are looked up
at run time (GetProcAddress) with a fallback, never imported.

usage: check_imports.py OBJDUMP EXECUTABLE...    (exit status 1 lists what is newer)"""
import re
import subprocess
import sys

# DLLs of a Windows 7 SP1 installation that a program of ours may import from. The universal C
# runtime (ucrtbase.dll, api-ms-win-crt-*) and the other API sets are not among them: Windows 7 has
# them only with later updates.
WINDOWS7_DLLS = {
    'kernel32.dll', 'user32.dll', 'gdi32.dll', 'shell32.dll', 'msvcrt.dll', 'advapi32.dll', 'comctl32.dll',
    'comdlg32.dll', 'ole32.dll', 'oleaut32.dll', 'shlwapi.dll', 'uxtheme.dll', 'imm32.dll', 'winmm.dll',
    'version.dll',
}

# Functions of those DLLs that came after Windows 7, with the first version that has them, from
# each function's "Minimum supported client" in the Win32 documentation.
NEWER_FUNCTIONS = {
    # user32: per-monitor DPI
    'GetDpiForWindow': 'Windows 10 1607',
    'GetDpiForSystem': 'Windows 10 1607',
    'GetSystemMetricsForDpi': 'Windows 10 1607',
    'AdjustWindowRectExForDpi': 'Windows 10 1607',
    'SystemParametersInfoForDpi': 'Windows 10 1607',
    'EnableNonClientDpiScaling': 'Windows 10 1607',
    'SetThreadDpiAwarenessContext': 'Windows 10 1607',
    'GetThreadDpiAwarenessContext': 'Windows 10 1607',
    'GetWindowDpiAwarenessContext': 'Windows 10 1607',
    'GetAwarenessFromDpiAwarenessContext': 'Windows 10 1607',
    'AreDpiAwarenessContextsEqual': 'Windows 10 1607',
    'IsValidDpiAwarenessContext': 'Windows 10 1607',
    'SetProcessDpiAwarenessContext': 'Windows 10 1703',
    'LogicalToPhysicalPointForPerMonitorDPI': 'Windows 8.1',
    'PhysicalToLogicalPointForPerMonitorDPI': 'Windows 8.1',
    # user32: pointer input
    'EnableMouseInPointer': 'Windows 8',
    'GetPointerInfo': 'Windows 8',
    'GetPointerType': 'Windows 8',
    # kernel32
    'GetSystemTimePreciseAsFileTime': 'Windows 8',
    'CreateFile2': 'Windows 8',
    'CopyFile2': 'Windows 8',
    'GetCurrentThreadStackLimits': 'Windows 8',
    'GetOverlappedResultEx': 'Windows 8',
    'PrefetchVirtualMemory': 'Windows 8',
    'GetProcessMitigationPolicy': 'Windows 8',
    'SetProcessMitigationPolicy': 'Windows 8',
    'GetFirmwareType': 'Windows 8',
    'WaitOnAddress': 'Windows 8',
    'WakeByAddressSingle': 'Windows 8',
    'WakeByAddressAll': 'Windows 8',
    'DiscardVirtualMemory': 'Windows 8.1',
    'OfferVirtualMemory': 'Windows 8.1',
    'SetThreadDescription': 'Windows 10 1607',
    'GetThreadDescription': 'Windows 10 1607',
    'VirtualAlloc2': 'Windows 10 1803',
    'MapViewOfFile3': 'Windows 10 1803',
}

_IMPORT = re.compile(r'^\s*[0-9a-fA-F]+\s+\d+\s+(\S+)')


def import_table(objdump_text):
    """{dll (lower case): [function, ...]} from `objdump -p`'s import tables."""
    tables = {}
    functions = None
    for line in objdump_text.splitlines():
        name = re.match(r'^\s*DLL Name:\s*(\S+)', line)
        if name:
            functions = tables.setdefault(name.group(1).lower(), [])
            continue
        if functions is None or 'Hint/Ord' in line:
            continue
        imported = _IMPORT.match(line)
        if imported:
            functions.append(imported.group(1))
        elif not line.strip():
            functions = None
    return tables


def newer_than_windows7(tables):
    """What in the import tables Windows 7 SP1 lacks, one line each."""
    problems = []
    if 'kernel32.dll' not in tables:
        problems.append('no import of kernel32.dll: the import table was not read')
    for dll, functions in sorted(tables.items()):
        if dll not in WINDOWS7_DLLS:
            problems.append('%s is not a DLL of Windows 7 SP1' % dll)
        for function in functions:
            if function in NEWER_FUNCTIONS:
                problems.append('%s!%s needs %s' % (dll, function, NEWER_FUNCTIONS[function]))
    return problems


def check_each(arguments, usage, examine):
    """The command line of a check: OBJDUMP EXECUTABLE... For each executable, examine(executable,
    objdump_text) gives (problems, heading of the problems, summary when there are none); prints
    them and returns the exit status."""
    if len(arguments) < 2:
        print(usage, file=sys.stderr)
        return 2
    objdump, executables = arguments[0], arguments[1:]
    failed = False
    for executable in executables:
        dump = subprocess.run([objdump, '-p', executable], capture_output=True, text=True, check=True).stdout
        problems, heading, summary = examine(executable, dump)
        if problems:
            failed = True
            print('%s: %s:' % (executable, heading))
            for problem in problems:
                print('  ' + problem)
        else:
            print('%s: %s' % (executable, summary))
    return 1 if failed else 0


def main(arguments):
    def examine(executable, dump):
        tables = import_table(dump)
        count = sum(len(functions) for functions in tables.values())
        return (newer_than_windows7(tables), '%d imports, newer than Windows 7 SP1' % count,
                '%d imports from %s, all in Windows 7 SP1' % (count, ', '.join(sorted(tables))))

    return check_each(arguments, __doc__, examine)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
