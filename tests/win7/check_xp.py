#!/usr/bin/env python3
"""Holds 32-bit Windows executables to Windows XP SP3:

- no imported function is one that XP SP3 lacks (xp_missing.txt, written by make_xp_missing.py),
  and every imported DLL is one that XP ships;
- the PE subsystem version is at most 5.1: XP's loader refuses a program that asks for more;
- the manifest, if any, is one that XP's side-by-side loader accepts: well-formed XML, an asm.v1
  assembly of manifest version 1.0, identities with four-part versions, and dependencies only on
  assemblies XP has.

usage: check_xp.py OBJDUMP EXECUTABLE...    (exit status 1 lists what XP SP3 would refuse)"""
import os
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

from check_imports import WINDOWS7_DLLS, check_each, import_table

# Every DLL the Windows 7 check allows is one that XP SP3 ships too.
XP_DLLS = WINDOWS7_DLLS
XP_SUBSYSTEM = (5, 1)
ASM_V1 = '{urn:schemas-microsoft-com:asm.v1}'
# Side-by-side assemblies a program may depend on that XP SP3 has.
# (Names as side-by-side compares them: without regard to case.)
XP_ASSEMBLIES = {('microsoft.windows.common-controls', '6.0.0.0'), ('microsoft.windows.gdiplus', '1.0.0.0')}
MANIFEST_TYPE = 24


def missing_on_xp(path=os.path.join(os.path.dirname(os.path.abspath(__file__)), 'xp_missing.txt')):
    with open(path) as listing:
        return {line.strip() for line in listing if line.strip() and not line.startswith('#')}


def import_problems(tables, missing):
    problems = []
    if 'kernel32.dll' not in tables:
        problems.append('no import of kernel32.dll: the import table was not read')
    for dll, functions in sorted(tables.items()):
        if dll not in XP_DLLS:
            problems.append('%s is not a DLL of Windows XP SP3' % dll)
        problems.extend('%s!%s is not in Windows XP SP3' % (dll, f) for f in functions if f in missing)
    return problems


def subsystem_version(objdump_text):
    """(major, minor) of the PE header's subsystem version, or None when objdump did not show it."""
    major = re.search(r'^MajorSubsystemVersion\s+(\d+)', objdump_text, re.M)
    minor = re.search(r'^MinorSubsystemVersion\s+(\d+)', objdump_text, re.M)
    return (int(major.group(1)), int(minor.group(1))) if major and minor else None


def subsystem_problems(version):
    if version is None:
        return ['no subsystem version: the PE header was not read']
    if version > XP_SUBSYSTEM:
        return ['subsystem version %d.%d: Windows XP loads at most %d.%d' % (version + XP_SUBSYSTEM)]
    return []


def manifests(image):
    """The bytes of every manifest resource (type 24) of a PE image."""
    pe = struct.unpack_from('<I', image, 0x3C)[0]
    if image[pe:pe + 4] != b'PE\0\0':
        raise ValueError('not a PE image')
    sections, optional_size = struct.unpack_from('<H12xH', image, pe + 6)
    optional = pe + 24
    directories = optional + (96 if struct.unpack_from('<H', image, optional)[0] == 0x10B else 112)
    resource_rva, resource_size = struct.unpack_from('<II', image, directories + 2 * 8)
    if not resource_size:
        return []

    def offset_of(rva):
        for i in range(sections):
            _, size, address, raw_size, raw = struct.unpack_from('<8sIIII', image, optional + optional_size + 40 * i)
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError('RVA %#x is in no section' % rva)

    root = offset_of(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from('<12xHH', image, root + directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from('<II', image, root + directory + 16 + 8 * i)
            yield name, target

    found = []
    for kind, names in entries(0):
        if kind != MANIFEST_TYPE or not names & 0x80000000:
            continue
        for _, languages in entries(names & 0x7FFFFFFF):
            for _, leaf in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from('<II', image, root + leaf)
                found.append(bytes(image[offset_of(rva):offset_of(rva) + size]))
    return found


def four_part_version(text):
    parts = (text or '').split('.')
    return len(parts) == 4 and all(p.isdigit() and int(p) <= 65535 for p in parts)


def manifest_problems(manifest):
    try:
        root = ElementTree.fromstring(manifest)
    except ElementTree.ParseError as error:
        return ['the manifest is not well-formed XML (%s)' % error]
    problems = []
    if root.tag != ASM_V1 + 'assembly' or root.get('manifestVersion') != '1.0':
        problems.append('the manifest is not an asm.v1 assembly of manifest version 1.0')
    for identity in root.iter(ASM_V1 + 'assemblyIdentity'):
        if not four_part_version(identity.get('version')):
            problems.append('assembly %s has version %r, not four numbers' % (identity.get('name'),
                                                                              identity.get('version')))
    for dependency in root.iter(ASM_V1 + 'dependentAssembly'):
        for identity in dependency.iter(ASM_V1 + 'assemblyIdentity'):
            if ((identity.get('name') or '').lower(), identity.get('version')) not in XP_ASSEMBLIES:
                problems.append('dependency %s %s is not an assembly of Windows XP SP3' %
                                (identity.get('name'), identity.get('version')))
    return problems


def main(arguments):
    missing = missing_on_xp()

    def examine(executable, dump):
        tables = import_table(dump)
        version = subsystem_version(dump)
        with open(executable, 'rb') as image:
            found = manifests(image.read())
        problems = import_problems(tables, missing) + subsystem_problems(version)
        for manifest in found:
            problems += manifest_problems(manifest)
        count = sum(len(functions) for functions in tables.values())
        return (problems, 'what Windows XP SP3 would refuse',
                '%d imports checked against %d functions XP SP3 lacks, subsystem %d.%d, %d manifest(s): '
                'all suit Windows XP SP3' % ((count, len(missing)) + version + (len(found),)))

    return check_each(arguments, __doc__, examine)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
