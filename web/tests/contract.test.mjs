// The page's output is hue-fade's, byte for byte: every case of the table through the page in
// headless Chromium and through the native command. Refused input shows hue-fade's own message
// beside the control it is about, and no output.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {after, before, test} from 'node:test';
import {NATIVE, openPage, outputText, skipLoudly, startBrowser} from './browser.mjs';
import {CASES, REFUSED, argumentsOf, fragmentOf} from './cases.mjs';

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => session.close && session.close());

function native(row) {
  return spawnSync(NATIVE, argumentsOf(row), {encoding: 'utf8'});
}

function needs(t) {
  if (session.skip) return skipLoudly(t, session.skip), false;
  if (!existsSync(NATIVE)) {
    return skipLoudly(t, `${NATIVE} is not built: cmake --preset native && cmake --build --preset native --target hue-fade`), false;
  }
  return true;
}

CASES.forEach((row, index) => {
  test(`the page writes what hue-fade writes: ${row.name}`, async (t) => {
    if (!needs(t)) return;
    const expected = native(row);
    assert.equal(expected.status, 0, expected.stderr);
    const {page, requests, errors} = await openPage(session.browser, fragmentOf(row), `case=${index}`);
    assert.equal(await outputText(page), expected.stdout.replace(/\n$/, ''));
    assert.deepEqual(requests, []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

REFUSED.forEach((row, index) => {
  test(`the page refuses as hue-fade does: ${row.name}`, async (t) => {
    if (!needs(t)) return;
    const expected = native(row);
    assert.equal(expected.status, 2);
    const {page, errors} = await openPage(session.browser, fragmentOf(row), `refused=${index}`);
    assert.equal(await outputText(page), '');
    const message = expected.stderr.trim().split('\n').pop();
    assert.equal(await page.$eval(`#${row.control}-error`, (element) => element.textContent), message);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
