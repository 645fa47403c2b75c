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

    /// `logger` may be null.
    virtual std::unique_ptr<IDaten> sortiere(std::unique_ptr<IDaten> daten, IErgebnis& ergebnis,
                                             ILogger* logger) const = 0;
};

} // namespace ombrelrules_45_0
