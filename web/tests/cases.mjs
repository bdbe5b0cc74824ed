// The contract's table: each case's text and hue-fade options, as both the page's fragment and the
// native command's arguments.
const FIVE = 'FF0000,FFA500,FFFF00,008000,0000FF';
const SIXTEEN = Array.from({length: 16}, (_, i) => (i * 0x0F0F0F + 0x102030).toString(16).toUpperCase().padStart(6, '0')).join(',');
const EMOJI = 'Hi 👋🏽 the 🇫🇷 flag, a family 👨‍👩‍👧 and é';
// 'Wave 界 👋🏽!' written wavy, by cluster, in the terminal's form: raised, on the line, lowered.
const WAVY_ROWS = '\u001b[0;38;2;227;0;28mW   \u001b[0;38;2;113;0;142m      \u001b[0;38;2;0;0;255m!\u001b[0m\n' +
    ' \u001b[0;38;2;198;0;57ma \u001b[0;38;2;142;0;113me \u001b[0;38;2;85;0;170m界 \u001b[0;38;2;28;0;227m👋🏽\u001b[0m\n' +
    '  \u001b[0;38;2;170;0;85mv    \u001b[0;38;2;57;0;198m \u001b[0m';

export const CASES = [
  {name: 'chat, the default colours', text: 'Hello, world!', options: {}},
  {name: 'two colours', text: 'Two colours', options: {colours: 'FF0000,0000FF'}},
  {name: 'five colours in OKLab', text: 'Five colours mixed in OKLab', options: {colours: FIVE, space: 'oklab'}},
  {name: 'sixteen colours', text: 'Sixteen colours over a line long enough for all of them to show', options: {colours: SIXTEEN, format: 'minimessage'}},
  {name: 'html, wavy', text: 'A <b>wave</b> & "quotes"', options: {format: 'html', wavy: '1'}},
  {name: 'bbcode, italic', text: 'BBCode [b]text[/b]', options: {format: 'bbcode', style: 'italic'}},
  {name: 'ansi', text: 'Terminal colours', options: {format: 'ansi', colours: FIVE}},
  {name: 'ansi, wavy, emoji and wide', text: 'Wide 界 and 👋🏽 waves', options: {format: 'ansi', wavy: '1', clusters: '1'}},
  {name: 'json, bold', text: 'JSON "text" \\ components', options: {format: 'json', style: 'bold'}},
  {name: 'minimessage, underline, phase', text: 'MiniMessage <tags>', options: {format: 'minimessage', style: 'underline', ramp: 'minimessage', phase: '0.5'}},
  {name: 'minimessage, compact, negative phase', text: 'Compact gradient', options: {format: 'minimessage', compact: '1', phase: '-0.25'}},
  {name: 'minimessage, compact, small phase', text: 'Compact', options: {format: 'minimessage', compact: '1', phase: '0.0001'}},
  {name: 'legacy, section sign', text: 'Legacy codes', options: {format: 'legacy', 'code-char': '§'}},
  {name: 'bukkit', text: 'Bukkit codes', options: {format: 'bukkit', colours: FIVE}},
  {name: 'template', text: 'Templated {runs}', options: {format: 'template', template: '[{HEX}|{hex}]{text}{{}}'}},
  {name: 'emoji by code point', text: EMOJI, options: {format: 'minimessage'}},
  {name: 'emoji by cluster', text: EMOJI, options: {format: 'minimessage', clusters: '1'}},
  {name: 'chat ramp on a game format', text: 'Chat ramp in JSON', options: {format: 'json', ramp: 'chat'}},
  {name: 'strike, several lines', text: 'First line\nsecond line\r\n\nlast', options: {format: 'html', style: 'strike'}},
  {name: 'step', text: 'Three characters share each colour', options: {format: 'legacy', step: '3', colours: FIVE}},
  {name: 'maximum length', text: 'A line that must fit a length', options: {format: 'minimessage', 'max-length': '120', colours: FIVE}},
  {name: 'maximum length and step, OKLab, clusters', text: 'Fit 👨‍👩‍👧 in', options: {format: 'bukkit', 'max-length': '200', step: '2', space: 'oklab', clusters: '1'}},
  {name: 'empty text', text: '', options: {format: 'html'}},
  // Output long enough to be shown in blocks; the fifth block's end would fall amid an emoji.
  {name: 'emoji over several blocks', text: 'a' + '😀'.repeat(2000), options: {}},
  // Coloured text read back, as other tools write it too; the fade's options are set aside.
  {name: 'minimessage read back', text: '<gradient:#ff0000:#0000ff>Hi</gradient> <#00FF00>there <b>\\<b></b>', options: {decode: '1', format: 'minimessage', colours: FIVE, step: '2'}},
  {name: 'bukkit read back, both code characters', text: '§x§f§f§0§0§0§0A§lB\n&x&0&0&f&f&0&0C', options: {decode: '1', format: 'bukkit', 'code-char': '§'}},
  {name: 'html read back, several lines', text: '<span style="color:#ff0000">a</span>&amp;\r\n\n<b><span style="color:#00ff00">b</span></b>', options: {decode: '1', format: 'html', style: 'bold'}},
  {name: 'a wavy terminal line read back from its three rows', text: WAVY_ROWS, options: {decode: '1', format: 'ansi', wavy: '1', clusters: '1'}},
  {name: 'template read back', text: '<##ff0000>Sk<##0000ff>ript', options: {decode: '1', format: 'template', template: '<##{hex}>{text}'}},
];

// Bad input: hue-fade's message, beside the control it names, and no output.
export const REFUSED = [
  {name: 'a bad hex value', text: 'x', options: {colours: 'FF0000,GG0000'}, control: 'colours'},
  {name: 'an unknown format', text: 'x', options: {format: 'rtf'}, control: 'format'},
  {name: 'seventeen colours', text: 'x', options: {colours: Array(17).fill('FF0000').join(',')}, control: 'colours'},
  {name: 'a phase out of range', text: 'x', options: {ramp: 'minimessage', phase: '2'}, control: 'phase'},
  {name: 'a line too long', text: 'short\nfar too long a line for this', options: {format: 'legacy', 'max-length': '20'}, control: 'max-length'},
  {name: 'a line read back that is not of the format', text: '<span style="color:#ff0000">a</span>\n<span style="color:#ff0000>b', options: {decode: '1', format: 'html'}, control: 'text'},
  {name: 'a wavy terminal text that ends inside a line', text: WAVY_ROWS.split('\n').slice(0, 2).join('\n'), options: {decode: '1', format: 'ansi', wavy: '1'}, control: 'text'},
  {name: 'a templated line read back that is not of the template', text: '<##ff0000>ok\nplain', options: {decode: '1', format: 'template', template: '<##{hex}>{text}'}, control: 'text'},
  {name: 'a template that cannot be read back', text: 'x', options: {decode: '1', format: 'template', template: '{hex}'}, control: 'template'},
];

export function fragmentOf({text, options}) {
  return ['text=' + encodeURIComponent(text), ...Object.entries(options).map(([k, v]) => k + '=' + encodeURIComponent(v))].join('&');
}

// The native command's arguments; reading back takes only the format's options, as the page sends.
export function argumentsOf({text, options}) {
  const flags = new Set(['decode', 'wavy', 'clusters', 'compact']);
  const readBack = new Set(['decode', 'format', 'template', 'wavy', 'clusters']);
  const given = Object.entries(options).filter(([k]) => options.decode !== '1' || readBack.has(k));
  return [...given.map(([k, v]) => (flags.has(k) ? '--' + k : '--' + k + '=' + v)), '--', text];
}
