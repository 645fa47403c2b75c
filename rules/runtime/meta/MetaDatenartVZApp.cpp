/*
 * Assembles the metadata of one data kind from descriptor tables and answers lookups on it.
 * Groups, fields and rules are stored in lists of their own, while the indexes by path and name
 * hold pointers into those lists, so stored elements must keep their address. Construction runs in
 * a fixed order: descriptor values, groups, fields, rules, keyed lists and finally the validation
 * service. A source data kind takes a shorter way with fields but no groups or rules. Afterwards
 * getWert() answers plain keys from the entity, and getWertParams() handles keys with parameters,
 * passing the data transfer questions on to IDatentransfer.
 */
#include "rules/runtime/meta/MetaDatenartVZApp.h"

#include "rules/runtime/boundary/IXMLReader.h"
#include "rules/runtime/boundary/IXMLWriter.h"
#include "rules/runtime/meta/IDatentransfer.h"
#include "rules/runtime/meta/MetaDataValidierungIntern.h"
#include "rules/runtime/meta/MetaParameter.h"
#include "rules/runtime/meta/Pfade.h"
#include "rules/runtime/values/Zeitpunkt.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

using K = IMetaDatenartVZApp;

// The full list goes to the entity, so each of these keys can be stored there even if
// publicKeysOf() hides it from the listing.
const MetaSchluessel& datenartKeys() {
    static const MetaSchluessel keys = makeSchluessel({K::KEY_Datenart,
                                                       K::KEY_LangName,
                                                       K::KEY_VZ,
                                                       K::KEY_AppVersion,
                                                       K::KEY_VZFuerDatumsErgaenzung,
                                                       K::KEY_Anwendung,
                                                       K::KEY_Version,
                                                       K::KEY_QZVersion,
                                                       K::KEY_BranchUrsprung,
                                                       K::KEY_Dezimaltrenner,
                                                       K::KEY_VZbasiert,
                                                       K::KEY_MetaContainer,
                                                       K::KEY_ContainerListe,
                                                       K::KEY_ApplikationsBedingungen,
                                                       K::KEY_MetaFeld,
                                                       K::KEY_MetaRegel,
                                                       K::KEY_MaxAnzahlUSB,
                                                       K::KEY_QZServletname,
                                                       K::KEY_QZHostname,
                                                       K::KEY_MitOberflaeche,
                                                       K::KEY_Teilgenerierung,
                                                       K::KEY_AdditivPflichtfeld,
                                                       K::KEY_PflichtFelder,
                                                       K::KEY_Jahressteuer,
                                                       K::KEY_isWithFkCheck,
                                                       K::KEY_ZuordnungReferenzierteQuellfelder,
                                                       K::KEY_QuellDatenarten,
                                                       K::KEY_ZielDatenart,
                                                       K::KEY_ZuordnungEinfuelldaten,
                                                       K::KEY_ZuordnungBenoetigteZielFelder,
                                                       K::KEY_EinfuelldatenAusVorjahr,
                                                       K::KEY_DatenuebernahmeInnerhalbVonVZ,
                                                       K::KEY_XMLReader,
                                                       K::KEY_XMLWriter,
                                                       K::KEY_SortedData,
                                                       K::KEY_SortInfo,
                                                       K::KEY_IndexFields,
                                                       K::KEY_eXMLRootGroupLevelAsRoot,
                                                       K::KEY_eXMLRootElementName,
                                                       K::KEY_eXMLSchemaSpecificationVersion,
                                                       K::KEY_DVLNamespace,
                                                       K::KEY_AnhaengeVersion,
                                                       K::KEY_AnhaengeNamespace,
                                                       K::KEY_ModellDV,
                                                       K::KEY_BaseYear,
                                                       K::KEY_Annotation,
                                                       K::KEY_ALL_AnnotatedEntities});
    return keys;
}

/// The pre-fill keys are listed only by the data kinds that take part in it.
MetaSchluessel publicKeysOf(const DatenartDeskriptor& deskriptor) {
    // Works on a copy, as datenartKeys() is shared by all data kinds.
    MetaSchluessel keys = datenartKeys();
    const auto hide = [&](std::initializer_list<std::string_view> hidden) {
        // erase() needs a valid iterator, so a hidden key must be in datenartKeys() and must not
        // be removed twice. The two lists below therefore share no key.
        for (const std::string_view key : hidden)
            keys.erase(keys.find(key));
    };
    // A target data kind loses these two keys. One that is neither source nor target loses the
    // three below as well, five in all, and a source keeps the full list.
    if (!deskriptor.quelldatenart)
        hide({K::KEY_ZuordnungReferenzierteQuellfelder, K::KEY_ZuordnungBenoetigteZielFelder});
    if (!deskriptor.quelldatenart && !deskriptor.zieldatenart)
        hide({K::KEY_QuellDatenarten, K::KEY_ZielDatenart, K::KEY_ZuordnungEinfuelldaten});
    return keys;
}

// With application "A", data kind "B", year 2020 and qzVersion "3", a year-based kind is named
// "A_B_2020_3". Without a year basis, the application version takes the place of the year.
std::string nameOf(const DatenartDeskriptor& d) {
    const std::string fassung = d.vzBasiert ? std::to_string(d.veranlagungsjahr) : d.appVersion;
    return d.anwendung + '_' + d.datenart + '_' + fassung + '_' + d.qzVersion;
}

// Builds a full descriptor for a source data kind. What describes the application and its server
// comes from the target, the rest from the source's own descriptor; members not named here keep
// their defaults. The source fields it refers to are not part of the result and are taken over by
// the constructor.
DatenartDeskriptor describeQuelle(const QuelldatenartDeskriptor& quelle, const IMetaDatenartVZApp& ziel) {
    // The target is known only by its interface, hence the keyed read. The cast copies the text
    // and throws boost::bad_any_cast if the key holds anything but a std::string.
    const auto vomZiel = [&](std::string_view key) { return boost::any_cast<std::string>(ziel.getWert(key)); };
    return {
        .anwendung = vomZiel(K::KEY_Anwendung),
        .datenart = quelle.datenart,
        .langName = quelle.langName,
        .appVersion = quelle.appVersion,
        .version = quelle.version,
        .branchUrsprung = quelle.branchUrsprung,
        .vzBasiert = quelle.vzBasiert,
        .veranlagungsjahr = quelle.veranlagungsjahr,
        .dezimaltrenner = quelle.dezimaltrenner,
        .qzVersion = vomZiel(K::KEY_QZVersion),
        .qzServletname = vomZiel(K::KEY_QZServletname),
        .qzHostname = vomZiel(K::KEY_QZHostname),
        .quelldatenart = true,
        .modellDV = true,
        .mitFkCheck = quelle.mitFkCheck,
        .rootGroupLevelAsRoot = quelle.rootGroupLevelAsRoot,
        .rootElementName = quelle.rootElementName,
        .schemaSpecificationVersion = quelle.schemaSpecificationVersion,
        .dvlNamespace = quelle.dvlNamespace,
        .anhaengeVersion = quelle.anhaengeVersion,
        .anhaengeNamespace = quelle.anhaengeNamespace,
    };
}

// The index must map to pointers, since null is the answer for an unknown name, and its find()
// must accept a std::string_view.
template <class Index>
typename Index::mapped_type lookUp(const Index& index, std::string_view name) {
    const auto entry = index.find(name);
    return entry == index.end() ? nullptr : entry->second;
}

/// The one parameter of a lookup; `bedeutung` says in an error what it should have been.
const std::string& getSuchbegriff(const MetaParameter& parameter, const char* bedeutung) {
    // Both too few and too many parameters are refused, so front() below has an element to read.
    if (parameter.size() != 1)
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which leaves
    // room for the clearer message below. Only an exact std::string passes; a const char* or
    // std::string_view inside the any does not.
    if (const auto* suchbegriff = boost::any_cast<std::string>(&parameter.front()))
        return *suchbegriff;
    throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") + bedeutung +
                             ").");
}

// Unpacks the parameters by position: data, result object and, if present, a logger. Anything
// after the third is ignored.
const IDaten* sortiere(const MetaDatenartVZApp& datenart, const MetaParameter& parameter) {
    if (parameter.size() < 2)
        throw std::runtime_error(
            "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an optional Logger can be specified.");
    IDaten& daten =
        getObjekt<IDaten>(parameter, 0, "The first parameter for sorting must be the data to sort (IDaten*).");
    IErgebnis& ergebnis = getObjekt<IErgebnis>(
        parameter, 1, "The second parameter for sorting must be an IErgebnis* taking possible errors.");
    // Stays null when the caller passes no logger, and is handed on as such.
    ILogger* logger = nullptr;
    if (parameter.size() > 2)
        logger = getParameter<ILogger*>(parameter, 2, "The third parameter for sorting must be a logger (ILogger*).");
    // Fails with an exception from getDatentransfer() if the data kind offers no data transfer.
    return datenart.getDatentransfer().sortiere(datenart.getMetaDataValidierung(), &daten, ergebnis, logger);
}

} // namespace

// Common first step of both other constructors. The name and the public keys are computed from
// m_deskriptor, not from the parameter, which has been moved from by then; m_deskriptor must
// therefore be initialised before them.
MetaDatenartVZApp::MetaDatenartVZApp(DatenartDeskriptor deskriptor, const ITableCache* tableCache)
    : m_deskriptor(std::move(deskriptor)), m_name(nameOf(m_deskriptor)), m_entity(datenartKeys()),
      m_publicKeys(publicKeysOf(m_deskriptor)), m_tableCache(tableCache) {
    publishDeskriptor();
    // The data kind's own annotations are filed under the empty path, apart from those of its
    // groups, fields and rules.
    registriereAnnotationen(m_deskriptor.annotationen, "");
    // Publishes typed null pointers, so both keys can be read with the right pointer type before a
    // reader or writer is set.
    setXMLReader(nullptr);
    setXMLWriter(nullptr);
}

// Builds a data kind with groups, fields and rules. The steps depend on one another: a field or
// rule needs its parent group in the index, and publishing needs the finished lists. An entry
// whose parent group does not exist ends construction with std::invalid_argument.
MetaDatenartVZApp::MetaDatenartVZApp(DatenartDeskriptor deskriptor, std::vector<FeldDeskriptor> felder,
                                     const std::vector<RegelDeskriptor>& regeln,
                                     std::vector<ContainerDeskriptor> container, const ITableCache* tableCache)
    : MetaDatenartVZApp(std::move(deskriptor), tableCache) {
    // Parents must come before their children in the table, since addContainer() looks the parent
    // up at once.
    for (ContainerDeskriptor& gruppe : container)
        addContainer(std::move(gruppe));
    for (FeldDeskriptor& feld : felder)
        addFeld(std::move(feld));
    // A second pass, so that all fields are indexed and numbered before the first one is completed
    // with its group.
    for (MetaFeld& feld : m_felder) {
        MetaContainer& gruppe = getElterncontainer(feld.getPfadName());
        gruppe.addFeld(feld);
        feld.vervollstaendige(&gruppe);
    }
    // Rules come after the fields, because each one is built from *this and should find the fields
    // complete.
    for (const RegelDeskriptor& regel : regeln)
        addRegel(regel);

    // Must follow the last addition: the groups publish copies of their lists, which later
    // additions would not reach.
    publishContainer();
    m_entity.setWert(KEY_ApplikationsBedingungen, m_deskriptor.applikationsBedingungen);
    // Comes last, as its constructor reads the top-level groups.
    m_validierung = std::make_unique<MetaDataValidierungIntern>(*this);
}

// Builds a source data kind for the given target. Neither the target nor `quelle` is copied, and
// the pointers kept to them require both to outlive this object. There is no table cache, so
// getTableCache() throws here.
MetaDatenartVZApp::MetaDatenartVZApp(QuelldatenartDeskriptor deskriptor, const IMetaDatenartVZApp& ziel,
                                     const IQuelldatenart* quelle, std::vector<FeldDeskriptor> felder)
    : MetaDatenartVZApp(describeQuelle(deskriptor, ziel), nullptr) {
    m_quelle = quelle;
    // May be moved out now, because describeQuelle() took the descriptor by const reference and
    // left this member alone.
    m_referenzierteQuellfelder = std::move(deskriptor.referenzierteQuellfelder);
    for (FeldDeskriptor& feld : felder)
        addFeld(std::move(feld));
    // Null because the fields of a source data kind belong to no group.
    for (MetaFeld& feld : m_felder)
        feld.vervollstaendige(nullptr);

    // Stored as a pointer to the interface, and readers must cast to exactly that type.
    m_entity.setWert(KEY_ZielDatenart, &ziel);
    m_entity.setWert(KEY_ZuordnungReferenzierteQuellfelder, toIdentifierMenge(m_referenzierteQuellfelder));
    m_validierung = std::make_unique<MetaDataValidierungIntern>(*this);
}

// Defined here, where the types of the owned reader, writer and validation service are complete,
// as deleting them requires.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// Stores a group, indexes it by path and hangs it below its parent, or into the top-level list if
// its parent path is empty.
void MetaDatenartVZApp::addContainer(ContainerDeskriptor deskriptor) {
    const bool topLevel = getElternpfad(deskriptor.pfadName).empty();
    // Has to be resolved before the next line moves the descriptor away.
    MetaContainer* const parent = topLevel ? nullptr : &getElterncontainer(deskriptor.pfadName);
    MetaContainer& container = m_container.emplace_back(std::move(deskriptor), parent);
    // emplace() keeps an existing entry: with two groups of the same path, the lookup finds the
    // first, though both are listed.
    m_containerByPfad.emplace(container.getPfadName(), &container);
    registriereAnnotationen(container.getDeskriptor().annotationen, container.getPfadName());
    if (parent)
        parent->addContainer(container);
    else
        m_hauptcontainer.push_back(&container);
}

void MetaDatenartVZApp::addFeld(FeldDeskriptor deskriptor) {
    // Taken before the field is stored, so the number equals its position: the first field gets 0.
    // getMetaFeldByNummer() relies on this.
    const auto nummer = static_cast<std::int32_t>(m_felder.size());
    const MetaFeld& feld = m_felder.emplace_back(*this, nummer, std::move(deskriptor));
    // Both indexes point at the stored element. For a repeated path or unique name, the first
    // field stays the one that is found.
    m_felderByPfad.emplace(feld.getPfadName(), &feld);
    m_felderByUniqueName.emplace(feld.getUniqueName(), &feld);
    registriereAnnotationen(feld.getDeskriptor().annotationen, feld.getPfadName());
}

void MetaDatenartVZApp::addRegel(const RegelDeskriptor& deskriptor) {
    const MetaRegel& regel = m_regeln.emplace_back(*this, deskriptor);
    m_regelnByPfad.emplace(regel.getPfadName(), &regel);
    // Rules in different groups may share a name; a search by name then gives the one added first,
    // while the path still tells them apart.
    m_regelnByName.emplace(regel.getName(), &regel);
    registriereAnnotationen(deskriptor.annotationen, deskriptor.pfadName);
    getElterncontainer(deskriptor.pfadName).addRegel(regel);
}

// Finds the group one level above the given path. The path itself need not exist yet, which lets
// the add methods call this for an entry they are about to place.
MetaContainer& MetaDatenartVZApp::getElterncontainer(std::string_view pfad) {
    MetaContainer* const container = lookUp(m_containerByPfad, getElternpfad(pfad));
    if (!container)
        throw containerNichtDefiniert(getElternpfad(pfad));
    return *container;
}

void MetaDatenartVZApp::registriereAnnotationen(const Annotationen& annotationen, const std::string& pfad) {
    // Turns the annotations round: the outer key is the annotation's name, the inner one the path
    // of whatever carries it. That way getAnnotatedEntities() answers with a single search. The
    // same name on the same path is overwritten by the later text.
    for (const auto& [name, text] : annotationen)
        m_annotatedEntities[name][pfad] = text;
}

// Copies the descriptor into the keyed view. The type stored here is the type that readers must
// cast to, so changing a descriptor member's type changes the contract of its key.
void MetaDatenartVZApp::publishDeskriptor() {
    const DatenartDeskriptor& d = m_deskriptor;
    m_entity.setWert(KEY_Anwendung, d.anwendung);
    m_entity.setWert(KEY_Datenart, d.datenart);
    m_entity.setWert(KEY_LangName, d.langName);
    // Left unset when empty, which MetaDataValidierungIntern::getAppVersion() depends on when it
    // reads the key.
    m_entity.setWertUnlessEmpty(KEY_AppVersion, d.appVersion);
    m_entity.setWert(KEY_Version, d.version);
    m_entity.setWert(KEY_BranchUrsprung, d.branchUrsprung);
    m_entity.setWert(KEY_VZbasiert, d.vzBasiert);
    // Year 0 means no year, and both keys stay unset. Otherwise they hold text: the year 2020 is
    // stored as "2020", not as a number.
    if (d.veranlagungsjahr != 0) {
        m_entity.setWert(KEY_VZ, std::to_string(d.veranlagungsjahr));
        m_entity.setWert(KEY_BaseYear, std::to_string(d.veranlagungsjahr));
    }
    // Uses the base year, which is a descriptor value of its own beside the assessment year. A
    // base year of 2020 gives 1 January 2020.
    m_entity.setWert(KEY_VZFuerDatumsErgaenzung, Zeitpunkt(Kalendertag(d.basisjahr, 1, 1)));
    m_entity.setWert(KEY_Dezimaltrenner, d.dezimaltrenner);
    // An absent limit leaves the key unset, so it can be told from a limit of 0.
    if (d.maxAnzahlUsb)
        m_entity.setWert(KEY_MaxAnzahlUSB, *d.maxAnzahlUsb);
    m_entity.setWert(KEY_QZVersion, d.qzVersion);
    m_entity.setWert(KEY_QZServletname, d.qzServletname);
    m_entity.setWert(KEY_QZHostname, d.qzHostname);
    m_entity.setWert(KEY_ModellDV, d.modellDV);
    m_entity.setWert(KEY_Teilgenerierung, d.teilgenerierung);
    m_entity.setWert(KEY_MitOberflaeche, d.mitOberflaeche);
    m_entity.setWert(KEY_Jahressteuer, d.jahressteuer);
    m_entity.setWert(KEY_isWithFkCheck, d.mitFkCheck);
    m_entity.setWert(KEY_eXMLRootGroupLevelAsRoot, d.rootGroupLevelAsRoot);
    m_entity.setWert(KEY_eXMLRootElementName, d.rootElementName);
    m_entity.setWert(KEY_eXMLSchemaSpecificationVersion, d.schemaSpecificationVersion);
    m_entity.setWert(KEY_DVLNamespace, d.dvlNamespace);
    m_entity.setWert(KEY_AnhaengeVersion, d.anhaengeVersion);
    m_entity.setWert(KEY_AnhaengeNamespace, d.anhaengeNamespace);
    m_entity.setWert(KEY_SortInfo, d.sortInfo);
    m_entity.setWertUnlessEmpty(KEY_Annotation, d.annotationen);
}

// Makes the finished tree visible to keyed readers, group by group and then for the data kind
// itself.
void MetaDatenartVZApp::publishContainer() {
    for (MetaContainer& container : m_container) {
        container.setzeListen();
        // Only a top-level group receives its USB index field; nested ones keep the null set by
        // their constructor. A path that names no field also publishes null.
        if (!container.getParent())
            container.setUsbIndexFeld(getMetaFeldByPfad(container.getDeskriptor().usbIndexFeldName));
    }
    // Holds the top-level groups alone; deeper ones are reached through each group's own list.
    m_entity.setWert(KEY_ContainerListe, MetaContainerListe(m_hauptcontainer.begin(), m_hauptcontainer.end()));
    // A bool here, unlike the key of the same name on a group, which holds a pointer to a list of
    // fields.
    m_entity.setWert(KEY_IndexFields, hatIndexFelder());
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader) {
    m_xmlReader = std::move(reader);
    // The entity holds a bare pointer, so it has to be set again after each change. Pointers that
    // callers read earlier are dangling once the old reader is gone.
    m_entity.setWert(KEY_XMLReader, m_xmlReader.get());
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer) {
    m_xmlWriter = std::move(writer);
    // Same rule as for the reader: the key must follow the owned object.
    m_entity.setWert(KEY_XMLWriter, m_xmlWriter.get());
}

// Replaces the whole table. Its keys must have the form path, semicolon, value, as
// getWertZuordnung() composes them.
void MetaDatenartVZApp::setWertZuordnungen(std::map<std::string, WertZuordnung> zuordnungen) {
    m_wertZuordnungen = std::move(zuordnungen);
}

// Looks at groups of every level and at the names in their descriptors, not at the fields resolved
// from them.
bool MetaDatenartVZApp::hatIndexFelder() const {
    return std::ranges::any_of(
        m_container, [](const MetaContainer& container) { return !container.getDeskriptor().indexFeldNamen.empty(); });
}

// The leading '/' decides which index is asked; there is no second try in the other one.
const MetaFeld* MetaDatenartVZApp::getMetaFeld(std::string_view feldName) const {
    return feldName.starts_with('/') ? getMetaFeldByPfad(feldName) : getMetaFeldByUniqueName(feldName);
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByPfad(std::string_view pfad) const {
    return lookUp(m_felderByPfad, pfad);
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByUniqueName(std::string_view uniqueName) const {
    return lookUp(m_felderByUniqueName, uniqueName);
}

const MetaFeld* MetaDatenartVZApp::getMetaFeldByNummer(std::int32_t nummer) const {
    // Negative and too large numbers give null. std::ssize is signed, so the comparison with the
    // signed number holds no surprises.
    return nummer >= 0 && nummer < std::ssize(m_felder) ? &m_felder[nummer] : nullptr;
}

const MetaContainer* MetaDatenartVZApp::getMetaContainer(std::string_view pfad) const {
    return lookUp(m_containerByPfad, pfad);
}

const MetaRegel* MetaDatenartVZApp::getMetaRegel(std::string_view regel) const {
    // The path goes first because it is the more exact of the two; a bare name matches only if no
    // rule has it as its path.
    const MetaRegel* const byPfad = getMetaRegelByPfad(regel);
    return byPfad ? byPfad : getMetaRegelByName(regel);
}

const MetaRegel* MetaDatenartVZApp::getMetaRegelByPfad(std::string_view pfad) const {
    return lookUp(m_regelnByPfad, pfad);
}

const MetaRegel* MetaDatenartVZApp::getMetaRegelByName(std::string_view name) const {
    return lookUp(m_regelnByName, name);
}

// Accepts an identifier that carries a unique name or a path, and gives the first element of the
// field's path. An unknown field gives an empty text.
std::string MetaDatenartVZApp::getHauptcontainerName(const RtInternalIdentifier& identifier) const {
    const MetaFeld* feld = getMetaFeldByUniqueName(identifier.getName());
    if (!feld)
        feld = getMetaFeldByPfad(identifier.getName());
    return feld ? std::string(getErstesPfadelement(feld->getPfadName())) : std::string();
}

WertZuordnung MetaDatenartVZApp::getWertZuordnung(const std::string& pfad, const std::string& wert) const {
    // For path "/A/F" and value "1" the key is "/A/F;1". A pair without an entry gives a
    // default-constructed WertZuordnung, not an error.
    const auto entry = m_wertZuordnungen.find(pfad + ';' + wert);
    return entry == m_wertZuordnungen.end() ? WertZuordnung() : entry->second;
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (!m_tableCache)
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any ITableCache. This should not happen.");
    return *m_tableCache;
}

// Throws instead of returning null, so the branches of getWertParams() can use the result
// directly.
const IDatentransfer& MetaDatenartVZApp::getDatentransfer() const {
    if (!m_datentransfer)
        throw std::runtime_error("Die Regelmenge " + m_name + " bietet keinen Datentransfer an.");
    return *m_datentransfer;
}

// Plain read of a stored value. Keys that make sense only with a parameter are refused with a hint
// to getWertParams() instead of looking like unset values.
const boost::any& MetaDatenartVZApp::getWert(std::string_view key) const {
    if (key == KEY_MetaContainer || key == KEY_MetaRegel || key == KEY_MetaFeld || key == KEY_MetaFeldUnique ||
        key == KEY_SortedData) {
        // The message names the constant in the code, not the key's text; for KEY_MetaFeldUnique
        // the two differ by more than the prefix.
        const std::string konstante = key == KEY_MetaFeldUnique ? "KEY_MetaFeldUnique" : "KEY_" + std::string(key);
        throw std::runtime_error("Fuer den Schluessel '" + konstante +
                                 "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    // Stored by the source constructor alone, so other data kinds get a clear error in place of an
    // unset value.
    if (key == KEY_ZuordnungReferenzierteQuellfelder)
        requireQuelle(key);
    return m_entity.getWert(key);
}

// Dispatches by key: lookups first, then annotations, then the calculations done by the data
// transfer. Any remaining key falls through to getWert(), which ignores the parameters.
boost::any MetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    // The casts to the interface fix the pointer type inside the boost::any. An unknown name
    // therefore gives an any holding a null pointer, not an empty any, and callers must test the
    // pointer.
    if (key == KEY_MetaFeld)
        return static_cast<const IMetaFeld*>(getMetaFeld(getSuchbegriff(parameter, "Feldpfad")));
    if (key == KEY_MetaFeldUnique)
        return static_cast<const IMetaFeld*>(getMetaFeldByUniqueName(getSuchbegriff(parameter, "UniqueName")));
    if (key == KEY_MetaContainer)
        return static_cast<const IMetaContainer*>(getMetaContainer(getSuchbegriff(parameter, "Pfadname")));
    if (key == KEY_MetaRegel)
        return static_cast<const IMetaRegel*>(getMetaRegel(getSuchbegriff(parameter, "Regelpfad")));
    if (key == KEY_Annotation)
        return m_entity.getWertParams(key, parameter);
    if (key == KEY_ALL_AnnotatedEntities)
        return getAnnotatedEntities(parameter);

    // The result is stored as const IDaten*, the return type of sortiere().
    if (key == KEY_SortedData)
        return sortiere(*this, parameter);
    if (key == KEY_PflichtFelder)
        return getDatentransfer().ermittlePflichtfelder(*this, parameter);
    if (key == KEY_EinfuelldatenAusVorjahr)
        return getDatentransfer().einfuelldatenAusVorjahr(*this, parameter);
    if (key == KEY_DatenuebernahmeInnerhalbVonVZ)
        return getDatentransfer().datenuebernahmeInnerhalbVonVZ(*this, parameter);
    if (key == KEY_ZuordnungEinfuelldaten) {
        // Guards the dereference of m_quelle below. publicKeysOf() also lists this key for target
        // data kinds, but asking one of them ends here.
        requireQuelle(key);
        return getDatentransfer().ermittleEinfuelldaten(*m_quelle, parameter);
    }
    if (key == KEY_ZuordnungBenoetigteZielFelder) {
        requireQuelle(key);
        return getDatentransfer().ermittleBenoetigteZielFelder(*m_quelle, parameter);
    }
    return getWert(key);
}

// m_quelle is filled by the source constructor; a data kind built from groups and rules has none
// and fails this check.
void MetaDatenartVZApp::requireQuelle(std::string_view key) const {
    if (!m_quelle)
        throw std::runtime_error(
            "Der Schluessel '" + std::string(key) +
            "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.");
}

// Gives a map from path to annotation text for one annotation name, with the data kind itself
// under the empty path. A name that nothing carries gives an empty any, so test for that before
// casting.
boost::any MetaDatenartVZApp::getAnnotatedEntities(const MetaParameter& parameter) const {
    const auto entry = m_annotatedEntities.find(getAnnotationsname(parameter));
    return entry == m_annotatedEntities.end() ? boost::any() : entry->second;
}

} // namespace ombrelrules_45_0
