/*
 * Answers which role or arcrole definition belongs to a standard URI. Two constant tables list the
 * definitions; the first lookup of each kind turns its table into a map by URI, which then stays
 * unchanged and owns the objects. Callers get plain pointers into these maps, or null for a URI
 * that is not listed.
 */
#include "reader/Core/Taxonomy/StandardRoles.h"

#include "reader/Core/Taxonomy/ArcRole.h"
#include "reader/Core/Taxonomy/Role.h"
#include "reader/Core/Text/StandardUris.h"

#include <functional>
#include <map>
#include <memory>

namespace tarmeko_7_43 {

namespace {

// One row of the role table. Both texts are local: `defineRoles` puts `roles::base` before the
// name and the link namespace before `usedOn`.
struct StandardRole {
    std::u16string_view name; ///< The URI's last segment.
    std::u16string_view usedOn;
};

constexpr StandardRole standardRoles[] = {
    {u"reference", u"reference"},
    {u"definitionRef", u"reference"},
    {u"disclosureRef", u"reference"},
    {u"mandatoryDisclosureRef", u"reference"},
    {u"recommendedDisclosureRef", u"reference"},
    {u"unspecifiedDisclosureRef", u"reference"},
    {u"presentationRef", u"reference"},
    {u"measurementRef", u"reference"},
    {u"commentaryRef", u"reference"},
    {u"exampleRef", u"reference"},

    {u"label", u"label"},
    {u"terseLabel", u"label"},
    {u"verboseLabel", u"label"},
    {u"positiveLabel", u"label"},
    {u"positiveTerseLabel", u"label"},
    {u"positiveVerboseLabel", u"label"},
    {u"negativeLabel", u"label"},
    {u"negativeTerseLabel", u"label"},
    {u"negativeVerboseLabel", u"label"},
    {u"zeroLabel", u"label"},
    {u"zeroTerseLabel", u"label"},
    {u"zeroVerboseLabel", u"label"},
    {u"totalLabel", u"label"},
    {u"periodStartLabel", u"label"},
    {u"periodEndLabel", u"label"},
    {u"documentation", u"label"},
    {u"definitionGuidance", u"label"},
    {u"disclosureGuidance", u"label"},
    {u"presentationGuidance", u"label"},
    {u"measurementGuidance", u"label"},
    {u"commentaryGuidance", u"label"},
    {u"exampleGuidance", u"label"},
};

// Unlike a role, an arcrole is listed with its whole URI, so nothing is put before it.
struct StandardArcRole {
    std::u16string_view uri;
    std::u16string_view usedOn;
    CyclesAllowed cyclesAllowed;
};

// An arcrole has one arc element here, but an arc element may serve several: `definitionArc`
// appears in four rows.
constexpr StandardArcRole standardArcRoles[] = {
    {arcroles::conceptLabel, u"labelArc", CyclesAllowed::any},
    {arcroles::conceptReference, u"referenceArc", CyclesAllowed::any},
    {arcroles::parentChild, u"presentationArc", CyclesAllowed::undirected},
    {arcroles::summationItem, u"calculationArc", CyclesAllowed::any},
    {arcroles::essenceAlias, u"definitionArc", CyclesAllowed::undirected},
    {arcroles::generalSpecial, u"definitionArc", CyclesAllowed::undirected},
    {arcroles::requiresElement, u"definitionArc", CyclesAllowed::any},
    {arcroles::similarTuples, u"definitionArc", CyclesAllowed::any},
    {arcroles::factFootnote, u"footnoteArc", CyclesAllowed::any},
};

// `std::less<>` allows a search by string view without building a string for it.
template <class Definition>
using ByUri = std::map<std::u16string, std::unique_ptr<const Definition>, std::less<>>;

ByUri<Role> defineRoles() {
    ByUri<Role> definitions;
    for (const StandardRole& row : standardRoles) {
        // The name is appended without a separator, so `roles::base` has to end with one: the row
        // `terseLabel` gets the key base plus `terseLabel`. `uri` refers to the key inside the
        // map.
        auto& [uri, role] = *definitions.try_emplace(std::u16string(roles::base).append(row.name)).first;
        // The role keeps only a view of its URI, so it is given the key and not a temporary
        // string. Map nodes stay where they are when the map is moved, so the view also survives
        // the return.
        role = std::make_unique<Role>(uri, RoleBase::UsedOn{QualifiedName(ns::link, row.usedOn)});
    }
    return definitions;
}

// The URIs come from a constant table that lasts as long as the program, so here the row's own
// text can be passed on instead of the key.
ByUri<ArcRole> defineArcRoles() {
    ByUri<ArcRole> definitions;
    for (const StandardArcRole& row : standardArcRoles)
        definitions.emplace(row.uri, std::make_unique<ArcRole>(row.uri, row.cyclesAllowed,
                                                               RoleBase::UsedOn{QualifiedName(ns::link, row.usedOn)}));
    return definitions;
}

// Compares the whole URI exactly. The map keeps ownership of what is returned.
template <class Definition>
const Definition* find(const ByUri<Definition>& definitions, std::u16string_view uri) {
    const auto entry = definitions.find(uri);
    return entry == definitions.end() ? nullptr : entry->second.get();
}

} // namespace

// The map is built on the first call, which the language makes thread-safe for a static local, and
// the pointers stay valid until the program's statics are destroyed.
const Role* findStandardRole(std::u16string_view roleURI) {
    static const ByUri<Role> definitions = defineRoles();
    return find(definitions, roleURI);
}

const ArcRole* findStandardArcRole(std::u16string_view arcroleURI) {
    static const ByUri<ArcRole> definitions = defineArcRoles();
    return find(definitions, arcroleURI);
}

} // namespace tarmeko_7_43
