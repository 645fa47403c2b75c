#pragma once

#include "rules/generated/fields/Field.h"
#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/boundary/ErgebnisFacade.h"

#include <string>
#include <vector>

namespace vexo_bilanz_13::test {

/// An empty text takes the value away.
struct Value {
    Field field;
    std::string_view text;
    std::int32_t row = 1;

    ombrelrules_45_0::RtExternalIdentifier instance() const;
};

/// The values of a made-up filing. Of two for the same instance, the later one counts.
struct Filing {
    Filing(std::initializer_list<Value> values = {}) : values(values) {}

    Filing with(const Filing& more) const;
    ombrelrules_45_0::DatenImpl toDaten() const;

    std::vector<Value> values;
};

using Finding = ombrelrules_45_0::ErgebnisFacade::Meldung;
using Codes = std::vector<std::string>;

/// The findings of a full check, the formal ones included. Tax numbers need only have the right form.
std::vector<Finding> checkAll(const Filing& filing);

Codes codesOf(const std::vector<Finding>& findings);

} // namespace vexo_bilanz_13::test
