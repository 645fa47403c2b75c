/*
 * Prints each measure as it comes and remembers whether one has missed its limit.
 */
#include "bench/Table.h"

#include <boost/format.hpp>

#include <iostream>

namespace vexo::bench {

Table::Table() {
    std::cout << boost::format("%-26s %10s %13s %9s %7s") % "measure" % "check" % "floor" % "ratio" % "limit"
              << std::endl;
}

void Table::add(std::string_view measure, const Figures& figures, Limit limit) {
    // 120 against a floor of 50 gives 2.4, which keeps an atMost of 3. A ratio equal to the limit
    // is kept too.
    const double ratio = figures.check / figures.floor;
    const bool isUpper = limit.kind == Limit::atMost;
    const bool isKept = isUpper ? ratio <= limit.ratio : ratio >= limit.ratio;
    // Sticks once set, so later rows cannot clear it.
    m_anyIsOver |= !isKept;

    std::cout << boost::format("%-26s %10.1f %-2s %10.1f %-2s %6.2f  %s %-4.1f  %s") % measure % figures.check %
                     figures.unit % figures.floor % figures.unit % ratio % (isUpper ? "<=" : ">=") % limit.ratio %
                     (isKept ? "ok" : "over")
              << std::endl;
}

} // namespace vexo::bench
