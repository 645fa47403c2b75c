#pragma once

#include <memory>

namespace ombrelrules_45_0 {

class IDaten;
class IErgebnis;
class ILogger;

/// Puts the repetitions of a data set into the order that its meta data ask for.
class ISorter {
public:
    virtual ~ISorter() = default;

    /// A sorted copy; null when the data are to stay as they are. `logger` may be null.
    virtual std::unique_ptr<IDaten> sortiere(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const = 0;
};

} // namespace ombrelrules_45_0
