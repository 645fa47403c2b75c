/*
 * Answers the print engine's questions about one payload block by joining the block's values with
 * the rule set's meta data. The constructor sorts the block first, so the iterators and lookups
 * see the renumbered indices. Questions about a field's properties find it by name alone through
 * findFeld, while its value and path are asked of the block with the full identifier.
 */
#include "vexoorx2/print/entry/PrintDaten.h"

#include "rules/runtime/formats/FormatKeys.h"
#include "rules/runtime/meta/FormalUngueltigException.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/Feldpfad.h"
#include "vexoorx2/print/entry/PrintOrdering.h"

namespace vexo::orx2 {

using iface::IPrintIdentifier;
using rules::IMetaFeld;

namespace {

/// Such a key names no field, so it is no surprise that the rule set does not know it.
bool isInternalKey(std::string_view key) {
    // Only the second character counts: "x_name" is internal, "_name" is not.
    return key.size() > 1 && key[1] == '_';
}

} // namespace

PrintDaten::PrintDaten(ORXDaten& block, Umgebung umgebung) : m_block(block), m_umgebung(std::move(umgebung)) {
    m_darstellung.setWert(rules::darstellung::konvertiereEnumerationen, "j");
    // Sorting goes through the parameter because m_block, the same block, is const here. Without
    // meta data the block keeps its order.
    if (m_umgebung.meta)
        sortiereFuerDruck(block, *m_umgebung.meta);
}

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::getDatenIterator(const std::string& key) const {
    const auto& werte = m_block.getFeldWerte();
    const auto entry = werte.find(firstOccurrence(key));
    // The range runs to the end of the whole block, not to the key's last occurrence. When the
    // first occurrence is missing the answer is null, even if a later one exists.
    return entry == werte.end() ? nullptr : std::make_unique<ORXDatenIterator>(entry, werte.end());
}

std::optional<std::string> PrintDaten::hasMetaInfo(const std::string& name) const {
    // isModellDV reads meta data too, so it stands inside the try.
    try {
        if (!m_umgebung.meta || isModellDV())
            return std::nullopt;
        return getFeldPfadName(name, *m_umgebung.meta);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string PrintDaten::getWert(const IPrintIdentifier& field) const {
    // The pointer form of the cast gives null for an identifier of another kind, which then ends
    // in an empty string instead of an exception.
    const auto* identifier = dynamic_cast<const rules::IIdentifier*>(&field);
    return identifier ? m_block.getWert(*identifier) : std::string();
}

std::string PrintDaten::getFeldpfad(const IPrintIdentifier& field) const {
    const auto* identifier = dynamic_cast<const rules::IIdentifier*>(&field);
    return identifier ? m_block.getFeldpfad(*identifier) : std::string();
}

template <typename T>
T PrintDaten::metaWert(const IPrintIdentifier& field, std::string_view key, std::optional<T> fallback) const {
    const auto* feld = findFeld(getFeldkennung(field));
    if (!feld)
        return T();
    // The raw value is tested before the typed read, so an empty entry gives the fallback and is
    // never converted.
    return fallback && feld->getWert(key).empty() ? *fallback : getMetaWert<T>(*feld, key);
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& field) const {
    return metaWert<std::string>(field, IMetaFeld::KEY_Feldtyp);
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& field) const {
    return metaWert<std::string>(field, IMetaFeld::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const IPrintIdentifier& field) const {
    return metaWert<std::string>(field, IMetaFeld::KEY_Format, "");
}

std::int32_t PrintDaten::getNachkommastellen(const IPrintIdentifier& field) const {
    // The -1 is for a known field with an empty entry. An unknown field ends in metaWert's T() and
    // answers 0.
    return metaWert<std::int32_t>(field, IMetaFeld::KEY_Nachkommastellen, -1);
}

bool PrintDaten::getErsteSeiteFeld(const IPrintIdentifier& field) const {
    return metaWert<bool>(field, IMetaFeld::KEY_ErsteSeiteFeld);
}

std::string PrintDaten::getOberflaechenwert(const std::string& key, const std::string& value) const {
    const auto* feld = findFeld(key);
    if (!feld)
        return value;
    if (getMetaWert<std::string>(*feld, IMetaFeld::KEY_Feldtyp) != rules::feldtyp::enumeration) {
        logInfo("Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", key);
        return value;
    }
    try {
        // m_darstellung carries the switch for converting enumerations that the constructor set. A
        // value that the enumeration rejects is shown raw, so one bad key does not stop the
        // printout.
        return feld->convert(value, &m_darstellung, /*zurAnzeige=*/true, nullptr);
    } catch (const rules::FormalUngueltigException&) {
        logWarn("Schluesselwert '", value, "' ist fuer ", key, " nicht definiert");
        return value;
    }
}

bool PrintDaten::isModellDV() const {
    // False without meta data, which makes firstOccurrence use twoIndices.
    return m_umgebung.meta && getMetaWert<bool>(*m_umgebung.meta, rules::IMetaDatenartVZApp::KEY_ModellDV);
}

ORXIdentifier PrintDaten::firstOccurrence(const std::string& key) const {
    using enum ORXIdentifier::FirstOccurrence;
    return {key, isModellDV() ? indexPerLevel : twoIndices};
}

const IMetaFeld* PrintDaten::findFeld(const std::string& key) const {
    const auto* feld = m_umgebung.meta ? findMetaFeld(*m_umgebung.meta, key) : nullptr;
    if (!feld && !isInternalKey(key))
        logWarn("Meta-Informationen zum Feld ", key, " nicht gefunden");
    return feld;
}

rules::SbKz PrintDaten::sbKzOf(const IPrintIdentifier& field) const {
    // With the flag set the field is not even looked up, so no warning about it is logged either.
    const auto* feld = m_kennzahlIgnoriert ? nullptr : findFeld(getFeldkennung(field));
    if (!feld)
        return {};

    std::string indexWert;
    const auto* indexFeld = findMetaWert<const IMetaFeld*>(*feld, IMetaFeld::KEY_IndexFieldRequired4SbKzQuery);
    if (indexFeld && *indexFeld) {
        const auto& path = getMetaWert<std::string>(**indexFeld, IMetaFeld::KEY_PfadName);
        // The index field shares the field's outer indices, and its own level gets index 1: for a
        // path of three levels, {2, 4, 3} becomes {2, 4, 1}.
        indexWert = m_block.getWert(indexFieldOf(path, field.getIndizes(), countLevels(path) - 1));
    }
    return feld->getSbKz(field.getIndizes(), indexWert);
}

} // namespace vexo::orx2
