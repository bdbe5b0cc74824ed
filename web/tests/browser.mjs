// Headless Debian Chromium for the page's tests, and where the built page and native hue-fade are.
// A test that cannot start the browser skips, saying why.
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
// HUE_WEB_PAGE names another build of the page, such as an earlier one for the bench to compare.
export const PAGE = process.env.HUE_WEB_PAGE ? resolve(process.env.HUE_WEB_PAGE) : join(root, 'build/web/hue-fade.html');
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
    // The engine reads its own inlined WebAssembly from a data: URL; anything else went out.
    if (!request.url().startsWith(PAGE_URL) && !request.url().startsWith('data:')) requests.push(request.url());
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
