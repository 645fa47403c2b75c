#pragma once

#include <cstdint>
#include <string>

namespace tarmeko_7_43 {

/// Follows the progress of a run.
class ReaderStatusObserver {
public:
    virtual ~ReaderStatusObserver() = default;

    /// `step` counts from 1 to 9, though a run may skip steps; `text` describes it in UTF-8.
    virtual void statusUpdate(std::uint32_t step, const std::string& text, std::uint16_t percent) = 0;
};

} // namespace tarmeko_7_43
