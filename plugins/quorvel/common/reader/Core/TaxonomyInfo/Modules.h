#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// The modules of the German GAAP taxonomy. A filing uses gcd and one of the others, its statement module.
enum class Module : std::int32_t {
    none,
    gaap, ///< gaap-ci: trade and industry, and the base of the four that follow.
    bra,  ///< Special branches.
    fi,   ///< Financial institutions.
    ins,  ///< Insurers.
    pi,   ///< Payment institutions.
    gcd,  ///< General information on the company and the report.
};

/// The schemas that a filing may refer to.
enum class EntryPoint : std::int32_t { none, gcd, gaapFiscal, gaapMicroBilG, braFiscal, braMicroBilG, fi, ins, pi };

Module getModule(EntryPoint entryPoint);

/// The module's namespace in the taxonomy of that date (YYYY-MM-DD).
std::u16string makeModuleNamespace(Module module, std::u16string_view date);

/// The address of one of the module's link roles. It is the same in all versions.
std::u16string makeRoleAddress(Module module, std::u16string_view role);

/// The address by which a filing refers to the entry point of that date.
std::u16string makeEntryPointAddress(EntryPoint entryPoint, std::u16string_view date);

struct RecognisedEntryPoint {
    EntryPoint kind = EntryPoint::none;
    std::u16string_view date; ///< Views the address. Any ten characters, not necessarily a known date.
};

/// The inverse of `makeEntryPointAddress`. The file name may also follow a backslash.
RecognisedEntryPoint recogniseEntryPoint(std::u16string_view href);

} // namespace tarmeko_7_43
