"""Text1 shows the line in the colours and style it will be sent in, while it is typed; a swatch
opens the colour dialog; Enter sends, Ctrl+A selects all, Escape does nothing; slider tips."""
import unittest

from fade_oracle import BLUE, GREEN, START_PALETTE, fade
from harness import ARTEFACTS, Screenshot, WithTheTool, probe_state, text_of, wait_until, wine, xdotool

WHITE = (255, 255, 255)
# Capitals with upright stems: every glyph has pixels that no edge smoothing touches.
LINE = 'HIMENIHLTIMEHNHIL'


def shown_colours(palette, text):
    """The colour the chat shows for each character of the line "Send Chat" sends."""
    markup = fade(palette, text)
    colours = []
    for piece in markup.split('<Font Color=#')[1:]:
        colours.append(tuple(int(piece[i:i + 2], 16) for i in (0, 2, 4)))
    return colours


def glyph_boxes():
    """Each character in view in Text1 but the last: its index and its screen box."""
    boxes = []
    for line in wine('ui-probe.exe', 'glyphs', 'Text1').splitlines():
        index, left, top, right, bottom = map(int, line.split())
        boxes.append((index, (left, top, right, bottom)))
    return boxes


def ink(shot, box, colour):
    """How many pixels of the box have exactly the colour."""
    left, top, right, bottom = box
    return sum(1 for y in range(top, bottom) for x in range(left, right) if shot.at(x, y) == colour)


def wrong_glyphs(palette, text):
    """The characters of Text1 whose box lacks their colour, as (index, expected, colours seen)."""
    expected = shown_colours(palette, text)
    shot = Screenshot()
    wrong = []
    for index, box in glyph_boxes():
        if ink(shot, box, expected[index]) == 0:
            left, top, right, bottom = box
            seen = {shot.at(x, y) for y in range(top, bottom) for x in range(left, right)} - {WHITE}
            wrong.append((index, expected[index], sorted(seen)[:4]))
    return wrong


class FadeChecks(WithTheTool):
    def assertGlyphsShow(self, palette, text, what):
        seen = []

        def right():
            seen[:] = [wrong_glyphs(palette, text)]
            return not seen[0]

        try:
            wait_until(right, timeout=15, interval=0.2)
        except AssertionError:
            pass
        self.assertEqual(seen[0], [], what + ': characters not in their colour')

    def sliders(self):
        return dict((name, int(value)) for name, value in
                    (line.split() for line in wine('ui-probe.exe', 'sliders').splitlines()))

    def dialog(self):
        """The colour dialog's boxes (value and screen box) and whether it is topmost; None while none is open."""
        answer = wine('ui-probe.exe', 'colour-dialog').strip()
        if answer in ('', 'none'):
            return None
        values = {}
        for line in answer.splitlines():
            name, value, *box = line.split()
            values[name] = value
            if box:
                values[name + '-box'] = tuple(map(int, box))
        return values

    def set_dialog_colour(self, red, green, blue):
        """Replaces the values of the dialog's red, green and blue boxes, as a person would."""
        for value, name in ((red, 'red'), (green, 'green'), (blue, 'blue')):
            left, top, right, bottom = self.dialog()[name + '-box']
            xdotool('mousemove', (left + right) // 2, (top + bottom) // 2, 'click', 1)
            self.session.key('End', 'shift+Home', 'BackSpace')
            xdotool('type', '--delay', 30, str(value))
            wait_until(lambda: (d := self.dialog()) and d[name] == str(value),
                       what=lambda: 'the %s box to read %d (%s)' % (name, value, self.dialog()))


class LiveFade(FadeChecks):
    def test_every_character_shows_its_colour_before_and_after_a_slider_and_the_dialog(self):
        self.session.replace_text('Text1', LINE)
        self.assertGreaterEqual(len(glyph_boxes()), len(LINE) - 1, 'the whole line is in view')
        self.assertGlyphsShow(START_PALETTE, LINE, 'at start-up')
        Screenshot().save(ARTEFACTS / 'text1-start.png', crop=self.session.rect('Text1'))

        # The top slider of group 3 to its end: colour 3 gains full green.
        self.session.click('red3')
        self.session.wait_for_state('focus', 'red3')
        self.session.key('End')
        wait_until(lambda: self.sliders()['red3'] == 255, what='red3 at 255')
        palette = list(START_PALETTE)
        palette[2] = (0, 255, 255)
        self.assertGlyphsShow(palette, LINE, 'after a slider')

        # The dialog of colour 5: it starts at the swatch's colour; OK takes red 200, green 100, blue 50.
        self.session.click('color5')
        dialog = wait_until(lambda: (d := self.dialog()) and d, what='the colour dialog')
        self.assertEqual((dialog['red'], dialog['green'], dialog['blue']), ('0', '0', '255'))
        self.assertEqual(dialog['topmost'], '1', 'the dialog shows above the topmost window')
        self.set_dialog_colour(200, 100, 50)
        self.session.key('Return')
        wait_until(lambda: self.dialog() is None, what='the dialog to close')
        wait_until(lambda: (self.sliders()['green5'], self.sliders()['red5'], self.sliders()['blue5']) == (200, 100, 50),
                   what='the sliders of group 5 to take the colour chosen')
        palette[4] = (200, 100, 50)
        self.assertGlyphsShow(palette, LINE, 'after the dialog')
        wait_until(lambda: self.session.swatch(Screenshot(), 5) == (200, 100, 50), what='swatch 5 to show it')

        # Cancel changes nothing, whatever was set in the dialog.
        self.session.click('color2')
        dialog = wait_until(lambda: (d := self.dialog()) and d, what='the colour dialog again')
        self.assertEqual((dialog['red'], dialog['green'], dialog['blue']), ('0', '255', '0'))
        self.set_dialog_colour(1, 2, 3)
        self.session.key('Escape')
        wait_until(lambda: self.dialog() is None, what='the dialog to close')
        wait_until(lambda: self.session.swatch(Screenshot(), 2) == GREEN, what='swatch 2 to show green again')
        self.assertEqual((self.sliders()['red2'], self.sliders()['green2'], self.sliders()['blue2']), (255, 0, 0))
        self.assertGlyphsShow(palette, LINE, 'after a cancelled dialog')

        # The line sent is the fade of the colours shown.
        lines = self.session.lines_after_sending(LINE)
        self.assertEqual(lines, [fade(palette, LINE).encode()])

    def test_the_style_chosen_is_drawn(self):
        self.session.replace_text('Text1', LINE)
        self.assertGlyphsShow(START_PALETTE, LINE, 'no style')
        colours = shown_colours(START_PALETTE, LINE)
        left, top, right, bottom = self.session.rect('Text1')
        inside = (left + 3, top + 3, right - 3, bottom - 3)  # within the box's sunken edge

        def total_ink():
            """The pixels of the box that are not its white background: what the letters cover."""
            shot = Screenshot()
            l, t, r, b = inside
            return sum(1 for y in range(t, b) for x in range(l, r) if shot.at(x, y) != WHITE)

        plain = total_ink()
        for option, name in (('Option5', 'underline'), ('Option3', 'strike'), ('Option1', 'bold')):
            self.session.choose(option)
            wait_until(lambda: total_ink() > plain * 1.15,
                       what=lambda: '%s to cover more of the box (%d, plain %d)' % (name, total_ink(), plain))
            Screenshot().save(ARTEFACTS / ('text1-%s.png' % name), crop=self.session.rect('Text1'))
        # Underline and strike are lines across each character in its own colour.
        self.session.choose('Option5')
        wait_until(lambda: not wrong_glyphs(START_PALETTE, LINE), what='the underlined line')
        shot = Screenshot()
        boxes = glyph_boxes()
        for index, (left, top, right, bottom) in boxes:
            rows = [sum(1 for x in range(left, right) if shot.at(x, y) == colours[index]) for y in range(top, bottom)]
            self.assertGreaterEqual(max(rows), right - left - 1, 'character %d has a line across it' % index)
        self.assertTrue(self.session.lines_after_sending(LINE)[0].startswith(b'<u><Font Color=#'))


class Keys(FadeChecks):
    def test_enter_sends_once_ctrl_a_selects_all_and_escape_does_nothing(self):
        self.session.replace_text('Text1', 'first words')
        self.session.key('ctrl+a')
        self.session.type('Hi')
        self.session.wait_for_text('Text1', 'Hi')
        self.session.key('Escape')
        before = len(self.session.lines())
        # A held Enter: Windows repeats the key with bit 30 set; one line goes for the press alone.
        self.session.key('Return')
        wine('ui-probe.exe', 'repeat-enter', 'Text1')
        wine('ui-probe.exe', 'repeat-enter', 'Text1')
        lines = self.session.wait_for_lines(before + 1)[before:]
        self.assertEqual(lines, [fade(START_PALETTE, 'Hi').encode()])
        self.assertEqual(text_of('Text1'), 'Hi', 'Text1 keeps the line, and Escape cleared nothing')
        # The repeats sent nothing: the next line arrives alone.
        self.session.type('!')
        self.session.key('Return')
        self.assertEqual(self.session.wait_for_lines(before + 2)[before + 1:], [fade(START_PALETTE, 'Hi!').encode()])
        self.assertFalse(self.session.tool_ended())
        self.assertEqual(probe_state()['iconic'], '0')

    def test_enter_on_a_slider_opens_its_colour_dialog(self):
        self.session.wait_for_state('focus', 'red1')
        self.session.key('Tab', 'Tab', 'Tab')  # green1, blue1, then group 2's first stop
        self.session.wait_for_state('focus', 'green2')
        self.session.key('Return')
        dialog = wait_until(lambda: (d := self.dialog()) and d, what='the colour dialog')
        self.assertEqual((dialog['red'], dialog['green'], dialog['blue']), ('0', '255', '0'))
        self.session.key('Escape')
        wait_until(lambda: self.dialog() is None, what='the dialog to close')
        self.session.wait_for_state('focus', 'green2')

    def test_a_slider_with_the_focus_names_itself(self):
        self.session.wait_for_state('focus', 'red1')
        wait_until(lambda: wine('ui-probe.exe', 'slider-tip').strip() == 'Colour 1 \u00b7 green 0',
                   what=lambda: 'the tip of red1 (%s)' % wine('ui-probe.exe', 'slider-tip').strip())
        self.session.key('Right', 'Right')
        wait_until(lambda: wine('ui-probe.exe', 'slider-tip').strip() == 'Colour 1 \u00b7 green 2',
                   what=lambda: 'the tip to follow the value (%s)' % wine('ui-probe.exe', 'slider-tip').strip())
        self.session.click('Text1')
        wait_until(lambda: wine('ui-probe.exe', 'slider-tip').strip() == 'none', what='the tip to go with the focus')

    def test_every_slider_carries_its_name_for_screen_readers(self):
        # The window text is what the system's accessibility proxies read for a control's name.
        self.assertEqual(text_of('red1'), 'Colour 1 \u00b7 green 0')
        self.assertEqual(text_of('green4'), 'Colour 4 \u00b7 red 0')
        self.assertEqual(text_of('blue5'), 'Colour 5 \u00b7 blue 255')
        name = wine('ui-probe.exe', 'accessible-name', 'green4').strip()
        if name == 'none':
            self.skipTest("skipped: Wine's oleacc gives a scroll bar no accessible name (the window texts are right)")
        self.assertEqual(name, 'Colour 4 \u00b7 red 0')


class PasteAndUndo(FadeChecks):
    def test_a_formatted_paste_brings_plain_text_in_the_fade_and_undo_takes_it_back(self):
        self.session.replace_text('Text1', 'IHI')
        self.assertEqual(wine('ui-probe.exe', 'rich-clipboard', 'MINEHIM').strip(), '')
        self.session.key('ctrl+a', 'ctrl+v')
        self.session.wait_for_text('Text1', 'MINEHIM')
        red = (255, 0, 0)
        shot = Screenshot()
        self.assertFalse(any(ink(shot, box, red) for _, box in glyph_boxes()), 'no colour from the clipboard')
        self.assertGlyphsShow(START_PALETTE, 'MINEHIM', 'after the paste')
        self.session.key('ctrl+z')
        self.session.wait_for_text('Text1', 'IHI')
        self.session.key('End')  # undo selects what it brought back; the highlight hides the colours
        self.assertGlyphsShow(START_PALETTE, 'IHI', 'after undo')
        self.assertEqual(self.session.lines_after_sending('IHI'), [fade(START_PALETTE, 'IHI').encode()])


if __name__ == '__main__':
    unittest.main()
