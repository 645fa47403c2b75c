#pragma once

#include "rules/runtime/boundary/DarstellungsInformation.h"
#include "rules/runtime/dates/DeutscheZeit.h"

#include <cstdint>

namespace ombrelrules_45_0 {

class IDefdatenSteuernummer;

enum class Pruefungsart : std::uint32_t {
    nurFormalOhnePflichtFeldPruefung = 0,
    gesamtPruefungMitAbbruchBeiFormalenFehlern = 1,
    gesamtPruefung = 2,
};

enum class Regelart : std::uint32_t { FEHLER = 0, HINWEIS = 1, INFO = 2, ALLE = 3 };

/// What a validation is to do. Each run takes a copy.
struct ValidierungsModus {
    /// May be null; must outlive the run.
    const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
    DarstellungsInformation darstellungsInformation;
    Pruefungsart pruefungsart = Pruefungsart::gesamtPruefung;
    Regelart regelart = Regelart::ALLE;
    /// What the rules take for now.
    Zeitpunkt aktuellesDatumFuerTest = getDeutscheLokalzeit();
};

} // namespace ombrelrules_45_0
