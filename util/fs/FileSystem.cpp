/*
 * Asks the operating system about files, directories and loaded binaries, and turns its answers
 * into the library's paths and exceptions. The questions about file types and standard directories
 * go through error codes, so that absence can be told from a real failure, which is thrown with
 * the system's number. The questions about binaries swallow errors and answer with an empty path.
 */
#include "util/fs/FileSystem.h"

#include "util/fs/VexoException.h"
#include "util/number/Conversions.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace vexo::util {
namespace {

namespace fs = std::filesystem;
using exception::VexoException;

[[noreturn]] void throwSystemError(std::int32_t code, const std::string& message, std::error_code error) {
    throw VexoException(code, message + ", Systemfehlercode " + toString(error.value()));
}

// A name that is too long or invalid cannot belong to a file, so it counts as absent. Other
// errors, such as a parent directory that may not be searched, make `getFileType` throw.
bool meansAbsent(std::error_code error) {
    using enum std::errc;
    return error == no_such_file_or_directory || error == not_a_directory || error == filename_too_long ||
           error == invalid_argument;
}

// The parameter's type picks the overload that reports through an error code instead of throwing.
Path askForDirectory(fs::path (*ask)(std::error_code&), const char* failure) {
    std::error_code error;
    const fs::path directory = ask(error);
    if (error)
        throwSystemError(VexoException::unusableDirectoryOrName, failure, error);
    return directory.string();
}

} // namespace

FileType getFileType(const Path& path) {
    if (path.str().find('\0') != std::string::npos)
        return FileType::none; // The system would answer for the part before it.

    std::error_code error;
    // Follows symbolic links: a link to a directory is a directory, and a dangling one is nothing.
    const fs::file_status status = fs::status(path.str(), error);
    if (meansAbsent(error))
        return FileType::none;
    if (error) {
        throwSystemError(VexoException::fileAccessError,
                         "Die Dateiattribute von " + path.str() + " konnten nicht gelesen werden", error);
    }
    return fs::is_directory(status) ? FileType::directory : FileType::file;
}

bool exists(const Path& path) {
    return getFileType(path) != FileType::none;
}

Path getCurrentDirectory() {
    return askForDirectory(fs::current_path, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln");
}

Path getTempDirectory() {
    return askForDirectory(fs::temp_directory_path,
                           "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln");
}

bool canOpenExclusively(const Path& path) {
    // Nothing is created, so a missing file gives false. O_NONBLOCK keeps the open from waiting,
    // for instance on a pipe.
    const int file = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    // The system has two kinds of lock, which do not see each other.
    const bool isFree = ::flock(file, LOCK_EX | LOCK_NB) == 0 && ::lockf(file, F_TEST, 0) == 0;
    ::close(file);
    // Closing has already released the lock, so the answer describes a moment and reserves
    // nothing.
    return isFree;
}

Path getExecutablePath() {
    std::error_code ignored;
    // On failure the link reads as an empty path, which is the promised answer.
    return fs::read_symlink("/proc/self/exe", ignored).string();
}

Path getModulePath(const void* address) {
    static const char inThisModule = 0;
    Dl_info symbol;
    void* found = nullptr;
    if (::dladdr1(address ? address : &inThisModule, &symbol, &found, RTLD_DL_LINKMAP) == 0)
        return {};

    const std::string_view name = static_cast<const link_map*>(found)->l_name;
    if (name.empty()) // The loader keeps no name for the executable.
        return getExecutablePath();
    std::error_code ignored;
    // The loader may have kept a relative name, which is completed from the current directory.
    return fs::absolute(name, ignored).string();
}

Path getModuleDirectory(const void* address) {
    return getModulePath(address).toParent();
}

} // namespace vexo::util
