/*
 * Judges how a partly known date marks its open day, month and year. Each part is first reduced to
 * a Markierung, and then the TeilBekanntArt selects a list of cases, of which the first that
 * applies names the fault. The order within a list matters, since later cases rely on earlier ones
 * having been ruled out.
 */
#include "rules/runtime/formats/Teilbekanntheit.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace ombrelrules_45_0 {
namespace {

using enum FormalerFehlerId;

/// How a part is marked.
struct Markierung {
    bool offen;      ///< "00" or "0000"
    bool einstellig; ///< "0"

    bool fehlt() const { return offen || einstellig; }
};

Markierung markierung(const DatumMitFormat& datum, Datumsbestandteil teil) {
    return {.offen = istUnbekannt(datum, teil), .einstellig = textDesBestandteils(datum, teil) == "0"};
}

// All conditions are evaluated before the call, so none may depend on an earlier one for its
// safety.
FormalerFehlerId ersterZutreffender(std::initializer_list<std::pair<bool, FormalerFehlerId>> faelle) {
    for (const auto& [trifftZu, id] : faelle) {
        if (trifftZu)
            return id;
    }
    return keinFehler;
}

} // namespace

FormalerFehlerId pruefeTeilbekanntheit(const DatumMitFormat& datum, TeilBekanntArt art) {
    const Markierung jahr = markierung(datum, Datumsbestandteil::jahr);
    const Markierung monat = markierung(datum, Datumsbestandteil::monat);
    const Markierung tag = markierung(datum, Datumsbestandteil::tag);

    switch (art) {
    case TeilBekanntArt::Bekannt: return keinFehler;
    case TeilBekanntArt::TagOptional:
        // An open day is allowed and has no case: day "00" with month "05" passes, while day "00"
        // with month "00" gives monatOffen.
        return ersterZutreffender({
            {tag.einstellig, tagEinstelligStattAngabeOderOffen},
            {monat.einstellig, monatEinstelligStattAngabe},
            {monat.offen, monatOffen},
            {jahr.offen, jahrOffen},
        });
    case TeilBekanntArt::MonatOptional:
        // The narrower case stands before the general one. Day "0" gives tagEinstelligStattOffen
        // beside month "00", but tagEinstelligStattAngabeOderOffen beside month "05".
        return ersterZutreffender({
            {tag.einstellig && monat.offen, tagEinstelligStattOffen},
            {tag.einstellig, tagEinstelligStattAngabeOderOffen},
            {monat.einstellig && tag.offen, monatEinstelligStattAngabeOderOffen},
            {monat.einstellig, monatEinstellig},
            {monat.offen && !tag.offen, tagTrotzOffenemMonat},
            {jahr.offen, jahrOffen},
        });
    case TeilBekanntArt::JahrOptional:
        // Year "0000" with month "05" fails at once, as an open year leaves no room for a known
        // month or day. With month "0" and day "00" it passes that case and gives
        // monatEinstelligStattOffen.
        return ersterZutreffender({
            {jahr.offen && !(monat.fehlt() && tag.fehlt()), angabeTrotzOffenemJahr},
            {tag.einstellig && monat.fehlt(), tagEinstelligStattOffen},
            {tag.einstellig, tagEinstelligStattAngabeOderOffen},
            {monat.einstellig && tag.offen && jahr.offen, monatEinstelligStattOffen},
            {monat.einstellig && tag.offen, monatEinstelligStattAngabeOderOffen},
            {monat.einstellig, monatEinstellig},
            {monat.offen && !tag.offen, tagTrotzOffenemMonat},
        });
    }
    // Each case returns, so only a number outside the cases gets here.
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<std::int32_t>(art)));
}

} // namespace ombrelrules_45_0
