// The web page's figures, measured in headless Chromium (scripts/bench web): its weight, the time
// from load to the first output, from a keystroke to the output and preview updated with 32,767
// characters in the text box (in the script, and to the next frame painted, medians of many keys),
// and what a paste of 1 MiB costs the page. With --screenshot FILE it also saves a picture of the
// page for the README. HUE_WEB_PAGE=FILE measures another build of the page the same way.
import {statSync} from 'node:fs';
import {PAGE, copyToClipboard, linesOfText, openPage, startBrowser} from './tests/browser.mjs';

const KEYS = 60;
const TEXT_LENGTH = 32767;
const PASTES = 3;
const PASTE_LENGTH = 1 << 20;
// Wide enough for two columns, tall enough that the output and the preview are both in view.
const VIEWPORT = {width: 1280, height: 1000};
const FRAME_MS = 1000 / 60;
const DEADLINE_MS = 60000;

const session = await startBrowser();
if (session.skip) {
  console.error(`web bench skipped: ${session.skip}`);
  process.exit(0);
}
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;
const pause = (delay) => new Promise((resolve) => setTimeout(resolve, delay));

// Sets the text box to `length` characters and times each of `keys` keystrokes at its end, a letter and
// a Backspace by turns, so the length stays where it was set: in the page's script, and to the next
// frame painted. Each key comes at a random moment of a frame, as a person's keys do; keys sent the
// moment the last frame was seen would each wait most of a frame for the next.
async function keystrokes(length, keys) {
  const {page} = await openPage(session.browser, '', `bench=keys-${length}`);
  await page.setViewport(VIEWPORT);
  await page.$eval('#text', (text, length) => {
    text.value = 'Gradient text, typed at length. '.repeat(Math.ceil(length / 32)).slice(0, length - 1);
    text.dispatchEvent(new Event('input', {bubbles: true}));
    text.focus();
    text.setSelectionRange(text.value.length, text.value.length);
    window.keyTimes = [];
    window.frameTimes = [];
    text.addEventListener('keydown', () => { window.keyStart = performance.now(); }, true);
    text.addEventListener('input', () => {
      const start = window.keyStart;
      window.keyTimes.push(performance.now() - start);
      // The frame's rendering runs after its animation frame callbacks; a task queued there runs after it.
      requestAnimationFrame(() => setTimeout(() => window.frameTimes.push(performance.now() - start)));
    });
  }, length);
  const inView = await page.evaluate((height) => ['output', 'preview'].every((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return box.top >= 0 && box.top < height;
  }), VIEWPORT.height);
  for (let i = 0; i < keys; ++i) {
    await pause(Math.random() * FRAME_MS);
    await page.keyboard.press(i % 2 ? 'Backspace' : 'a');
    await page.waitForFunction((n) => window.frameTimes.length >= n, {timeout: DEADLINE_MS}, i + 1);
  }
  const figures = await page.evaluate(() => ({keys: window.keyTimes, frames: window.frameTimes}));
  await page.close();
  return {script: median(figures.keys), frame: median(figures.frames), inView};
}

// Pastes PASTE_LENGTH characters of text in lines into the text box with Ctrl+V and follows the page
// until its output is complete: the browser's own insertion of the text (before the page hears of it),
// the page's input handler, when the paste was first painted and when the output was, the longest gap
// between frames from the handler on (the browser lays the pasted text out in the first), and once the
// paste was painted, the longest main-thread task and the longest gap between frames.
async function paste(index) {
  if (!(await copyToClipboard(session.browser, linesOfText(PASTE_LENGTH)))) {
    throw new Error('the browser would not copy the text to paste');
  }
  const {page} = await openPage(session.browser, '', `bench=paste-${index}`);
  await page.setViewport(VIEWPORT);
  await page.$eval('#text', (text) => {
    text.focus();
    text.select();
    const output = document.getElementById('output');
    const paste = window.paste = {tasks: [], frames: [], shown: 0, complete: 0};
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) paste.tasks.push([task.startTime, task.duration]);
    }).observe({type: 'longtask'});
    text.addEventListener('beforeinput', () => { paste.start = performance.now(); }, {once: true});
    // Before the page's own handler, and after it.
    text.addEventListener('input', () => { paste.input = performance.now(); }, {once: true, capture: true});
    text.addEventListener('input', () => {
      paste.handled = performance.now();
      const frame = () => {
        paste.frames.push(performance.now());
        if (!paste.complete) requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
      requestAnimationFrame(() => setTimeout(() => { paste.shown = performance.now(); }));
    }, {once: true});
    // Complete: the output has text, is not waiting for the engine, and that is painted.
    const watch = new MutationObserver(() => {
      if (paste.start && output.firstChild && output.getAttribute('aria-busy') !== 'true' &&
          output.textContent.length > 1000) {
        watch.disconnect();
        requestAnimationFrame(() => setTimeout(() => { paste.complete = performance.now(); }));
      }
    });
    watch.observe(output, {childList: true, subtree: true, characterData: true, attributes: true});
  });
  await page.keyboard.down('Control');
  await page.keyboard.press('v');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => window.paste.complete && window.paste.shown, {timeout: DEADLINE_MS, polling: 100});
  const figures = await page.evaluate(() => {
    const {start, input, handled, tasks, frames, shown, complete} = window.paste;
    const after = tasks.filter(([at, length]) => at + length > shown && at <= complete);
    const gaps = frames.map((time, i) => [time, time - (i ? frames[i - 1] : handled)]);
    return {insert: input - start, handler: handled - input, shown: shown - start, complete: complete - start,
      gap: Math.max(...gaps.map(([, gap]) => gap)),
      taskAfter: Math.max(0, ...after.map(([at, length]) => at + length - Math.max(at, shown))),
      gapAfter: Math.max(0, ...gaps.filter(([time, gap]) => time - gap >= shown).map(([, gap]) => gap)),
      length: document.getElementById('text').value.length};
  });
  await page.close();
  return figures;
}

try {
  console.log(`page weight: ${statSync(PAGE).size} bytes (${(statSync(PAGE).size / 1024).toFixed(1)} KiB)`);
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const {page} = await openPage(session.browser, 'text=' + encodeURIComponent('First output'), `load=${i}`);
    loads.push(await page.evaluate(() => Number(document.body.dataset.firstOutputMs)));
    await page.close();
  }
  console.log(`first output after load: median ${ms(median(loads))} of ${loads.length} loads`);

  const long = await keystrokes(TEXT_LENGTH, KEYS);
  const short = await keystrokes(100, KEYS / 2);
  console.log(`keystroke to output and preview updated at ${TEXT_LENGTH} characters, medians of ${KEYS} keys: ` +
      `${ms(long.script)} in the script, ${ms(long.frame)} to the next frame painted` +
      `${long.inView ? '' : ' (the output or the preview out of view)'}; at 100 characters: ${ms(short.frame)}`);

  const pastes = [];
  for (let i = 0; i < PASTES; ++i) pastes.push(await paste(i));
  const of = (name) => ms(median(pastes.map((figures) => figures[name])));
  console.log(`paste of ${pastes[0].length} characters with Ctrl+V, medians of ${PASTES}: the browser inserts it in ` +
      `${of('insert')}, the page's input handler takes ${of('handler')}; the paste is painted ${of('shown')} after ` +
      `it, the output complete and painted ${of('complete')} after it; the longest gap between frames from the ` +
      `handler on ${of('gap')}; once the paste is painted, the longest main-thread task ${of('taskAfter')} and ` +
      `the longest gap between frames ${of('gapAfter')}`);

  const shot = process.argv.indexOf('--screenshot');
  if (shot > 0) {
    const {page: pretty} = await openPage(session.browser,
        'text=' + encodeURIComponent('Hue-Weaver, in any browser\nOffline, one file 👋🏽') +
        '&colours=FF5F6D,FFC371,47E891,4B8BFF&format=minimessage&style=bold', 'shot=1');
    await pretty.setViewport({width: 1200, height: 1000});
    await pretty.screenshot({path: process.argv[shot + 1], fullPage: true});
    console.log(`screenshot: ${process.argv[shot + 1]}`);
  }
} finally {
  await session.close();
}
