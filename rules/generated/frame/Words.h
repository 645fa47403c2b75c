#pragma once

#include "rules/generated/fields/Field.h"
#include "rules/generated/frame/Term.h"

#include <initializer_list>
#include <vector>

// The words in which rules are written. A value that has failed the formal check passes none of these tests.
namespace vexo_bilanz_13 {

// ---- What a word looks at ------------------------------------------------------------------------------------------

/// One instance of a field. A bare field stands for its only instance or, if it repeats, for its first row.
struct Cell {
    consteval Cell(const char* name) : field(name) {}
    constexpr Cell(Field field, bool inCurrentRow = false) : field(field), inCurrentRow(inCurrentRow) {}

    Field field;
    bool inCurrentRow = false;
};

/// The field in the row at which a rule that runs for `eachRow` stands.
constexpr Cell row(Field field) {
    return {field, true};
}

/// Every row of some fields.
struct Rows {
    std::vector<Field> fields;
};

Rows rows(Field field);
Rows rows(std::initializer_list<Field> fields);

/// Texts that a field is compared with, byte for byte: a named array, or a list in braces.
struct Literals : std::vector<std::string_view> {
    Literals(std::initializer_list<std::string_view> texts) : vector(texts) {}
    template <std::size_t size>
    Literals(const std::string_view (&texts)[size]) : vector(texts, texts + size) {}
};

// ---- Presence ------------------------------------------------------------------------------------------------------

Condition filled(Cell cell);
Condition empty(Cell cell);
Condition empty(const Rows& all);
Condition anyFilled(const Rows& all);
/// More than one of them.
Condition severalFilled(std::initializer_list<Cell> cells);

// ---- Values. The first four hold only for a cell that is filled. ---------------------------------------------------

Condition is(Cell cell, std::string_view value);
Condition isNot(Cell cell, std::string_view value);
Condition oneOf(Cell cell, const Literals& values);
Condition noneOf(Cell cell, const Literals& values);
Condition emptyOrNoneOf(Cell cell, const Literals& values);
/// Holds as well when there is no row at all.
Condition noRowIn(const Rows& all, const Literals& values);

/// Another row has the same value as the current one. A rule can ask this of one field only.
Condition duplicated(Field field);

// ---- Numbers -------------------------------------------------------------------------------------------------------

Number num(Cell cell);
Condition nonZero(Cell cell);
Condition emptyOrZero(Cell cell);

/// These pass over empty rows.
Number sum(const Rows& all);
Number min(const Rows& all);
Number max(const Rows& all);
Number count(const Rows& all);

// ---- Dates and texts -----------------------------------------------------------------------------------------------

Date date(Cell cell);
Number year(Date date);

Text text(Cell cell);
/// Missing when the value is shorter.
Text prefix(Cell cell, std::int32_t length);

} // namespace vexo_bilanz_13
