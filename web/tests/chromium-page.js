// A page in Chromium, at the desktop's size, in a context of its own, opened
// before the tests of the describe block that calls chromiumPage() and
// closed after them: the returned object's page property.
import { after, before } from "node:test";
import { browsers, desktop, newPage } from "./browsers.js";

export function chromiumPage() {
    const opened = { page: null, close: null };
    before(async () => {
        Object.assign(opened, await newPage(browsers[0]));
        await opened.page.setViewport(desktop);
    });
    after(() => opened.close?.());
    return opened;
}
