#pragma once

#include "rules/runtime/values/ORXDate.h"
#include "rules/runtime/values/ORXRationalNumber.h"
#include "rules/runtime/values/ORXString.h"
#include "rules/runtime/values/Pruefergebnis.h"

#include <chrono>
#include <functional>

namespace ombrelrules_45_0 {
class IterationState;
class RepetitionNotUniqueErrorCache;
class RuntimeController;
} // namespace ombrelrules_45_0

// The expressions from which the condition of a rule is put together. They are built once, never change, and may be
// evaluated from any thread. Words.h has the words that they start from.
namespace vexo_bilanz_13 {

/// Where a term is evaluated: on the data of one run, at one row.
struct Evaluation {
    const ombrelrules_45_0::RuntimeController& controller;
    const ombrelrules_45_0::IterationState& state;
    /// Lives for one call of one rule.
    ombrelrules_45_0::RepetitionNotUniqueErrorCache& duplicates;
};

template <class Value>
class Term {
public:
    using Formula = std::function<Value(const Evaluation&)>;

    explicit Term(Formula formula) : m_formula(std::move(formula)) {}

    Value operator()(const Evaluation& at) const { return m_formula(at); }

private:
    Formula m_formula;
};

/// There is no `operator!`, on purpose. A value that has failed the formal check is neither filled nor empty, neither
/// equal nor unequal, and so makes no rule fire. A negation would turn "unknown" into "true".
using Condition = Term<bool>;

/// These two evaluate their right side only when the left one does not decide.
Condition operator&&(Condition left, Condition right);
Condition operator||(Condition left, Condition right);

/// A condition with a name. It is a constant, and built only when a rule uses it.
struct Gate {
    Condition (*build)();

    operator Condition() const { return build(); }
};

/// Exact. A missing value counts as 0.
struct Number : Term<ombrelrules_45_0::ORXRationalNumber> {
    using Term::Term;
    Number(std::int32_t constant);
};

Number operator+(Number left, Number right);
Number operator-(Number left, Number right);
Condition operator==(Number left, Number right);
Condition operator!=(Number left, Number right);
Condition operator<(Number left, Number right);
Condition operator>(Number left, Number right);

/// A missing date fails every comparison. A constant is written `2014y / 12 / 31`.
struct Date : Term<ombrelrules_45_0::ORXDate> {
    using Term::Term;
    Date(std::chrono::year_month_day constant);
};

using namespace std::chrono_literals;

Condition operator!=(Date left, Date right);
Condition operator<(Date left, Date right);
Condition operator>(Date left, Date right);
Condition operator>=(Date left, Date right);

/// A missing text fails both comparisons.
using Text = Term<ombrelrules_45_0::ORXString>;

Condition operator==(Text left, Text right);
Condition operator!=(Text left, Text right);

/// A rule acts on every result of the runtime but "false", an uncertain one included.
constexpr bool holds(ombrelrules_45_0::Pruefergebnis result) {
    return result != ombrelrules_45_0::Pruefergebnis::FALSCH;
}

} // namespace vexo_bilanz_13
