#pragma once

#include "reader/Core/Findings/ErrorClasses.h"

#include <bitset>

namespace tarmeko_7_43 {

/// The findings that a run may report: at first those of all taxonomy versions, later also those of its filings'
/// versions. Cheap to make; belongs to one run.
class ResultHandler {
public:
#define FINDING(name, ...) using name = findings::classes::name;
#include "reader/Core/Findings/Findings.def"
#undef FINDING

    /// They report the numbers of facts that cannot be read, and are defined beside `Fact`.
    class DecimalInstErrorHandler;
    class RatioInstErrorHandler;

    ResultHandler();

    /// Adds the findings of this version. Those of earlier calls stay.
    void registerVersionDependentHandlers(TaxonomyVersion version);

    template <class Error>
    void registerHandler() {
        m_registered.set(static_cast<std::size_t>(Error::id));
    }

    /// The error object; call it to report. Throws `std::runtime_error` if the class is not registered.
    template <class Error>
    const Error& get() const {
        static constexpr Error error;
        require(Error::id);
        return error;
    }

    /// The number of registered classes.
    std::size_t size() const {
        return m_registered.count();
    }

private:
    void require(findings::FindingId id) const;

    std::bitset<findings::catalogue.size()> m_registered;
};

} // namespace tarmeko_7_43
