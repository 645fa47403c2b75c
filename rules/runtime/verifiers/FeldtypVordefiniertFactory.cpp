#include "rules/runtime/verifiers/FeldtypVordefiniertFactory.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/verifiers/BankVerifiers.h"
#include "rules/runtime/verifiers/EMailVerifier.h"
#include "rules/runtime/verifiers/EWAzVerifier.h"
#include "rules/runtime/verifiers/FinanzamtVerifiers.h"
#include "rules/runtime/verifiers/IdNrVerifier.h"
#include "rules/runtime/verifiers/KurzdatumVerifiers.h"
#include "rules/runtime/verifiers/SteuernummerVerifiers.h"
#include "rules/runtime/verifiers/Typnamen.h"
#include "rules/runtime/verifiers/UStIdNrVerifiers.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

using Typ = FeldtypVordefiniertFactory::Typ;

constexpr Typ typen[] = {
    {.name = typname::bic, .getVerifier = BICVerifier::getInstance, .errorKey = errorKey::ungueltigeBIC},
    {.name = typname::iban, .getVerifier = IBANVerifier::getInstance, .errorKey = errorKey::ungueltigeIBAN},
    {.name = typname::ustIdNr, .getVerifier = UStIdNrVerifier::getInstance, .errorKey = errorKey::ungueltigeUStIDNr},
    {.name = typname::deutscheUStIdNr,
     .getVerifier = DeutscheUStIdNrVerifier::getInstance,
     .errorKey = errorKey::ungueltigeDeutscheUStIDNr},
    {.name = typname::datumMMJJ,
     .getVerifier = DatumMMJJVerifier::getInstance,
     .errorKey = errorKey::ungueltigesDatumMMJJ},
    {.name = typname::datumTTMMJJ,
     .getVerifier = DatumTTMMJJVerifier::getInstance,
     .errorKey = errorKey::ungueltigesDatumTTMMJJ},
    {.name = typname::eMail, .getVerifier = EMailVerifier::getInstance, .errorKey = errorKey::ungueltigeEmail},
    {.name = typname::idNr, .getVerifier = IdNrVerifier::getInstance, .errorKey = errorKey::ungueltigeIDNummer},
    {.name = typname::laenderkuerzel,
     .getVerifier = LaenderkuerzelVerifier::getInstance,
     .errorKey = errorKey::ungueltigesLaenderkuerzel,
     .vorbelegtOhnePruefung = true},
    {.name = typname::bundesfinanzamtsnummer,
     .getVerifier = BundesfinanzamtsnummerVerifier::getInstance,
     .errorKey = errorKey::ungueltigeBundesfinanzamtsnummer,
     .vorbelegtOhnePruefung = true},
    {.name = typname::steuernummer,
     .getVerifier = SteuernummerVerifier::getInstance,
     .errorKey = errorKey::ungueltigeSteuernummer,
     .vorbelegtOhnePruefung = true,
     .konvertierbar = true},
    {.name = typname::bundessteuernummer,
     .getVerifier = BundessteuernummerVerifier::getInstance,
     .errorKey = errorKey::ungueltigeBundessteuernummer,
     .vorbelegtOhnePruefung = true,
     .konvertierbar = true},
    {.name = typname::einheitswertAktenzeichen,
     .getVerifier = EWAzVerifier::getInstance,
     .errorKey = errorKey::ungueltigesEinheitswertAktenzeichen,
     .vorbelegtOhnePruefung = true,
     .konvertierbar = true},
};

} // namespace

const Typ* FeldtypVordefiniertFactory::findTyp(std::string_view name) {
    const Typ* const typ = std::ranges::find(typen, name, &Typ::name);
    return typ == std::end(typen) ? nullptr : typ;
}

const Typ& FeldtypVordefiniertFactory::getTyp(std::string_view name) {
    const Typ* const typ = findTyp(name);
    if (!typ)
        throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    return *typ;
}

} // namespace ombrelrules_45_0
