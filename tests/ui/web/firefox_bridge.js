// Firefox for the page's tests: npm's puppeteer-core drives Debian's
// firefox-esr over WebDriver BiDi, on behalf of browser.py, which speaks to
// this process one JSON line a request on standard input and reads one JSON
// line an answer on standard output: {ok: value} or {error: text}.
//   node firefox_bridge.js TOOLS PROFILE
// TOOLS is the folder npm installed puppeteer-core into; PROFILE a fresh
// folder for Firefox's profile.
"use strict";
const path = require("path");
const readline = require("readline");

const [tools, profile] = process.argv.slice(2);
const puppeteer = require(path.join(tools, "node_modules", "puppeteer-core"));

let browser = null;
let page = null;
let errors = [];

// A page's console errors and uncaught exceptions, since the last look.
function watch(p) {
  p.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  p.on("pageerror", (error) => errors.push(String(error)));
}

const requests = {
  async open({ width, height, scale }) {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: "/usr/bin/firefox-esr",
      headless: true,
      userDataDir: profile,
    });
    page = (await browser.pages())[0] || (await browser.newPage());
    watch(page);
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    return true;
  },
  async goto({ url }) {
    await page.goto(url);
    return true;
  },
  // `script` is an expression that the page evaluates; a promise is waited for.
  async evaluate({ script }) {
    const value = await page.evaluate(script);
    return value === undefined ? null : value;
  },
  async key({ action, key }) {
    await page.keyboard[action](key);
    return true;
  },
  async type({ text }) {
    await page.keyboard.type(text);
    return true;
  },
  async click({ x, y }) {
    await page.mouse.click(x, y);
    return true;
  },
  async screenshot({ clip }) {
    return await page.screenshot({ encoding: "base64", clip });
  },
  async errors() {
    const seen = errors;
    errors = [];
    return seen;
  },
  async close() {
    if (browser) await browser.close();
    browser = null;
    return true;
  },
};

const input = readline.createInterface({ input: process.stdin });
let queue = Promise.resolve();
input.on("line", (line) => {
  queue = queue.then(async () => {
    const request = JSON.parse(line);
    let answer;
    try {
      answer = { ok: await requests[request.op](request) };
    } catch (error) {
      answer = { error: String(error && error.stack ? error.stack : error) };
    }
    process.stdout.write(JSON.stringify(answer) + "\n");
  });
});
input.on("close", () => queue.then(() => requests.close()).then(() => process.exit(0)));
