// The web page's figures, measured in headless Chromium (scripts/bench web): its weight, the time
// from load to the first output, and from a keystroke to the output and preview updated with 32,767
// characters in the text box (the median of many keys, and to the next painted frame). With
// --screenshot FILE it also saves a picture of the page for the README.
import {statSync} from 'node:fs';
import {PAGE, openPage, startBrowser} from './tests/browser.mjs';

const KEYS = 60;
const TEXT_LENGTH = 32767;
const session = await startBrowser();
if (session.skip) {
  console.error(`web bench skipped: ${session.skip}`);
  process.exit(0);
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  console.log(`page weight: ${statSync(PAGE).size} bytes (${(statSync(PAGE).size / 1024).toFixed(1)} KiB)`);
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const {page} = await openPage(session.browser, 'text=' + encodeURIComponent('First output'), `load=${i}`);
    loads.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0] &&
        Number(document.body.dataset.firstOutputMs)));
    await page.close();
  }
  console.log(`first output after load: median ${median(loads).toFixed(1)} ms of ${loads.length} loads`);

  const {page} = await openPage(session.browser, '', 'bench=keys');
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
      requestAnimationFrame(() => setTimeout(() => window.frameTimes.push(performance.now() - start)));
    });
  }, TEXT_LENGTH);
  for (let i = 0; i < KEYS; ++i) {
    await page.keyboard.type(i % 2 ? 'a' : 'b');
    await page.waitForFunction((n) => window.frameTimes.length >= n, {timeout: 20000}, i + 1);
  }
  const {keys, frames, length} = await page.evaluate(() => ({keys: window.keyTimes, frames: window.frameTimes,
    length: document.getElementById('text').value.length}));
  console.log(`keystroke to output and preview updated at ${length} characters: median ${median(keys).toFixed(1)} ms ` +
      `(to the next frame: ${median(frames).toFixed(1)} ms) over ${KEYS} keys`);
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

