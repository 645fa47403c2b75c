/*
 * Asks a rule set's meta data for fields and containers and unpacks the `boost::any` answers.
 * Lookups by key give a pointer or null, the path query turns a wrong type or an unknown field
 * into one kind of exception, and the collectors walk the container tree recursively.
 */
#include "vexoorx2/payload/MetaQueries.h"

#include <stdexcept>

namespace vexo::orx2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;

template <typename Entity>
const Entity* lookUp(const IMetaDatenartVZApp& meta, std::string_view query, const std::string& name) {
    // `any_cast` wants the exact type, so the answer must hold a `const Entity*`; a plain
    // `Entity*` would throw.
    const auto answer = meta.getWertParams(query, {boost::any(name)});
    return answer.empty() ? nullptr : boost::any_cast<const Entity*>(answer);
}

} // namespace

const IMetaFeld* findMetaFeld(const IMetaDatenartVZApp& meta, const std::string& key) {
    return lookUp<IMetaFeld>(meta, IMetaDatenartVZApp::KEY_MetaFeld, key);
}

const IMetaContainer* findMetaContainer(const IMetaDatenartVZApp& meta, const std::string& path) {
    return lookUp<IMetaContainer>(meta, IMetaDatenartVZApp::KEY_MetaContainer, path);
}

std::string getFeldPfadName(const std::string& key, const IMetaDatenartVZApp& meta) {
    const auto subject = [&] { return "Meta-Informationen zum Feld \"" + key + '"'; };
    try {
        const auto* feld = findMetaFeld(meta, key);
        // Caught by the `std::runtime_error` handler below, so this text ends up behind the "Es
        // liegen keine" prefix.
        if (!feld)
            throw std::runtime_error(subject() + " koennen nicht geladen werden");
        return getMetaWert<std::string>(*feld, IMetaFeld::KEY_PfadName);
    } catch (const boost::bad_any_cast& error) {
        throw std::runtime_error(subject() + " liegen nicht im richtigen Format vor: " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Es liegen keine entsprechenden " + subject() + " vor: " + error.what());
    }
}

// An empty value in place of either list throws, so a container without fields or children still
// needs an empty list. The recursion ends only if no container holds itself, directly or further
// down.
void sammleMetaFelder(const IMetaContainer& container, rules::MetaFeldListe& felder) {
    const auto& own = getMetaWert<rules::MetaFeldListe>(container, IMetaContainer::KEY_FelderListe);
    felder.insert(felder.end(), own.begin(), own.end());
    for (const auto* inner : getMetaWert<rules::MetaContainerListe>(container, IMetaContainer::KEY_ContainerListe))
        sammleMetaFelder(*inner, felder);
}

rules::MetaFeldListe sammleMetaFelder(const IMetaDatenartVZApp& meta) {
    rules::MetaFeldListe felder;
    for (const auto* container : getMetaWert<rules::MetaContainerListe>(meta, IMetaDatenartVZApp::KEY_ContainerListe))
        sammleMetaFelder(*container, felder);
    return felder;
}

} // namespace vexo::orx2
