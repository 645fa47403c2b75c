// Hands any bytes to the archive reader. It may refuse them, but only in the ways that it documents.

#include "reader/Archive/Archive.h"
#include "reader/Archive/StoredForm.h"
#include "reader/Core/Text/TarmekoException.h"

#include <zlib.h>

namespace {

using namespace tarmeko_7_43;

/// Chance would never get past the compression and the checksum.
std::string wrap(std::string plain) {
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    for (const int shift : {0, 8, 16, 24})
        plain += static_cast<char>(crc >> shift);
    return toStoredForm(plain);
}

void read(std::string_view stored) {
    try {
        Archive().readBuffer(stored, /*buildPool=*/true);
    } catch (const std::runtime_error&) {
    } catch (const TarmekoException&) {
    }
}

} // namespace

/// The bytes stand for the stored form, then for the plain content, and then for a damage to its stored form.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const vexo::XercesGuard xerces;

    const std::string bytes(data, size);
    read(bytes);

    std::string stored = wrap(bytes);
    read(stored);

    stored[std::hash<std::string>()(bytes) % stored.size()] ^= 1;
    read(stored);
    return 0;
}
