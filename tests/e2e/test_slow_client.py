"""Slow, very slow and hung chat clients: every line arrives once, whole and in order, or the user is
told; the tool's window keeps answering all the while; exit and a second start still behave."""
import time
import unittest

from fade_oracle import START_PALETTE, fade
from harness import Answers, Session, WithTheTool, notice, probe_state, tool_visible, wait_until, wine
from test_send_and_exit import announced

# The measure of a window that still answers: repaint, drag, sliders and buttons work.
ANSWERS_WITHIN = 5.0


def plain(text):
    return fade(START_PALETTE, text).encode()


def wavy(text):
    return fade(START_PALETTE, text, wavy=True).encode()


class SlowClient(WithTheTool):
    def say(self, command):
        before = len(self.session.lines())
        self.session.say_in_chat_room(command)
        self.session.wait_for_lines(before + 1)

    def type_line(self, text):
        self.session.replace_text('Text1', text)

    def test_input_box_taking_8_s_over_each_message(self):
        self.say('/slow 8000')
        self.type_line('Hello')
        answers = Answers(24)
        pressed = time.monotonic()
        self.session.click('SSCommand1')
        # The window is dragged while the client takes its time.
        before = self.session.refresh_box()
        self.session.drag(before[0] + 70, before[1] + 6, 30, 20)
        self.assertEqual(self.session.wait_for_box(before[0] + 30, before[1] + 20)[:2],
                         (before[0] + 30, before[1] + 20))
        lines = self.session.wait_for_lines(5, timeout=60)
        arrived = time.monotonic() - pressed
        longest = answers.longest()
        print('\n8 s per message: line posted after %.1f s; longest unanswered %.2f s' % (arrived, longest))
        self.assertEqual(lines[3:], [b'/slow 8000', plain('Hello')])
        self.assertGreaterEqual(arrived, 16)
        self.assertLess(longest, ANSWERS_WITHIN)

    def test_client_hung_for_30_s_gets_both_lines_in_order(self):
        self.say('/hang 30')
        answers = Answers(36)
        hung = time.monotonic()
        self.type_line('first')
        self.session.click('SSCommand1')
        self.type_line('second')
        self.session.click('SSCommand2')
        lines = self.session.wait_for_lines(6, timeout=90)
        arrived = time.monotonic() - hung
        longest = answers.longest()
        print('\nhung 30 s: both lines posted after %.1f s; longest unanswered %.2f s' % (arrived, longest))
        # A line sent next arrives right after them: neither was posted twice.
        self.assertEqual(lines[3:] + self.session.lines_after_sending('third'),
                         [b'/hang 30', plain('first'), wavy('second'), plain('third')])
        self.assertLess(longest, ANSWERS_WITHIN)
        self.assertIsNone(notice())

    def test_hung_client_line_is_reported_and_not_posted(self):
        self.say('/hang 600')
        self.type_line('lost in the void')
        answers = Answers(50)
        pressed = time.monotonic()
        self.session.click('SSCommand1')
        shown = wait_until(notice, timeout=90, interval=1, what='the notice')
        reported = time.monotonic() - pressed
        longest = answers.longest()
        print('\nhung: reported after %.1f s; longest unanswered %.2f s' % (reported, longest))
        self.assertIn('did not answer', shown)
        self.assertEqual(self.session.lines()[3:], [b'/hang 600'])
        self.assertLess(longest, ANSWERS_WITHIN)

    def test_exit_during_an_8_s_hang_announces_after_it_and_ends(self):
        self.say('/hang 8')
        clicked = time.monotonic()
        self.session.click('SSCommand7')
        wait_until(lambda: not tool_visible(), timeout=10, what='the window to go')
        gone = time.monotonic() - clicked
        wait_until(self.session.tool_ended, timeout=70, what='the tool to end')
        ended = time.monotonic() - clicked
        print('\nexit during an 8 s hang: window gone after %.1f s, process ended after %.1f s' % (gone, ended))
        self.assertLess(gone, ANSWERS_WITHIN)
        self.assertEqual(self.session.lines()[3:], [b'/hang 8'] + announced('Unloaded'))


class StartAndSecondCopy(unittest.TestCase):
    def test_start_while_the_client_is_hung_shows_the_window_and_announces_after(self):
        with Session(start_tool=False) as session:
            session.say_in_chat_room('/hang 8')
            session.wait_for_lines(1)
            session.start_tool()
            shown_after = session.shown - session.launched
            lines = session.wait_for_lines(4, timeout=40)
            print('\nstart during an 8 s hang: window shown after %.1f s' % shown_after)
            self.assertLess(shown_after, 1.7 + ANSWERS_WITHIN)
            self.assertEqual(lines, [b'/hang 8'] + announced('Loaded'))

    def test_second_copy_brings_the_first_forward_and_announces_nothing(self):
        with Session() as session:
            session.wait_for_lines(3)
            second = wine('hue-weaver.exe', background=True)
            self.assertEqual(second.wait(timeout=30), 0)
            # Whatever the second copy sent was handled before it could end.
            self.assertEqual(len(session.lines()), 3)
            self.assertEqual(probe_state()['visible'], '1')
            self.assertFalse(session.tool_ended())


def to_client(markup):
    """The bytes the room gets: Windows-1252 where it has the character, else a numeric reference."""
    out = b''
    for character in markup:
        try:
            out += character.encode('cp1252')
        except UnicodeEncodeError:
            out += b'&#%d;' % ord(character)
    return out


class WhatIsSent(unittest.TestCase):
    def test_characters_the_code_page_lacks_go_as_references_in_their_colour(self):
        text = '\u03a9\u03c0 \u0416\u0436 A\U0001F600B e\u0301 & caf\u00e9'
        with Session() as session:
            session.wait_for_lines(3)
            session.paste_into('Text1', text)
            session.click('SSCommand1')
            lines = session.wait_for_lines(4)
            self.assertEqual(lines[3], to_client(fade(START_PALETTE, text)))
            self.assertIn(b'>&#128512;<', lines[3])

    def test_a_line_too_long_for_the_client_is_refused_with_a_notice(self):
        with Session() as session:
            session.wait_for_lines(3)
            session.paste_into('Text1', 'x' * 48000)
            session.click('SSCommand1')
            shown = wait_until(notice, timeout=20, interval=0.5, what='the notice')
            self.assertIn('too long', shown)
            # Lines reach the room in order: once a short line sent next has arrived, nothing of the
            # long one went before it.
            self.assertEqual(session.lines_after_sending('ok'), [plain('ok')])


if __name__ == '__main__':
    unittest.main()
