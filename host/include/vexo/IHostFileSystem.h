#pragma once

#include "vexo/Export.h"

#include <cstdint>
#include <string>

namespace vexo::plugin2::iface {

/// The host's access to one file at a time: the one last named with `setPath`.
class VEXO_API IHostFileSystem {
public:
    enum class Access : std::int32_t { exists = 0, writable = 2 };

    virtual ~IHostFileSystem() = default;

    virtual void setPath(const std::string& path) = 0;
    virtual const std::string& getPfad() const = 0;

    virtual bool checkAccess(Access access) const = 0;

    /// Creates the file, empty, and holds it open until `release`. Fails when it exists already.
    virtual bool create() = 0;
    /// Closes the file that `create` made. The file stays.
    virtual void release() = 0;

    /// Replaces `content` with the file's bytes; on failure it leaves `content` alone.
    virtual bool leseDatei(std::string& content) const = 0;
};

} // namespace vexo::plugin2::iface
