#pragma once

#include "reader/Core/Extraction/FieldWriter.h"
#include "reader/Core/Instance/FactCoordinates.h"

#include <map>

namespace tarmeko_7_43 {

/// Gives each key of a table, such as a partner's, one row in all fields. Each set of axes counts its own rows.
class RowRegister {
public:
    /// Gives the key the row of the shareholder tuple that declares it. False if it has a row already, which stays.
    bool registerPartnerRow(const FactCoordinates& key, Row row);

    /// The key's row. A new key gets the one after the highest so far.
    Row assignRowIndex(const FactCoordinates& key);

private:
    std::map<FactCoordinates, Row> m_rows;
    std::map<FactCoordinates, Row> m_highestRowByAxes;
};

} // namespace tarmeko_7_43
