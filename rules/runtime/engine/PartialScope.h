#pragma once

#include "rules/runtime/boundary/IIdentifier.h"
#include "rules/runtime/boundary/IValidatorIntern.h"
#include "rules/runtime/data/IterationMask.h"

#include <optional>
#include <set>

namespace ombrelrules_45_0 {

class FeldWerte;
class IMetaDataValidierung;

/// Works out which field instances a partial validation is about, and tells the store.
class PartialScope {
public:
    /// `named` are fields and groups as the caller gave them. The store learns of names that are neither.
    PartialScope(FeldWerte& store, const IMetaDataValidierung& meta, const IdentifierMenge& named);

    /// The field instances, under their delivered USBs.
    const std::set<RtInternalIdentifier>& getInstances() const { return m_instances; }

    /// Makes them relevant for the rules, and gives one pattern for each field. To be called after the formal check,
    /// which numbers the USBs and finds `maxUsbMeta`.
    TeilValidierungsFelder makeRelevant(std::optional<std::int32_t> maxUsbMeta);

private:
    void addField(const std::string& uniqueName, const Indices& indices, std::int32_t usb);
    void addGroup(const std::string& path, Indices indices, std::int32_t usb);

    FeldWerte& m_store;
    const IMetaDataValidierung& m_meta;
    std::set<RtInternalIdentifier> m_instances;
};

/// The mask for a store that holds only part of the data: it admits the positions at which no stored value repeats.
IterationMask maskOfLoadedData(const FeldWerte& store, const IMetaDataValidierung& meta);

} // namespace ombrelrules_45_0
