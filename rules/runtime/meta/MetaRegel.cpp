/*
 * Turns a rule's descriptor into keyed values that can be queried through the meta data interface.
 * The constructor stores the plain texts first and then resolves the references against the data
 * kind's fields, which must therefore exist by then. The resolved identifiers live in a member
 * vector, and the entity holds pointers into it. Getters read back from the entity with the type
 * under which the value was stored.
 */
#include "rules/runtime/meta/MetaRegel.h"

#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/text/Strings.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

namespace ombrelrules_45_0 {
namespace {

const MetaSchluessel& regelKeys() {
    using K = IMetaRegel;
    static const MetaSchluessel keys =
        makeSchluessel({K::KEY_Container, K::KEY_Name, K::KEY_PfadName, K::KEY_Fehlercode, K::KEY_Fehlertext,
                        K::KEY_Regelart, K::KEY_RefVordrucke, K::KEY_RefFelder, K::KEY_RefIdentifier,
                        K::KEY_ReferenzierteFeldIdentifierIntern, K::KEY_Fehlerfeld, K::KEY_Annotation});
    return keys;
}

// Each piece must convert as a whole: "1,x,3" gives 1 and 3, and an empty text gives no index,
// since its single empty piece does not convert.
Indices parseIndexListe(std::string_view text) {
    Indices indices;
    for (const std::string& piece : split(text, ','))
        if (std::int32_t index = 0; boost::conversion::try_lexical_convert(piece, index))
            indices.push_back(index);
    return indices;
}

// A text takes precedence over a key field. The key field is resolved by recursion, as it may have
// a semantic index of its own, so a chain of references must end somewhere.
RtInternalIdentifier erzeugeReferenzIdentifier(const MetaDatenartVZApp& datenart, const MetaFeld& feld,
                                               const RegelReferenz& referenz) {
    SemanticIndexSpec semantischerIndex;
    if (!referenz.semantischerIndexText.empty()) {
        semantischerIndex = SemanticIndexSpec(referenz.semantischerIndexText);
    } else if (const RegelReferenz* const schluessel = referenz.semantischerIndexFeld) {
        const MetaFeld& schluesselFeld = datenart.getFelder().at(schluessel->feldNummer);
        semantischerIndex = SemanticIndexSpec(erzeugeReferenzIdentifier(datenart, schluesselFeld, *schluessel));
    }
    return {feld.getUniqueName(), parseIndexListe(referenz.indizes), referenz.usb, {}, std::move(semantischerIndex)};
}

} // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp& datenart, const RegelDeskriptor& deskriptor) : m_entity(regelKeys()) {
    m_entity.setWert(KEY_Name, deskriptor.name);
    m_entity.setWert(KEY_PfadName, deskriptor.pfadName);
    m_entity.setWert(KEY_Fehlercode, deskriptor.fehlercode);
    m_entity.setWert(KEY_Fehlertext, deskriptor.fehlertext);
    m_entity.setWert(KEY_Regelart, deskriptor.regelart);
    // The cast fixes the stored type: boost::any gives a value back only under its exact type,
    // here a pointer to the interface.
    m_entity.setWert(KEY_Fehlerfeld, static_cast<const IMetaFeld*>(datenart.getMetaFeld(deskriptor.fehlerfeld)));
    m_entity.setWertUnlessEmpty(KEY_Annotation, deskriptor.annotationen);
    publishReferenzen(datenart, deskriptor.referenzen);
}

void MetaRegel::publishReferenzen(const MetaDatenartVZApp& datenart, const std::vector<RegelReferenz>& referenzen) {
    MetaFeldListe felder;
    for (const RegelReferenz& referenz : referenzen) {
        // Skipping here keeps both lists parallel: entry i of one belongs to entry i of the other.
        if (const MetaFeld* const feld = datenart.getMetaFeldByNummer(referenz.feldNummer)) {
            felder.push_back(feld);
            m_referenzIdentifier.push_back(erzeugeReferenzIdentifier(datenart, *feld, referenz));
        }
    }
    m_entity.setWert(KEY_RefFelder, RefFelder{{"", felder}});

    // Pointers are taken after the vector is complete, because a later push_back could move its
    // elements and leave them dangling.
    std::vector<const RtInternalIdentifier*> identifiers;
    identifiers.reserve(m_referenzIdentifier.size());
    for (const RtInternalIdentifier& identifier : m_referenzIdentifier)
        identifiers.push_back(&identifier);
    m_entity.setWert(KEY_ReferenzierteFeldIdentifierIntern, std::move(identifiers));
}

const std::string& MetaRegel::getName() const {
    return m_entity.get<std::string>(KEY_Name);
}

const std::string& MetaRegel::getPfadName() const {
    return m_entity.get<std::string>(KEY_PfadName);
}

boost::any MetaRegel::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    // For other keys the parameters are ignored, not rejected.
    return key == KEY_Annotation ? m_entity.getWertParams(key, parameter) : getWert(key);
}

} // namespace ombrelrules_45_0
