#pragma once

#include "rules/generated/fields/FieldTable.h"

#include <cstddef>

namespace vexo_bilanz_13 {

/// A field of the table, written as its name. The name is looked up by the compiler: a mistyped one does not build.
class Field {
public:
    consteval Field(const char* name) {
        const std::string_view wanted = name;
        while (m_number < fieldTable.size() && fieldTable[m_number].name != wanted)
            ++m_number;
        if (m_number == fieldTable.size())
            noFieldHasThisName();
    }

    constexpr std::size_t number() const { return m_number; }
    constexpr const FieldRecord& record() const { return fieldTable[m_number]; }
    constexpr std::string_view name() const { return record().name; }

private:
    /// Not a constant expression, so that the compiler's message names it.
    static void noFieldHasThisName();

    std::size_t m_number = 0;
};

} // namespace vexo_bilanz_13
