#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"
#include "rules/runtime/meta/IMetaRegel.h"
#include "rules/runtime/meta/MetaEntity.h"
#include "rules/runtime/meta/RegelDeskriptor.h"

namespace ombrelrules_45_0 {

class MetaDatenartVZApp;

/// One rule of a data kind, which builds and owns it.
class MetaRegel final : public IMetaRegel {
public:
    /// The data kind's fields must exist already.
    MetaRegel(const MetaDatenartVZApp& datenart, const RegelDeskriptor& deskriptor);
    MetaRegel(const MetaRegel&) = delete;

    const std::string& getName() const override;
    const std::string& getPfadName() const;
    /// The field instances that the rule reads, in the order of its references.
    /// A reference to an unknown field number is left out.
    const std::vector<RtInternalIdentifier>& getReferenzIdentifier() const { return m_referenzIdentifier; }

    const MetaSchluessel& getSchluessel() const override { return m_entity.getSchluessel(); }
    const boost::any& getWert(std::string_view key) const override { return m_entity.getWert(key); }
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override;

private:
    void publishReferenzen(const MetaDatenartVZApp& datenart, const std::vector<RegelReferenz>& referenzen);

    std::vector<RtInternalIdentifier> m_referenzIdentifier;
    MetaEntity m_entity;
};

} // namespace ombrelrules_45_0
