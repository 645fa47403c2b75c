/*
 * Turns cells and rows into references and wraps runtime queries on them as terms. References and
 * value sets are built once, when a word is called, and captured by the term; a current row is
 * filled in from the IterationState at evaluation. Presence tests and aggregates go through test
 * and aggregate, which take a RuntimeController member function over a list of references. The
 * other words call the controller in a lambda of their own or combine existing words.
 */
#include "rules/generated/frame/Words.h"

#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/data/IterationInterval.h"
#include "rules/runtime/data/RtIdentifierTemplateBuilder.h"
#include "rules/runtime/engine/RuntimeController.h"

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

namespace {

/// Every field lies in the one instance of its group, and has no USB.
RtIdentifierTemplateBuilder inItsGroup(Field field) {
    RtIdentifierTemplateBuilder builder;
    builder.setName(std::string(field.name())).setRelative(true).setUsb(noUsb).addIndex(1);
    return builder;
}

// The index added here comes second, after the group's 1. indexFromState leaves the row open until
// evaluation, so one built term serves all rows; a bare field gets the fixed row 1.
RtIdentifierTemplate referenceTo(Cell cell) {
    return inItsGroup(cell.field).addIndex(cell.inCurrentRow ? indexFromState : 1).build();
}

FeldReferenzen referencesTo(std::initializer_list<Cell> cells) {
    FeldReferenzen references;
    for (const Cell cell : cells)
        references.push_back(referenceTo(cell));
    return references;
}

FeldReferenzen referencesTo(const Rows& all) {
    FeldReferenzen references;
    // Gives one reference per field, with a range over its rows: two fields of 50 rows each yield
    // two references, not a hundred.
    for (const Field field : all.fields)
        references.push_back(inItsGroup(field).addRange(1, field.record().lastRow()).build());
    return references;
}

// Copies the texts, so that a condition does not depend on the array or list behind the string
// views. Duplicates collapse.
std::set<ORXString> setOf(const Literals& values) {
    std::set<ORXString> set;
    for (const std::string_view value : values)
        set.emplace(std::string(value));
    return set;
}

/// An operation of the runtime over a list of references.
template <class Result>
using ListOperation = Result (RuntimeController::*)(const IterationState&, const FeldReferenzen&) const;

Condition test(ListOperation<Pruefergebnis> operation, FeldReferenzen references) {
    return Condition([operation, references = std::move(references)](const Evaluation& at) {
        return holds((at.controller.*operation)(at.state, references));
    });
}

Number aggregate(ListOperation<ORXRationalNumber> operation, const Rows& all) {
    return Number([operation, references = referencesTo(all)](const Evaluation& at) {
        return (at.controller.*operation)(at.state, references);
    });
}

} // namespace

Rows rows(Field field) {
    return {{field}};
}

Rows rows(std::initializer_list<Field> fields) {
    return {fields};
}

Condition filled(Cell cell) {
    return test(&RuntimeController::sindAlleWerthaltig, referencesTo({cell}));
}

Condition empty(Cell cell) {
    return test(&RuntimeController::sindAlleLeer, referencesTo({cell}));
}

Condition empty(const Rows& all) {
    return test(&RuntimeController::sindAlleLeer, referencesTo(all));
}

Condition anyFilled(const Rows& all) {
    return test(&RuntimeController::istEinerWerthaltig, referencesTo(all));
}

Condition severalFilled(std::initializer_list<Cell> cells) {
    return test(&RuntimeController::sindMehrereWerthaltig, referencesTo(cells));
}

Condition is(Cell cell, std::string_view value) {
    return oneOf(cell, {value});
}

Condition isNot(Cell cell, std::string_view value) {
    return noneOf(cell, {value});
}

Condition oneOf(Cell cell, const Literals& values) {
    return Condition([reference = referenceTo(cell), set = setOf(values)](const Evaluation& at) {
        return holds(at.controller.istInMenge(at.state, reference, set));
    });
}

// Asks the runtime a question of its own instead of negating oneOf, because an empty cell must
// fail both.
Condition noneOf(Cell cell, const Literals& values) {
    return Condition([reference = referenceTo(cell), set = setOf(values)](const Evaluation& at) {
        return holds(at.controller.istNichtInMenge(at.state, reference, set));
    });
}

Condition emptyOrNoneOf(Cell cell, const Literals& values) {
    // noneOf fails for an empty cell, so that case is added in front.
    return empty(cell) || noneOf(cell, values);
}

Condition noRowIn(const Rows& all, const Literals& values) {
    const std::set<std::string> set(values.begin(), values.end());
    return Condition([references = referencesTo(all), set](const Evaluation& at) {
        return holds(at.controller.istKeinerInMenge(at.state, references, set));
    });
}

Condition duplicated(Field field) {
    // Has to match the order in which referenceTo adds its indices: group first, row second.
    constexpr std::int32_t rowPosition = 2;
    return Condition([references = referencesTo({row(field)}), layers = Indices{rowPosition}](const Evaluation& at) {
        // at.duplicates is shared by all conditions of one rule call, so a second duplicated field
        // in the same rule would work on the same cache.
        return holds(
            at.controller.istEindeutig(at.state, references, layers, at.duplicates, IterationInterval::noCheckedLayer));
    });
}

Number num(Cell cell) {
    return Number([reference = referenceTo(cell)](const Evaluation& at) {
        return at.controller.getZahlWert(at.state, reference);
    });
}

Condition nonZero(Cell cell) {
    // The 0 becomes a constant Number through the implicit constructor. A reported 0 passes filled
    // and fails the comparison; an empty cell already stops at filled.
    return filled(cell) && num(cell) != 0;
}

Condition emptyOrZero(Cell cell) {
    return empty(cell) || num(cell) == 0;
}

Number sum(const Rows& all) {
    return aggregate(&RuntimeController::summe, all);
}

Number min(const Rows& all) {
    return aggregate(&RuntimeController::minWert<ORXRationalNumber>, all);
}

Number max(const Rows& all) {
    return aggregate(&RuntimeController::maxWert<ORXRationalNumber>, all);
}

Number count(const Rows& all) {
    return aggregate(&RuntimeController::anzahl, all);
}

Date date(Cell cell) {
    return Date([reference = referenceTo(cell)](const Evaluation& at) {
        return at.controller.getDatumWert(at.state, reference);
    });
}

Number year(Date date) {
    // The date term is evaluated first, at the same place. The result is a Number, so it can be
    // compared with num or with a constant.
    return Number([date = std::move(date)](const Evaluation& at) { return RuntimeController::getJahr(date(at)); });
}

Text text(Cell cell) {
    return Text([reference = referenceTo(cell)](const Evaluation& at) {
        return at.controller.getStringWert(at.state, reference);
    });
}

Text prefix(Cell cell, std::int32_t length) {
    return Text([reference = referenceTo(cell), length](const Evaluation& at) {
        // getTeilString is given a resolved identifier, not a reference and a state, so the row
        // has to be resolved here, at evaluation.
        return at.controller.getTeilString(toRtInternalIdentifier(reference, at.state), 0, length);
    });
}

} // namespace vexo_bilanz_13
