// The page around hue-fade's line path: it keeps the state (the text, the colours, hue-fade's options
// and the preview's), turns it into hue-fade's own arguments, and shows what the WebAssembly engine
// answers. No colour of the fade is worked out here: the output and the preview's colours both come
// from the engine.
// The engine's script, after this one, takes its settings from Module.
var Module = {};
(() => {
'use strict';

// hue-fade's options the page offers, by their long names, in the fragment's order, with the value
// each takes when it is left out (hue-fade's default).
const OPTIONS = [
  ['format', 'chat'], ['decode', ''], ['template', ''], ['code-char', ''], ['compact', ''],
  ['space', 'rgb'], ['ramp', ''], ['phase', ''], ['style', 'none'], ['wavy', ''], ['clusters', ''],
  ['step', ''], ['max-length', ''],
];
const FLAGS = new Set(['decode', 'compact', 'wavy', 'clusters']);
// The options that reading text back takes: the format's, which say how its lines were written. The
// colours and the rest of the fade's options are set aside meanwhile.
const READ_BACK = new Set(['format', 'decode', 'template', 'wavy', 'clusters']);
// The preview's own settings, kept in the fragment too.
const VIEW = [['background', 'dark'], ['depth', '24'], ['vision', '']];
const DEFAULT_TEXT = 'Hello, world!';
const DEFAULT_COLOURS = ['0000FF', '00FF00', '0000FF', '00FF00', '0000FF'];
const FEWEST_COLOURS = 2;
const MOST_COLOURS = 16;
// Text this long is faded in the worker, so a large paste does not hold up the page; the output comes a
// moment later. Shorter text is faded at once, within the keystroke. The link leaves text this long
// out: writing a link of megabytes holds the page up for a good part of a second.
const LONG_TEXT = 65536;
// The fragment is written once typing pauses: rewriting it on every key costs more than the fade.
const FRAGMENT_DELAY_MS = 300;
// The preview reads the first 4 MiB of its markup, some 100,000 characters of text; the output always
// has all of it.
const PREVIEW_BYTES = 4 << 20;
const GAME_FORMATS = new Set(['json', 'minimessage', 'legacy', 'bukkit', 'template']);

const $ = (id) => document.getElementById(id);

// ---- the state

const state = {};
function resetState() {
  Object.assign(state, {text: DEFAULT_TEXT, colours: DEFAULT_COLOURS.slice(), options: {}, view: {}});
  for (const [name, value] of OPTIONS) state.options[name] = value;
  for (const [name, value] of VIEW) state.view[name] = value;
}
resetState();

const readingBack = () => state.options.decode === '1';

// hue-fade's arguments for the state's options.
function argumentsOf(options, colours) {
  const decoding = options.decode === '1';
  const args = decoding ? [] : ['--colours=' + colours.join(',')];
  for (const [name, fallback] of OPTIONS) {
    const value = options[name];
    if (value === fallback || (decoding && !READ_BACK.has(name))) continue;
    args.push(FLAGS.has(name) ? '--' + name : '--' + name + '=' + value);
  }
  return args;
}

function fragmentOf() {
  const parts = [];
  if (state.text !== DEFAULT_TEXT && state.text.length < LONG_TEXT) {
    parts.push('text=' + encodeURIComponent(state.text));
  }
  if (state.colours.join(',') !== DEFAULT_COLOURS.join(',')) {
    parts.push('colours=' + state.colours.map(encodeURIComponent).join(','));
  }
  for (const [list, values] of [[OPTIONS, state.options], [VIEW, state.view]]) {
    for (const [name, fallback] of list) {
      if (values[name] !== fallback) parts.push(name + '=' + encodeURIComponent(values[name]));
    }
  }
  return parts.join('&');
}

// Reads a fragment into the state; the first thing in it that is not ours, or null.
function readFragment(fragment) {
  if (!fragment) return null;
  const known = new Map([...OPTIONS, ...VIEW]);
  for (const part of fragment.split('&')) {
    const equals = part.indexOf('=');
    const name = equals < 0 ? part : part.slice(0, equals);
    let value;
    try {
      value = decodeURIComponent(equals < 0 ? '' : part.slice(equals + 1));
    } catch (error) {
      return 'the link\'s ' + name + ' is not percent-encoded UTF-8';
    }
    if (name === 'text') {
      state.text = value;
    } else if (name === 'colours' || name === 'colors') {
      state.colours = value.split(',');
    } else if (FLAGS.has(name)) {
      if (value !== '1') return 'the link\'s ' + name + '=' + value + ' is not a flag (' + name + '=1)';
      state.options[name] = '1';
    } else if (known.has(name)) {
      (VIEW.some(([view]) => view === name) ? state.view : state.options)[name] = value;
    } else {
      return 'the link has \'' + name + '\', which is not one of this page\'s settings';
    }
  }
  return null;
}

// ---- the controls

// A select shows a value it does not list (from a link) as an extra option, so hue-fade can name it.
function showValue(control, value) {
  if (control.type === 'checkbox') {
    control.checked = value === '1';
  } else if (control.tagName === 'SELECT' && ![...control.options].some((o) => o.value === value)) {
    control.add(new Option(value, value));
    control.value = value;
  } else {
    control.value = value;
  }
}

function controlValue(control) {
  return control.type === 'checkbox' ? (control.checked ? '1' : '') : control.value;
}

const coloursList = $('colours');

// Draws the colours afresh; the focus stays on the same control of the colour at `focusIndex` (by
// default the colour it was on), so a colour moved from the keyboard keeps the focus.
function renderColours(focusIndex) {
  const focused = document.activeElement;
  const focus = focused && focused.dataset && coloursList.contains(focused) ?
    [focused.dataset.role, focusIndex ?? Number(focused.dataset.index)] : null;
  coloursList.replaceChildren();
  state.colours.forEach((hex, index) => {
    const n = index + 1;
    const item = document.createElement('li');
    item.draggable = !readingBack();
    item.dataset.index = index;
    const picker = document.createElement('input');
    picker.type = 'color';
    picker.setAttribute('aria-label', 'Colour ' + n + ' picker');
    const valid = /^#?[0-9a-fA-F]{6}$/.test(hex);
    picker.value = valid ? '#' + hex.replace('#', '').toLowerCase() : '#000000';
    const field = document.createElement('input');
    field.type = 'text';
    field.className = 'hex';
    field.value = hex;
    field.setAttribute('aria-label', 'Colour ' + n + ' hex');
    field.spellcheck = false;
    const contrast = document.createElement('span');
    contrast.className = 'contrast';
    const up = button('Up', 'Move colour ' + n + ' up', index === 0);
    const down = button('Down', 'Move colour ' + n + ' down', index === state.colours.length - 1);
    const remove = button('Remove', 'Remove colour ' + n, state.colours.length <= FEWEST_COLOURS);
    for (const [control, role] of [[picker, 'picker'], [field, 'hex'], [up, 'up'], [down, 'down'], [remove, 'remove']]) {
      control.dataset.role = role;
      control.dataset.index = index;
    }
    item.append(picker, ' ', field, ' ', contrast, up, down, remove);
    coloursList.append(item);
  });
  if (readingBack()) {
    for (const control of coloursList.querySelectorAll('input, button')) control.disabled = true;
  }
  $('add-colour').disabled = readingBack() || state.colours.length >= MOST_COLOURS;
  $('reverse-colours').disabled = readingBack();
  if (focus && focus[0]) {
    const index = Math.min(focus[1], state.colours.length - 1);
    const again = coloursList.querySelector(`[data-role="${focus[0]}"][data-index="${index}"]`);
    if (again && !again.disabled) again.focus();
    else if (again) coloursList.querySelector(`[data-role="hex"][data-index="${index}"]`).focus();
  }
  showContrast();
}

function button(text, label, disabled) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = text;
  b.setAttribute('aria-label', label);
  b.disabled = disabled;
  return b;
}

function moveColour(from, to) {
  if (to < 0 || to >= state.colours.length || from === to) return;
  const [moved] = state.colours.splice(from, 1);
  state.colours.splice(to, 0, moved);
  renderColours(to);
  changed();
}

coloursList.addEventListener('input', (event) => {
  const {role, index} = event.target.dataset;
  if (role === 'picker') {
    state.colours[index] = event.target.value.slice(1).toUpperCase();
    coloursList.querySelector(`[data-role="hex"][data-index="${index}"]`).value = state.colours[index];
  } else if (role === 'hex') {
    // A comma would part the field's colour in two: it is no part of a colour.
    state.colours[index] = event.target.value.replaceAll(',', ' ');
    if (/^#?[0-9a-fA-F]{6}$/.test(event.target.value)) {
      coloursList.querySelector(`[data-role="picker"][data-index="${index}"]`).value =
          '#' + event.target.value.replace('#', '').toLowerCase();
    }
  }
  showContrast();
  changed();
});
coloursList.addEventListener('click', (event) => {
  const {role, index} = event.target.dataset;
  const at = Number(index);
  if (role === 'up') moveColour(at, at - 1);
  if (role === 'down') moveColour(at, at + 1);
  if (role === 'remove' && state.colours.length > FEWEST_COLOURS) {
    state.colours.splice(at, 1);
    renderColours();
    changed();
  }
});
// Alt+Up and Alt+Down move the focused colour, as the buttons do.
coloursList.addEventListener('keydown', (event) => {
  if (!event.altKey || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) return;
  const at = Number(event.target.dataset.index);
  event.preventDefault();
  moveColour(at, event.key === 'ArrowUp' ? at - 1 : at + 1);
});
let dragged = null;
coloursList.addEventListener('dragstart', (event) => {
  if (readingBack()) return event.preventDefault();
  dragged = Number(event.target.closest('li').dataset.index);
  event.target.closest('li').classList.add('dragging');
  event.dataTransfer.effectAllowed = 'move';
  event.dataTransfer.setData('text/plain', String(dragged));
});
coloursList.addEventListener('dragover', (event) => event.preventDefault());
coloursList.addEventListener('drop', (event) => {
  event.preventDefault();
  const target = event.target.closest('li');
  if (dragged !== null && target) moveColour(dragged, Number(target.dataset.index));
  dragged = null;
});
coloursList.addEventListener('dragend', () => {
  dragged = null;
  for (const item of coloursList.children) item.classList.remove('dragging');
});
$('add-colour').addEventListener('click', () => {
  if (state.colours.length >= MOST_COLOURS) return;
  state.colours.push(state.colours[state.colours.length - 1]);
  renderColours();
  changed();
});
$('reverse-colours').addEventListener('click', () => {
  state.colours.reverse();
  renderColours();
  changed();
});

// ---- readability

// WCAG 2's relative luminance and contrast ratio.
function luminance(hex) {
  const channel = (i) => {
    const c = parseInt(hex.slice(i, i + 2), 16) / 255;
    return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(0) + 0.7152 * channel(2) + 0.0722 * channel(4);
}
function contrastRatio(a, b) {
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}
const BACKGROUNDS = {dark: '1E1E1E', light: 'FFFFFF'};
const READABLE = 4.5;

function showContrast() {
  const background = BACKGROUNDS[state.view.background] || BACKGROUNDS.dark;
  for (const span of coloursList.querySelectorAll('.contrast')) {
    const hex = state.colours[Number(span.parentElement.dataset.index)].replace('#', '');
    if (!/^[0-9a-fA-F]{6}$/.test(hex)) {
      span.textContent = '';
      continue;
    }
    const ratio = contrastRatio(hex, background);
    const low = ratio < READABLE;
    span.className = 'contrast' + (low ? ' low' : '');
    span.textContent = ratio.toFixed(2) + ':1' + (low ? ' low' : '');
    span.title = low ? 'Below 4.5:1 on the preview\'s background: hard to read' : 'Readable on the preview\'s background';
  }
}

// ---- the output

const output = $('output');
const lengthShown = $('length');
const errorSpans = [...document.querySelectorAll('.error[id$="-error"]')];

// The control a message of hue-fade's is about: the first option it names, else the text when it
// names a line of it, else its subject.
function subjectOf(message) {
  const named = message.match(/--(colours|format|template|code-char|compact|space|ramp|phase|style|wavy|step|max-length)\b/);
  if (named) return named[1];
  if (/\bTEXT\b/.test(message)) return 'text';
  if (/colour '/.test(message)) return 'colours';
  const unknown = message.match(/unknown (format|style|space|ramp)\b/);
  if (unknown) return unknown[1];
  if (/template/.test(message)) return 'template';
  return 'text';
}

function showMessage(message) {
  for (const span of errorSpans) span.textContent = '';
  if (!message) return;
  const span = $(subjectOf(message) + '-error') || $('text-error');
  span.textContent = message;
}

// hue-fade's arguments for the output, and for the preview: the html format (colours, wave and style)
// with the format's ramp, or the terminal's own colours at the chosen depth for the ansi format. Text
// read back has no preview: it has no colours.
function jobsOf() {
  const output = {args: argumentsOf(state.options, state.colours)};
  if (readingBack()) return [output];
  const options = Object.assign({}, state.options, {
    'template': '', 'code-char': '', 'compact': '', 'max-length': '',
  });
  let args;
  if (state.options.format === 'ansi') {
    options.format = 'chat';
    args = argumentsOf(options, state.colours).filter((a) => a !== '--format=chat');
    args.push('--preview', '--color=always', '--depth=' + state.view.depth);
  } else {
    options.ramp = options.ramp || (GAME_FORMATS.has(state.options.format) ? 'minimessage' : 'chat');
    options.format = 'html';
    args = argumentsOf(options, state.colours);
  }
  return [output, {args, limit: PREVIEW_BYTES}];
}

function update() {
  const jobs = jobsOf();
  if (state.text.length < LONG_TEXT) {
    longFades.cancel();
    show(fadeJobs(Module, jobs, state.text));
  } else {
    // Until the engine answers, nothing is shown that belongs to an earlier text.
    $('copy-status').textContent = '';
    showMessage('');
    output.setAttribute('aria-busy', 'true');
    outputBlocks.show(output, '');
    $('fade-again').disabled = true;
    lengthShown.textContent = '…';
    lengthShown.classList.remove('over');
    previewDrawer.clear();
    $('preview-note').textContent = '';
    longFades.request(jobs, state.text, show);
  }
}

// Shows the engine's answers: the output's, and the preview's where the output was not refused.
function show([result, previewResult]) {
  $('copy-status').textContent = '';
  showMessage(result.ok ? '' : result.text);
  const shown = result.ok ? result.text : '';
  outputBlocks.show(output, shown, () => output.removeAttribute('aria-busy'));
  lengthShown.textContent = String(shown.length);
  const most = readingBack() ? 0 : Number(state.options['max-length']);
  lengthShown.classList.toggle('over', result.ok && most > 0 && longestLine(shown) > most);
  $('fade-again').disabled = !result.ok;
  showPreview(previewResult);
}

function longestLine(text) {
  let longest = 0;
  for (let start = 0; start <= text.length;) {
    const end = text.indexOf('\n', start);
    const stop = end < 0 ? text.length : end;
    longest = Math.max(longest, stop - start);
    start = stop + 1;
  }
  return longest;
}

// ---- the preview

const preview = $('preview');
const previewDrawer = previewRuns.drawer(preview);

function showPreview(result) {
  preview.className = (state.view.background === 'light' ? 'light' : 'dark') +
      (state.view.vision ? ' ' + state.view.vision : '') + (state.options.format === 'ansi' ? ' terminal' : '');
  const notes = [];
  if (readingBack()) notes.push('Text read back has no colours: "Fade this text" fades it with yours.');
  if (result && result.ok) {
    previewDrawer.show(result.text, state.options.format === 'ansi');
    if (result.cut) notes.push('The preview shows the start of the text.');
    if (state.options['max-length']) notes.push('The preview shows the step you chose, without the maximum length.');
  } else {
    previewDrawer.clear();
  }
  $('preview-note').textContent = notes.join(' ');
}

// ---- keeping it current

let fragmentTimer = 0;

// After every change: the output now (or, for long text, when the worker answers), the fragment once
// typing pauses.
function changed() {
  update();
  clearTimeout(fragmentTimer);
  fragmentTimer = setTimeout(writeFragment, FRAGMENT_DELAY_MS);
}

function writeFragment() {
  $('text-note').textContent = state.text.length < LONG_TEXT ? '' : 'Text this long is left out of the page\'s link.';
  const fragment = fragmentOf();
  const url = location.href.split('#')[0] + (fragment ? '#' + fragment : '');
  if (url !== location.href) history.replaceState(null, '', url);
}

function bindControls() {
  for (const [name] of [...OPTIONS, ...VIEW]) {
    const control = $(name);
    const values = VIEW.some(([view]) => view === name) ? state.view : state.options;
    control.addEventListener(control.tagName === 'SELECT' || control.type === 'checkbox' ? 'change' : 'input', () => {
      values[name] = controlValue(control);
      if (name === 'background') showContrast();
      if (name === 'decode') showMode();
      changed();
    });
  }
  $('text').addEventListener('input', (event) => {
    state.text = event.target.value;
    changed();
  });
  // The text read back becomes the text to fade, in the same format.
  $('fade-again').addEventListener('click', () => {
    if (output.getAttribute('aria-busy') === 'true') return;
    state.text = output.textContent;
    $('text').value = state.text;
    state.options.decode = '';
    showValue($('decode'), '');
    showMode();
    changed();
    $('text').focus();
  });
  $('copy').addEventListener('click', async () => {
    if (output.getAttribute('aria-busy') === 'true') {
      $('copy-status').textContent = 'The output is still being made: copy it when it shows.';
      return;
    }
    try {
      await navigator.clipboard.writeText(output.textContent);
      $('copy-status').textContent = 'Copied.';
    } catch (error) {
      // Without the clipboard (a file page in some browsers), the output is selected to copy by hand.
      getSelection().selectAllChildren(output);
      $('copy-status').textContent = 'Selected: press Ctrl+C to copy.';
    }
  });
  window.addEventListener('hashchange', () => {
    restore();
    update();
  });
}

function restore() {
  resetState();
  const problem = readFragment(location.hash.slice(1));
  $('message').textContent = problem ? 'This link could not be read: ' + problem + '.' : '';
  $('text').value = state.text;
  for (const [name] of OPTIONS) showValue($(name), state.options[name]);
  for (const [name] of VIEW) showValue($(name), state.view[name]);
  showMode();
}

// Reading back sets aside the controls of the fade, the colours among them, and of the preview.
function showMode() {
  for (const [name] of OPTIONS) {
    if (!READ_BACK.has(name)) $(name).disabled = readingBack();
  }
  for (const [name] of VIEW) $(name).disabled = readingBack();
  $('fade-again').hidden = !readingBack();
  renderColours();
}

Module.onRuntimeInitialized = () => {
  // The engine's script is the page's last; the worker runs it again.
  longFades.useEngine(document.scripts[document.scripts.length - 1].text);
  restore();
  bindControls();
  update();
  // The time from the start of the page's load to its first output, for scripts/bench.
  document.body.dataset.firstOutputMs = performance.now().toFixed(1);
  document.body.dataset.ready = '1';
};
})();
