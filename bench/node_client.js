// Playwright's own client, as the yardstick for ours. For each byte on standard input it makes a round of calls, and
// answers with one byte.
const [driver, browser, url, calls] = process.argv.slice(2);

(async () => {
  const chrome = await require(driver).chromium.launch({ executablePath: browser, headless: false });
  const page = await chrome.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(url);
  const heading = page.locator('h1');
  for await (const _ of process.stdin) {
    for (let i = 0; i < calls; ++i) await heading.innerText();
    process.stdout.write('.');
  }
  await chrome.close();
})();
