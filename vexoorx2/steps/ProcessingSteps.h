/*
 * Chains steps into one step of the same interface, so that sequences can be nested in each other.
 * The subject types come from the step interface, which lets one template serve both requests and
 * single blocks. The chain owns its steps, and each gets the same subject, context and result
 * object.
 */
#pragma once

#include "vexoorx2/host/Log.h"
#include "vexoorx2/steps/ProcessingStep.h"

#include <optional>

namespace vexo::orx2 {

// Declared only, so that it can be specialised for `Step<...>` and take the subject types apart;
// any other argument fails to compile.
template <typename StepInterface>
class Composite;

/// Steps that run in order, up to the first failure. A sequence with a name logs its beginning and its end.
template <typename... Subject>
class Composite<Step<Subject...>> : public Step<Subject...> {
public:
    // The order of the calls is the order of execution. A null step must not be added, as the
    // steps are dereferenced unchecked.
    void add(std::unique_ptr<Step<Subject...>> step) { m_steps.push_back(std::move(step)); }

    ResultCode process(Subject&... subject, const RequestContext& kontext, VorgangsErgebnis& ergebnis) override {
        if (m_name)
            logDebug("Beginne Verarbeitung von ", *m_name);
        auto result = ResultCode::ok;
        // An empty sequence gives ok. After a failure the closing line is still logged, but not
        // when a step throws.
        for (auto step = m_steps.begin(); step != m_steps.end() && canContinue(result); ++step)
            result = combineResultCodes(result, (*step)->process(subject..., kontext, ergebnis));
        if (m_name)
            logDebug("Beende Verarbeitung von ", *m_name);
        return result;
    }

    /// The sequence itself does not count.
    std::uint32_t countSteps(std::string_view className) const override {
        std::uint32_t count = 0;
        for (const auto& step : m_steps)
            count += step->countSteps(className);
        return count;
    }

protected:
    explicit Composite(std::optional<std::string> name) : m_name(std::move(name)) {}

private:
    std::optional<std::string> m_name;
    std::vector<std::unique_ptr<Step<Subject...>>> m_steps;
};

// Has a name in every case: even an empty one is a set optional and is logged.
class ProcessingSteps final : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : Composite(std::move(name)) {}
};

class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep> {
public:
    /// The empty name is none.
    explicit NutzdatenProcessingSteps(const std::string& name = {})
        : Composite(name.empty() ? std::nullopt : std::optional(name)) {}
};

} // namespace vexo::orx2
