/*
 * Decides whether a table row holds for a filing, by a bit mask of entry points and a range of
 * versions. A row starts from a bare range or from one of the named sets at the end, which `&`
 * combines with a range.
 */
#pragma once

#include "reader/Core/TaxonomyInfo/Modules.h"
#include "reader/Core/TaxonomyInfo/TaxonomyVersion.h"

#include <cstdint>
#include <initializer_list>

namespace tarmeko_7_43::scopes {

/// The filings for which a row of the catalogue holds: those of certain entry points and versions. By default all.
class Scope {
public:
    // Implicit, so that a row can give just `always` or `from(v6_0)` and hold for every entry
    // point.
    constexpr Scope(VersionRange range = {}) : m_versions(range) {}

    static constexpr Scope of(std::initializer_list<EntryPoint> entryPoints) {
        Scope scope;
        // The default mask has all bits set, and adding bits to it would change nothing.
        scope.m_entryPoints = 0;
        for (const EntryPoint entryPoint : entryPoints)
            scope.m_entryPoints |= bit(entryPoint);
        return scope;
    }

    /// Narrows the scope to these versions, as in `banks & from(v6_0)`.
    friend constexpr Scope operator&(Scope scope, VersionRange range) {
        // The range replaces the one held before; the entry points stay.
        scope.m_versions = range;
        return scope;
    }

    constexpr bool coversVersion(TaxonomyVersion version) const { return m_versions.contains(version); }

    constexpr bool covers(EntryPoint entryPoint, TaxonomyVersion version) const {
        return (m_entryPoints & bit(entryPoint)) != 0 && coversVersion(version);
    }

private:
    // The enumerator's value must be below 32, the width of the mask.
    static constexpr std::uint32_t bit(EntryPoint entryPoint) { return 1U << static_cast<unsigned>(entryPoint); }

    std::uint32_t m_entryPoints = ~0U;
    VersionRange m_versions;
};

inline constexpr Scope microEntities = Scope::of({EntryPoint::gaapMicroBilG, EntryPoint::braMicroBilG});
inline constexpr Scope banks = Scope::of({EntryPoint::fi});
inline constexpr Scope insurers = Scope::of({EntryPoint::ins});
inline constexpr Scope paymentInstitutions = Scope::of({EntryPoint::pi});
inline constexpr Scope financialSector = Scope::of({EntryPoint::fi, EntryPoint::ins, EntryPoint::pi});
// Contains the two entry points of `microEntities` as well.
inline constexpr Scope tradeAndIndustry =
    Scope::of({EntryPoint::gaapFiscal, EntryPoint::gaapMicroBilG, EntryPoint::braFiscal, EntryPoint::braMicroBilG});

} // namespace tarmeko_7_43::scopes
