# Packing a configuration archive at build time.

# The documents that every archive holds.
set(QUORVEL_STANDARD_DIR ${PROJECT_SOURCE_DIR}/config/standard)
set(QUORVEL_ENVELOPE_DIR ${PROJECT_BINARY_DIR}/generated/config/envelope)

# quorvel_archive(<output> [TAXONOMY <folder>...] [DEPENDS <file or target>...])
# Packs the bundled documents with every schema and linkbase below the folders, and fails when the reader could not
# load them. DEPENDS names what generates a folder; files that lie in the source tree or outside are watched anyway.
# A target of the calling folder must use the output, for instance through quorvel_embed.
function(quorvel_archive output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TAXONOMY;DEPENDS")

    file(GLOB inputs ${QUORVEL_ENVELOPE_DIR}/*)
    foreach(folder IN LISTS QUORVEL_STANDARD_DIR arg_TAXONOMY)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${folder} generated)
        if(NOT generated)
            file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
            list(APPEND inputs ${files})
        endif()
    endforeach()

    cmake_path(GET output FILENAME name)
    add_custom_command(
        OUTPUT ${output}
        COMMAND pack-archive ${output} ${arg_TAXONOMY}
        DEPENDS pack-archive ${inputs} ${arg_DEPENDS}
        COMMENT "Packing ${name}"
        VERBATIM)
endfunction()
