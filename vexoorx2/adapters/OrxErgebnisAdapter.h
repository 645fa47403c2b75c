#pragma once

#include "rules/runtime/boundary/IErgebnis.h"
#include "vexo/IProcessingOptions.h"
#include "vexoorx2/payload/ORXDaten.h"
#include "vexoorx2/result/VorgangsErgebnis.h"

namespace vexo::orx2 {

/// Turns the findings on one block into entries of the request's result, and counts them. Infos are dropped.
/// Meta data of an unexpected type throw boost::bad_any_cast, and a field without indices std::invalid_argument;
/// nothing is added or counted then.
class OrxErgebnisAdapter final : public rules::IErgebnis {
public:
    /// Block, meta data and result must outlive the adapter.
    OrxErgebnisAdapter(const iface::IProcessingOptions& options, const ORXDaten& daten,
                       const rules::IMetaDatenartVZApp& meta, VorgangsErgebnis& ergebnis);

    /// A test case may use an id number that is reserved for tests, so that error is dropped there.
    void addFehler(const std::string& regel, const std::string& id, const rules::IIdentifier& feld,
                   const std::string& text, rules::Fehlerkategorie kategorie);
    void addHinweis(const std::string& regel, const std::string& id, const rules::IIdentifier& feld,
                    const std::string& text);

    /// Counts errors only.
    std::int32_t getAnzahl(rules::Fehlerkategorie kategorie) const override;
    std::int32_t getAnzahlHinweise() const { return m_anzahlHinweise; }

    // The result document has no place for the other fields that a rule refers to.
    void addFehler(const std::string& regel, const std::string& id, const rules::IIdentifier& feld,
                   const std::string& text, rules::Fehlerkategorie kategorie, const rules::IdentifierMenge&,
                   const rules::IdentifierMenge&, const rules::IdentifierMenge&) override {
        addFehler(regel, id, feld, text, kategorie);
    }

    void addHinweis(const std::string& regel, const std::string& id, const rules::IIdentifier& feld,
                    const std::string& text, rules::Fehlerkategorie, const rules::IdentifierMenge&,
                    const rules::IdentifierMenge&, const rules::IdentifierMenge&) override {
        addHinweis(regel, id, feld, text);
    }

    void addInfo(const std::string&, const std::string&, const rules::IIdentifier&, const std::string&,
                 rules::Fehlerkategorie, const rules::IdentifierMenge&, const rules::IdentifierMenge&,
                 const rules::IdentifierMenge&) override {}

private:
    ErgebnisEintrag makeEintrag(const std::string& regel, const std::string& id, const rules::IIdentifier& feld,
                                const std::string& text) const;

    const ORXDaten& m_daten;
    const rules::IMetaDatenartVZApp& m_meta;
    VorgangsErgebnis& m_ergebnis;
    bool m_modellDv; ///< Fields go by their paths, not by their names.
    bool m_testfall;
    std::int32_t m_anzahlHinweise = 0;
    std::int32_t m_anzahlAuslassungsFehler = 0;
    std::int32_t m_anzahlWertFehler = 0;
};

} // namespace vexo::orx2
