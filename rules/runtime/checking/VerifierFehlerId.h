/*
 * Numbers the faults that can be found in a value of a predefined type, grouped in blocks so that
 * the number alone shows which kind of value was checked.
 */
#pragma once

#include <cstdint>

namespace ombrelrules_45_0 {

/// What the verifier of a predefined type finds wrong with a value.
enum class VerifierFehlerId : std::int32_t {
    // Zero stands for a valid value and is also what a value-initialised `VerifierFehlerId{}`
    // holds.
    keinFehler = 0,

    bicAufbau = 101,
    bicLaendercode = 102,

    finanzamtAufbau = 201,
    finanzamtUnbekannt = 202,

    bundessteuernummerUngueltig = 301,
    datumUngueltig = 401,
    emailUngueltig = 501,

    ibanAufbau = 601,
    ibanLaendercode = 602,
    ibanLandesaufbau = 603,
    ibanPruefziffer = 604,

    idNrKeineZiffern = 701,
    idNrZiffernhaeufigkeit = 702,
    idNrLaenge = 703,
    idNrPruefziffer = 704,
    idNrTestnummer = 705,

    laenderkuerzelUnbekannt = 801,

    ustIdNrAufbau = 901,
    ustIdNrDeutscheLaenge = 902,
    ustIdNrZuKurz = 903,
    ustIdNrZuLang = 904,
    ustIdNrUngueltig = 905,

    steuernummerAufbau = 1001,
    steuernummerFinanzamt = 1002,
    steuernummerBezirk = 1003,
    steuernummerNegativmuster = 1004,
    steuernummerPruefziffer = 1005,

    deutscheUStIdNrLaenge = 1101,
    deutscheUStIdNrAufbau = 1102,
    deutscheUStIdNrPruefziffer = 1103,

    aktenzeichenAufbau = 1601,
    aktenzeichenFinanzamt = 1602,
    aktenzeichenPruefziffer = 1603,
    // The ids go from 1603 straight to 1606, so they cannot be derived by counting enumerators.
    aktenzeichenArt = 1606,
};

} // namespace ombrelrules_45_0
