#pragma once

#include "reader/Core/Instance/Instance.h"

#include <memory>
#include <utility>

namespace tarmeko_7_43 {

/// One pass over an instance, with the checks of one handler.
class InstanceValidator {
public:
    explicit InstanceValidator(std::unique_ptr<IValidatingInstancePartHandler> handler)
        : m_handler(std::move(handler)) {}

    /// The handler sees the instance itself, then its contexts, units, facts and footnote links.
    void validate(const Instance& instance, ProcessingContext& context) { instance.acceptAll(*m_handler, context); }

private:
    std::unique_ptr<IValidatingInstancePartHandler> m_handler;
};

} // namespace tarmeko_7_43
