#pragma once

#include <string_view>

namespace tarmeko_7_43 {

class ProcessingContext;

/// Work on a new taxonomy that has to wait until all its documents have been read.
class IPostProcessor {
public:
    virtual ~IPostProcessor() = default;

    virtual void process(ProcessingContext& context) = 0;
};

/// A check that the run hooks in at an entry point.
class IAdditionalCheck {
public:
    virtual ~IAdditionalCheck() = default;

    /// False, once the reason has been reported, stops the run.
    virtual bool run(ProcessingContext& context) = 0;
};

/// What the context knows of the catalogue that groups an instance's facts.
class FactCatalog {
public:
    virtual ~FactCatalog() = default;

    /// Drops the groups, so that the next lookup sees the facts as they are then.
    virtual void invalidate() = 0;
};

/// A point of the run at which additional checks are made.
struct AdditionalCheckEntryPoint {
    std::string_view name;

    auto operator<=>(const AdditionalCheckEntryPoint&) const = default;
};

/// The taxonomy has been read, and the instance is about to be validated against its schemas.
inline constexpr AdditionalCheckEntryPoint beforeXmlValidation{"Before XML validation"};

} // namespace tarmeko_7_43
