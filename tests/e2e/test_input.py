"""The keyboard and the mouse as Windows delivers them, where Wine's controls differ: the option
group, a label's press and release, double-clicks of every button, and keys held down. Where Wine
does not send what Windows sends, ui-probe sends it."""
import time
import unittest

from harness import WithTheTool, probe_state, text_of, wait_until, wine, xdotool

# The stops Tab goes through after red1, up to and including the option group.
STOPS_AFTER_RED1 = ['green1', 'blue1', 'green2', 'red2', 'blue2', 'green3', 'red3', 'blue3', 'Text1', 'SSCommand1',
                    'red4', 'green4', 'blue4', 'red5', 'green5', 'blue5', 'SSCommand2', 'SSCommand7', 'SSCommand8']


def options():
    state = probe_state()
    return state['focus'], state['selected'], state['text2']


def options_become(expected):
    """Waits for the focus, the selected option and Text2 to be as expected; returns what they last were."""
    seen = []

    def reached():
        seen[:] = [options()]
        return seen[0] == expected

    try:
        wait_until(reached, timeout=15, interval=0.1)
    except AssertionError:
        pass
    return seen[0]


class InputTest(WithTheTool):
    def send_line(self, typed=''):
        """Types on at the end of Text1 and presses "Send Chat"; returns the lines the chat room got."""
        before = len(self.session.lines())
        if typed:
            self.session.click('Text1')
            self.session.wait_for_state('focus', 'Text1')
            self.session.key('End')
            self.session.type(typed)
            wait_until(lambda: text_of('Text1').endswith(typed), what='Text1 to end in ' + typed)
        self.session.click('SSCommand1')
        return self.session.wait_for_lines(before + 1)[before:]

    def assert_nothing_happens(self, seconds, what):
        """Watches for the tool to end, minimise or post a line, for longer than an exit takes."""
        lines = len(self.session.lines())
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertFalse(self.session.tool_ended(), what + ': the tool ended')
            self.assertEqual(len(self.session.lines()), lines, what + ': a line was posted')
            time.sleep(0.1)
        self.assertEqual(probe_state()['iconic'], '0', what + ': the window was minimised')


class OptionGroup(InputTest):
    def test_the_group_is_one_tab_stop_and_the_arrow_keys_choose_within_it(self):
        self.session.wait_for_state('focus', 'red1')
        self.session.key('shift+Tab')
        self.assertEqual(options_become(('Option1', 'none', '')), ('Option1', 'none', ''),
                         'the focus alone chooses no style')
        self.session.key('Tab')
        self.session.wait_for_state('focus', 'red1')  # the whole group is one stop
        self.session.key('shift+Tab', 'Down', 'Down')
        self.assertEqual(options_become(('Option3', 'Option3', '<s>')), ('Option3', 'Option3', '<s>'))
        self.session.key('Up')
        self.assertEqual(options_become(('Option2', 'Option2', '<i>')), ('Option2', 'Option2', '<i>'))
        self.session.key('Left', 'Left')
        self.assertEqual(options_become(('Option5', 'Option5', '<u>')), ('Option5', 'Option5', '<u>'),
                         'the arrows go round within the group')
        # Round the whole window: every stop once, the group at its selected option, nothing chosen.
        for expected in ['red1'] + STOPS_AFTER_RED1 + ['Option5']:
            self.session.key('Tab')
            self.session.wait_for_state('focus', expected)
        self.assertEqual(options(), ('Option5', 'Option5', '<u>'))
        self.assertTrue(self.send_line('a')[0].startswith(b'<u><Font Color=#'))

    def test_a_click_reported_by_an_option_that_is_not_selected_changes_nothing(self):
        # What Windows sends when the focus reaches an option, selected or not; Wine sends nothing.
        wine('ui-probe.exe', 'notify', 'Option3')
        self.assertEqual(options()[1:], ('none', ''))
        self.assertEqual(self.send_line('a'), [b'<Font Color=#00FF00>a'])
        self.session.choose('Option1')
        self.assertEqual(options()[1:], ('Option1', '<b>'))
        for option in ('Option3', 'Option4', 'Option5'):
            wine('ui-probe.exe', 'notify', option)
        self.assertEqual(options()[1:], ('Option1', '<b>'))
        self.assertEqual(self.send_line(), [b'<b><Font Color=#00FF00>a'])


class Labels(InputTest):
    def test_cross_pressed_and_released_elsewhere_does_nothing(self):
        for label in ('Label3', 'Label2'):
            x, y = self.session.centre(label)
            xdotool('mousemove', x, y, 'mousedown', 1, 'sleep', 0.2, 'mousemove', x - 60, y + 40, 'sleep', 0.2,
                    'mouseup', 1)
            self.assert_nothing_happens(2.5, label + ' released elsewhere')

    def test_press_whose_capture_was_taken_away_does_not_fire_on_release(self):
        x, y = self.session.centre('Label3')
        xdotool('mousemove', x, y, 'mousedown', 1)
        self.session.wait_for_state('capture', 'Form1')
        # Something took the mouse away (a dialog, Alt+Tab); the release then comes over the label.
        wine('ui-probe.exe', 'cancel-mode')
        xdotool('mouseup', 1)
        self.assert_nothing_happens(2.5, 'release after the capture was lost')

    def test_right_and_middle_click_on_the_cross_do_not_exit(self):
        for button in (3, 2):
            self.session.click('Label3', button=button, dx=6, dy=8)
        self.assert_nothing_happens(2.5, 'right and middle click on the cross')
        self.session.click('Label3', dx=6, dy=8)
        wait_until(self.session.tool_ended, timeout=20, what='the left click on the cross to end the tool')


class MouseButtons(InputTest):
    def test_double_click_of_any_button_moves_the_window_like_a_single_press(self):
        # X buttons 1 and 2 are X11's buttons 8 and 9.
        for button, (dx, dy) in ((3, (30, 20)), (2, (-25, 15)), (8, (20, -10)), (1, (-15, -15))):
            left, top, _, _ = self.session.refresh_box()
            x, y = left + 70, top + 6
            xdotool('mousemove', x, y, 'click', button, 'mousedown', button, 'sleep', 0.2, 'mousemove', x + dx // 2,
                    y + dy // 2, 'sleep', 0.2, 'mousemove', x + dx, y + dy, 'sleep', 0.2, 'mouseup', button)
            after = self.session.wait_for_box(left + dx, top + dy)
            self.assertEqual((after[0] - left, after[1] - top), (dx, dy), 'double-click of button %d' % button)

    def test_x_button_press_answers_true(self):
        # On a swatch, where a press moves nothing.
        self.assertEqual(wine('ui-probe.exe', 'xbutton', 'color5').strip(), '1')


class Buttons3D(InputTest):
    def test_held_enter_clicks_once(self):
        self.send_line('a')
        self.session.wait_for_state('focus', 'SSCommand1')
        before = len(self.session.lines())
        wine('ui-probe.exe', 'repeat-enter', 'SSCommand1')
        # A line sent for that repeat would reach the chat room before this one.
        self.session.click('Text1')
        self.session.wait_for_state('focus', 'Text1')
        self.session.type('b')
        self.session.key('Tab', 'Return')
        self.assertEqual(self.session.wait_for_lines(before + 1)[before:], [b'<Font Color=#00FF00>a<Font Color=#0000FF>b'])


if __name__ == '__main__':
    unittest.main()
