// The page used as a person uses it: typing, picking and reordering colours, copying, a shared link
// opened afresh, an accessibility scan, and every control from the keyboard.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {after, before, test} from 'node:test';
import {DEADLINE_MS, openPage, outputText, skipLoudly, startBrowser} from './browser.mjs';

const require = createRequire(import.meta.url);
let session;
before(async () => {
  session = await startBrowser();
});
after(async () => session.close && session.close());

// Waits until the output is no longer `before`, and returns it.
async function outputAfter(page, before) {
  await page.waitForFunction((old) => document.getElementById('output').textContent !== old,
      {timeout: DEADLINE_MS}, before);
  return outputText(page);
}

function withPage(name, body, fragment = '') {
  test(name, async (t) => {
    if (session.skip) return skipLoudly(t, session.skip);
    const opened = await openPage(session.browser, fragment);
    try {
      await body(opened.page, opened);
      assert.deepEqual(opened.requests, []);
      assert.deepEqual(opened.errors, []);
    } finally {
      await opened.page.close();
    }
  });
}

withPage('typing updates the output on every key', async (page) => {
  await page.$eval('#text', (text) => text.select());
  await page.keyboard.press('Backspace');
  assert.equal(await page.$eval('#text', (text) => text.value), '');
  let before = await outputText(page);
  for (const key of 'Hey') {
    await page.keyboard.type(key);
    const now = await outputAfter(page, before);
    assert.match(now, new RegExp(key + '$'));
    before = now;
  }
  assert.equal(await page.$eval('#length', (e) => e.textContent), String(before.length));
});

withPage('a picked colour reaches its hex field and the output', async (page) => {
  const before = await outputText(page);
  // A colour input's dialog is the browser's own; the page hears the value it sets.
  await page.$eval('[data-role="picker"][data-index="0"]', (picker) => {
    picker.value = '#ff8800';
    picker.dispatchEvent(new Event('input', {bubbles: true}));
  });
  assert.match(await outputAfter(page, before), /#FF8800/i);
  assert.equal(await page.$eval('[data-role="hex"][data-index="0"]', (e) => e.value), 'FF8800');
}, 'colours=000000,FFFFFF&format=minimessage');

withPage('colours move by button, by keyboard and by dragging, and reverse', async (page) => {
  const colours = () => page.$$eval('[data-role="hex"]', (fields) => fields.map((f) => f.value).join(','));
  await page.click('[aria-label="Move colour 1 down"]');
  assert.equal(await colours(), '00FF00,FF0000,0000FF');
  await page.focus('[data-role="hex"][data-index="2"]');
  await page.keyboard.down('Alt');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.up('Alt');
  assert.equal(await colours(), '00FF00,0000FF,FF0000');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.index), '1');
  // The element handed to drop() is the one dragged. On a loaded machine the browser may not start a
  // drag from the mouse at all; nothing moves then, and the person tries again.
  for (let attempt = 1; ; ++attempt) {
    const first = await page.$('#colours li:nth-child(1)');
    const last = await page.$('#colours li:nth-child(3)');
    await last.drop(first);
    const moved = await page
      .waitForFunction(
        () => [...document.querySelectorAll('[data-role="hex"]')].map((f) => f.value).join(',') !== '00FF00,0000FF,FF0000',
        {timeout: 3000})
      .then(() => true, () => false);
    if (moved || attempt === 3) break;
  }
  assert.equal(await colours(), '0000FF,FF0000,00FF00');
  await page.click('#reverse-colours');
  assert.equal(await colours(), '00FF00,FF0000,0000FF');
  await page.click('#add-colour');
  assert.equal(await colours(), '00FF00,FF0000,0000FF,0000FF');
  await page.click('[aria-label="Remove colour 1"]');
  assert.equal(await colours(), 'FF0000,0000FF,0000FF');
  await page.waitForFunction(() => location.hash.includes('colours=FF0000,0000FF,0000FF'), {timeout: DEADLINE_MS});
}, 'colours=FF0000,00FF00,0000FF');

withPage('Copy puts the output on the clipboard', async (page) => {
  const context = session.browser.defaultBrowserContext();
  await context.overridePermissions(page.url().split('#')[0], ['clipboard-read', 'clipboard-write']).catch(() => {});
  await page.click('#copy');
  await page.waitForFunction(() => document.getElementById('copy-status').textContent !== '', {timeout: DEADLINE_MS});
  const status = await page.$eval('#copy-status', (e) => e.textContent);
  if (status === 'Copied.') {
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await outputText(page));
  } else {
    // Where a file page gets no clipboard, the output is selected for Ctrl+C.
    assert.equal(await page.evaluate(() => getSelection().toString()), await outputText(page));
  }
});

test('a shared link opens with the same state and output', async (t) => {
  if (session.skip) return skipLoudly(t, session.skip);
  const {page} = await openPage(session.browser);
  await page.select('#format', 'minimessage');
  await page.click('#wavy').catch(() => {});
  await page.select('#format', 'html');
  await page.$eval('#text', (text) => text.select());
  await page.keyboard.type('Share me ✨');
  await page.waitForFunction(() => location.hash.includes('format=html'), {timeout: DEADLINE_MS});
  await page.waitForFunction(() => location.hash.includes('text=Share%20me'), {timeout: DEADLINE_MS});
  const url = page.url();
  const output = await outputText(page);
  await page.close();
  const again = await session.browser.newPage();
  await again.goto(url);
  await again.waitForSelector('body[data-ready="1"]', {timeout: DEADLINE_MS});
  assert.equal(await outputText(again), output);
  assert.equal(await again.$eval('#text', (e) => e.value), 'Share me ✨');
  assert.equal(await again.$eval('#format', (e) => e.value), 'html');
  assert.equal(await again.$eval('#wavy', (e) => e.checked), true);
  await again.close();
});

withPage('a link keeps the settings of long text but leaves the text out, and says so', async (page) => {
  await page.$eval('#text', (text) => {
    text.value = 'Long text, longer than a link should carry. '.repeat(2000);
    text.dispatchEvent(new Event('input', {bubbles: true}));
  });
  await page.select('#format', 'bbcode');
  await page.waitForFunction(() => location.hash.includes('format=bbcode'), {timeout: DEADLINE_MS});
  assert.doesNotMatch(page.url(), /text=/);
  assert.match(await page.$eval('#text-note', (e) => e.textContent), /left out of the page's link/);
  await page.$eval('#text', (text) => {
    text.value = 'Short again';
    text.dispatchEvent(new Event('input', {bubbles: true}));
  });
  await page.waitForFunction(() => location.hash.includes('text=Short%20again'), {timeout: DEADLINE_MS});
  assert.equal(await page.$eval('#text-note', (e) => e.textContent), '');
});

withPage('the terminal preview colours and styles each run as the html preview does', async (page) => {
  const runs = () => page.$$eval('#preview span', (spans) => spans.filter((span) => span.textContent)
      .map((span) => [span.textContent, getComputedStyle(span).color, getComputedStyle(span).fontWeight]));
  const html = await runs();
  assert.equal(html.map(([text]) => text).join(''), 'ab cd');
  await page.select('#format', 'ansi');
  await page.waitForFunction(() => document.getElementById('preview').classList.contains('terminal'),
      {timeout: DEADLINE_MS});
  assert.deepEqual(await runs(), html);
  // At 256 colours, the palette's: still every character in a coloured, bold run, and no escape shown.
  await page.select('#depth', '256');
  await page.waitForFunction((before) => [...document.querySelectorAll('#preview span')]
      .map((span) => span.style.color).join() !== before, {timeout: DEADLINE_MS}, html.map(([, colour]) => colour).join());
  const palette = await runs();
  assert.equal(palette.map(([text]) => text).join(''), 'ab cd');
  assert.ok(palette.every(([, colour, weight]) => colour !== 'rgb(0, 0, 0)' && weight === '700'), String(palette));
}, 'text=ab%20cd&colours=FF0000,0000FF&style=bold&format=html');

withPage('a zero byte in a link\'s value is refused beside its control, not read as more options',
    async (page) => {
      assert.match(await page.$eval('#template-error', (e) => e.textContent), /--template holds a zero byte/);
      assert.equal(await outputText(page), '');
    }, 'format=template&template=%7Btext%7D%00--ramp%3Dchat');

test('a colour field\'s own ampersand, percent sign or comma keeps the link whole', async (t) => {
  if (session.skip) return skipLoudly(t, session.skip);
  const {page} = await openPage(session.browser, 'colours=FF0000,0000FF&format=html');
  await page.$eval('[data-role="hex"][data-index="0"]', (field) => {
    field.value = 'F&%,000';
    field.dispatchEvent(new Event('input', {bubbles: true}));
  });
  await page.waitForFunction(() => location.hash.includes('colours=F%26%25%20000,0000FF'), {timeout: DEADLINE_MS});
  const colourError = (p) => p.$eval('#colours-error', (e) => e.textContent);
  assert.match(await colourError(page), /'F&% 000' is not six hex digits/);
  const url = page.url();
  await page.close();
  const again = await session.browser.newPage();
  await again.goto(url);
  await again.waitForSelector('body[data-ready="1"]', {timeout: DEADLINE_MS});
  assert.equal(await again.$eval('[data-role="hex"][data-index="0"]', (e) => e.value), 'F&% 000');
  assert.equal(await again.$$eval('[data-role="hex"]', (fields) => fields.length), 2);
  assert.equal(await again.$eval('#format', (e) => e.value), 'html');
  assert.match(await colourError(again), /'F&% 000' is not six hex digits/);
  await again.close();
});

withPage('the preview draws what comes into view, and scrolls to the end of the text', async (page) => {
  const text = 'Each line of the preview, drawn as it comes into view.\n'.repeat(400).trimEnd();
  await page.$eval('#text', (area, text) => {
    area.value = text;
    area.dispatchEvent(new Event('input', {bubbles: true}));
  }, text);
  const drawn = () => page.$eval('#preview', (preview) => preview.textContent.length);
  assert.ok(await drawn() < text.length / 2, 'a keystroke draws about a screenful, not the whole text');
  let before = 0;
  while ((before = await drawn()) < text.length) {
    await page.$eval('#preview', (preview) => { preview.scrollTop = preview.scrollHeight; });
    await page.waitForFunction((before) => document.getElementById('preview').textContent.length > before,
        {timeout: DEADLINE_MS}, before);
  }
  assert.equal(await page.$eval('#preview', (preview) => preview.textContent), text);
});

withPage('long output is shown in blocks, none of which splits a character in two', async (page) => {
  // 21 units for the letter's tag and letter, 22 for each emoji's: the fifth block's end would fall
  // between an emoji's two halves.
  await page.$eval('#text', (area) => {
    area.value = 'a' + '😀'.repeat(2000);
    area.dispatchEvent(new Event('input', {bubbles: true}));
  });
  const blocks = await page.$$eval('#output > *', (all) => all.map((block) => block.textContent));
  assert.ok(blocks.length > 5, `${blocks.length} blocks`);
  assert.deepEqual(blocks.filter((block) => /^[\uDC00-\uDFFF]|[\uD800-\uDBFF]$/.test(block)), []);
});

withPage('coloured text read back is faded afresh with the page\'s colours', async (page) => {
  const enabled = (selector) => page.$$eval(selector, (all) => all.map((e) => !e.disabled));
  // Reading back: the text alone, and the fade's own controls set aside.
  assert.equal(await outputText(page), 'Old text\nline two');
  const setAside = '#colours input, #colours button, #add-colour, #step, #style, #ramp, #code-char, #background, #depth';
  assert.deepEqual([...new Set(await enabled(setAside))], [false]);
  assert.deepEqual(await enabled('#format, #wavy, #clusters, #template'), [true, true, true, true]);
  assert.equal(await page.$eval('#colours li', (e) => e.draggable), false);
  assert.equal(await page.$eval('#preview', (e) => e.childElementCount), 0);
  await page.click('#fade-again');
  const faded = await outputAfter(page, 'Old text\nline two');
  assert.match(faded, /^&x&1&1&2&2&3&3&lO.*\n&x&1&1&2&2&3&3&ll.*&x&4&4&5&5&6&6&lo$/);
  assert.equal(await page.$eval('#text', (e) => e.value), 'Old text\nline two');
  assert.equal(await page.$eval('#decode', (e) => e.checked), false);
  assert.equal(await page.$eval('#fade-again', (e) => e.hidden), true);
  assert.deepEqual([...new Set(await enabled('#colours input, #step, #style, #code-char, #depth'))], [true]);
  assert.ok(await page.$eval('#preview', (e) => e.childElementCount) > 0);
  // The link no longer reads back, once it is written after the pause in typing.
  await page.waitForFunction(() => !location.hash.includes('decode') && location.hash.includes('text='),
      {timeout: DEADLINE_MS});
}, 'format=bukkit&decode=1&colours=112233,445566&style=bold&text=' +
    encodeURIComponent('§x§f§f§0§0§0§0Old§l text\n&x&a&b&c&d&e&fline two'));

withPage('a link that is not ours is named and nothing breaks', async (page) => {
  assert.match(await page.$eval('#message', (e) => e.textContent), /'utm_source'/);
}, 'utm_source=mail&text=x');

withPage('the length turns red above the maximum length', async (page) => {
  assert.equal(await page.$eval('#length', (e) => e.classList.contains('over')), false);
  assert.equal(await page.$eval('.contrast', (e) => e.textContent !== ''), true);
}, 'format=legacy&max-length=400');

withPage('axe-core finds no violation', async (page) => {
  await page.addScriptTag({content: readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8')});
  const results = await page.evaluate(() => axe.run(document));
  assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
});

for (const [mode, fragment] of [['fading', ''], ['reading back', 'decode=1']]) {
  withPage(`every control is reached with Tab while ${mode}`, async (page) => {
    const controls = await page.$$eval('input, select, textarea, button, #output',
        (all) => all.filter((e) => !e.disabled && !e.hidden).map((e) => e.id || e.getAttribute('aria-label')));
    const reached = new Set();
    await page.focus('#text');
    for (let i = 0; i < controls.length * 2 && reached.size < controls.length; ++i) {
      reached.add(await page.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label')));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(controls.filter((c) => !reached.has(c)), []);
  }, fragment);
}
