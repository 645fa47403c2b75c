#pragma once

#include <string>

namespace ombrelrules_45_0 {

class DarstellungsKonfiguration;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// One value under check and all that its format needs to judge and report it. Owns nothing but the value.
struct FormatCheckContext {
    std::string wert;
    const IIdentifier& identifier;
    IErgebnis& ergebnis;
    /// Only give the verdict; report nothing.
    bool ohneMeldung = false;
    const DarstellungsKonfiguration& darstellungsKonfiguration;
    /// May be null.
    const IDefdatenSteuernummer* defdaten = nullptr;
    const ValidationLogger& logger;
    /// Names the field in messages.
    const IDaten& daten;
    /// The data are pre-filled, which changes the wording and exempts some types from their check.
    bool pluvTexte = false;
};

} // namespace ombrelrules_45_0
