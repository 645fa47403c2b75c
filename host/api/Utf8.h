#pragma once

namespace vexo::host {

/// Whether a byte of UTF-8 text continues a character rather than starting one.
constexpr bool continuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace vexo::host
