#pragma once

#include "rules/runtime/meta/IMetaContainer.h"
#include "rules/runtime/meta/IMetaDatenartVZApp.h"
#include "rules/runtime/meta/IMetaFeld.h"

// Typed questions to a rule set's meta data. Unless said otherwise, an answer of an unexpected type throws
// boost::bad_any_cast.
namespace vexo::orx2 {

namespace rules = ombrelrules_45_0;

/// A value that has to be there. It lives as long as the entity.
template <typename T>
const T& getMetaWert(const rules::IMetaEntity& entity, std::string_view key) {
    return boost::any_cast<const T&>(entity.getWert(key));
}

/// Null when the key has no value.
template <typename T>
const T* findMetaWert(const rules::IMetaEntity& entity, std::string_view key) {
    const auto& value = entity.getWert(key);
    return value.empty() ? nullptr : &boost::any_cast<const T&>(value);
}

/// By path or by unique name; null when there is no such field.
const rules::IMetaFeld* findMetaFeld(const rules::IMetaDatenartVZApp& meta, const std::string& key);

/// Null when there is no such container.
const rules::IMetaContainer* findMetaContainer(const rules::IMetaDatenartVZApp& meta, const std::string& path);

/// The path of a field. Throws std::runtime_error when the field is unknown or its meta data are unusable.
std::string getFeldPfadName(const std::string& key, const rules::IMetaDatenartVZApp& meta);

/// Appends the container's own fields, then those of the containers below it, depth first.
void sammleMetaFelder(const rules::IMetaContainer& container, rules::MetaFeldListe& felder);

/// All fields of the rule set, in that order.
rules::MetaFeldListe sammleMetaFelder(const rules::IMetaDatenartVZApp& meta);

} // namespace vexo::orx2
