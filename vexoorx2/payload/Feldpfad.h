#pragma once

#include "vexoorx2/payload/ORXIdentifier.h"

#include <string_view>

// How documents and messages write a field instance. Whatever needs an index throws std::invalid_argument for an
// identifier that has none.
namespace vexo::orx2 {

/// "/A[1]/B[2]/C[3]". The field takes the last index, and a level for which none is left gets "*".
/// Empty for a key that is no path.
std::string getFeldpfadMitIndizes(const rules::IIdentifier& feld);

/// "C/1.3": the field with its first and last index, then "@" and the sub-area if there is one.
std::string getKurzFeldpfad(const rules::IIdentifier& feld);

/// What follows the key's last "/", or the whole key.
std::string getFeldname(const rules::IIdentifier& feld);

/// "A" for "/A/B/C". Empty when the key has only one level.
std::string getObersterPfadteil(const rules::IIdentifier& feld);

/// 3 for "/A/B/C".
std::size_t countLevels(std::string_view path);

/// A repetition that was not found is written as "0".
std::string formatIndex(std::int32_t index);

/// Empty when there is no sub-area.
std::string formatUsb(std::int32_t usb);

} // namespace vexo::orx2
