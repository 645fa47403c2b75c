#pragma once

#include <string>

namespace tarmeko_7_43 {

/// A field whose value the caller wants from the reader.
class FeldInfo {
public:
    virtual ~FeldInfo() = default;

    virtual std::string getName() const = 0;
    virtual const std::string& getNameRef() const = 0;
};

} // namespace tarmeko_7_43
