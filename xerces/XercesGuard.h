#pragma once

#include <memory>

namespace vexo {

/// Keeps Xerces initialised. Whoever owns a parser, a grammar pool or a document holds a guard that outlives it,
/// usually as its first member.
///
/// Xerces counts its users but takes no lock to do so, and starting it is slow. So each binary starts it once, with its
/// first guard, and stops it when the binary is unloaded and its last guard has gone. Guards may be made on any thread.
class XercesGuard {
public:
    /// Throws std::runtime_error when Xerces cannot be started.
    XercesGuard();

private:
    class Library;
    std::shared_ptr<const Library> m_library;
};

} // namespace vexo
