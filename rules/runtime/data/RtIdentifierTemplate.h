#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"
#include "rules/runtime/data/IterationState.h"
#include "rules/runtime/data/LayerSpec.h"

#include <memory>
#include <string>
#include <vector>

namespace ombrelrules_45_0 {

class RtIdentifierTemplate;

/// How a field reference picks a repetition by its key: not at all, by another field's value, or by a literal.
class SemanticIndexTemplate {
public:
    enum class Kind { none, field, text };

    SemanticIndexTemplate() = default;
    explicit SemanticIndexTemplate(const RtIdentifierTemplate& keyField);
    explicit SemanticIndexTemplate(SemanticIndexSpec literal);
    explicit SemanticIndexTemplate(std::string literal);

    static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);

    Kind getKind() const { return m_kind; }
    /// The reference to the field that holds the key; undefined unless the kind is `field`.
    const RtIdentifierTemplate& getNestedTemplate() const;

    /// What an identifier resolved at `state` carries. An empty state cannot name a key field, and gives none.
    SemanticIndexSpec toSemanticIndexSpec(const IterationState& state) const;

    friend bool operator<(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);

private:
    Kind m_kind = Kind::none;
    SemanticIndexSpec m_spec;
    std::shared_ptr<const RtIdentifierTemplate> m_nestedTemplate;
};

/// A field reference: a field's name and, for the USB and each repetition layer, the index or range that is meant.
/// RtIdentifierTemplateBuilder makes one. It never changes afterwards, so threads may share it.
class RtIdentifierTemplate {
public:
    /// The undefined reference.
    RtIdentifierTemplate() = default;

    const std::string& getName() const { return m_name; }
    const LayerSpec& getUsb() const { return m_usb; }
    /// The layers below the USB, outermost first.
    const std::vector<LayerSpec>& getLayerSpecs() const { return m_layers; }
    /// Throws std::out_of_range when there is no such layer.
    const LayerSpec& getLayerSpec(std::size_t layer) const;
    /// The USB, then the layers: one entry for each position of an iteration state.
    std::vector<LayerSpec> getAllLayerSpecs() const;
    const SemanticIndexTemplate& getSemanticIndexTemplate() const { return m_semanticIndexTemplate; }
    /// The column of the field's enumeration table to read; empty for the value itself.
    const std::string& getColumn() const { return m_column; }
    /// The filter of the reference's combinations, or null. It is not owned.
    const ICombinationFilter* getOptionValue() const { return m_optionValue; }

    bool isUndefined() const { return m_mode == Mode::undefined; }
    bool isRelative() const { return m_mode == Mode::relative; }
    bool hasRangeLayer() const;
    /// Whether the reference covers several instances, on a layer or across USBs.
    bool isRepeatable() const { return m_usb.isRange() || hasRangeLayer(); }

    bool usesContextState() const { return m_useContextState; }
    /// The state that fills the open layers: `state`, or its context if the reference asks for that.
    const IterationState& getBaseState(const IterationState& state) const;

    /// The filter takes no part in the order.
    friend bool operator<(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b);

private:
    friend class RtIdentifierTemplateBuilder;

    enum class Mode { undefined, relative, absolute };

    std::string m_name;
    LayerSpec m_usb;
    std::vector<LayerSpec> m_layers;
    SemanticIndexTemplate m_semanticIndexTemplate;
    std::string m_column;
    const ICombinationFilter* m_optionValue = nullptr;
    Mode m_mode = Mode::undefined;
    bool m_useContextState = false;
};

/// The reference to exactly this instance, without its semantic index.
RtIdentifierTemplate toRtIdentifierTemplate(const RtInternalIdentifier& identifier);

} // namespace ombrelrules_45_0
