/*
 * Gathers assignments under group ids in a multimap and turns them into the final list. Partial
 * sums that go to the same target field can be merged in place before the list is read, and
 * reading drops the groups that fill in nothing. Merging sees only what has been added so far, so
 * it has to follow the last add() that contributes a summand.
 */
#include "rules/runtime/transfer/ZuordnungsErgebnis.h"

#include "rules/runtime/text/Strings.h"
#include "rules/runtime/transfer/Feldeigenschaften.h"

#include <algorithm>
#include <ranges>

namespace ombrelrules_45_0 {
namespace {

using Zuordnung = ZuordnungsErgebnis::Zuordnung;
using Position = std::multimap<std::int32_t, Zuordnung>::iterator;

const RtExternalIdentifier& einzigesZiel(const Zuordnung& zuordnung) {
    return zuordnung.ziele.front().felder.at(0);
}

/// One source for each repetition, which its largest index stands for.
Feldliste vereinigeQuellen(const std::vector<Position>& summanden) {
    // try_emplace keeps the first source met for an index, so summands that cover repetitions 1, 2
    // and 2, 3 give one source each for 1, 2 and 3, in ascending order.
    std::map<std::int32_t, RtExternalIdentifier> nachIndex;
    for (const Position& summand : summanden) {
        for (const RtExternalIdentifier& quelle : summand->second.quellen)
            nachIndex.try_emplace(maxIndex(quelle.getIndizes()), quelle);
    }
    const auto quellen = std::views::values(nachIndex);
    return {quellen.begin(), quellen.end()};
}

Zuordnung addiere(const std::vector<Position>& summanden, const IMetaFeld& zielfeld) {
    std::vector<std::string> werte;
    werte.reserve(summanden.size());
    for (const Position& summand : summanden)
        werte.push_back(summand->second.ziele.front().wert);
    const std::string summe = summiereWerte(zielfeld, werte);
    // The return value is not needed. The call is made because it throws when the field does not
    // accept the sum.
    zielfeld.getWertParams(IMetaFeld::KEY_Validierung, {summe});

    return {.quellen = vereinigeQuellen(summanden),
            .ziele = {{{einzigesZiel(summanden.front()->second)}, summe}},
            .benutzerEntscheidet = false};
}

bool hatWert(const Zuordnung& zuordnung) {
    // An assignment without targets counts as having no value, since all_of holds for an empty
    // list.
    return !std::ranges::all_of(zuordnung.ziele, isNullOrEmpty, &MetaZuordnung::Ziel::wert);
}

} // namespace

void ZuordnungsErgebnis::add(std::int32_t gruppenId, Zuordnung zuordnung) {
    m_zuordnungen.emplace(gruppenId, std::move(zuordnung));
}

void ZuordnungsErgebnis::fasseSummenZusammen(const std::string& quellfeld, const IMetaDatenartVZApp& zielMeta) {
    std::map<std::string, std::vector<Position>> nachZielfeld;
    for (auto position = m_zuordnungen.begin(); position != m_zuordnungen.end(); ++position) {
        const Zuordnung& zuordnung = position->second;
        if (zuordnung.quellen.at(0).getName() == quellfeld && zuordnung.ziele.size() == 1)
            nachZielfeld[einzigesZiel(zuordnung).getName()].push_back(position);
    }
    for (const auto& [zielfeld, summanden] : nachZielfeld) {
        if (summanden.size() < 2)
            continue;
        // The positions were gathered in key order, so the sum stays under the smallest group id
        // among its summands.
        summanden.front()->second = addiere(summanden, requireMetaFeld(zielfeld, zielMeta));
        // Erasing from a multimap invalidates only the erased iterator, so the positions kept for
        // other target fields stay usable.
        for (const Position& summand : std::span(summanden).subspan(1))
            m_zuordnungen.erase(summand);
    }
}

Zuordnungen ZuordnungsErgebnis::getZuordnungen() const {
    std::set<std::int32_t> gruppenMitWert;
    // One filled assignment keeps its whole group, and it may come after an empty one, hence the
    // separate first pass: with the values "" and "5" under id 2, both assignments are returned.
    for (const auto& [gruppenId, zuordnung] : m_zuordnungen) {
        if (hatWert(zuordnung))
            gruppenMitWert.insert(gruppenId);
    }
    Zuordnungen ergebnis;
    for (const auto& [gruppenId, zuordnung] : m_zuordnungen) {
        if (gruppenMitWert.contains(gruppenId))
            ergebnis.push_back(std::make_shared<MetaZuordnung>(zuordnung.quellen, zuordnung.ziele,
                                                               zuordnung.benutzerEntscheidet, gruppenId));
    }
    return ergebnis;
}

} // namespace ombrelrules_45_0
