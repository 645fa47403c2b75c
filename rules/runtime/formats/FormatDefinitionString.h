#pragma once

#include "rules/runtime/formats/FormatDaten.h"
#include "rules/runtime/formats/IFormatDefinition.h"
#include "rules/runtime/formats/ITableCache.h"
#include "rules/runtime/text/Hash.h"
#include "rules/runtime/text/Pattern.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace ombrelrules_45_0 {

/// The format of texts and enumerations.
class FormatDefinitionString final : public IFormatDefinition {
public:
    /// By value, then by the name of the category.
    using KategorieWerte = std::map<std::string, std::map<std::string, std::string>>;

    /// Throws std::runtime_error for an invalid pattern.
    explicit FormatDefinitionString(const StringFormatDaten& daten);
    /// Throws std::out_of_range when category values are missing.
    explicit FormatDefinitionString(const EnumerationFormatDaten& daten);
    explicit FormatDefinitionString(const OffeneEnumerationFormatDaten& daten);
    /// Throws std::out_of_range when the table or a column is missing, and
    /// std::invalid_argument when values and display values differ in number.
    FormatDefinitionString(const TabellenEnumerationFormatDaten& daten, const ITableCache& tables);

    FormatKind getTyp() const override { return FormatKind::string; }
    FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const override;
    /// Exchanges value and display value, when the configuration asks for that.
    std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// A closed enumeration has the order of its list, with unlisted values last. Texts compare ignoring case.
    int vergleiche(const std::string& a, const std::string& b) const override;

    /// The field is exempt from the formal check.
    bool isUngeprueft() const { return m_ungeprueft; }
    /// The lengths that the meta data of a "String" field report.
    std::int32_t getMetaMinLaenge() const { return m_metaMinLaenge; }
    std::int32_t getMetaMaxLaenge() const { return m_metaMaxLaenge; }

    /// The field's own error text, or else the one for a value that an enumeration does not list.
    std::string getFehlertextOderStandard(bool pluvTexte) const;

    /// The values of those table rows that have these texts in the category columns.
    const std::set<std::string>& getErlaubteWerte(const std::vector<std::string>& kategorieWerte) const;
    /// An attribute of an enumeration value; empty when there is no such value or category.
    const std::string& getKategorieWert(const std::string& wert, const std::string& kategorie) const;

private:
    template <class T>
    using TextMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

    void erlaube(const std::vector<std::string>& werte);
    void zeigeAls(const std::vector<std::string>& werte, const std::vector<std::string>& anzeigewerte);
    void liesAnzeigewerte(const CsvTabelle& tabelle, const std::string& spalte);
    void liesKategorien(const CsvTabelle& tabelle, const std::string& spalte, TextListe kategorieSpalten);

    bool zeigtAnzeigewerte(const DarstellungsKonfiguration& konfiguration) const;
    bool istErlaubt(const std::string& wert, const DarstellungsKonfiguration& konfiguration) const;

    std::int32_t m_minLaenge = unbegrenzt;
    std::int32_t m_maxLaenge = unbegrenzt;
    std::int32_t m_metaMinLaenge = unbegrenzt;
    std::int32_t m_metaMaxLaenge = unbegrenzt;
    std::optional<Pattern> m_muster;
    std::string m_fehlertext;
    bool m_zeilenumbruch = false;
    bool m_ungeprueft = false;

    TextMap<std::size_t> m_positionen; ///< Where each allowed value is first listed. Empty when any value is allowed.
    std::vector<std::string> m_anzeigewerte;
    TextMap<std::string> m_wertZuAnzeige;
    TextMap<std::string> m_anzeigeZuWert;
    KategorieWerte m_kategorieWerte;
    std::map<std::vector<std::string>, std::set<std::string>> m_werteNachKategorien;
};

} // namespace ombrelrules_45_0
