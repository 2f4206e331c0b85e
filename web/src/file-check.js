// The one classic script of the page: it loads where the page's modules
// cannot, as from a copy of the site opened from the disk, which browsers
// refuse modules and WebAssembly to. There the page's entry (main.js) never
// starts, and the loading text would stay for good, so this replaces it
// with what works instead: the page that is one file, or a web server.
"use strict";
if (location.protocol === "file:") {
    setTimeout(function () {
        if (document.documentElement.dataset.entry === "started") {
            return;
        }
        var status = document.getElementById("status");
        var english = document.createElement("span");
        english.lang = "en";
        english.textContent =
            "This copy of the page does not work from the disk: the browser loads its parts only from a web server. Open the file sortowanie-przez-wstawianie.html instead, which does.";
        status.replaceChildren(
            "Ta kopia strony nie działa z dysku: przeglądarka wczytuje jej części tylko z serwera WWW. Otwórz zamiast niej plik sortowanie-przez-wstawianie.html, który działa także z dysku. ",
            english,
        );
    }, 1500);
}
