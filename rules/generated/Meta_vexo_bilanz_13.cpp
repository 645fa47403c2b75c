/*
 * Assembles the description of the balance sheet rule set and answers questions about it on two
 * paths. The singleton feeds the descriptor, the fields and the containers to the runtime's meta
 * data object and completes it in the constructor body. The keyed path reads the descriptor alone,
 * so it needs neither the singleton nor the field table. Both start from describeDatenart, which
 * keeps their answers in step.
 */
#include "rules/generated/Meta_vexo_bilanz_13.h"

#include "rules/generated/FieldDescriptors.h"
#include "rules/generated/LokalePflichtInfos.h"
#include "rules/runtime/boundary/IXMLReader.h"
#include "rules/runtime/boundary/IXMLWriter.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/transfer/Datentransfer.h"

#include <stdexcept>

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

namespace {

// Members left out here, such as branchUrsprung and dezimaltrenner, keep the defaults of
// DatenartDeskriptor, and getProperty hands those out too.
DatenartDeskriptor describeDatenart() {
    return {.anwendung = "vexo",
            .datenart = "Bilanz",
            .langName = "Bilanz",
            .appVersion = "13",
            .version = "1.1",
            .qzVersion = "45.0.0",
            .qzServletname = "generator",
            .qzHostname = "localhost",
            .anhaengeVersion = "1",
            .anhaengeNamespace = "urn:vexo:anhaenge:v1"};
}

std::vector<ContainerDeskriptor> describeContainers() {
    return {{.pfadName = "/Kontext", .maxIndex = 1},
            {.pfadName = "/Kontext/gcd"},
            {.pfadName = "/Kontext/hgb"},
            {.pfadName = "/Header", .maxIndex = 1},
            {.pfadName = "/Header/ndh"}};
}

/// The printable characters of ISO 8859-15 but the no-break space, the copyright sign, the pilcrow and the middle dot.
Zeichensatz erlaubteZeichen() {
    // The ranges follow Unicode, so the places where ISO 8859-15 departs from Latin-1 are gaps:
    // '¤', between '£' and '¥', is left out, and '€' stands on its own.
    return {{u' ', u'~'}, {u'¡', u'£'}, {u'¥'},       {u'§'}, {u'ª', u'³'}, {u'µ'}, {u'¹', u'»'},
            {u'¿', u'ÿ'}, {u'Œ', u'œ'}, {u'Š', u'š'}, {u'Ÿ'}, {u'Ž', u'ž'}, {u'€'}};
}

} // namespace

Meta_vexo_bilanz_13::Meta_vexo_bilanz_13()
    : m_datenart(describeDatenart(), describeFields(), {}, describeContainers()) {
    m_datenart.setXMLWriter(nullptr);
    m_datenart.setXMLReader(nullptr);
    // Entries must be registered before the first call of getInstance, because the list is taken
    // over here, once.
    m_datenart.setAdditivPflichtfeld(getMetaLokalePflichtInfos());
    m_datenart.setDatentransfer(standardDatentransfer());
    m_datenart.getMetaDataValidierung().setErlaubteZeichen(erlaubteZeichen());
}

const Meta_vexo_bilanz_13& Meta_vexo_bilanz_13::getInstance() {
    static const Meta_vexo_bilanz_13 instance;
    return instance;
}

boost::any Meta_vexo_bilanz_13::getProperty(std::string_view key) {
    // Built at the first call. The values are copied into the map, so the local descriptor may go
    // out of scope.
    static const auto properties = [] {
        const DatenartDeskriptor datenart = describeDatenart();
        return std::map<std::string_view, boost::any>{
            {KEY_Datenart, datenart.datenart},
            {KEY_LangName, datenart.langName},
            {KEY_AppVersion, datenart.appVersion},
            {KEY_Version, datenart.version},
            {KEY_Anwendung, datenart.anwendung},
            {KEY_BranchUrsprung, datenart.branchUrsprung},
            {KEY_QZVersion, datenart.qzVersion},
            {KEY_Dezimaltrenner, datenart.dezimaltrenner},
            {KEY_VZbasiert, datenart.vzBasiert},
            {KEY_MaxAnzahlUSB, boost::any()},
            {KEY_QZServletname, datenart.qzServletname},
            {KEY_QZHostname, datenart.qzHostname},
            {KEY_ModellDV, datenart.modellDV},
            {KEY_MitOberflaeche, datenart.mitOberflaeche},
            {KEY_Teilgenerierung, datenart.teilgenerierung},
            {KEY_Jahressteuer, datenart.jahressteuer},
            {KEY_VZ, boost::any()},
        };
    }();
    const auto property = properties.find(key);
    // VZ and MaxAnzahlUSB are in the map and come back empty; a key that is not in it throws
    // instead.
    if (property == properties.end())
        throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
    return property->second;
}

} // namespace vexo_bilanz_13
