// The preview's runs, read from the engine's html or terminal output, and drawn a screenful at a time:
// enough to fill the box at once, then more as its end is scrolled into view, so a long text costs a
// keystroke only what shows.
const previewRuns = (() => {
  'use strict';
  const ENTITIES = {'&lt;': '<', '&gt;': '>', '&amp;': '&', '&quot;': '"', '&#39;': '\''};
  const unescapeHtml = (text) => text.replace(/&(lt|gt|amp|quot|#39);/g, (e) => ENTITIES[e]);
  const STYLE_TAGS = {b: 'bold', i: 'italic', s: 'strike', u: 'underline'};

  // The html format's runs as elements: <span style="color:#RRGGBB"> with <sup> or <sub> for the wave,
  // inside <b>, <i>, <s> or <u> for the style; a newline between lines.
  function* htmlRuns(html) {
    const pattern = /<span style="color:#([0-9A-F]{6})">(<su[pb]>)?([^<]*)(?:<\/su[pb]>)?<\/span>|<(\/?)([bisu])>|\n/g;
    let style = '';
    let match;
    while ((match = pattern.exec(html))) {
      if (match[0] === '\n') {
        yield '\n';
      } else if (match[5]) {
        style = match[4] ? '' : STYLE_TAGS[match[5]];
      } else {
        const span = document.createElement('span');
        span.style.color = '#' + match[1];
        span.textContent = unescapeHtml(match[3]);
        if (match[2]) span.style.verticalAlign = match[2] === '<sup>' ? '0.45em' : '-0.45em';
        if (style === 'bold') span.style.fontWeight = 'bold';
        if (style === 'italic') span.style.fontStyle = 'italic';
        if (style === 'strike') span.style.textDecoration = 'line-through';
        if (style === 'underline') span.style.textDecoration = 'underline';
        yield span;
      }
    }
  }

  // xterm's default 16 colours, by SGR code, and its 256-colour palette from 16 on.
  const SIXTEEN = {30: '000000', 31: 'CD0000', 32: '00CD00', 33: 'CDCD00', 34: '0000EE', 35: 'CD00CD', 36: '00CDCD',
    37: 'E5E5E5', 90: '7F7F7F', 91: 'FF0000', 92: '00FF00', 93: 'FFFF00', 94: '5C5CFF', 95: 'FF00FF', 96: '00FFFF',
    97: 'FFFFFF'};
  const hex = (v) => v.toString(16).padStart(2, '0');
  function paletteColour(n) {
    if (n >= 232) return hex(8 + 10 * (n - 232)).repeat(3);
    const levels = [0, 95, 135, 175, 215, 255];
    const c = n - 16;
    return hex(levels[Math.floor(c / 36)]) + hex(levels[Math.floor(c / 6) % 6]) + hex(levels[c % 6]);
  }

  // The terminal form's runs: before each, an SGR sequence (a reset, the style, the colour), and the
  // text in that colour and style up to the next; a reset ends the line.
  const SGR_STYLES = {1: ['fontWeight', 'bold'], 3: ['fontStyle', 'italic'], 4: ['textDecoration', 'underline'],
    9: ['textDecoration', 'line-through']};
  function* terminalRuns(text) {
    const pattern = /\x1b\[([0-9;]*)m|[^\x1b]+/g;
    let colour = null;
    let style = {};
    let match;
    while ((match = pattern.exec(text))) {
      if (match[1] === undefined) {
        if (!colour && Object.keys(style).length === 0) {
          yield match[0];
          continue;
        }
        const span = document.createElement('span');
        if (colour) span.style.color = '#' + colour;
        Object.assign(span.style, style);
        span.textContent = match[0];
        yield span;
        continue;
      }
      const codes = match[1] === '' ? [0] : match[1].split(';').map(Number);
      for (let i = 0; i < codes.length; ++i) {
        const code = codes[i];
        if (code === 0) {
          colour = null;
          style = {};
        } else if (SGR_STYLES[code]) {
          style[SGR_STYLES[code][0]] = SGR_STYLES[code][1];
        } else if (code === 38 && codes[i + 1] === 2) {
          colour = codes.slice(i + 2, i + 5).map(hex).join('');
          i += 4;
        } else if (code === 38 && codes[i + 1] === 5) {
          colour = paletteColour(codes[i + 2]);
          i += 2;
        } else if (SIXTEEN[code]) {
          colour = SIXTEEN[code];
        }
      }
    }
  }

  // Draws runs into `box` as they come into view. A screenful is reckoned from the box's width and
  // greatest height at half the font size a character, more than a monospace font fits, so it fills.
  function drawer(box) {
    const end = document.createElement('span');
    let runs = null;
    let width = 0;
    new ResizeObserver(([entry]) => { width = entry.contentRect.width; }).observe(box);
    const watcher = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) drawMore(2);
    }, {root: box});

    function screenful() {
      const style = getComputedStyle(box);
      const columns = width ? Math.ceil(width / (parseFloat(style.fontSize) / 2)) : 160;
      return columns * (Math.ceil(parseFloat(style.maxHeight) / parseFloat(style.lineHeight)) || 20);
    }

    function drawMore(screens) {
      watcher.unobserve(end);
      if (!runs) return;
      const fragment = document.createDocumentFragment();
      for (let characters = 0, most = screens * screenful(); characters < most;) {
        const next = runs.next();
        if (next.done) {
          runs = null;
          break;
        }
        fragment.append(next.value);
        characters += typeof next.value === 'string' ? next.value.length : next.value.textContent.length;
      }
      end.before(fragment);
      // Watched afresh, so an end still in view asks for more.
      if (runs) watcher.observe(end);
    }

    return {
      // Shows the html (or, with `terminal`, the terminal) output's runs from the start.
      show(output, terminal) {
        box.replaceChildren(end);
        runs = terminal ? terminalRuns(output) : htmlRuns(output);
        drawMore(1);
      },
      clear() {
        runs = null;
        watcher.unobserve(end);
        box.replaceChildren();
      },
    };
  }

  return {drawer};
})();
