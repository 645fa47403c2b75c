#pragma once

#include <string_view>

namespace tarmeko_7_43::test {

/// A stored archive with the sample taxonomy, whichever one the plug-in is built with: all modules in version 6.6, and
/// gcd, gaap-ci and fi in the versions 5.3 to 6.4.
std::string_view sampleArchive();

} // namespace tarmeko_7_43::test
