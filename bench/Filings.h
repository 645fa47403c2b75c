#pragma once

#include <string>

/// The filings that are measured: tax balance sheets of a limited partnership, on the grown sample taxonomy.
namespace vexo::bench {

/// How much of each kind a filing has, beside the few dozen facts that all have.
struct Shape {
    int positions = 0;
    int accountBalances = 0;
    /// Each has a tuple, and three rows in the table of equity accounts.
    int partners = 2;
    /// Further partners, who hold no capital and all have the first partner's key. Each use of it is a finding.
    int namesakes = 0;
    /// When above 0, the total assets are this many nines: in whole euros, too long for their field, and more than the
    /// sum of their parts.
    int digitsOfTotalAssets = 0;
};

/// A tenth of the facts are positions, as far as the taxonomy has them. Account balances and partners share the rest.
Shape mixOf(int facts);

/// It is clean unless it has namesakes or long total assets.
std::string writeFiling(const Shape& shape);

} // namespace vexo::bench
