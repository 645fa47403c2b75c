#pragma once

#include <string>
#include <string_view>

/// The outer layers of an archive: its plain content is compressed with gzip and then scrambled.
/// Scrambling keeps the file from being taken for an ordinary one and edited. It hides nothing.
namespace tarmeko_7_43 {

std::string toStoredForm(std::string_view plain);

/// Throws std::runtime_error when the bytes do not inflate. A stream that merely stops gives what it holds so far.
std::string fromStoredForm(std::string stored);

} // namespace tarmeko_7_43
