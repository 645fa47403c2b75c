#pragma once

#include <cstdint>

namespace tarmeko_7_43 {

class ReaderStatusObserver;

/// The steps of a run, numbered as the observer hears them.
enum class ProgressStep : std::uint32_t {
    taxonomyOneQuarterRead = 1,
    taxonomyHalfRead,
    taxonomyThreeQuartersRead,
    taxonomyRead,
    taxonomyValidated,
    instanceRead,
    instanceValidated,
    filingValidated,
    valuesHandedBack,
};

/// Tells the observer the step's text and percentage, which is higher for a run that had to build its taxonomy.
/// A number that is no step is ignored.
void announce(ReaderStatusObserver& observer, ProgressStep step, bool taxonomyBuilt);

} // namespace tarmeko_7_43
