#pragma once

#include "util/fs/Path.h"

// Questions to the operating system about paths. Safe to call from any thread.

namespace vexo::util {

enum class FileType {
    none = 0, ///< Nothing of that name exists, or it is no valid name.
    file = 2, ///< Anything but a directory.
    directory = 3,
};

// These throw exception::VexoException when the system refuses to answer.

FileType getFileType(const Path& path);
bool exists(const Path& path);
Path getCurrentDirectory();
Path getTempDirectory();

/// Whether an existing file can be opened for reading and writing, and nobody holds a lock on it. Never waits.
bool canOpenExclusively(const Path& path);

// These give the empty path instead.

Path getExecutablePath();
/// The loaded binary that contains the address; for null, the one that contains this code.
Path getModulePath(const void* address = nullptr);
Path getModuleDirectory(const void* address = nullptr);

} // namespace vexo::util
