#pragma once

#include "vexo/print2/FormatFixationExternalClass.h"
#include "vexo/print2/ObjectFactory.h"

namespace vexo::print2 {

/// The variables of a balance sheet's transmission record: those of `BaseFixation2`, and the company, its tax office
/// and tax number, the balance-sheet date and the sender.
class TarmekoVorbereitung final : public FormatFixationExternalClass {
public:
    class Allocator final : public ObjectAllocatorBase {
    public:
        explicit Allocator(std::string pluginId) : m_pluginId(std::move(pluginId)) {}

        BaseIntrusivePtr<BaseObject> createInstance() const override {
            return makeObject<TarmekoVorbereitung>(m_pluginId);
        }

    private:
        std::string m_pluginId;
    };

    /// The id appears in the version line.
    explicit TarmekoVorbereitung(std::string pluginId) : m_pluginId(std::move(pluginId)) {}

    /// Does nothing without a data-set service. Throws `PrintException` without global variables, print data or a tax
    /// case, and for a block that is not the plug-in's.
    void evaluate(FormatState& state, const std::vector<std::string>& required, const SimplyTypedMap& parameters,
                  SimplyTypedMap& exports) override;
    void onEvaluated(FormatState&) override {}

private:
    std::string m_pluginId;
};

} // namespace vexo::print2
