#pragma once

#include "reader/Core/Numbers/VytRational.h"

#include <map>

namespace tarmeko_7_43 {

/// Adds up shares, and tells whether they reach one.
class VytRational::Sum {
public:
    /// Throws `std::runtime_error` for an invalid term.
    void add(const VytRational& term);

    /// True if the shares reach one. Terms of one denominator count together and the largest count first, so negative
    /// terms cannot undo that. Otherwise false, and `total` is the whole sum.
    bool evaluate(VytRational& total) const;

private:
    std::map<std::string, VytRational> m_sumsByDenominator;
    VytRational m_total;
    VytRational m_positiveTotal; ///< Of those sums by denominator that are positive.
};

} // namespace tarmeko_7_43
