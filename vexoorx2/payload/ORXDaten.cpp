/*
 * Stores, finds and compares the values of one payload block in a map sorted by identifier. Reads
 * search with the caller's identifier as it is, while writes convert it to an ORXIdentifier first;
 * both refuse one without indices before the map is touched. Iterators and the log output walk the
 * same map in its order.
 */
#include "vexoorx2/payload/ORXDaten.h"

#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/Feldpfad.h"

#include <algorithm>
#include <utility>

namespace vexo::orx2 {
namespace {

/// Streams as "1, 2".
struct IndexList {
    const rules::Indices& indices;

    friend std::ostream& operator<<(std::ostream& stream, const IndexList& list) {
        const char* separator = "";
        // `exchange` hands out the empty string once and ", " from then on.
        for (const auto index : list.indices)
            stream << std::exchange(separator, ", ") << index;
        return stream;
    }
};

} // namespace

std::string ORXDaten::valueIn(const FeldWerte& values, const rules::IIdentifier& feld) {
    // The search compares with `feld` directly and builds no ORXIdentifier, whose constructor
    // would check the indices, so the check is made here.
    ORXIdentifier::pruefeIndizes(feld.getIndizes());
    const auto entry = values.find(feld);
    return entry == values.end() ? std::string() : entry->second;
}

bool ORXDaten::existsWert(const rules::IIdentifier& feld) const {
    ORXIdentifier::pruefeIndizes(feld.getIndizes());
    return m_werte.contains(feld);
}

void ORXDaten::addWert(const rules::IIdentifier& feld, std::string wert) {
    m_werte.insert_or_assign(ORXIdentifier(feld), std::move(wert));
}

bool ORXDaten::insertWert(const rules::IIdentifier& feld, std::string wert) {
    return m_werte.try_emplace(ORXIdentifier(feld), std::move(wert)).second;
}

bool ORXDaten::hasPfadelement(std::string_view name) const {
    // Goes through the entries one by one, since the top-level part is cut from each key. A
    // one-level key such as "/A" yields an empty part and so does not count for "A".
    return std::ranges::any_of(m_werte, [&](const auto& entry) { return getObersterPfadteil(entry.first) == name; });
}

std::string ORXDaten::getFeldpfad(const rules::IIdentifier& feld) const {
    return m_pathPrefix + getFeldpfadMitIndizes(feld);
}

std::unique_ptr<rules::IDatenIterator> ORXDaten::getIterator() const {
    // Map iterators stay valid while values are added, but not when the entry they stand on is
    // erased.
    return std::make_unique<ORXDatenIterator>(m_werte.begin(), m_werte.end());
}

std::unique_ptr<iface::IPrintDatenIterator> ORXDaten::getPrintIterator() const {
    return std::make_unique<ORXDatenIterator>(m_werte.begin(), m_werte.end());
}

void ORXDaten::dump() const {
    logDebug("ORXDaten  Nutzdaten mit ", m_werte.size(), " Feldern.");
    for (const auto& [feld, wert] : m_werte) {
        logDebug("ORXDaten  ", feld.getName(), " (", IndexList{feld.getIndizes()}, "), Usb: ", feld.getUsb(),
                 ", Index Lieferung: ", feld.getDefaultKey());
    }
}

bool ORXDaten::operator==(const ORXDaten& other) const {
    return m_pathPrefix == other.m_pathPrefix && m_header == other.m_header && m_werte == other.m_werte;
}

} // namespace vexo::orx2
