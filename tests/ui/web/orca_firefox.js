// Opens the page in Firefox ESR on the X display, with its accessibility
// on for AT-SPI, for the test that hears it through Orca; then takes one
// command a line on standard input, answering "ok" to each:
//   refuse-clipboard  the browser refuses the next copies to the clipboard
//   quit              closes Firefox
//   node orca_firefox.js PAGE.html   (NODE_PATH: where puppeteer-core is)
"use strict";
const puppeteer = require("puppeteer-core");
const readline = require("readline");
const url = require("url");

async function main() {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: "/usr/bin/firefox-esr",
    headless: false,
    defaultViewport: { width: 800, height: 600 },
    env: { ...process.env, GNOME_ACCESSIBILITY: "1", MOZ_ENABLE_WAYLAND: "0" },
    extraPrefsFirefox: { "accessibility.force_disabled": -1 },
  });
  try {
    const [page] = await browser.pages();
    page.on("console", (message) => console.error("page: " + message.text()));
    await page.goto(url.pathToFileURL(process.argv[2]).href);
    await page.waitForFunction(() => performance.getEntriesByName("controls-connected").length > 0);
    console.log("ready");
    for await (const line of readline.createInterface({ input: process.stdin })) {
      if (line === "quit") {
        console.log("ok");
        break;
      }
      if (line === "refuse-clipboard")
        await page.evaluate(() => {
          navigator.clipboard.writeText = () =>
            Promise.reject(new DOMException("Clipboard write was blocked due to lack of user activation.",
                                            "NotAllowedError"));
        });
      console.log("ok");
    }
  } finally {
    await browser.close();
  }
}
main().catch((error) => {
  console.error(error);
  process.exit(1);
});
