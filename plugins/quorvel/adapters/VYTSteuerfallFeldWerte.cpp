/*
 * Sorts each value that the reader extracts into the payload block. A value is first filed under
 * the path that the rule set gives for its name, then offered to the block's header, which picks
 * out three names. Problems are logged with line and column, and the value is skipped.
 */
#include "plugins/quorvel/adapters/VYTSteuerfallFeldWerte.h"

#include "plugins/quorvel/common/Feldnamen.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/Empfaenger.h"
#include "vexoorx2/payload/MetaQueries.h"

namespace vexo::tarmeko {

void VYTSteuerfallFeldWerte::addFeldWert(const std::string& name, std::int32_t index, std::uint32_t subIndex,
                                         const std::string& value, std::uint64_t line, std::uint64_t column) {
    const auto warn = [&](const auto&... text) { orx2::logWarn("Zeile ", line, " (Spalte ", column, "): ", text...); };
    // The data supplier has no rule field, so looking up its path would be pointless; it goes to
    // the header only.
    if (!istKopfFeld(name)) {
        const auto path = orx2::getFeldPfadName(name, m_meta);
        if (path.empty())
            warn("Unbekanntes Feld: ", name);
        else if (!m_block.insertWert(orx2::ORXIdentifier(path, {index, static_cast<std::int32_t>(subIndex)}), value))
            warn("Feld ", name, " konnte nicht eingefügt werden. Doppelte Feldkennung.");
    }
    // Called for rule fields too, because ticket and recipient belong in both places.
    setzeKopfdaten(name, value);
}

void VYTSteuerfallFeldWerte::setzeKopfdaten(const std::string& name, const std::string& value) {
    if (name == feldname::nutzdatenTicket) {
        orx2::logDebug("Setze NutzdatenTicket ", value);
        m_block.setNutzdatenTicket(value);
    } else if (name == feldname::empfaenger) {
        orx2::logDebug("Setze Empfaenger ", value);
        m_block.setEmpfaenger(value);
        // The id does not depend on the value: a recipient in this header is taken to be a tax
        // office.
        m_block.setEmpfaengerId(std::string(orx2::empfaengerId::finanzamt));
    } else if (name == feldname::datenLieferant) {
        m_block.setDatenLieferant(value);
    }
}

} // namespace vexo::tarmeko
