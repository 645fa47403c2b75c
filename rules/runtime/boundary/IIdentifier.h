#pragma once

#include "rules/runtime/boundary/Indices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ombrelrules_45_0 {

/// Names one instance of a field.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The field's name; for grouped fields a path separated by '/'.
    virtual const std::string& getName() const = 0;
    virtual const Indices& getIndizes() const = 0;
    /// The number of the "Untersachbereich", the outermost repetition, or `noUsb`.
    virtual std::int32_t getUsb() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// Field instances that someone else owns, each once, in the order in which they were collected.
using IdentifierMenge = std::vector<const IIdentifier*>;

} // namespace ombrelrules_45_0
