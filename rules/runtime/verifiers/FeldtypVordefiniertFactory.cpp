/*
 * Maps the name of a predefined field type to its verifier, its error key and its kind by way of
 * one constant table. One lookup serves both kinds of caller: those who can go on without the type
 * get null for an unknown name, the others an exception. The verifier is reached only by calling
 * the function that the entry holds, which builds the shared instance on first use.
 */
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
using enum FeldtypVordefiniertFactory::Art;

// An entry holds the address of getInstance, not a verifier, so the table is complete at compile
// time. An entry without a fourth value is of kind allgemein by the default in Typ.
constexpr Typ typen[] = {
    {typname::bic, BICVerifier::getInstance, errorKey::ungueltigeBIC},
    {typname::iban, IBANVerifier::getInstance, errorKey::ungueltigeIBAN},
    {typname::ustIdNr, UStIdNrVerifier::getInstance, errorKey::ungueltigeUStIDNr},
    {typname::deutscheUStIdNr, DeutscheUStIdNrVerifier::getInstance, errorKey::ungueltigeDeutscheUStIDNr},
    {typname::datumMMJJ, DatumMMJJVerifier::getInstance, errorKey::ungueltigesDatumMMJJ},
    {typname::datumTTMMJJ, DatumTTMMJJVerifier::getInstance, errorKey::ungueltigesDatumTTMMJJ},
    {typname::eMail, EMailVerifier::getInstance, errorKey::ungueltigeEmail},
    {typname::idNr, IdNrVerifier::getInstance, errorKey::ungueltigeIDNummer},
    {typname::laenderkuerzel, LaenderkuerzelVerifier::getInstance, errorKey::ungueltigesLaenderkuerzel, amtlich},
    {typname::bundesfinanzamtsnummer, BundesfinanzamtsnummerVerifier::getInstance,
     errorKey::ungueltigeBundesfinanzamtsnummer, amtlich},
    {typname::steuernummer, SteuernummerVerifier::getInstance, errorKey::ungueltigeSteuernummer, amtlichKonvertierbar},
    {typname::bundessteuernummer, BundessteuernummerVerifier::getInstance, errorKey::ungueltigeBundessteuernummer,
     amtlichKonvertierbar},
    {typname::einheitswertAktenzeichen, EWAzVerifier::getInstance, errorKey::ungueltigesEinheitswertAktenzeichen,
     amtlichKonvertierbar},
};

} // namespace

const Typ* FeldtypVordefiniertFactory::findTyp(std::string_view name) {
    // The search runs from the top, so of two entries with one name only the first would be found.
    // The pointer leads into the static table and is not the caller's to delete.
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
