// The browsers that the page is tested in, Debian's, each as puppeteer-core
// launches it, and the screen sizes it is opened at. Chromium runs as root
// in CI, where it needs --no-sandbox; the other switches keep it from
// calling Google's hosts, which this machine cannot reach.
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const chromiumArgs = [
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];

export const desktop = { width: 1280, height: 800 };
export const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

export const browsers = [
    { name: "Chromium", browser: "chrome", executable: "/usr/bin/chromium", package: "chromium", args: chromiumArgs },
    { name: "Firefox ESR", browser: "firefox", executable: "/usr/bin/firefox-esr", package: "firefox-esr", args: [] },
];

// Resolves to { browser, close() }; the profile is a new empty folder.
export async function launch({ browser, executable, package: debianPackage, args }) {
    if (!existsSync(executable)) {
        throw new Error(`${executable} is missing: apt-get install ${debianPackage}`);
    }
    const profile = mkdtempSync(path.join(os.tmpdir(), "sortowanie-browser-"));
    const instance = await puppeteer.launch({
        browser,
        executablePath: executable,
        headless: true,
        args: browser === "chrome" ? [...args, `--user-data-dir=${profile}`] : ["-profile", profile],
    });
    return {
        browser: instance,
        close: async () => {
            await instance.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}
