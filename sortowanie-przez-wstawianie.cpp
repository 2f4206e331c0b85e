// Pliki, które czytają tekst tego programu (nazwy funkcji i zmiennych,
// treść wierszy), wymienia CONTRIBUTING.md w części „The program”.

#include <array>
#include <csignal>
#include <cstdint>
#include <iostream>

void wypiszTablice(const std::int32_t* tablica, std::int32_t liczbaElementow)
{
    for (std::int32_t pozycja = 0; pozycja < liczbaElementow; ++pozycja) {
        std::cout << tablica[pozycja] << ' ';
    }
}

void sortowaniePrzezWstawianie(std::int32_t* tablica, std::int32_t liczbaElementow)
{
    for (std::int32_t pozycjaWstawiania = 1; pozycjaWstawiania < liczbaElementow;
         ++pozycjaWstawiania) {
        const std::int32_t klucz = tablica[pozycjaWstawiania];
        std::int32_t pozycjaSkanowania = pozycjaWstawiania - 1;
        // Pozycję sprawdzamy przed odczytem elementu, więc nigdy nie czytamy
        // niczego sprzed początku tablicy. Elementów równych kluczowi nie
        // przesuwamy, dzięki czemu sortowanie jest stabilne.
        while (pozycjaSkanowania >= 0 && klucz < tablica[pozycjaSkanowania]) {
            tablica[pozycjaSkanowania + 1] = tablica[pozycjaSkanowania];
            --pozycjaSkanowania;
        }
        tablica[pozycjaSkanowania + 1] = klucz;
    }
}

int main()
{
#ifdef SIGPIPE
    // Gdy program, który czyta z potoku, już się zakończył, zapis do potoku
    // jest zwykłym błędem, tak jak zapis na pełny dysk. Zgłaszamy go kodem
    // wyjścia, zamiast pozwolić, by sygnał przerwał działanie programu.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
#endif

    std::array<std::int32_t, 4> tablica{9, 7, 5, 2};
    const auto liczbaElementow = static_cast<std::int32_t>(tablica.size());

    std::cout << "Tablica przed sortowaniem:";
    wypiszTablice(tablica.data(), liczbaElementow);
    std::cout << std::endl << std::endl;

    sortowaniePrzezWstawianie(tablica.data(), liczbaElementow);

    std::cout << "Dane posortowane przez wstawianie:";
    wypiszTablice(tablica.data(), liczbaElementow);
    std::cout << std::endl << std::endl;

    // Strona kodowa 852: ś = 0x98, ń = 0xE4, ć = 0x86. Literał dzielimy na dwa
    // po \xE4, bo inaczej kompilator uznałby następną literę „c” za kolejną
    // cyfrę szesnastkową.
    std::cout << "Naci\x98nij ENTER, aby zako\xE4"
                 "czy\x86..."
              << std::endl;

    // Kod 0 oznacza, że zapisano cały wynik, łącznie z ostatnim opróżnieniem
    // bufora. Bez tego sprawdzenia program zgłosiłby powodzenie nawet wtedy,
    // gdy wynik przekierowano na pełny dysk. Komunikat o błędzie też jest
    // w stronie kodowej 852: ł = 0x88, ę = 0xA9, ć = 0x86.
    const bool wynikZapisany = static_cast<bool>(std::cout);
    if (!wynikZapisany) {
        std::cerr << "Nie uda\x88o si\xA9 wypisa\x86 wyniku." << std::endl;
    }

    std::cin.get();
    return wynikZapisany ? 0 : 1;
}
