#pragma once

#include "rules/generated/fields/Field.h"
#include "rules/generated/frame/Term.h"
#include "rules/runtime/boundary/Indices.h"

#include <string>
#include <vector>

namespace ombrelrules_45_0 {
class MainValidatorController;
}

namespace vexo_bilanz_13 {

enum class Runs { once, eachRow };

using enum Folder;
using enum Runs;

/// One plausibility rule: when its condition holds, it reports an error.
struct Rule {
    /// "mvk_" and the rule's name.
    std::string_view id;
    /// It need not be that of the reported field.
    Folder folder;
    std::string_view code;
    Runs runs = once;
    Condition when;
    /// The field that the finding names. A partial check runs the rule for this field.
    Field at;
    /// "$field@-2@1@1.Wert$" stands for the value of a field, and "$field@-2@1@e.Wert$" for that in the current row.
    std::string_view text;

    /// The path of the folder and the rule's name.
    std::string key() const;

    /// `indices` narrow a rule over rows down to one of them. The first std::runtime_error of the condition ends the
    /// rule and becomes a finding at its first row; other exceptions pass through.
    void run(ombrelrules_45_0::MainValidatorController& controller, const ombrelrules_45_0::Indices& indices) const;
};

using Rules = std::vector<Rule>;

/// The rules of all these chapters.
Rules collect(std::initializer_list<Rules (*)()> chapters);

} // namespace vexo_bilanz_13
