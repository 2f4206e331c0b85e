// A page in a Chromium of its own, at the desktop's size, opened before the
// tests of the describe block that calls chromiumPage() and closed after
// them: the returned object's page property.
import { after, before } from "node:test";
import { browsers, desktop, launch } from "./browsers.js";

export function chromiumPage() {
    const opened = { page: null, close: null };
    before(async () => {
        const { browser, close } = await launch(browsers[0]);
        opened.close = close;
        opened.page = await browser.newPage();
        await opened.page.setViewport(desktop);
    });
    after(() => opened.close?.());
    return opened;
}
