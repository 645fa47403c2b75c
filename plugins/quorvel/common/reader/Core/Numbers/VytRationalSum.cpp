/*
 * Keeps a sum for each reduced denominator, the total of those sums that are positive, and the
 * plain total.
 */
#include "reader/Core/Numbers/VytRationalSum.h"

#include "reader/Core/Numbers/BigNumbers.h"

#include <stdexcept>

namespace tarmeko_7_43 {

void VytRational::Sum::add(const VytRational& term) {
    if (!term.isValid())
        throw std::runtime_error("Numerische Verknuepfungsoperation mit ungueltigem Wert");

    VytRational& partial = m_sumsByDenominator[term.getDenominatorText()];
    // The old partial sum leaves the positive total before the new one enters: after 1/4 and 1/4
    // it holds 1/2, not 3/4.
    if (partial.isPositive())
        m_positiveTotal.setValue({m_positiveTotal.getValue().exact - partial.getValue().exact});
    if (partial.add(term).isPositive())
        m_positiveTotal.add(partial);
    m_total.add(term);
}

bool VytRational::Sum::evaluate(VytRational& total) const {
    const bool reachesOne = m_positiveTotal.isAtLeastOne();
    total = reachesOne ? m_positiveTotal : m_total;
    return reachesOne;
}

} // namespace tarmeko_7_43
