#pragma once

#include "rules/runtime/boundary/IDaten.h"
#include "vexo/INutzdatenblock.h"
#include "vexoorx2/payload/ORXDatenIterator.h"

#include <array>

namespace vexo::orx2 {

/// One payload block: the values of its header and of its fields. Belongs to one request and takes no locks.
/// An identifier without indices throws std::invalid_argument and leaves the block as it was.
class ORXDaten : public rules::IDaten, public iface::INutzdatenblock {
public:
    /// Header entries that the envelope of this data kind does not have. They stay empty.
    using WeitereKopftexte = std::array<std::string, 5>;

    /// `pathPrefix` goes in front of every path that `getFeldpfad` gives.
    explicit ORXDaten(std::string pathPrefix = {}) : m_pathPrefix(std::move(pathPrefix)) {}

    std::string getWert(const rules::IIdentifier& feld) const override { return valueIn(m_werte, feld); }
    bool existsWert(const rules::IIdentifier& feld) const;
    /// Replaces a value that is there.
    void addWert(const rules::IIdentifier& feld, std::string wert) override;
    /// Keeps a value that is there, and then answers false.
    bool insertWert(const rules::IIdentifier& feld, std::string wert);
    /// Whether a field below this top-level container has a value.
    bool hasPfadelement(std::string_view name) const;
    std::string getFeldpfad(const rules::IIdentifier& feld) const override;

    std::unique_ptr<rules::IDatenIterator> getIterator() const override;
    std::unique_ptr<iface::IPrintDatenIterator> getPrintIterator() const;
    /// All values at once, for printing, which converts and reorders them.
    const FeldWerte& getFeldWerte() const { return m_werte; }
    FeldWerte& getFeldWerte() { return m_werte; }

    /// The ticket.
    const std::string& getHeaderText() const override { return m_header.ticket; }
    void setNutzdatenTicket(std::string ticket) { m_header.ticket = std::move(ticket); }
    /// The kind of recipient; see Empfaenger.h.
    const std::string& getEmpfaengerId() const { return m_header.empfaengerId; }
    void setEmpfaengerId(std::string kind) { m_header.empfaengerId = std::move(kind); }
    const std::string& getEmpfaenger() const { return m_header.empfaenger; }
    void setEmpfaenger(std::string recipient) { m_header.empfaenger = std::move(recipient); }
    const std::string& getDatenLieferant() const { return m_header.datenLieferant; }
    void setDatenLieferant(std::string supplier) { m_header.datenLieferant = std::move(supplier); }
    const WeitereKopftexte& getWeitereKopftexte() const { return m_header.weitere; }

    const std::vector<std::string>& getTextliste() const { return m_textliste; }
    void addText(std::string text) { m_textliste.push_back(std::move(text)); }
    const std::string& getSchlusstext() const { return m_schlusstext; }

    /// Logs which fields have a value, but not the values.
    virtual void dump() const;

    /// Compares prefix, header and fields, not the text list and the closing text.
    bool operator==(const ORXDaten& other) const;

protected:
    struct OhneWerte {};

    /// A copy of everything but the values of the fields.
    ORXDaten(const ORXDaten& other, OhneWerte)
        : m_pathPrefix(other.m_pathPrefix), m_header(other.m_header), m_textliste(other.m_textliste),
          m_schlusstext(other.m_schlusstext) {}

    /// Empty when there is none.
    static std::string valueIn(const FeldWerte& values, const rules::IIdentifier& feld);

private:
    struct Header {
        std::string ticket;
        std::string empfaengerId;
        std::string empfaenger;
        std::string datenLieferant;
        WeitereKopftexte weitere;

        bool operator==(const Header&) const = default;
    };

    std::string m_pathPrefix;
    Header m_header;
    FeldWerte m_werte;
    std::vector<std::string> m_textliste;
    std::string m_schlusstext;
};

} // namespace vexo::orx2
