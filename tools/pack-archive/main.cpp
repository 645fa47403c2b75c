/*
 * Packs the given folders into one verified archive file and turns any standard exception into a
 * message and a failing exit code.
 */
#include "tools/packing/Packer.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

namespace {

void pack(const std::string& output, std::span<char*> folders) {
    vexo::packing::Packer packer;
    for (const char* folder : folders)
        packer.addTaxonomy(folder);
    // Verified before the output is opened, so a failure here leaves an existing file untouched.
    const std::string archive = packer.packAndVerify();

    // Flushing brings out write errors that buffering would otherwise hide until the destructor.
    if (!(std::ofstream(output, std::ios::binary) << archive).flush())
        throw std::runtime_error("cannot write " + output);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "Usage: pack-archive OUTPUT [FOLDER...]\n"
                     "Packs the bundled documents and every schema and linkbase below the folders.\n";
        return EXIT_FAILURE;
    }
    try {
        // With OUTPUT alone the span is empty, and just the bundled documents are packed.
        pack(argv[1], {argv + 2, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "pack-archive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
