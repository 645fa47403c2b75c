#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

// Random numbers and identifiers that need to differ, not to be secret.

namespace vexo::util {

/// Mixed from the time, the process id and the processor time used.
std::uint64_t makeRandomSeed();

std::mt19937 createRandomEngine();

/// `length` digits and capitals, never "0" or "O", in which none of the excluded texts occurs. Throws
/// std::runtime_error when the exclusions leave next to nothing.
std::string randomId(std::mt19937& engine, std::size_t length, const std::set<std::string>& excluded = {});

/// Uniform in [min, max). Throws std::range_error when that is empty.
std::int32_t randomInt(std::mt19937& engine, std::int32_t min, std::int32_t max);

std::int32_t randomNonNegativeInt(std::mt19937& engine);

} // namespace vexo::util
