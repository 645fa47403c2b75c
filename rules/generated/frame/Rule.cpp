/*
 * Runs a rule against a filing and gathers the rules of several chapters into one list. A run
 * registers the rule with the controller, fixes the rows to visit, then evaluates the condition
 * row by row and reports a finding wherever it holds.
 */
#include "rules/generated/frame/Rule.h"

#include "rules/runtime/data/IterationStateGenerator.h"
#include "rules/runtime/data/RepetitionNotUniqueErrorCache.h"
#include "rules/runtime/engine/MainValidatorController.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

// Cuts four characters off the id without checking them: "mvk_X" in hgb becomes "/Kontext/hgb/X".
std::string Rule::key() const {
    constexpr std::string_view idPrefix = "mvk_";
    return std::string(pathOf(folder)).append("/").append(id.substr(idPrefix.size()));
}

void Rule::run(MainValidatorController& controller, const Indices& indices) const {
    controller.setzeRegel(key(), Regelart::FEHLER, false);

    // A semantic index of 12000 is cut to 9999 rows; a rule that runs once has just row 1.
    const std::int32_t lastRow = runs == eachRow ? std::min(controller.getMaxSemanticIndex(), maxRows) : 1;
    IterationInterval interval({noUsb, 1, 1}, {noUsb, 1, lastRow});
    if (runs == eachRow && !interval.restrictToIndices(indices))
        return;

    IterationStateGenerator states = interval.createGenerator();
    // Shared by all rows of this run, and new for the next.
    RepetitionNotUniqueErrorCache duplicates;
    try {
        for (; states.hasNext(); states.advance()) {
            if (when({controller, states.peek(), duplicates}))
                controller.addFehler(std::string(at.name()), states.peek(), std::string(code), text);
        }
    } catch (const std::runtime_error& error) {
        // Findings from earlier rows stay reported.
        controller.addAuswertungsFehler(std::string(at.name()), interval.getFirstIterationState(), std::string(code),
                                        error);
    }
}

Rules collect(std::initializer_list<Rules (*)()> chapters) {
    Rules all;
    for (const auto chapter : chapters)
        std::ranges::move(chapter(), std::back_inserter(all));
    return all;
}

} // namespace vexo_bilanz_13
