/*
 * Declares a file accessor that works on one stored path and can hold one created file open
 * between calls.
 */
#pragma once

#include "vexo/IHostFileSystem.h"

#include <cstdio>
#include <memory>

namespace vexo::host {

/// The files of this machine.
class VEXO_API FileSystem final : public plugin2::iface::IHostFileSystem {
public:
    void setPath(const std::string& path) override;
    const std::string& getPfad() const override;
    bool checkAccess(Access access) const override;
    bool create() override;
    void release() override;
    bool leseDatei(std::string& content) const override;

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    File open(const char* mode) const;

    std::string m_path;
    // The null deleter does no harm, because unique_ptr skips it for a null pointer; assigning
    // from open brings fclose along.
    File m_created{nullptr, nullptr};
};

} // namespace vexo::host
