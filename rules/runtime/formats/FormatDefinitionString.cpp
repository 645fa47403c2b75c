/*
 * Builds free texts, closed enumerations, open enumerations and enumerations read from a table,
 * and gives them one shared set of checks, conversions and comparisons. Which members a
 * constructor fills decides the later behaviour: a pattern replaces the list check, an empty
 * position map admits any text, and missing display values switch the conversion off. The maps are
 * filled during construction only; afterwards they are just read.
 */
#include "rules/runtime/formats/FormatDefinitionString.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/formats/Laengenpruefung.h"
#include "rules/runtime/text/Strings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace ombrelrules_45_0 {
namespace {

using Texte = std::vector<std::string>;

/// A field that has a value has at least one character.
constexpr std::int32_t einZeichen = 1;

Texte kopiere(TextListe liste) {
    return {liste.begin(), liste.end()};
}

// Keeps the first occurrence of each text and the original order: "A", "B", "A" becomes "A", "B".
// The set holds views into the input, not into the growing result, whose strings can move when the
// vector reallocates.
Texte ohneWiederholungen(const Texte& texte) {
    Texte verschiedene;
    std::unordered_set<std::string_view> gesehen;
    std::ranges::copy_if(texte, std::back_inserter(verschiedene),
                         [&](const std::string& text) { return gesehen.insert(text).second; });
    return verschiedene;
}

// Turns an index past the end into std::out_of_range, which is how the constructors notice lists
// or columns that are too short.
std::string eintrag(const auto& liste, std::size_t index) {
    if (index >= liste.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return std::string(liste[index]);
}

// The result refers either into the map or to ersatz itself, so both must outlive its use.
template <class Map>
const typename Map::mapped_type& findeOder(const Map& map, const typename Map::key_type& key,
                                           const typename Map::mapped_type& ersatz) {
    const auto gefunden = map.find(key);
    return gefunden == map.end() ? ersatz : gefunden->second;
}

template <class Map>
const typename Map::mapped_type& findeOderLeer(const Map& map, const typename Map::key_type& key) {
    // One static empty value per map type keeps the returned reference valid after the call.
    static const typename Map::mapped_type leer;
    return findeOder(map, key, leer);
}

} // namespace

// With no minimum given, the base class is told one character, while m_minLaenge keeps the unset
// mark for the length check in validiere.
FormatDefinitionString::FormatDefinitionString(const StringFormatDaten& daten)
    : IFormatDefinition(feldtyp::string, daten.minLaenge == unbegrenzt ? einZeichen : daten.minLaenge, daten.maxLaenge),
      m_minLaenge(daten.minLaenge), m_maxLaenge(daten.maxLaenge), m_metaMinLaenge(daten.metaMinLaenge),
      m_metaMaxLaenge(daten.metaMaxLaenge), m_fehlertext(daten.fehlertext), m_zeilenumbruch(daten.zeilenumbruch),
      m_ungeprueft(daten.noValueValidation) {
    // Without a pattern m_muster stays empty and validiere turns to istErlaubt, which accepts
    // everything here because this constructor lists no values.
    if (!daten.muster.empty()) {
        m_muster.emplace(daten.muster);
        setWert(formatKey::muster, std::string(daten.muster));
    }
    if (!m_fehlertext.empty())
        setWert(formatKey::fehlertext, m_fehlertext);
    setWert(formatKey::zeilenumbruch, m_zeilenumbruch);
    setWert(formatKey::noValueValidation, m_ungeprueft);
}

FormatDefinitionString::FormatDefinitionString(const EnumerationFormatDaten& daten)
    : IFormatDefinition(feldtyp::enumeration, einZeichen, unbegrenzt), m_fehlertext(daten.fehlertext),
      m_anzeigewerte(kopiere(daten.oberflaechenwerte)) {
    const Texte werte = kopiere(daten.werte);
    erlaube(werte);
    zeigeAls(werte, m_anzeigewerte);

    // The category values lie in one flat list, value by value. With three categories the first
    // value takes entries 0 to 2 and the second 3 to 5. A repeated value uses up its entries too,
    // but emplace keeps the earlier ones.
    std::size_t naechster = 0;
    for (const std::string& wert : werte) {
        auto& attribute = m_kategorieWerte[wert];
        for (const std::string_view kategorie : daten.kategorien)
            attribute.emplace(kategorie, eintrag(daten.kategorieWerte, naechster++));
    }

    setWert(formatKey::enumerationOberflaechenwerte, m_anzeigewerte);
    setWert(formatKey::enumerationCategoryValues, m_kategorieWerte);
    setWert(formatKey::fehlertext, m_fehlertext);
    setWert(formatKey::noValueValidation, false);
    if (!daten.sValue.empty())
        setWert(formatKey::sValue, std::string(daten.sValue));
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormatDaten& daten)
    : IFormatDefinition(feldtyp::nichtAbgeschlosseneEnumeration, einZeichen, daten.maxLaenge),
      m_maxLaenge(daten.maxLaenge), m_metaMaxLaenge(daten.maxLaenge) {
    // The values are only published as an attribute and not passed to erlaube. The position map
    // therefore stays empty, so other texts are accepted as well and sorting ignores case.
    setWert(formatKey::enumerationWerte, kopiere(daten.werte));
    setWert(formatKey::noValueValidation, false);
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationFormatDaten& daten, const ITableCache& tables)
    : IFormatDefinition(feldtyp::enumeration, einZeichen, unbegrenzt), m_minLaenge(einZeichen),
      m_fehlertext(daten.fehlertext) {
    const CsvTabelle& tabelle = tables.getTable(daten.tabelle);
    const std::string spalte(daten.spalte);
    // Several rows may carry the same value, so repetitions are dropped for the list. The two
    // calls below read the complete column again because they match entries by row.
    erlaube(ohneWiederholungen(getSpalte(tabelle, spalte)));
    liesAnzeigewerte(tabelle, spalte);
    liesKategorien(tabelle, spalte, daten.kategorieSpalten);

    setWert(formatKey::fehlertext, m_fehlertext);
    setWert(formatKey::muster, std::string());
    setWert(formatKey::zeilenumbruch, false);
    setWert(formatKey::noValueValidation, false);
}

FormatErgebnis FormatDefinitionString::validiere(const FormatCheckContext& context, const IFormatMetaDaten&) const {
    const std::string& wert = context.wert;
    // A pattern takes the place of the list check. Its own error text is used as it stands, even
    // when empty; only the list check falls back to the standard text. The first failure ends the
    // check, so line breaks and lengths are not looked at after it.
    if (m_muster ? !m_muster->matches(wert) : !istErlaubt(wert, context.darstellungsKonfiguration)) {
        const std::string text = m_muster ? m_fehlertext : getFehlertextOderStandard(context.pluvTexte);
        return addFormalenFehlerFuerFeld(errorKey::stringFalschesMuster, ersetzeFeldPlatzhalter(text, context),
                                         context);
    }
    if (!m_zeilenumbruch && (contains(wert, '\n') || contains(wert, '\r')))
        return meldeFormalenFehler(errorKey::stringMitNewline, FormalerFehlerId::stringMitZeilenumbruch, context);
    return pruefeLaenge(context, m_minLaenge, m_maxLaenge);
}

std::string FormatDefinitionString::konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration,
                                                bool zurAnzeige, const IDefdatenSteuernummer*) const {
    if (!zeigtAnzeigewerte(konfiguration))
        return wert;
    // A text without a counterpart is returned unchanged.
    return findeOder(zurAnzeige ? m_wertZuAnzeige : m_anzeigeZuWert, wert, wert);
}

int FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const {
    if (m_positionen.empty())
        return compareIgnoringCase(a, b);
    // No index reaches this value, so unlisted texts sort behind the listed ones and are equal to
    // each other. For the list "B", "A" the order is "B", "A", then "X".
    constexpr std::size_t dahinter = std::numeric_limits<std::size_t>::max();
    return alsVergleich(findeOder(m_positionen, a, dahinter), findeOder(m_positionen, b, dahinter));
}

std::string FormatDefinitionString::getFehlertextOderStandard(bool pluvTexte) const {
    return m_fehlertext.empty() ? lookupFormalenFehlertext(FormalerFehlerId::enumerationswertUngueltig, pluvTexte)
                                : m_fehlertext;
}

const std::set<std::string>& FormatDefinitionString::getErlaubteWerte(const Texte& kategorieWerte) const {
    // The key must have the texts in the order of the category columns given to the constructor.
    // Only table enumerations fill this map; other formats get the empty set.
    return findeOderLeer(m_werteNachKategorien, kategorieWerte);
}

const std::string& FormatDefinitionString::getKategorieWert(const std::string& wert,
                                                            const std::string& kategorie) const {
    // An unknown value yields the empty inner map, in which the second lookup then finds nothing
    // and yields the empty text.
    return findeOderLeer(findeOderLeer(m_kategorieWerte, wert), kategorie);
}

void FormatDefinitionString::erlaube(const Texte& werte) {
    // emplace ignores a key that is already there, so a repeated value keeps its first position:
    // "A", "B", "A" puts "A" at 0 and "B" at 1.
    for (std::size_t i = 0; i < werte.size(); ++i)
        m_positionen.emplace(werte[i], i);
    setWert(formatKey::enumerationWerte, werte);
}

void FormatDefinitionString::zeigeAls(const Texte& werte, const Texte& anzeigewerte) {
    // Surplus entries of the longer list get no counterpart. If values "1" and "2" are both shown
    // as "Ja", each is displayed that way, but "Ja" converts back to "1", the first one entered.
    for (std::size_t i = 0; i < std::min(werte.size(), anzeigewerte.size()); ++i) {
        m_wertZuAnzeige.emplace(werte[i], anzeigewerte[i]);
        m_anzeigeZuWert.emplace(anzeigewerte[i], werte[i]);
    }
}

void FormatDefinitionString::liesAnzeigewerte(const CsvTabelle& tabelle, const std::string& spalte) {
    const std::string anzeigespalte = spalte + "_Display";
    // The display column is optional; without it the values are shown as they are stored.
    if (!tabelle.contains(anzeigespalte))
        return;
    const Texte& werte = getSpalte(tabelle, spalte);
    const Texte& anzeigewerte = getSpalte(tabelle, anzeigespalte);
    if (werte.size() != anzeigewerte.size())
        throw std::invalid_argument("Inconsistent table for columns " + spalte + " and " + anzeigespalte);

    // Values and display values are paired by row, so this needs the full columns. Dropping
    // repetitions beforehand would shift the pairs.
    zeigeAls(werte, anzeigewerte);
    m_anzeigewerte = ohneWiederholungen(anzeigewerte);
    setWert(formatKey::enumerationOberflaechenwerte, m_anzeigewerte);
}

void FormatDefinitionString::liesKategorien(const CsvTabelle& tabelle, const std::string& spalte,
                                            TextListe kategorieSpalten) {
    const Texte& werte = getSpalte(tabelle, spalte);
    const std::string praefix = spalte + '.';
    for (std::size_t zeile = 0; zeile < werte.size(); ++zeile) {
        Texte kategorien;
        // The row's texts in the category columns together form the key, in the order of
        // kategorieSpalten. Rows with equal keys collect their values in one set.
        for (const std::string_view name : kategorieSpalten)
            kategorien.push_back(eintrag(getSpalte(tabelle, name), zeile));
        m_werteNachKategorien[kategorien].insert(werte[zeile]);

        // Columns named after the value column plus a dot hold attributes: for the column "Land",
        // "Land.Name" supplies the category "Name". When a value appears in several rows, the
        // first row's attributes stay.
        for (const auto& [name, attribute] : tabelle) {
            if (name.starts_with(praefix))
                m_kategorieWerte[werte[zeile]].emplace(name.substr(praefix.size()), eintrag(attribute, zeile));
        }
    }
}

bool FormatDefinitionString::zeigtAnzeigewerte(const DarstellungsKonfiguration& konfiguration) const {
    return konfiguration.isKonvertiereEnumerationen() && !m_wertZuAnzeige.empty();
}

bool FormatDefinitionString::istErlaubt(const std::string& wert, const DarstellungsKonfiguration& konfiguration) const {
    // While display values are in use, the text to check is a display text, so a stored value
    // passes only if it is also one of those.
    if (zeigtAnzeigewerte(konfiguration))
        return std::ranges::find(m_anzeigewerte, wert) != m_anzeigewerte.end();
    return m_positionen.empty() || m_positionen.contains(wert);
}

} // namespace ombrelrules_45_0
