/*
 * Implements the field reference and its key part, which may in turn hold a reference to the field
 * with the key. `toRtIdentifierTemplate` and `fromSpec` turn concrete identifiers into references,
 * while `toSemanticIndexSpec` resolves a key at an iteration state. Comparison follows the same
 * nesting.
 */
#include "rules/runtime/data/RtIdentifierTemplate.h"

#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/data/RtIdentifierTemplateBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace ombrelrules_45_0 {

// Copies the reference to the heap, so the caller's object may go away; copies of this template
// share the one nested object.
SemanticIndexTemplate::SemanticIndexTemplate(const RtIdentifierTemplate& keyField)
    : m_kind(Kind::field), m_nestedTemplate(std::make_shared<const RtIdentifierTemplate>(keyField)) {}

SemanticIndexTemplate::SemanticIndexTemplate(SemanticIndexSpec literal)
    : m_kind(Kind::text), m_spec(std::move(literal)) {}

SemanticIndexTemplate::SemanticIndexTemplate(std::string literal)
    : SemanticIndexTemplate(SemanticIndexSpec(std::move(literal))) {}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
    // The conversion drops the key field's own semantic index, so a template made here nests one
    // level deep at most.
    if (spec.isField())
        return SemanticIndexTemplate(toRtIdentifierTemplate(*spec.getField()));
    return spec.isText() ? SemanticIndexTemplate(spec) : SemanticIndexTemplate();
}

const RtIdentifierTemplate& SemanticIndexTemplate::getNestedTemplate() const {
    // Static, so that the returned reference stays valid after the call.
    static const RtIdentifierTemplate undefined;
    return m_nestedTemplate ? *m_nestedTemplate : undefined;
}

SemanticIndexSpec SemanticIndexTemplate::toSemanticIndexSpec(const IterationState& state) const {
    // A literal key ignores the state. For a key field, `m_spec` was never set, so an empty state
    // yields the default spec.
    if (m_nestedTemplate && !state.isEmpty())
        return SemanticIndexSpec(toRtInternalIdentifier(*m_nestedTemplate, state));
    return m_spec;
}

bool operator<(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b) {
    // Compares nested references by content, not by pointer. If only one side has one, the kinds
    // differ and decide: `none` before `field` before `text`.
    if (a.m_nestedTemplate && b.m_nestedTemplate)
        return *a.m_nestedTemplate < *b.m_nestedTemplate;
    return std::tie(a.m_kind, a.m_spec) < std::tie(b.m_kind, b.m_spec);
}

const LayerSpec& RtIdentifierTemplate::getLayerSpec(std::size_t layer) const {
    if (layer >= m_layers.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_layers[layer];
}

std::vector<LayerSpec> RtIdentifierTemplate::getAllLayerSpecs() const {
    // Every entry starts as the USB, and the copy then overwrites all but the first: layers a and
    // b give USB, a, b.
    std::vector<LayerSpec> all(1 + m_layers.size(), m_usb);
    std::ranges::copy(m_layers, all.begin() + 1);
    return all;
}

bool RtIdentifierTemplate::hasRangeLayer() const {
    return std::ranges::any_of(m_layers, &LayerSpec::isRange);
}

const IterationState& RtIdentifierTemplate::getBaseState(const IterationState& state) const {
    // Falls back to the given state when that state is empty or has no context.
    return m_useContextState && !state.isEmpty() && state.getContext() ? *state.getContext() : state;
}

bool operator<(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b) {
    // `std::tie` holds references into the templates, so comparing copies nothing. Two references
    // that differ only in their filter count as equivalent, and a `std::set` would keep just one
    // of them.
    const auto key = [](const RtIdentifierTemplate& t) {
        return std::tie(t.m_name, t.m_usb, t.m_layers, t.m_semanticIndexTemplate, t.m_column, t.m_mode,
                        t.m_useContextState);
    };
    return key(a) < key(b);
}

RtIdentifierTemplate toRtIdentifierTemplate(const RtInternalIdentifier& identifier) {
    RtIdentifierTemplateBuilder builder;
    builder.setName(identifier.getName())
        .setRelative(!istAbsoluterName(identifier))
        .setColumn(identifier.getColumn())
        .setUsb(identifier.getUsb());
    for (const std::int32_t index : identifier.getIndices())
        builder.addIndex(index);
    return builder.build();
}

} // namespace ombrelrules_45_0
