#pragma once

#include "vexoorx2/payload/RequestContext.h"
#include "vexoorx2/result/ErgebnisEintrag.h"

#include <map>
#include <span>

namespace vexo::orx2 {

/// All that the result document of one request holds. Entries keep the order in which they were added.
class VorgangsErgebnis {
public:
    using ByTicket = std::map<std::string, std::string>;

    void addFehler(ErgebnisEintrag eintrag) { m_fehler.push_back(std::move(eintrag)); }
    void addHinweis(ErgebnisEintrag eintrag) { m_hinweise.push_back(std::move(eintrag)); }

    /// An error that concerns a block as a whole.
    void addFehler(std::string ticket, std::int32_t code, std::string text);
    /// The same with the host's text for the code.
    void addFehler(std::string ticket, std::int32_t code, const RequestContext& kontext);

    /// Notes that there are errors beyond the entries: an earlier document had no room for them.
    void markUnlistedErrors() { m_hasUnlistedErrors = true; }
    bool hasErrors() const { return m_hasUnlistedErrors || !m_fehler.empty(); }

    /// A ticket that has a value already keeps it.
    void addTelenummer(std::string telenummer, std::string ticket);
    void addOrdnungsbegriff(std::string ordnungsbegriff, std::string ticket);

    std::span<const ErgebnisEintrag> getFehler() const { return m_fehler; }
    std::span<const ErgebnisEintrag> getHinweise() const { return m_hinweise; }
    std::size_t getAnzahlFehler() const { return m_fehler.size(); }
    std::size_t getAnzahlHinweise() const { return m_hinweise.size(); }
    /// Both throw std::out_of_range.
    const ErgebnisEintrag& getFehler(std::size_t index) const { return m_fehler.at(index); }
    const ErgebnisEintrag& getHinweis(std::size_t index) const { return m_hinweise.at(index); }

    const ByTicket& getTelenummern() const { return m_telenummern; }
    const ByTicket& getOrdnungsbegriffe() const { return m_ordnungsbegriffe; }

    /// What processing hands back to the host beside its code. A step may fill it.
    std::string& getRueckgabeText() { return m_rueckgabeText; }
    const std::string& getRueckgabeText() const { return m_rueckgabeText; }

private:
    std::vector<ErgebnisEintrag> m_fehler;
    std::vector<ErgebnisEintrag> m_hinweise;
    bool m_hasUnlistedErrors = false;
    std::string m_rueckgabeText;
    ByTicket m_telenummern;
    ByTicket m_ordnungsbegriffe;
};

} // namespace vexo::orx2
