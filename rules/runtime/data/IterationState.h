#pragma once

#include "rules/runtime/boundary/Indices.h"

#include <cstddef>
#include <string>
#include <utility>

namespace ombrelrules_45_0 {

/// Where the USB stands among the indices of an iteration.
inline constexpr std::size_t usbPosition = 0;

/// One combination of repetition indices: position 0 holds the USB, position k the k-th repetition layer.
class IterationState {
public:
    IterationState() = default;

    /// `context` is the state of the enclosing iteration, if there is one, and must outlive this state.
    explicit IterationState(Indices indices, std::string semanticValue = {}, const IterationState* context = nullptr)
        : m_indices(std::move(indices)), m_semanticValue(std::move(semanticValue)), m_context(context) {}

    /// The state must have this position.
    std::int32_t getIndex(std::size_t position) const { return m_indices[position]; }
    /// The state must have an index.
    std::int32_t getLastIndex() const { return m_indices.back(); }
    const Indices& getIndices() const { return m_indices; }

    /// The key at which the semantic-index layer stands; empty without such a layer.
    const std::string& getSemanticIndex() const { return m_semanticValue; }
    const IterationState* getContext() const { return m_context; }

    bool isEmpty() const { return m_indices.empty() && m_semanticValue.empty(); }

private:
    friend class IterationStateGenerator; // It turns one state like an odometer, so that a step allocates nothing.

    Indices m_indices;
    std::string m_semanticValue;
    const IterationState* m_context = nullptr;
};

/// Decides which combinations of an iteration take part.
class ICombinationFilter {
public:
    virtual ~ICombinationFilter() = default;

    /// The context of `combination` is the state from which the iteration was started.
    virtual bool accepts(const IterationState& combination) const = 0;
};

} // namespace ombrelrules_45_0
