#pragma once

#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/RtExternalIdentifier.h"

#include <map>

namespace ombrelrules_45_0 {

/// The runtime's own data set, in the order of `RtExternalIdentifier`.
class DatenImpl final : public IDaten {
public:
    std::string getWert(const IIdentifier& feld) const override;
    /// "/[usb]/gruppe[1]/feld[2]", the first brackets empty when there is no USB.
    std::string getFeldpfad(const IIdentifier& feld) const override;
    std::unique_ptr<IDatenIterator> getIterator() const override;
    /// An instance that has a value keeps it.
    void addWert(const IIdentifier& feld, std::string wert) override;

private:
    std::map<RtExternalIdentifier, std::string> m_werte;
};

} // namespace ombrelrules_45_0
