/*
 * Keeps one row for each key, and the highest row for each set of axes.
 */
#include "reader/Core/Extraction/RowRegister.h"

#include <algorithm>

namespace tarmeko_7_43 {

bool RowRegister::registerPartnerRow(const FactCoordinates& key, Row row) {
    if (!m_rows.try_emplace(key, row).second)
        return false;
    Row& highest = m_highestRowByAxes[key.toWildcard()];
    highest = std::max(highest, row);
    return true;
}

Row RowRegister::assignRowIndex(const FactCoordinates& key) {
    const auto [entry, isNew] = m_rows.try_emplace(key);
    // After registered rows 1 and 3, a new key on the same axes gets 4.
    if (isNew)
        entry->second = ++m_highestRowByAxes[key.toWildcard()];
    return entry->second;
}

} // namespace tarmeko_7_43
