# Packing a configuration archive at build time.

# The documents that every archive holds.
set(QUORVEL_STANDARD_DIR ${PROJECT_SOURCE_DIR}/config/standard)
set(QUORVEL_ENVELOPE_DIR ${PROJECT_BINARY_DIR}/generated/config/envelope)

# quorvel_archive(<output> [TAXONOMY <folder>...] [DEPENDS <file or target>...])
# Packs the bundled documents with every schema and linkbase below the folders, and fails when the reader could not
# load them. DEPENDS names what generates a folder; files that lie in the source tree or outside are watched anyway.
# The output is an absolute path; a target of the calling folder must use it, for instance through quorvel_embed.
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

    # Time stamps miss a file that is removed, or unpacked with an old date; this list does not.
    file(CONFIGURE OUTPUT ${output}.inputs CONTENT "${inputs}" @ONLY)

    cmake_path(GET output FILENAME name)
    add_custom_command(
        OUTPUT ${output}
        COMMAND pack-archive ${output} ${arg_TAXONOMY}
        DEPENDS pack-archive ${output}.inputs ${inputs} ${arg_DEPENDS}
        COMMENT "Packing ${name}"
        VERBATIM)
endfunction()

# quorvel_sample_archive(<output> [EARLIER <date>...] [FILLERS <count>])
# An archive with the sample taxonomy in version 6.6. EARLIER adds gcd, gaap-ci and fi in the versions of these dates;
# FILLERS adds so many balance-sheet positions. The generated files stay in the folder <output>.taxonomy.
function(quorvel_sample_archive output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILLERS" "EARLIER")
    set(tables ${PROJECT_SOURCE_DIR}/config/taxonomy)
    set(folder ${output}.taxonomy)
    file(GLOB inputs CONFIGURE_DEPENDS ${tables}/*.txt ${tables}/*.py)

    set(generate COMMAND Python3::Interpreter ${tables}/generate.py ${folder} --base ${VEXO_TAXONOMY_BASE})
    if(arg_FILLERS)
        list(APPEND generate --fillers ${arg_FILLERS})
    endif()
    set(commands ${generate} --date 2022-05-02)
    foreach(date IN LISTS arg_EARLIER)
        list(APPEND commands ${generate} --date ${date} --modules gcd gaap-ci fi)
    endforeach()

    add_custom_command(
        OUTPUT ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        ${commands}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS ${inputs}
        COMMENT "Generating the sample taxonomy"
        VERBATIM)
    quorvel_archive(${output} TAXONOMY ${folder} DEPENDS ${folder}.stamp)
endfunction()
