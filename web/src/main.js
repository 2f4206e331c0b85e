// The page's entry. It imports nothing up front, so that it runs even where
// the rest cannot load (a blocked file, a wrong type, no WebAssembly), and
// then says so in the page's alert, with what to do, instead of leaving a
// page that looks broken. The console (console.js) and the view of the sort
// (sort-view.js) load side by side; each that loads runs.

const notice = document.getElementById("notice");
const status = document.getElementById("status");
// For file-check.js, which stands in where this cannot start.
document.documentElement.dataset.entry = "started";

// As bilingual.js's, which this cannot import up front: it must run where
// that cannot load.
function bilingual(element, polish, english) {
    const span = document.createElement("span");
    span.lang = "en";
    span.textContent = english;
    element.replaceChildren(`${polish} `, span);
}

// Firefox rejects an import or a fetch still under way when the page is
// left (a reload, a link, Back) as if it had failed. Such a failure, once
// leaving has begun, is shown only if the page is still here some seconds
// later, the leaving called off; a page that goes shows nothing as it goes.
// The listener goes once both parts have loaded, since in Firefox a page
// that has one is not kept for Back.
let leaving = false;
const onLeaving = () => {
    leaving = true;
};
addEventListener("beforeunload", onLeaving);
let loading = 2;
function loaded() {
    loading -= 1;
    if (loading === 0) {
        removeEventListener("beforeunload", onLeaving);
    }
}
function reportFailure(what, error) {
    if (leaving) {
        setTimeout(() => showFailure(what, error), 5000);
    } else {
        showFailure(what, error);
    }
}

const failures = [];
function showFailure(what, error) {
    failures.push(what);
    const polish = {
        program: "Nie udało się wczytać programu.",
        view: "Nie udało się wczytać części „Jak działa sortowanie”.",
    };
    const english = {
        program: "The program could not be loaded.",
        view: 'The part "How the sort works" could not be loaded.',
    };
    // The footer links to the releases only where the hosted CI built the page.
    const linked = document.querySelector("footer a.releases") !== null;
    bilingual(
        notice,
        `${failures.map((each) => polish[each]).join(" ")} Odśwież stronę, a jeśli to nie pomoże, otwórz ją w innej przeglądarce albo pobierz gotowy program${linked ? " (odnośnik na dole strony)" : ""}.`,
        `${failures.map((each) => english[each]).join(" ")} Reload the page; if that does not help, open it in another browser, or download the program${linked ? " (the link at the foot of the page)" : ""}.`,
    );
    console.error(error);
}

bilingual(status, "Wczytywanie…", "Loading…");

if (typeof WebAssembly !== "object") {
    status.textContent = "";
    showFailure("program", new Error("this browser has no WebAssembly"));
    showFailure("view", new Error("this browser has no WebAssembly"));
} else {
    import("./console.js")
        .then(({ startConsole }) => startConsole("sortowanie-przez-wstawianie.wasm", (error) => showFailure("program", error)))
        .catch((error) => {
            status.textContent = "";
            reportFailure("program", error);
        })
        .finally(loaded);
    import("./sort-view.js")
        .then(({ startView }) => startView("routine.wasm", "routine.json"))
        .catch((error) => reportFailure("view", error))
        .finally(loaded);
}
