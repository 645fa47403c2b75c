/*
 * Builds the keyed view of one field in two phases and answers queries on it. The constructor
 * publishes what the descriptor and the format give by themselves; vervollstaendige() then adds
 * the index field, the index limits and the SbKz table, which depend on other fields and on the
 * container. Until that second phase has run, getSbKz() finds nothing and getMaxUsb() gives noUsb.
 * Plain reads come from the stored values, except for one key that goes to the format, while
 * queries with parameters may be computed by free functions that receive the field.
 */
#include "rules/runtime/meta/MetaFeld.h"

#include "rules/runtime/formats/FormatDefinitionString.h"
#include "rules/runtime/formats/FormatFactory.h"
#include "rules/runtime/formats/FormatKeys.h"
#include "rules/runtime/meta/FeldwertDienste.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/Pfade.h"
#include "rules/runtime/text/Paths.h"
#include "rules/runtime/text/Utf8.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

using K = IMetaFeld;
using Texte = std::vector<std::string>;

// What publishFormat() copies from the format. feldKeys() adds the same list to the permitted
// keys, so a key entered here can be stored without a second entry there.
constexpr std::string_view formatKeys[] = {K::KEY_Feldtyp,
                                           K::KEY_MinLaenge,
                                           K::KEY_MaxLaenge,
                                           K::KEY_Muster,
                                           K::KEY_Fehlertext,
                                           K::KEY_Zeilenumbruch,
                                           K::KEY_Vorzeichen,
                                           K::KEY_Nachkommastellen,
                                           K::KEY_MaxNachkommastellen,
                                           K::KEY_Vorkommastellen,
                                           K::KEY_NullErlaubt,
                                           K::KEY_FuehrendeNullen,
                                           K::KEY_Format,
                                           K::KEY_TeilBekanntArt,
                                           K::KEY_WertWahr,
                                           K::KEY_WertFalsch,
                                           K::KEY_EnumerationWerte,
                                           K::KEY_EnumerationOberflaechenwerte,
                                           K::KEY_EnumerationCategoryValues,
                                           K::KEY_SValue,
                                           K::KEY_NoValueValidation};

// Built once and shared by all fields. It has to be a static because each MetaEntity keeps only a
// pointer to the set.
const MetaSchluessel& feldKeys() {
    static const MetaSchluessel keys = [] {
        MetaSchluessel all = makeSchluessel({K::KEY_Name,
                                             K::KEY_PfadName,
                                             K::KEY_MaxZeile,
                                             K::KEY_DezimalTrenner,
                                             K::KEY_FormatKennzeichen,
                                             K::KEY_UniqueName,
                                             K::KEY_Sonderdruck,
                                             K::KEY_EingefuegtKennzeichen,
                                             K::KEY_ErsteSeiteFeld,
                                             K::KEY_Pflichtfeld,
                                             K::KEY_VordruckPflichtfeld,
                                             K::KEY_EnumerationFreitextBezeichnung,
                                             K::KEY_VordruckZeilennummer,
                                             K::KEY_MaxIndices,
                                             K::KEY_DruckText,
                                             K::KEY_OberflaechenText,
                                             K::KEY_ExplicitlyMandatory,
                                             K::KEY_InterneNr,
                                             K::KEY_Validierung,
                                             K::KEY_WertZuordnung,
                                             K::KEY_GlobalesFeld,
                                             K::KEY_TransientField,
                                             K::KEY_SbKzRepetition1,
                                             K::KEY_SbKz,
                                             K::KEY_IndexFieldRequired4SbKzQuery,
                                             K::KEY_IndexField,
                                             K::KEY_HierarchyLevel4UsbMapping,
                                             K::KEY_Annotation});
        for (const std::string_view key : formatKeys)
            all.emplace(key);
        return all;
    }();
    return keys;
}

// True only if the list contains the marker jederIndex; a list that names just particular indices
// gives false.
bool giltFuerJedenIndex(const std::vector<std::int32_t>& ersteIndices) {
    return std::ranges::count(ersteIndices, FeldDeskriptor::jederIndex) > 0;
}

/// From the top level down to `container`, without the levels that do not repeat; then the row.
Indices maxIndicesOf(const MetaContainer& container, std::int32_t maxZeile) {
    // Containers reporting {3, 0, 2} and a maxZeile of 5 give {3, 2, 5}. The row is appended after
    // the zeros are erased, so it is always the last layer.
    Indices maxIndices = container.getMaxIndices();
    std::erase(maxIndices, 0);
    maxIndices.push_back(maxZeile);
    return maxIndices;
}

// Turns the entries into a table keyed by one index per layer of `maxIndices`. When two entries
// lead to the same key, the later one wins.
SbKzTabelle makeSbKzTabelle(const std::vector<SbKzEintrag>& eintraege, const Indices& maxIndices) {
    SbKzTabelle tabelle;
    for (const SbKzEintrag& eintrag : eintraege) {
        Indices indices;
        std::size_t next = 0;
        // An entry lists indices only for layers with a maximum of 2 or more; the others are
        // filled with 1. With maxima {1, 3, 5}, the entry {2, 4} becomes {1, 2, 4}. An entry with
        // too few indices makes at() throw std::out_of_range.
        for (const std::int32_t maxIndex : maxIndices)
            indices.push_back(maxIndex < 2 ? 1 : eintrag.indices.at(next++));
        tabelle[indices] = {eintrag.sachbereich, eintrag.kennzahl};
    }
    return tabelle;
}

/// Where the field's enumeration lists the value, counted from 1; 0 when it does not.
std::int32_t positionOf(std::string_view wert, const MetaFeld& feld) {
    const auto* const werte = boost::any_cast<Texte>(&feld.getWert(K::KEY_EnumerationWerte));
    if (!werte)
        return 0;
    const auto position = std::ranges::find(*werte, wert);
    return position == werte->end() ? 0 : static_cast<std::int32_t>(position - werte->begin()) + 1;
}

} // namespace

// Name and format are made from m_deskriptor, so that member must stay declared before them. The
// table cache is passed as a function because getTableCache() throws when there is none; the call
// is thus put off until the factory asks for it.
MetaFeld::MetaFeld(const MetaDatenartVZApp& datenart, std::int32_t nummer, FeldDeskriptor deskriptor)
    : m_datenart(datenart), m_nummer(nummer), m_deskriptor(std::move(deskriptor)),
      m_name(getLetztesPfadelement(m_deskriptor.pfadName)),
      m_format(erzeugeFormatDefinition(m_deskriptor.format,
                                       [&]() -> const ITableCache& { return datenart.getTableCache(); })),
      m_entity(feldKeys()) {
    publishDeskriptor();
    publishFormat();
}

// Defined here because the header only forward-declares IFormatDefinition, and unique_ptr needs
// the complete type to delete it.
MetaFeld::~MetaFeld() = default;

void MetaFeld::publishDeskriptor() {
    const FeldDeskriptor& d = m_deskriptor;
    // Without parameters this key yields the field's number; with parameters getWertParams() runs
    // the validation instead.
    m_entity.setWert(KEY_Validierung, m_nummer);
    m_entity.setWert(KEY_Name, m_name);
    m_entity.setWert(KEY_UniqueName, d.uniqueName);
    m_entity.setWert(KEY_PfadName, d.pfadName);
    m_entity.setWert(KEY_MaxZeile, d.maxZeile);
    m_entity.setWert(KEY_DezimalTrenner, m_datenart.getDeskriptor().dezimaltrenner);
    m_entity.setWert(KEY_Pflichtfeld, giltFuerJedenIndex(d.pflichtfeld));
    m_entity.setWert(KEY_VordruckPflichtfeld, giltFuerJedenIndex(d.vordruckPflichtfeld));
    m_entity.setWert(KEY_ExplicitlyMandatory, d.explicitlyMandatory);
    m_entity.setWert(KEY_DruckText, d.druckText);
    m_entity.setWert(KEY_OberflaechenText, d.oberflaechenText);
    m_entity.setWert(KEY_VordruckZeilennummer, d.vordruckZeilennummer);
    m_entity.setWert(KEY_FormatKennzeichen, d.formatKennzeichen);
    m_entity.setWert(KEY_Sonderdruck, d.sonderdruck);
    m_entity.setWert(KEY_EingefuegtKennzeichen, d.eingefuegtKennzeichen);
    m_entity.setWert(KEY_ErsteSeiteFeld, d.ersteSeiteFeld);
    m_entity.setWert(KEY_GlobalesFeld, d.globalesFeld);
    m_entity.setWert(KEY_TransientField, d.transientField);
    m_entity.setWert(KEY_IndexField, d.indexField);
    m_entity.setWert(KEY_HierarchyLevel4UsbMapping, d.hierarchyLevel4UsbMapping);
    // Left unset when empty, so that a reader gets an empty any and not an empty collection.
    m_entity.setWertUnlessEmpty(KEY_SbKzRepetition1, d.sbKzRepetition1);
    m_entity.setWertUnlessEmpty(KEY_Annotation, d.annotationen);
}

void MetaFeld::publishFormat() {
    for (const std::string_view key : formatKeys)
        m_entity.setWertUnlessEmpty(key, m_format->getWert(key));

    // Null for a format of another class. It is dereferenced below only for the enumeration and
    // string types, so formats of these two types must derive from FormatDefinitionString.
    const auto* const text = dynamic_cast<const FormatDefinitionString*>(m_format.get());
    if (getFeldtyp() == feldtyp::enumeration) {
        // Replaces the text copied by the loop above, hence the order.
        m_entity.setWert(KEY_Fehlertext, text->getFehlertextOderStandard(m_datenart.getDeskriptor().quelldatenart));
        // get() throws boost::bad_any_cast if the loop above has stored no list of values.
        if (const Texte& werte = m_entity.get<Texte>(KEY_EnumerationWerte); !werte.empty()) {
            // The lengths of an enumeration follow from its values: "A", "BBB" and "CC" give a
            // minimum of 1 and a maximum of 3.
            const auto [kuerzester, laengster] = std::ranges::minmax(werte, {}, utf8Length);
            m_entity.setWert(KEY_MinLaenge, static_cast<std::int32_t>(utf8Length(kuerzester)));
            m_entity.setWert(KEY_MaxLaenge, static_cast<std::int32_t>(utf8Length(laengster)));
        }
        return;
    }
    // Reached by every type but the enumeration, which keeps the category values of its own
    // format.
    m_entity.setWert(KEY_EnumerationCategoryValues, FormatDefinitionString::KategorieWerte());
    if (getFeldtyp() == feldtyp::string) {
        m_entity.setWert(KEY_MinLaenge, text->getMetaMinLaenge());
        m_entity.setWert(KEY_MaxLaenge, text->getMetaMaxLaenge());
    }
}

void MetaFeld::vervollstaendige(const MetaContainer* container) {
    m_indexFeld = m_datenart.getMetaFeld(m_deskriptor.indexFieldRequired4SbKzQuery);
    // any_cast matches the exact type, so the pointer is stored as the interface type that readers
    // must ask for. Without an index field the any holds a null pointer and is not empty.
    m_entity.setWert(KEY_IndexFieldRequired4SbKzQuery, static_cast<const IMetaFeld*>(m_indexFeld));
    // Without a container, KEY_MaxIndices and KEY_SbKz stay unset; getSbKz() returns before it
    // would read the table.
    if (!container)
        return;

    m_hauptcontainer = &container->getHauptcontainer();
    m_maxIndices = maxIndicesOf(*container, getMaxZeile());
    m_entity.setWert(KEY_MaxIndices, m_maxIndices);
    m_entity.setWert(KEY_SbKz, makeSbKzTabelle(m_deskriptor.sbKz, m_maxIndices));
}

const std::string& MetaFeld::getFeldtyp() const {
    return m_format->getFeldtyp();
}

std::int32_t MetaFeld::getVZJahr() const {
    // A year of 0 in the descriptor means that the data kind has none.
    const std::int32_t jahr = m_datenart.getDeskriptor().veranlagungsjahr;
    return jahr != 0 ? jahr : DatenartDeskriptor::standardjahr;
}

std::int32_t MetaFeld::getMaxUsb() const {
    return m_hauptcontainer ? m_hauptcontainer->getMaxUsb() : noUsb;
}

const boost::any& MetaFeld::getWert(std::string_view key) const {
    // This key is not among formatKeys, so its value is fetched from the format on each call.
    return key == KEY_Zusatzpruefung ? m_format->getWert(key) : m_entity.getWert(key);
}

boost::any MetaFeld::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    // The first parameter must hold a std::string, otherwise any_cast throws.
    if (key == KEY_WertZuordnung)
        return m_datenart.getWertZuordnung(getPfadName(), boost::any_cast<std::string>(parameter.at(0)));
    if (key == KEY_Validierung)
        return validiereWert(*this, parameter);
    if (key == KEY_WertTransformation)
        return transformiereWert(*this, parameter);
    // The stored lengths are what getWert() gives; with parameters they are determined anew for
    // the case at hand.
    if (key == KEY_MinLaenge || key == KEY_MaxLaenge)
        return ermittleLaenge(*this, key, parameter);
    if (key == KEY_Annotation)
        return m_entity.getWertParams(key, parameter);
    return getWert(key);
}

const SbKz& MetaFeld::getSbKz(const Indices& indices, std::string_view indexWert) const {
    static const SbKz keine;
    const auto erlaubt = [](std::int32_t index, std::int32_t maxIndex) { return index >= 1 && index <= maxIndex; };
    // There must be exactly one index per layer, each from 1 to its maximum: for {3, 5}, {2, 5}
    // passes, while {4, 1}, {0, 1} and {2} do not. An index value is refused when the field has no
    // index field to interpret it.
    if (!m_hauptcontainer || !std::ranges::equal(indices, m_maxIndices, erlaubt) ||
        (!m_indexFeld && !indexWert.empty()))
        return keine;

    Indices key = indices;
    // Levels outside the key are skipped silently.
    const auto setze = [&](std::int32_t ebene, std::int32_t index) {
        if (ebene >= 0 && ebene < std::ssize(key))
            key[ebene] = index;
    };
    if (m_indexFeld) {
        const std::int32_t position = positionOf(indexWert, *m_indexFeld);
        if (position == 0)
            return keine;
        // The position of the value in the index field's enumeration replaces the caller's index
        // at that field's level. If the value is third in the list and the level is 0, {1, 4}
        // becomes {3, 4}.
        setze(getPathDepth(m_indexFeld->getPfadName()) - 1, position);
    }
    // These levels share the entry of their first repetition: with level 0 listed, {2, 4} is
    // looked up as {1, 4}. Running last, this also overrides a position set from the index value.
    for (const std::int32_t ebene : m_deskriptor.sbKzRepetition1)
        setze(ebene, 1);

    const SbKzTabelle& tabelle = m_entity.get<SbKzTabelle>(KEY_SbKz);
    const auto eintrag = tabelle.find(key);
    return eintrag == tabelle.end() ? keine : eintrag->second;
}

std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation* darstellung, bool zurAnzeige,
                              const IDefdatenSteuernummer* defdaten) const {
    return konvertiereWert(*this, wert, darstellung, zurAnzeige, defdaten);
}

} // namespace ombrelrules_45_0
