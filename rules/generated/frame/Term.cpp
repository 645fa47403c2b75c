/*
 * Builds the leaves and operators of the expression tree that a rule condition consists of.
 * Constants become terms that return a stored value; operators capture both operands in a lambda
 * and yield a new, larger term. No filing is read while a tree is built: the work happens when the
 * outermost term is called and hands the same Evaluation down to its operands. Comparisons leave
 * the decision to RuntimeController and turn its Pruefergebnis into a bool through holds.
 */
#include "rules/generated/frame/Term.h"

#include "rules/runtime/engine/RuntimeController.h"

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;
using enum Vergleichsoperator;

namespace {

template <class Value>
auto always(Value value) {
    return [value = std::move(value)](const Evaluation&) { return value; };
}

ORXRationalNumber toNumber(std::int64_t value) {
    return ORXRationalNumber(RationalNumber(value));
}

Pruefergebnis compare(Vergleichsoperator op, const ORXRationalNumber& left, const ORXRationalNumber& right) {
    return RuntimeController::vergleicheZahlen(op, left, right);
}

Pruefergebnis compare(Vergleichsoperator op, const ORXDate& left, const ORXDate& right) {
    return RuntimeController::vergleicheDaten(op, left, right);
}

Pruefergebnis compare(Vergleichsoperator op, const ORXString& left, const ORXString& right) {
    return RuntimeController::vergleicheStrings(op, left, right);
}

// Value is deduced from the Term base, so Number and Date fit as well as Text, and Value then
// selects the overload of compare. Capturing just the Term part loses nothing, as Number and Date
// add no fields.
template <class Value>
Condition comparison(Vergleichsoperator op, Term<Value>&& left, Term<Value>&& right) {
    return Condition([op, left = std::move(left), right = std::move(right)](const Evaluation& at) {
        // The named local fixes the order, right before left; as two plain arguments the calls
        // would run in an unspecified order.
        const Value rightValue = right(at);
        return holds(compare(op, left(at), rightValue));
    });
}

Number arithmetic(auto operation, Number&& left, Number&& right) {
    return Number([operation, left = std::move(left), right = std::move(right)](const Evaluation& at) {
        const ORXRationalNumber rightValue = right(at);
        // The right side is computed first but still passed second: 5 - 3 becomes operation(5, 3),
        // which gives 2.
        return operation(left(at), rightValue);
    });
}

} // namespace

Number::Number(std::int32_t constant) : Term(always(toNumber(constant))) {}

// The date is created once, at construction. The parts go in as day, month, year: 2014y / 12 / 31
// is passed as 31, 12, 2014.
Date::Date(std::chrono::year_month_day constant)
    : Term(always(RuntimeController::erzeugeDatum(
          toNumber(unsigned{constant.day()}), toNumber(unsigned{constant.month()}), toNumber(int{constant.year()})))) {}

Condition operator&&(Condition left, Condition right) {
    // An overloaded && receives both operands already built; it is the built-in && inside the
    // lambda that skips evaluating the right one.
    return Condition(
        [left = std::move(left), right = std::move(right)](const Evaluation& at) { return left(at) && right(at); });
}

Condition operator||(Condition left, Condition right) {
    return Condition(
        [left = std::move(left), right = std::move(right)](const Evaluation& at) { return left(at) || right(at); });
}

// clang-format off
Number operator+(Number left, Number right) { return arithmetic(std::plus(), std::move(left), std::move(right)); }
Number operator-(Number left, Number right) { return arithmetic(std::minus(), std::move(left), std::move(right)); }

Condition operator==(Number left, Number right) { return comparison(gleich, std::move(left), std::move(right)); }
Condition operator!=(Number left, Number right) { return comparison(ungleich, std::move(left), std::move(right)); }
Condition operator<(Number left, Number right) { return comparison(kleiner, std::move(left), std::move(right)); }
Condition operator>(Number left, Number right) { return comparison(groesser, std::move(left), std::move(right)); }

Condition operator!=(Date left, Date right) { return comparison(ungleich, std::move(left), std::move(right)); }
Condition operator<(Date left, Date right) { return comparison(kleiner, std::move(left), std::move(right)); }
Condition operator>(Date left, Date right) { return comparison(groesser, std::move(left), std::move(right)); }
Condition operator>=(Date left, Date right) { return comparison(groesserGleich, std::move(left), std::move(right)); }

Condition operator==(Text left, Text right) { return comparison(gleich, std::move(left), std::move(right)); }
Condition operator!=(Text left, Text right) { return comparison(ungleich, std::move(left), std::move(right)); }
// clang-format on

} // namespace vexo_bilanz_13
