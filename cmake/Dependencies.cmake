# Everything comes from the distribution; scripts/packages.txt names the Debian packages.

find_package(Boost 1.81 REQUIRED) # Boost::headers
find_package(Threads REQUIRED) # Threads::Threads
find_package(XercesC REQUIRED) # XercesC::XercesC
find_package(ZLIB REQUIRED) # ZLIB::ZLIB
find_package(Python3 REQUIRED COMPONENTS Interpreter) # Python3::Interpreter

find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8) # PkgConfig::PCRE2
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp) # PkgConfig::GMP

if(QUORVEL_TESTS)
    find_package(GTest CONFIG REQUIRED) # GTest::gmock, GTest::gmock_main
endif()
