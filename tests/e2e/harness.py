"""Drives the real tool and the real chat room under Wine on the test fixture's virtual display,
as a person would: xdotool for the mouse and keys, screenshots for what shows, the chat room's
transcript for what was posted."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get('HUE_BUILD_DIR', Path(__file__).resolve().parents[2] / 'build' / 'win64'))
BIN = BUILD / 'bin'
ARTEFACTS = Path(os.environ.get('HUE_ARTEFACTS', BUILD / 'artefacts'))
WINE_RUN = Path(__file__).resolve().parents[2] / 'cmake' / 'wine-run'
# What the window layer's layout puts where, at 96 dpi, read from the control table itself.
_layout = None
_title = None


def environment():
    env = dict(os.environ)
    display_file = BUILD / 'xvfb.display'
    if not display_file.exists():
        raise RuntimeError('the virtual display is not up (tests/wine/display up %s)' % BUILD)
    env['DISPLAY'] = display_file.read_text().strip()
    return env


def wine(program, *arguments, background=False):
    command = [str(WINE_RUN), str(BIN / program), *map(str, arguments)]
    if background:
        return subprocess.Popen(command, env=environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return subprocess.run(command, env=environment(), capture_output=True, text=True, timeout=60).stdout


def xdotool(*arguments):
    subprocess.run(['xdotool', *map(str, arguments)], env=environment(), check=True, timeout=60)


class Answers:
    """How long the tool's window went without answering, measured from another process with WM_NULL
    round trips for `seconds` (ui-probe answers)."""

    def __init__(self, seconds):
        self.process = subprocess.Popen([str(WINE_RUN), str(BIN / 'ui-probe.exe'), 'answers', str(seconds)],
                                        env=environment(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)

    def longest(self, timeout=120):
        """The longest round trip in seconds, once the measurement is over."""
        output, _ = self.process.communicate(timeout=timeout)
        values = dict(line.split() for line in output.splitlines() if line.strip())
        assert int(values['rounds']) > 0, 'the window was never asked'
        return int(values['longest']) / 1000.0


def notice():
    """The notice the tool's balloon shows, or None."""
    shown = wine('ui-probe.exe', 'notice').strip()
    return None if shown in ('', 'none') else shown


def wait_until(condition, timeout=15.0, interval=0.05, what='condition'):
    """Polls until the condition gives a true value, and returns it. `what` names the awaited state
    in the failure; a callable is asked only then, so it can tell what was seen instead."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError('timed out waiting for ' + (what() if callable(what) else what))
        time.sleep(interval)


def layout():
    global _layout
    if _layout is None:
        _layout = {}
        for line in wine('ui-probe.exe', 'layout').splitlines():
            name, left, top, right, bottom = line.split()
            _layout[name] = (int(left), int(top), int(right), int(bottom))
    return _layout


def probe_state():
    """What ui-probe reads of the tool's window. A probe started while Wine is busy can miss the
    window or print nothing, so it is asked again until it answers, up to a deadline."""
    def answer():
        state = {}
        for line in wine('ui-probe.exe', 'state').splitlines():
            key, _, value = line.partition(' ')
            state[key] = value
        return state if 'box' in state else None

    return wait_until(answer, timeout=15, interval=0.1, what="ui-probe's answer about the tool's window")


def text_of(control):
    return wine('ui-probe.exe', 'text', control).rstrip('\n')


def title():
    """The tool window's title, as the control table gives it."""
    global _title
    if _title is None:
        _title = wine('ui-probe.exe', 'title').rstrip('\n')
    return _title


def tool_visible():
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^' + title() + '$'], env=environment(),
                           capture_output=True, text=True)
    return found.returncode == 0 and found.stdout.strip() != ''


class Screenshot:
    """The whole virtual screen, read once, with pixel lookups."""

    def __init__(self):
        data = subprocess.run(['import', '-window', 'root', '-depth', '8', 'ppm:-'], env=environment(), capture_output=True,
                              check=True, timeout=60).stdout
        # P6 header: magic, width, height, maximum, each separated by white space.
        fields = []
        at = 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            start = at
            while not data[at:at + 1].isspace():
                at += 1
            fields.append(data[start:at])
        self.width, self.height = int(fields[1]), int(fields[2])
        assert fields[3] == b'255', 'eight bits per channel'
        self.pixels = data[at + 1:]
        self.raw = data

    def at(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def save(self, path, crop=None):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        command = ['convert', 'ppm:-']
        if crop:
            left, top, right, bottom = crop
            command += ['-crop', '%dx%d+%d+%d' % (right - left, bottom - top, left, top), '+repage']
        subprocess.run(command + [str(path)], input=self.raw, check=True, timeout=60)


def start_until_shown(program, arguments, shown, what, untouched=lambda: True):
    """Starts a program in the background and waits until `shown()`; gives the process and when it
    was started. Wine can lose a process while it starts on a starved machine: one that ends before
    its window shows, having left `untouched()` true, is started once more. One that ends having
    done something, or does not show in time, is a failure, and no process is left running."""
    for attempt in ('first', 'second'):
        started = time.monotonic()
        process = wine(program, *arguments, background=True)
        try:
            wait_until(lambda: shown() or process.poll() is not None, timeout=60, what=what)
        except AssertionError:
            process.kill()
            process.wait(timeout=10)
            raise
        if shown():
            return process, started
        if not untouched():
            raise AssertionError('%s ended with status %s before %s showed' % (program, process.returncode, what))
        print('%s ended with status %s before %s showed (the %s time)' % (program, process.returncode, what, attempt),
              file=sys.stderr)
    raise AssertionError('%s never showed' % what)


class Session:
    """The chat room and, unless told otherwise, the tool, each in its own process; stopped on exit.

    chat_room: the chat room's arguments, or None for no chat client at all. The programs are the
    build's unless given as paths (the release tests run the shipped ones)."""

    def __init__(self, chat_room=(), start_tool=True, chat_room_program='chat-room.exe',
                 tool_program='hue-weaver.exe'):
        self.tool_program = tool_program
        self.directory = Path(tempfile.mkdtemp(prefix='hue-e2e-'))
        self.transcript_path = self.directory / 'transcript.txt'
        self.transcript_path.write_bytes(b'')
        self.chat_room = None
        self.tool = None
        self.helpers = []
        try:
            self.start(chat_room, chat_room_program, start_tool)
        except BaseException:
            self.__exit__()
            raise

    def start(self, chat_room, chat_room_program, start_tool):
        if chat_room is not None:
            windows_path = 'Z:' + str(self.transcript_path).replace('/', '\\')
            self.chat_room, _ = start_until_shown(
                chat_room_program, ['--transcript', windows_path, '--geometry', '0,0,560,420', *chat_room],
                lambda: subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Chat room'],
                                       env=environment(), capture_output=True).returncode == 0,
                'the chat room')
            no_room = '--rooms' in chat_room and chat_room[chat_room.index('--rooms') + 1] == '0'
            if not no_room and '--no-input-box' not in chat_room:
                wait_until(lambda: wine('ui-probe.exe', 'chat-input').strip(), timeout=60,
                           what="the chat room's input box")
        if start_tool:
            self.start_tool()

    def start_tool(self):
        # The tool announces itself before its window shows: one that got as far as the room is no lost
        # start.
        before = self.transcript()
        self.tool, self.launched = start_until_shown(self.tool_program, [], tool_visible, 'the tool window',
                                                     untouched=lambda: self.transcript() == before)
        self.shown = time.monotonic()
        state = wait_until(lambda: (s := probe_state()).get('visible') == '1' and s, timeout=60,
                           what='the tool window to be shown')
        self.box = tuple(int(v) for v in state['box'].split())

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for process in (self.tool, self.chat_room, *self.helpers):
            if process and process.poll() is None:
                process.kill()
                process.wait(timeout=10)
        try:
            wait_until(lambda: not tool_visible(), timeout=10, what='the tool to go away')
        finally:
            shutil.rmtree(self.directory, ignore_errors=True)

    # What the chat room received.
    def transcript(self):
        return self.transcript_path.read_bytes()

    def lines(self):
        data = self.transcript()
        return data.split(b'\n')[:-1] if data else []

    def wait_for_lines(self, count, timeout=20):
        return wait_until(lambda: len(self.lines()) >= count and self.lines(), timeout=timeout,
                          what='%d lines in the transcript' % count)

    # Where a control is on the screen.
    def rect(self, control):
        left, top, right, bottom = layout()[control]
        return (self.box[0] + left, self.box[1] + top, self.box[0] + right, self.box[1] + bottom)

    def centre(self, control):
        left, top, right, bottom = self.rect(control)
        return ((left + right) // 2, (top + bottom) // 2)

    def click(self, control, button=1, dx=None, dy=None):
        left, top, right, bottom = self.rect(control)
        x = (left + right) // 2 if dx is None else (left + dx if dx >= 0 else right + dx)
        y = (top + bottom) // 2 if dy is None else (top + dy if dy >= 0 else bottom + dy)
        xdotool('mousemove', x, y, 'click', button)

    def drag(self, x, y, dx, dy, button=1):
        xdotool('mousemove', x, y, 'mousedown', button, 'sleep', 0.2, 'mousemove', x + dx // 2, y + dy // 2,
                'sleep', 0.2, 'mousemove', x + dx, y + dy, 'sleep', 0.2, 'mouseup', button)

    def type(self, text):
        xdotool('type', '--delay', 15, text)

    def key(self, *keys):
        xdotool('key', '--delay', 60, *keys)

    # The tool handles a person's input in order, but some states must be awaited before the next
    # step: the keys go to whichever window has the X input focus, which Wine moves only once it has
    # handled the click.
    def wait_for_state(self, key, value, timeout=15):
        return wait_until(lambda: probe_state().get(key) == value, timeout=timeout,
                          what=lambda: '%s to be %s (it is %s)' % (key, value, probe_state().get(key)))

    def wait_for_text(self, control, text, timeout=15):
        return wait_until(lambda: text_of(control) == text, timeout=timeout,
                          what='%s to read %r' % (control, text[:40]))

    def wait_for_box(self, left, top, timeout=15):
        """Waits for the window's top-left corner to reach (left, top); returns the box it last had."""
        try:
            wait_until(lambda: self.refresh_box()[:2] == (left, top), timeout=timeout, interval=0.1)
        except AssertionError:
            pass
        return self.box

    def replace_text(self, control, text):
        """Clicks a text box, waits for the focus, replaces its text by typing and waits for the box
        to show it."""
        self.click(control)
        self.wait_for_state('focus', control)
        self.key('End', 'shift+Home', 'BackSpace')
        self.type(text)
        self.wait_for_text(control, text)

    def lines_after_sending(self, text):
        """Replaces Text1 with the text, presses "Send Chat" and returns the lines that came next."""
        before = len(self.lines())
        self.replace_text('Text1', text)
        self.click('SSCommand1')
        return self.wait_for_lines(before + 1, timeout=60)[before:]

    def choose(self, option):
        self.click(option)
        self.wait_for_state('selected', option)

    def refresh_box(self):
        self.box = tuple(int(v) for v in probe_state()['box'].split())
        return self.box

    def swatch(self, shot, number):
        return shot.at(*self.centre('color%d' % number))

    def say_in_chat_room(self, text):
        """Types a line into the chat room's input box and presses Enter, as its user would."""
        left, top, right, bottom = (int(v) for v in wine('ui-probe.exe', 'chat-input').split())
        xdotool('mousemove', (left + right) // 2, (top + bottom) // 2, 'click', 1)
        wait_until(lambda: wine('ui-probe.exe', 'foreground').strip() == 'AOL Frame25', timeout=15,
                   what='the chat room to have the keyboard')
        self.type(text)
        self.key('Return')

    def paste_into(self, control, text):
        """Puts text on the clipboard and pastes it over the control's text with Ctrl+A, Ctrl+V."""
        # xclip serves the clipboard until stopped; it runs in the foreground with no inherited output,
        # so it cannot hold the test runner's pipes open, and the session stops it.
        server = subprocess.Popen(['xclip', '-quiet', '-selection', 'clipboard', '-i'], stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment())
        server.stdin.write(text.encode('utf-8'))
        server.stdin.close()
        self.helpers.append(server)
        wait_until(lambda: subprocess.run(['xclip', '-o', '-selection', 'clipboard'], env=environment(),
                                          capture_output=True, timeout=30).stdout == text.encode('utf-8'),
                   timeout=30, what='the clipboard to hold the text')
        self.click(control)
        self.wait_for_state('focus', control)
        self.key('ctrl+a', 'ctrl+v')
        self.wait_for_text(control, text, timeout=60)

    def tool_ended(self):
        return self.tool.poll() is not None


class WithTheTool(unittest.TestCase):
    """A test that starts the chat room and the tool, and waits for the three start-up lines."""

    def setUp(self):
        self.session = Session()
        self.session.wait_for_lines(3)

    def tearDown(self):
        self.session.__exit__()
