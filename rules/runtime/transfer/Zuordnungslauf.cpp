/*
 * Applies one definition to a source data set. The candidates are first cut down to repetitions
 * that occur in the source and tied to the groups that have targets in their alternative. Each
 * such group is then split into units, whose target values Zielwerte computes and
 * ZuordnungsErgebnis collects. Partial sums are merged last, once the units of all alternatives
 * are filed. A unit's group id is the repetition it stands for, so units of different groups for
 * the same repetition meet in one result group.
 */
#include "rules/runtime/transfer/Zuordnungslauf.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

/// A source group and its targets in one alternative.
struct Gruppe {
    // Both members refer into the definition, which therefore has to outlive the instances built
    // from it.
    const QuellGruppe& quelle;
    const ZielGruppe& ziel;
};

/// One alternative, and the source repetitions that it takes.
struct RepetitionGroupInstance {
    /// Those that have targets.
    std::vector<Gruppe> gruppen;
    /// Never empty.
    Indices kandidaten;
};

std::vector<Gruppe> gruppenMitZiel(const ZuordnungsDefinition& definition, std::int32_t alternative) {
    // Source and target groups belong together by position. A negative alternative turns into a
    // huge index in the cast, so at() throws for it too.
    const ZuordnungsDefinition::Alternative& ziele = definition.alternativen.at(static_cast<std::size_t>(alternative));
    std::vector<Gruppe> gruppen;
    for (std::size_t i = 0; i < definition.quellGruppen.size(); ++i) {
        if (!ziele.at(i).felder.empty())
            gruppen.push_back({definition.quellGruppen[i], ziele[i]});
    }
    return gruppen;
}

/// The repetitions in which the source has a field of the groups. Groups that take only their first repetition count
/// only when the others have none, and then with just that one.
std::set<std::int32_t> belegteWiederholungen(const std::vector<Gruppe>& gruppen, const FeldWertMap& quellWerte) {
    std::set<std::int32_t> wiederholte;
    std::set<std::int32_t> einzelne;
    for (const Gruppe& gruppe : gruppen) {
        // If the repeated groups yield {2, 3} and the `erste` groups {1}, the result is {2, 3}. If
        // only the `erste` groups yield something, say {1, 4}, the result is {1}.
        auto& belegt = gruppe.quelle.wiederholungsart == Wiederholungsart::erste ? einzelne : wiederholte;
        for (const auto& [feld, wert] : quellWerte) {
            // Fields are matched by name alone, because the definition's own indices say nothing
            // about which repetitions the source holds. The repetition is read from the source
            // field.
            if (std::ranges::count(gruppe.quelle.felder, feld.getName(), &RtExternalIdentifier::getName) > 0)
                belegt.insert(feld.getIndices().at(gruppe.quelle.ebene));
        }
    }
    if (wiederholte.empty() && !einzelne.empty())
        return {*einzelne.begin()};
    return wiederholte;
}

/// Candidates without source values are dropped, and so are alternatives that have none left.
std::vector<RepetitionGroupInstance> erzeugeInstanzen(const ZuordnungsDefinition& definition,
                                                      const ZuordnungsKandidaten& angebot,
                                                      const FeldWertMap& quellWerte) {
    std::vector<RepetitionGroupInstance> instanzen;
    for (const auto& [alternative, kandidaten] : angebot.kandidaten) {
        RepetitionGroupInstance instanz{gruppenMitZiel(definition, alternative), kandidaten};
        // When no group has a target in this alternative, this set is empty, so all its candidates
        // go and the alternative is dropped.
        const std::set<std::int32_t> belegt = belegteWiederholungen(instanz.gruppen, quellWerte);
        std::erase_if(instanz.kandidaten, [&](std::int32_t kandidat) { return !belegt.contains(kandidat); });
        if (!instanz.kandidaten.empty())
            instanzen.push_back(std::move(instanz));
    }
    return instanzen;
}

/// The group's fields in each of the repetitions.
Feldliste felderIn(const QuellGruppe& gruppe, const Indices& wiederholungen) {
    Feldliste felder;
    for (const std::int32_t wiederholung : wiederholungen) {
        for (const RtExternalIdentifier& feld : gruppe.felder) {
            Indices indizes = feld.getIndizes();
            // Only the index at the group's level changes; the others stay as defined. Fields A
            // and B with the repetitions 1 and 3 give A1, B1, A3, B3.
            indizes.at(gruppe.ebene) = wiederholung;
            felder.emplace_back(feld.getName(), std::move(indizes), feld.getUsb());
        }
    }
    return felder;
}

Quellwertmodus modusVon(const QuellGruppe& gruppe) {
    // Tested before the number of fields, so that a sum group with several fields is added up and
    // not joined.
    if (gruppe.wiederholungsart == Wiederholungsart::summe)
        return Quellwertmodus::summieren;
    return gruppe.felder.size() > 1 ? Quellwertmodus::verbinden : Quellwertmodus::ersterWert;
}

/// One assignment that a group is to make.
struct Einheit {
    std::int32_t gruppenId;
    Feldliste quellen;
    /// Else its targets stay empty, whatever the sources hold.
    bool mitWert = true;
};

/// `fuehrend` says that no other alternative has a smaller first candidate.
std::vector<Einheit> bildeEinheiten(const QuellGruppe& gruppe, const Indices& kandidaten, bool fuehrend,
                                    bool ersteZieleWiederverwenden) {
    // Needs at least one candidate, which erzeugeInstanzen ensures. This is the first in the given
    // order, which need not be the smallest.
    const std::int32_t erster = kandidaten.front();
    std::vector<Einheit> einheiten;
    switch (gruppe.wiederholungsart) {
    case Wiederholungsart::erste: return {{erster, felderIn(gruppe, {erster})}};
    case Wiederholungsart::summe: return {{erster, felderIn(gruppe, kandidaten)}};
    case Wiederholungsart::jede:
        for (const std::int32_t kandidat : kandidaten)
            einheiten.push_back({kandidat, felderIn(gruppe, {kandidat})});
        return einheiten;
    case Wiederholungsart::festFuerJede:
        // The sources are the same fixed fields for each unit, so the flag decides which units
        // repeat the value. For the candidates 2 and 3 of a leading alternative, unit 2 gets it
        // and unit 3 stays empty; with `ersteZieleWiederverwenden` both get it, also when the
        // alternative does not lead.
        einheiten.push_back({erster, gruppe.felder, fuehrend || ersteZieleWiederverwenden});
        for (const std::int32_t kandidat : kandidaten) {
            if (kandidat != erster)
                einheiten.push_back({kandidat, gruppe.felder, ersteZieleWiederverwenden});
        }
        return einheiten;
    case Wiederholungsart::festEinmal:
        // An alternative that does not lead makes no unit here, so the fixed value is not entered
        // again for each alternative.
        if (fuehrend)
            einheiten.push_back({erster, gruppe.felder});
        return einheiten;
    }
    // Reached only when the enum holds a value outside the cases above.
    throw std::runtime_error("Unbekannte Wiederholungsart " +
                             std::to_string(static_cast<std::uint32_t>(gruppe.wiederholungsart)));
}

std::int32_t ersterKandidat(const RepetitionGroupInstance& instanz) {
    return instanz.kandidaten.front();
}

} // namespace

Zuordnungen fuehreZuordnungAus(const ZuordnungsDefinition& definition, const ZuordnungsKandidaten& kandidaten,
                               const Datenbestand& quelle, const Datenbestand& ziel) {
    const std::vector<RepetitionGroupInstance> instanzen = erzeugeInstanzen(definition, kandidaten, quelle.werte);
    // min_element would return the end iterator for an empty list, and that must not be
    // dereferenced.
    if (instanzen.empty())
        return {};
    const std::int32_t kleinster = ersterKandidat(*std::ranges::min_element(instanzen, {}, ersterKandidat));
    const Zielwerte zielwerte(quelle, ziel, kandidaten.zielIndex);

    ZuordnungsErgebnis ergebnis;
    for (const RepetitionGroupInstance& instanz : instanzen) {
        // Alternatives that share the smallest first candidate all count as leading.
        const bool fuehrend = ersterKandidat(instanz) == kleinster;
        for (const auto& [von, nach] : instanz.gruppen) {
            for (Einheit& einheit :
                 bildeEinheiten(von, instanz.kandidaten, fuehrend, definition.ersteZieleWiederverwenden)) {
                // Has to run before the sources are moved into the result below. A unit without a
                // value is computed from an empty list but still records its real sources.
                Ziele ziele =
                    zielwerte.berechneZiele(einheit.mitWert ? einheit.quellen : Feldliste(), modusVon(von), nach);
                ergebnis.add(einheit.gruppenId,
                             {std::move(einheit.quellen), std::move(ziele), nach.benutzerEntscheidet});
            }
        }
    }
    // Each alternative has made its own partial sum by now. If one adds up the repetitions 1 and 2
    // to 30 and another takes repetition 3 with 5, both for the same target field, they become a
    // single 35 under group id 1.
    for (const QuellGruppe& gruppe : definition.quellGruppen) {
        if (gruppe.wiederholungsart == Wiederholungsart::summe)
            ergebnis.fasseSummenZusammen(gruppe.felder.at(0).getName(), ziel.meta);
    }
    return ergebnis.getZuordnungen();
}

} // namespace ombrelrules_45_0
