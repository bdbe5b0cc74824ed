// Long text is faded in a worker: while a paste of 1 MiB waits for the engine, the page draws frames,
// takes keys and a new format and copies nothing; it never shows output of an earlier text or setting,
// and in the end shows hue-fade's output for the text and format as they are by then. The worker is
// held in the debugger while the page is tried, so the fade is surely still pending then, however fast
// the machine.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {after, before, test} from 'node:test';
import {DEADLINE_MS, NATIVE, copyToClipboard, linesOfText, openPage, skipLoudly, startBrowser} from './browser.mjs';

const MEBIBYTE = 1 << 20;
// Long enough to go to the worker, which the page makes for its first long text.
const FIRST = 100000;

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => session.close && session.close());

// hue-fade's output for `text`, read as a filter: an argument of a megabyte is more than the system
// passes to a program.
function native(text, args = []) {
  const run = spawnSync(NATIVE, args, {input: text, encoding: 'utf8', maxBuffer: 1 << 30});
  assert.equal(run.status, 0, run.stderr);
  return run.stdout.replace(/\n$/, '');
}

// Replaces the text box's text with `text`, pasted with Ctrl+V; where the browser gives no clipboard,
// set as typing would, saying so.
async function paste(page, text) {
  await page.$eval('#text', (area) => area.select());
  if (await copyToClipboard(session.browser, text)) {
    await page.keyboard.down('Control');
    await page.keyboard.press('v');
    await page.keyboard.up('Control');
  } else {
    console.error('no clipboard in this browser: the text is set, not pasted');
    await page.$eval('#text', (area, text) => {
      area.value = text;
      area.dispatchEvent(new Event('input', {bubbles: true}));
    }, text);
  }
  await page.waitForFunction((length) => document.getElementById('text').value.length === length,
      {timeout: DEADLINE_MS, polling: 100}, text.length);
}

// Waits until the output is no longer pending and is `length` characters long.
async function outputOfLength(page, length) {
  await page.waitForFunction((length) => {
    const output = document.getElementById('output');
    return output.getAttribute('aria-busy') !== 'true' && output.textContent.length === length;
  }, {timeout: DEADLINE_MS, polling: 100}, length);
  return page.$eval('#output', (output) => output.textContent);
}

test('a paste of 1 MiB leaves the page answering, and its output is hue-fade\'s', async (t) => {
  if (session.skip) return skipLoudly(t, session.skip);
  if (!existsSync(NATIVE)) {
    return skipLoudly(t,
        `${NATIVE} is not built: cmake --preset native && cmake --build --preset native --target hue-fade`);
  }
  // In capitals, so no line of its output is one of the megabyte's.
  const first = linesOfText(FIRST).toUpperCase();
  const megabyte = linesOfText(MEBIBYTE);
  const {page, requests, errors} = await openPage(session.browser);
  try {
    const expected = {start: await page.$eval('#output', (output) => output.textContent), first: native(first),
      last: native(megabyte + 'x', ['--format=html'])};
    // Every state of the output at the end of a task, as its length and its last characters; while it
    // is pending, it may hold the start of the output to come.
    await page.evaluate(() => {
      const output = document.getElementById('output');
      window.outputStates = [];
      new MutationObserver(() => {
        const text = output.textContent;
        const busy = output.getAttribute('aria-busy') === 'true';
        window.outputStates.push({busy, length: text.length, tail: text.slice(-64)});
      }).observe(output, {childList: true, subtree: true, characterData: true, attributes: true});
    });

    await paste(page, first);
    assert.equal(await outputOfLength(page, expected.first.length), expected.first);
    const workers = page.workers();
    assert.equal(workers.length, 1, 'long text is faded in one worker');
    const worker = workers[0].client;
    await worker.send('Debugger.enable');
    const paused = new Promise((resolve) => worker.once('Debugger.paused', resolve));
    await worker.send('Debugger.pause');

    await paste(page, megabyte);
    // The worker stops as the megabyte reaches it.
    const late = new Promise((_, reject) => {
      setTimeout(() => reject(new Error('the worker did not stop')), DEADLINE_MS).unref();
    });
    await Promise.race([paused, late]);
    const pending = () => page.$eval('#output', (output) => [output.getAttribute('aria-busy'), output.textContent]);
    assert.deepEqual(await pending(), ['true', '']);
    // A frame is drawn, and a key and a format are taken, while the fade waits.
    await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))),
        {timeout: DEADLINE_MS});
    await page.keyboard.type('x');
    await page.waitForFunction(() => document.getElementById('text').value.endsWith('x'), {timeout: DEADLINE_MS});
    await page.select('#format', 'html');
    assert.deepEqual(await pending(), ['true', '']);
    assert.equal(await page.$eval('#length', (length) => length.textContent), '…');
    await page.click('#copy');
    assert.match(await page.$eval('#copy-status', (status) => status.textContent), /still being made/);

    await worker.send('Debugger.resume');
    assert.equal(await outputOfLength(page, expected.last.length), expected.last);
    assert.equal(await page.$eval('#length', (length) => length.textContent), String(expected.last.length));
    assert.ok(await page.$eval('#preview', (preview) => preview.children.length > 0), 'the preview is drawn');
    const states = await page.evaluate(() => window.outputStates);
    const whole = (state, output) => (state.busy ? state.length <= output.length : state.length === output.length) &&
        output.slice(Math.max(0, state.length - 64), state.length) === state.tail;
    const wrong = states.filter((state) => !Object.values(expected).some((output) => whole(state, output)));
    assert.deepEqual(wrong, [], 'the output showed only the start of a right one while pending, and a right one after');
    assert.deepEqual(requests, []);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
