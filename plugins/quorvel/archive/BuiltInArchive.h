#pragma once

#include <string_view>

namespace vexo::tarmeko {

/// The configuration archive that the build packed, in its stored form.
std::string_view builtInArchive();

} // namespace vexo::tarmeko
