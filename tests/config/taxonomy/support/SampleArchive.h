#pragma once

#include <string_view>

namespace tarmeko_7_43::test {

/// A stored archive with the sample taxonomy, whichever one the plug-in is built with: all modules in version 6.6, and
/// gcd and gaap-ci in version 5.3.
std::string_view sampleArchive();

} // namespace tarmeko_7_43::test
