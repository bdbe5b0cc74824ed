// Headless Debian Chromium for the page's tests, and where the built page and native hue-fade are.
// A test that cannot start the browser skips, saying why.
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
// HUE_WEB_PAGE names another build of the page, such as an earlier one for the bench to compare.
export const PAGE = process.env.HUE_WEB_PAGE ? resolve(process.env.HUE_WEB_PAGE) :
  join(root, 'build/web/hue-fade.html');
export const NATIVE = join(root, 'build/native/bin/hue-fade');
export const PAGE_URL = pathToFileURL(PAGE).href;
const CHROMIUM = process.env.HUE_CHROMIUM || '/usr/bin/chromium';
// Deadlines for states the tests wait for; never a fixed sleep.
export const DEADLINE_MS = 20000;

// Starts Chromium; {browser, close} or {skip: reason}.
export async function startBrowser() {
  if (!existsSync(PAGE)) return {skip: `${PAGE} is not built: cmake --preset web && cmake --build --preset web`};
  if (!existsSync(CHROMIUM)) return {skip: `no Chromium at ${CHROMIUM}: scripts/install-deps installs it`};
  const profile = mkdtempSync(join(tmpdir(), 'hue-fade-chromium-'));
  try {
    const browser = await puppeteer.launch({
      executablePath: CHROMIUM,
      headless: true,
      timeout: DEADLINE_MS,
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
    });
    return {browser, close: async () => {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    }};
  } catch (error) {
    rmSync(profile, {recursive: true, force: true});
    return {skip: `Chromium could not start: ${error.message.split('\n')[0]}`};
  }
}

// Skips the test, loudly, when the browser cannot be had.
export function skipLoudly(t, reason) {
  console.error(`SKIPPED: ${t.name}: ${reason}`);
  t.skip(reason);
}

// Opens the page at the fragment, counting every request that is not the page itself.
export async function openPage(browser, fragment = '', query = '') {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => {
    // The engine reads its own inlined WebAssembly from a data: URL, and the worker for long text runs
    // from a blob: URL of the page's own making; anything else went out.
    if (!/^(data|blob):/.test(request.url()) && !request.url().startsWith(PAGE_URL)) requests.push(request.url());
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') errors.push(message.text().slice(0, 300));
  });
  await page.goto(PAGE_URL + (query ? '?' + query : '') + (fragment ? '#' + fragment : ''));
  await page.waitForSelector('body[data-ready="1"]', {timeout: DEADLINE_MS});
  return {page, requests, errors};
}

export const outputText = (page) => page.$eval('#output', (element) => element.textContent);

// Puts `text` on the browser's clipboard, copied from a page of its own; false where the browser will not.
export async function copyToClipboard(browser, text) {
  const page = await browser.newPage();
  try {
    await page.setContent('<textarea></textarea>');
    await page.$eval('textarea', (area, text) => {
      area.value = text;
      area.select();
    }, text);
    // Copying needs a user's gesture; the protocol's evaluation can carry one.
    const client = await page.createCDPSession();
    const copied = await client.send('Runtime.evaluate',
        {expression: 'document.execCommand("copy")', userGesture: true});
    return copied.result.value === true;
  } finally {
    await page.close();
  }
}

// Text of `length` characters in lines of varied length, as a long paste might be.
export function linesOfText(length) {
  const line = 'Gradient text, pasted at length, one line after another. ';
  const lines = [];
  for (let total = 0; total < length; total += lines[lines.length - 1].length) {
    lines.push(line.slice(0, line.length - 1 - (lines.length % 7)) + '\n');
  }
  return lines.join('').slice(0, length);
}
