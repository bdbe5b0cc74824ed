"""The window as a person sees and handles it: layout, gradient, swatches, sliders, dragging,
minimising and the keyboard focus."""
import unittest

from fade_oracle import BLUE, GREEN, START_PALETTE
from harness import ARTEFACTS, Screenshot, Session, layout, probe_state, wait_until, wine


class FirstShow(unittest.TestCase):
    """Checks that need the window exactly as start-up leaves it."""

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        cls.shot = Screenshot()
        cls.shot.save(ARTEFACTS / 'form1.png', crop=cls.session.box)

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__()

    def test_focus_starts_on_red1_and_tab_follows_the_table(self):
        self.session.wait_for_state('focus', 'red1')
        # A press on the bare surface gives the window the keyboard without moving the focus: the
        # first Tab after it must still go on from red1.
        left, _, _, bottom = self.session.box
        self.session.drag(left + 3, bottom - 4, 0, 0)
        for expected in ['green1', 'blue1', 'green2', 'red2', 'blue2', 'green3', 'red3', 'blue3', 'Text1',
                         'SSCommand1']:
            self.session.key('Tab')
            self.session.wait_for_state('focus', expected)
        self.session.key('shift+Tab')
        self.session.wait_for_state('focus', 'Text1')

    def test_every_control_window_stands_where_the_design_puts_it(self):
        # Left, top, width, height in twips, written out from the window's design; 15 twips a pixel.
        design = {
            'Option5': (2520, 1200, 975, 255), 'Option4': (3600, 1200, 735, 195),
            'Option3': (3840, 960, 735, 195), 'Option2': (3120, 960, 735, 195), 'Option1': (2400, 960, 615, 195),
            'Text2': (120, 120, 2175, 285), 'Text1': (2400, 1440, 2175, 315),
            'red1': (120, 480, 1095, 135), 'green1': (120, 600, 1095, 135), 'blue1': (120, 720, 1095, 135),
            'red2': (120, 960, 1095, 135), 'green2': (120, 1080, 1095, 135), 'blue2': (120, 1200, 1095, 135),
            'red3': (120, 1440, 1095, 135), 'green3': (120, 1560, 1095, 135), 'blue3': (120, 1680, 1095, 135),
            'red4': (120, 1920, 1095, 135), 'green4': (120, 2040, 1095, 135), 'blue4': (120, 2160, 1095, 135),
            'red5': (2400, 480, 1095, 135), 'green5': (2400, 600, 1095, 135), 'blue5': (2400, 720, 1095, 135),
            'SSCommand1': (3480, 1800, 1095, 255), 'SSCommand2': (2400, 1800, 1095, 255),
            'SSCommand7': (2400, 2040, 1095, 255), 'SSCommand8': (3480, 2040, 1095, 255),
        }
        expected = {name: (left // 15, top // 15, (left + width) // 15, (top + height) // 15)
                    for name, (left, top, width, height) in design.items()}
        boxes = {}
        for line in wine('ui-probe.exe', 'boxes').splitlines():
            name, *box = line.split()
            boxes[name] = tuple(int(v) for v in box)
        self.assertEqual(boxes, expected)

    def test_window_is_borderless_309_by_159_and_centred(self):
        left, top, right, bottom = self.session.box
        self.assertEqual((right - left, bottom - top), (309, 159))
        # (1024 - 309) / 2 and (768 - 159) / 2, placed at the nearest pixel: halves away from zero.
        self.assertEqual((left, top), (358, 305))
        # No border or caption bar: the window's own corner pixels are the gradient's.
        red, green, blue = self.shot.at(left, top)
        self.assertEqual((red, green), (0, 0))
        self.assertGreaterEqual(blue, 254)
        self.assertNotEqual(self.shot.at(left - 1, top), self.shot.at(left, top))
        state = probe_state()
        self.assertEqual(state['topmost'], '1')

    def test_gradient_runs_from_bright_blue_to_black(self):
        left, top, _, bottom = self.session.box
        column = [self.shot.at(left + 3, y) for y in range(top, bottom)]
        self.assertGreaterEqual(column[0][2], 254)
        self.assertLessEqual(column[-1][2], 4)
        self.assertTrue(all(r == 0 and g == 0 for r, g, _ in column), 'red and green are 0 in the gradient')
        blues = [b for _, _, b in column]
        self.assertEqual(blues, sorted(blues, reverse=True), 'blue falls from top to bottom')

    def test_swatches_show_the_default_colours(self):
        self.assertEqual([self.session.swatch(self.shot, n) for n in range(1, 6)], START_PALETTE)

    def test_title_letters_are_drawn_over_the_gradient(self):
        left, top, right, bottom = self.session.rect('Label4')
        whites = [self.shot.at(x, y) for x in range(left, right) for y in range(top, min(bottom, top + 30))]
        self.assertIn((255, 255, 255), whites)
        self.assertNotIn((192, 192, 192), whites, 'the label has no opaque background')


class Sliders(unittest.TestCase):
    def setUp(self):
        self.session = Session()

    def tearDown(self):
        self.session.__exit__()

    def assertSwatches(self, expected):
        """Waits for the swatches to show the expected colours, and fails with what they last showed."""
        seen = []

        def shown():
            shot = Screenshot()
            seen[:] = [self.session.swatch(shot, n) for n in range(1, 6)]
            return seen == expected

        try:
            wait_until(shown, timeout=15, interval=0.1, what='the swatches')
        except AssertionError:
            pass
        self.assertEqual(seen, expected)

    def test_arrow_and_track_clicks_move_by_one_and_colour_only_their_own_swatch(self):
        self.session.click('red1', dx=-3)  # the right arrow
        self.assertSwatches([(0, 1, 255), GREEN, BLUE, GREEN, BLUE])
        self.session.click('red1', dx=-18)  # the track, right of the thumb
        self.assertSwatches([(0, 2, 255), GREEN, BLUE, GREEN, BLUE])
        self.session.click('green4', dx=-3)
        self.assertSwatches([(0, 2, 255), GREEN, BLUE, (1, 255, 0), BLUE])
        self.session.click('green4', dx=2)  # the left arrow
        self.assertSwatches([(0, 2, 255), GREEN, BLUE, GREEN, BLUE])

    def test_top_slider_alone_turns_its_swatch_green(self):
        self.session.click('blue3', dx=2)
        self.session.key('Home')
        self.assertSwatches([BLUE, GREEN, (0, 0, 0), GREEN, BLUE])
        self.session.click('red3', dx=2)
        self.session.key('End')
        self.assertSwatches([BLUE, GREEN, GREEN, GREEN, BLUE])
        self.session.click('green3', dx=2)
        self.session.key('End')
        self.assertSwatches([BLUE, GREEN, (255, 255, 0), GREEN, BLUE])


class Chrome(unittest.TestCase):
    def setUp(self):
        self.session = Session()

    def tearDown(self):
        self.session.__exit__()

    def assertMoves(self, gestures, expected, message):
        """Makes the drags (x, y, dx, dy, button) in turn and waits for the window to have moved by
        `expected` in all; fails with how far it last had moved."""
        left, top, _, _ = self.session.refresh_box()
        for x, y, dx, dy, button in gestures:
            self.session.drag(x, y, dx, dy, button)
        after = self.session.wait_for_box(left + expected[0], top + expected[1])
        self.assertEqual((after[0] - left, after[1] - top), expected, message)

    def test_title_and_bare_surface_drag_the_window_with_any_button(self):
        left, top, _, _ = self.session.box
        self.assertMoves([(left + 70, top + 6, 40, 30, 1)], (40, 30), 'the title')
        left, top, _, _ = self.session.box
        self.assertMoves([(left + 70, top + 6, -20, 10, 3)], (-20, 10), 'right button')
        left, top, _, bottom = self.session.box
        self.assertMoves([(left + 3, bottom - 4, 25, -15, 1)], (25, -15), 'the bare surface')

    def test_swatches_and_sliders_do_not_drag_the_window(self):
        # Each drag is followed by one on the title: once the window has moved by that one alone,
        # the first has been handled, and it moved nothing.
        for control in ('color2', 'blue4'):
            x, y = self.session.centre(control)
            left, top, _, _ = self.session.box
            self.assertMoves([(x, y, 30, 20, 1), (left + 70, top + 6, 10, 5, 1)], (10, 5), control)

    def test_minimise_and_restore_keep_gradient_and_topmost(self):
        for control in ('SSCommand8', 'Label2'):
            self.session.click(control, dx=6, dy=8)
            wait_until(lambda: probe_state().get('iconic') == '1', timeout=5, what='minimised by ' + control)
            from harness import wine
            wine('ui-probe.exe', 'restore')
            state = wait_until(lambda: (s := probe_state()).get('iconic') == '0' and s, timeout=5, what='restored')
            self.assertEqual(state['topmost'], '1')
            self.session.refresh_box()
            shot = Screenshot()
            left, top, _, _ = self.session.box
            self.assertGreaterEqual(shot.at(left + 3, top)[2], 254, 'the gradient is painted again')
            self.assertEqual(self.session.swatch(shot, 2), GREEN)
            self.assertEqual(self.session.lines()[3:], [], 'minimising announces nothing')


if __name__ == '__main__':
    unittest.main()
