#pragma once

#include "reader/Core/Findings/Catalogue.h"
#include "reader/Core/Findings/Operands.h"

#include <initializer_list>

namespace tarmeko_7_43 {

class ProcessingContext;

namespace findings {

/// Words the finding and hands it to the context's result sink.
void deliver(FindingId id, std::initializer_list<const Operand*> operands, const char* key, ProcessingContext& context);
void deliver(FindingId id, const Caught& error, ProcessingContext& context);

/// The base of the error classes. They have no state: the type is the finding.
template <FindingId row>
struct ForCondition {
    static constexpr FindingId id = row;
    static constexpr std::string_view code = getRow(row).code;
};

template <FindingId row, class Signature>
struct ErrorClass;

template <FindingId row, class... Parameters>
struct ErrorClass<row, void(Parameters...)> : ForCondition<row> {
    /// Reports the finding. `key` tells the host which rule was broken.
    void operator()(const Parameters&... operands, const char* key, ProcessingContext& context) const {
        deliver(row, {&operands...}, key, context);
    }
};

template <FindingId row>
struct ErrorClass<row, void(Caught)> : ForCondition<row> {
    void operator()(const Caught& error, ProcessingContext& context) const { deliver(row, error, context); }
};

namespace classes {
#define FINDING(name, code, range, parameters, text)                                                                   \
    struct name : ErrorClass<FindingId::name, void parameters> {};
#include "reader/Core/Findings/Findings.def"
#undef FINDING
} // namespace classes

} // namespace findings

using namespace findings::classes;

/// Reports a finding that exists in all taxonomy versions; `ResultHandler::get` has the others.
///
///     report<FehlerArcDuplikat>(link, arc.getFrom(), arc.getTo(), "3.5.3.9", context);
template <class Error>
requires(findings::getRow(Error::id).versions == versions::always) inline constexpr Error report{};

} // namespace tarmeko_7_43
