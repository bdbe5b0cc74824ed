"""The release files as a Windows user meets them. Every executable carries the one version. Under
64-bit Wine the MSI installs silently, its Start-menu shortcut starts the tool, which announces
itself in the installed stand-in chat room; a newer package replaces it; uninstalling leaves
nothing behind. The zip's tool runs from a folder whose name has a blank and a non-ASCII letter.

Run by scripts/check-release with HUE_RELEASE_DIR (the release files), HUE_PRODUCT_ENV (the
product's facts) and a fresh prefix in HUE_WINE_PREFIX; HUE_BUILD_DIR holds the display and
ui-probe.exe."""
import os
import subprocess
import tempfile
import time
import unittest
import zipfile
from pathlib import Path

from harness import WINE_RUN, Session, environment, tool_visible, wait_until
from test_send_and_exit import announced

RELEASE = Path(os.environ.get('HUE_RELEASE_DIR', Path(__file__).resolve().parents[2] / 'build' / 'release'))
PRODUCT_ENV = Path(os.environ.get('HUE_PRODUCT_ENV', ''))
MAKE_MSI = Path(__file__).resolve().parents[2] / 'packaging' / 'make-msi'
PREFIX = Path(os.environ.get('HUE_WINE_PREFIX', ''))
OWN_KEY = "HKCU\\Software\\Velmor's Hue-Weaver"


def windows_path(path):
    return 'Z:' + str(path).replace('/', '\\')


def wine_command(*command, check=True):
    """A Windows command in the test prefix, through the project's one way of starting Wine."""
    result = subprocess.run([str(WINE_RUN), *command], env=environment(), capture_output=True, text=True,
                            timeout=180)
    if check and result.returncode != 0:
        raise AssertionError('%s failed (%d): %s' % (' '.join(command), result.returncode, result.stderr))
    return result


def msiexec(*arguments):
    wine_command('msiexec', *arguments, '/qn')


def programs_and_features():
    """The entries of Wine's "Programs and Features": (product code, name) pairs."""
    lines = wine_command('uninstaller', '--list').stdout.splitlines()
    return [tuple(line.split('|||')) for line in lines if '|||' in line]


def registry_value(key, name):
    """A value from the registry's 64-bit view (Wine's reg.exe may be the 32-bit one), or None."""
    result = wine_command('reg', 'query', key, '/v', name, '/reg:64', check=False)
    for line in result.stdout.splitlines():
        fields = line.strip().split(None, 2)
        if result.returncode == 0 and len(fields) == 3 and fields[0] == name:
            return fields[2]
    return None


def entry(code, name):
    """A value of the product's "Programs and Features" entry."""
    return registry_value('HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\' + code, name)


def product_icon(code):
    """The icon file that the installer registered for the product's entry, as a Unix path."""
    digits = code.strip('{}').replace('-', '')
    # The installer's registry writes a product code with each group's digits reversed, and the
    # last two groups byte by byte.
    squashed = digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + ''.join(
        digits[i + 1] + digits[i] for i in range(16, 32, 2))
    icon = registry_value('HKCU\\Software\\Microsoft\\Installer\\Products\\' + squashed, 'ProductIcon')
    return icon and PREFIX / 'drive_c' / icon[3:].replace('\\', '/')


def user_folder():
    return next((PREFIX / 'drive_c' / 'users').glob('*/AppData'))


def install_dir():
    return user_folder() / 'Local' / 'Programs' / PRODUCT


def shortcut():
    return user_folder() / 'Roaming' / 'Microsoft' / 'Windows' / 'Start Menu' / 'Programs' / (PRODUCT + '.lnk')


def key_exists(key):
    return wine_command('reg', 'query', key, '/reg:64', check=False).returncode == 0


def release_file(pattern):
    found = sorted(RELEASE.glob(pattern))
    if len(found) != 1:
        raise AssertionError('expected one %s in %s, found %s' % (pattern, RELEASE, found))
    return found[0]


def version_of(path):
    return path.name.split('-')[2]


def newer(version):
    numbers = [int(part) for part in version.split('.')]
    numbers[-1] += 1
    return '.'.join(map(str, numbers))


def product_facts():
    facts = {}
    for line in PRODUCT_ENV.read_text(encoding='utf-8').splitlines():
        key, _, value = line.partition('=')
        facts[key] = value
    return facts


# The product's name, as the build gave it to the installer.
PRODUCT = product_facts()['product_name'] if PRODUCT_ENV.is_file() else ''


def version_resource(program):
    """The executable's version resource, written out as resource-script text."""
    return subprocess.run(['x86_64-w64-mingw32-windres', '-i', str(program), '-O', 'rc'], capture_output=True,
                          text=True, check=True).stdout


class ShippedFiles(unittest.TestCase):
    def test_every_file_and_executable_carries_the_one_version(self):
        version = product_facts()['version']
        numbers = ', '.join((version.split('.') + ['0'] * 4)[:4])
        deb = 'hue-fade_%s_amd64.deb' % version
        self.assertEqual(sorted(path.name for path in RELEASE.iterdir()),
                         sorted(['SHA256SUMS', 'hue-weaver-%s-x64.msi' % version, deb, 'hue-fade-%s.html' % version] +
                                ['hue-weaver-%s-%s.zip' % (version, arch) for arch in ('win32', 'win64')]))
        self.assertEqual(subprocess.run(['dpkg-deb', '-f', str(RELEASE / deb), 'Version'], capture_output=True,
                                        text=True, check=True).stdout.strip(), version)
        for arch in ('win32', 'win64'):
            folder = 'hue-weaver-%s-%s/' % (version, arch)
            with zipfile.ZipFile(RELEASE / ('hue-weaver-%s-%s.zip' % (version, arch))) as archive, \
                    tempfile.TemporaryDirectory(prefix='hue-version-') as work:
                contents = ('LICENSE.txt', 'README.txt', 'chat-room.exe', 'hue-weaver.exe')
                self.assertEqual(archive.namelist(), [folder + name for name in contents])
                self.assertIn(version, archive.read(folder + 'README.txt').decode().splitlines()[0])
                archive.extractall(work)
                for program in ('hue-weaver', 'chat-room'):
                    with self.subTest(arch=arch, program=program):
                        resource = version_resource(Path(work) / folder / (program + '.exe'))
                        for line in ('FILEVERSION ' + numbers, 'PRODUCTVERSION ' + numbers,
                                     '"FileVersion", "%s"' % version, '"ProductVersion", "%s"' % version,
                                     '"ProductName", "%s"' % PRODUCT, '"OriginalFilename", "%s.exe"' % program,
                                     '"LegalCopyright", "Copyright'):
                            self.assertIn(line, resource)


class InstalledFromTheMsi(unittest.TestCase):
    def start_from_the_start_menu_and_exit(self, chat_room_program):
        """Starts the tool through its shortcut beside the given chat room; checks what it announces."""
        with Session(start_tool=False, chat_room_program=chat_room_program) as session:
            # Wine's own start (64-bit, like everything wine-run starts by name) hands the shortcut to
            # the shell, which starts its target and returns at once; the tool inherits no output of
            # this test, so nothing waits for it to close them.
            subprocess.run([str(WINE_RUN), 'start', '/unix', str(shortcut())], env=environment(),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=60)
            wait_until(tool_visible, timeout=30, what='the installed tool\'s window')
            self.assertEqual(session.wait_for_lines(3), announced('Loaded'))
            session.refresh_box()
            session.click('SSCommand7', dx=6, dy=8)
            wait_until(lambda: not tool_visible(), timeout=20, what='the installed tool to end')
            self.assertEqual(session.wait_for_lines(6)[3:], announced('Unloaded'))

    def test_install_start_upgrade_and_uninstall(self):
        msi = release_file('hue-weaver-*-x64.msi')
        version = version_of(msi)
        self.assertEqual(programs_and_features(), [], 'a fresh prefix')

        msiexec('/i', windows_path(msi))
        for name in ('hue-weaver.exe', 'chat-room.exe', 'README.txt', 'LICENSE.txt'):
            self.assertTrue((install_dir() / name).is_file(), name)
        self.assertTrue(shortcut().is_file())
        [(code, name)] = programs_and_features()
        self.assertEqual(name, PRODUCT)
        self.assertEqual(entry(code, 'DisplayVersion'), version)
        self.assertEqual(entry(code, 'Publisher'), product_facts()['publisher'])
        self.assertTrue(product_icon(code) and product_icon(code).is_file(), 'the entry\'s icon')
        self.start_from_the_start_menu_and_exit(install_dir() / 'chat-room.exe')

        # A newer version, from the same files, replaces this one: one entry, the newer files.
        with tempfile.TemporaryDirectory(prefix='hue-upgrade-') as work:
            stage = Path(work) / 'stage'
            with zipfile.ZipFile(release_file('hue-weaver-*-win64.zip')) as archive:
                archive.extractall(work)
            (Path(work) / ('hue-weaver-%s-win64' % version)).rename(stage)
            (stage / 'README.txt').write_text('the newer version\r\n')
            upgrade = Path(work) / 'upgrade.msi'
            subprocess.run([str(MAKE_MSI), str(stage), str(PRODUCT_ENV), str(upgrade), '--version', newer(version)],
                           check=True, timeout=120, env=dict(os.environ, SOURCE_DATE_EPOCH=str(int(time.time()))))
            msiexec('/i', windows_path(upgrade))
            [(newer_code, name)] = programs_and_features()
            self.assertEqual((name, entry(newer_code, 'DisplayVersion')), (PRODUCT, newer(version)))
            self.assertIsNone(entry(code, 'DisplayVersion'), 'the older entry is gone')
            self.assertEqual((install_dir() / 'README.txt').read_text(), 'the newer version\n')
            self.assertTrue(shortcut().is_file())

            msiexec('/x', windows_path(upgrade))
        self.assertFalse(install_dir().exists(), 'the program folder is removed')
        self.assertFalse(shortcut().exists(), 'the shortcut is removed')
        self.assertEqual(programs_and_features(), [], 'the entry is removed')
        self.assertIsNone(entry(newer_code, 'DisplayVersion'))
        self.assertFalse(key_exists(OWN_KEY), 'the installer\'s own key is removed')


class RunFromTheZip(unittest.TestCase):
    def test_runs_from_a_folder_with_a_blank_and_a_non_ascii_letter(self):
        archive = release_file('hue-weaver-*-win64.zip')
        with tempfile.TemporaryDirectory(prefix='hue-zip-') as work:
            folder = Path(work) / 'Färg prov'
            with zipfile.ZipFile(archive) as opened:
                opened.extractall(folder)
            programs = folder / archive.stem
            with Session(start_tool=False, chat_room_program=programs / 'chat-room.exe',
                         tool_program=programs / 'hue-weaver.exe') as session:
                session.start_tool()
                self.assertEqual(session.wait_for_lines(3), announced('Loaded'))
                session.click('SSCommand7', dx=6, dy=8)
                wait_until(session.tool_ended, timeout=20, what='the tool to end')
                self.assertEqual(session.wait_for_lines(6)[3:], announced('Unloaded'))


if __name__ == '__main__':
    unittest.main()
