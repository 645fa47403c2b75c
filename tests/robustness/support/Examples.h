#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The filings in examples/, and the means to spoil them.
namespace vexo::test {

/// Such as "gmbh" or "faulty/gmbh-wrong-sum". Throws std::runtime_error if there is none.
std::string example(std::string_view name);

/// All of them, clean and faulty, in the order of their paths.
std::vector<std::string> allExamples();

/// With the first `part` replaced. Throws std::out_of_range if there is none.
std::string replaced(std::string text, std::string_view part, std::string_view replacement);

std::string repeated(std::string_view text, std::size_t count);

} // namespace vexo::test
