/*
 * Builds a result entry from a rule's finding out of three sources: the identifier of the field,
 * the data block and the rule set's meta data. Both add functions have makeEintrag assemble the
 * whole entry before the result receives it, and raise a counter last. The free functions above
 * them follow the field's path through the meta data to find the line on the form and the index
 * values of the surrounding groups.
 */
#include "vexoorx2/adapters/OrxErgebnisAdapter.h"

#include "util/number/Conversions.h"
#include "util/text/Split.h"
#include "vexoorx2/payload/Feldpfad.h"
#include "vexoorx2/payload/MetaQueries.h"
#include "vexoorx2/payload/ORXErklDaten.h"

#include <algorithm>

namespace vexo::orx2 {
namespace {

using rules::Fehlerkategorie;
using rules::IIdentifier;
using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;

constexpr std::string_view testIdNumberError = "testIDNummer";

bool isModellDv(const IMetaDatenartVZApp& meta) {
    // The pointer form of any_cast gives null instead of throwing, so anything but a stored bool
    // counts as false.
    const auto* flag = boost::any_cast<bool>(&meta.getWert(IMetaDatenartVZApp::KEY_ModellDV));
    return flag && *flag;
}

std::string privateKennnummerOf(const IIdentifier& feld, const ORXDaten& daten) {
    // Only a block of this type can supply the number; for others the cast gives null and the
    // entry gets an empty text.
    const auto* declaration = dynamic_cast<const ORXErklDaten*>(&daten);
    return declaration ? declaration->getPrivateKennnummer(feld) : std::string();
}

std::string lineOnFormOf(const IIdentifier& feld, const IMetaDatenartVZApp& meta) {
    const auto* metaFeld = findMetaFeld(meta, feld.getName());
    const auto* line = metaFeld ? findMetaWert<std::string>(*metaFeld, IMetaFeld::KEY_VordruckZeilennummer) : nullptr;
    // A line number of "0" is treated like a missing one.
    return line && *line != "0" ? *line : std::string();
}

/// The containers that a field's path leads through, the outermost first, as far as the rule set knows them.
rules::MetaContainerListe containersAround(const IIdentifier& feld, const IMetaDatenartVZApp& meta) {
    auto names = util::split(feld.getName(), "/");
    // Empty pieces would count as levels; without them "/A/B/F" gives A, B, F.
    std::erase(names, "");

    rules::MetaContainerListe path;
    const auto* candidates = findMetaWert<rules::MetaContainerListe>(meta, IMetaDatenartVZApp::KEY_ContainerListe);
    // The last name is the field itself, hence the + 1. For A, B, F the loop finds A among the
    // outermost containers, then B among those inside A, and stops. An unknown name ends the walk
    // with what was found so far.
    while (candidates && path.size() + 1 < names.size()) {
        const auto container = std::ranges::find(*candidates, names[path.size()], &IMetaContainer::getName);
        if (container == candidates->end())
            break;
        path.push_back(*container);
        candidates = findMetaWert<rules::MetaContainerListe>(**container, IMetaContainer::KEY_ContainerListe);
    }
    return path;
}

/// The instance of a group's index field in the repetition in which `feld` lies.
ORXIdentifier instanceBeside(const IIdentifier& feld, const IMetaFeld& indexField) {
    const auto& path = getMetaWert<std::string>(indexField, IMetaFeld::KEY_PfadName);
    auto indices = feld.getIndizes();
    // Fits the field's indices to the depth of the index field's path and fills missing levels
    // with 1. Indices 2, 3, 4 and two levels leave 2, 3; the last is then set to 1, which gives 2,
    // 1. With no levels there is no last index to set.
    indices.resize(countLevels(path), 1);
    if (!indices.empty())
        indices.back() = 1;
    return {path, std::move(indices)};
}

SemantischerIndex semanticIndexOf(const IIdentifier& feld, const ORXDaten& daten, const IMetaDatenartVZApp& meta) {
    SemantischerIndex pairs;
    for (const auto* container : containersAround(feld, meta)) {
        const auto* indexFields =
            findMetaWert<const rules::MetaFeldListe*>(*container, IMetaContainer::KEY_IndexFields);
        // The meta data hold a pointer to the list, so both a missing entry and a stored null must
        // be excluded before the double dereference.
        if (!indexFields || !*indexFields)
            continue;
        for (const auto* indexField : **indexFields) {
            const auto& name = getMetaWert<std::string>(*indexField, IMetaFeld::KEY_Name);
            // A value in the block comes first, then the standard value from the meta data; an
            // index field with neither adds no pair.
            if (auto value = daten.getWert(instanceBeside(feld, *indexField)); !value.empty())
                pairs.emplace_back(name, std::move(value));
            else if (const auto* standardValue = findMetaWert<std::string>(*indexField, IMetaFeld::KEY_SValue))
                pairs.emplace_back(name, *standardValue);
        }
    }
    return pairs;
}

} // namespace

// Both flags are read once here, so they stay fixed for the life of the adapter.
OrxErgebnisAdapter::OrxErgebnisAdapter(const iface::IProcessingOptions& options, const ORXDaten& daten,
                                       const IMetaDatenartVZApp& meta, VorgangsErgebnis& ergebnis)
    : m_daten(daten), m_meta(meta), m_ergebnis(ergebnis), m_modellDv(isModellDv(meta)),
      m_testfall(options.isTestfall()) {}

void OrxErgebnisAdapter::addFehler(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                   const std::string& text, Fehlerkategorie kategorie) {
    // Returns before the counting as well, so getAnzahl does not include the dropped error.
    if (m_testfall && id == testIdNumberError)
        return;
    m_ergebnis.addFehler(makeEintrag(regel, id, feld, text));
    // The entry does not carry the category; it shows only in these counters.
    if (kategorie == Fehlerkategorie::AUSLASSUNGS_FEHLER)
        ++m_anzahlAuslassungsFehler;
    else if (kategorie == Fehlerkategorie::WERT_FEHLER)
        ++m_anzahlWertFehler;
}

void OrxErgebnisAdapter::addHinweis(const std::string& regel, const std::string& id, const IIdentifier& feld,
                                    const std::string& text) {
    m_ergebnis.addHinweis(makeEintrag(regel, id, feld, text));
    ++m_anzahlHinweise;
}

std::int32_t OrxErgebnisAdapter::getAnzahl(Fehlerkategorie kategorie) const {
    switch (kategorie) {
    case Fehlerkategorie::AUSLASSUNGS_FEHLER: return m_anzahlAuslassungsFehler;
    case Fehlerkategorie::WERT_FEHLER: return m_anzahlWertFehler;
    }
    return 0;
}

ErgebnisEintrag OrxErgebnisAdapter::makeEintrag(const std::string& regel, const std::string& id,
                                                const IIdentifier& feld, const std::string& text) const {
    const auto& indices = feld.getIndizes();
    // Must precede front() and back(), which need at least one index. Indices 2, 5 give 5 as the
    // line index and 2, formatted, as the number of the form; a single index serves as both.
    ORXIdentifier::pruefeIndizes(indices);
    return {
        .nutzdatenticket = m_daten.getHeaderText(),
        .feldidentifikator = m_modellDv ? getFeldpfadMitIndizes(feld) : getFeldname(feld),
        .mehrfachzeilenindex = util::toString(indices.back()),
        .lfdNrVordruck = formatIndex(indices.front()),
        .vordruckZeilennummer = lineOnFormOf(feld, m_meta),
        .semantischerIndex = semanticIndexOf(feld, m_daten, m_meta),
        .untersachbereich = formatUsb(feld.getUsb()),
        .privateKennnummer = privateKennnummerOf(feld, m_daten),
        .regelName = regel,
        .fachlicheId = id,
        .text = text,
    };
}

} // namespace vexo::orx2
