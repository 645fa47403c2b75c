#pragma once

#include "rules/runtime/data/RtIdentifierTemplate.h"

namespace ombrelrules_45_0 {

/// Makes field references, and checks nothing. Every row of a table, for instance:
///
///     builder.setName(name).setRelative(true).setUsb(noUsb).addIndex(1).addRange(1, 9999).build()
class RtIdentifierTemplateBuilder {
public:
    RtIdentifierTemplateBuilder() { setRelative(false); }

    RtIdentifierTemplateBuilder& setName(std::string name);
    RtIdentifierTemplateBuilder& setRelative(bool relative);
    RtIdentifierTemplateBuilder& setUsb(std::int32_t usb) { return setUsbRange(usb, usb); }
    RtIdentifierTemplateBuilder& setUsbRange(std::int32_t start, std::int32_t end);
    RtIdentifierTemplateBuilder& addIndex(std::int32_t index) { return addRange(index, index); }
    RtIdentifierTemplateBuilder& addRange(std::int32_t from, std::int32_t to);
    RtIdentifierTemplateBuilder& setColumn(std::string column);
    RtIdentifierTemplateBuilder& setSemanticIndex(SemanticIndexTemplate semanticIndex);
    RtIdentifierTemplateBuilder& setSemanticIndex(std::string literal);
    RtIdentifierTemplateBuilder& setSemanticIndex(const RtIdentifierTemplate& keyField);
    /// The filter must outlive the references that are built with it.
    RtIdentifierTemplateBuilder& setOptionValue(const ICombinationFilter* filter);
    RtIdentifierTemplateBuilder& setUseContextState(bool useContextState);

    /// Gives every layer that would take its index from the iteration state this index instead.
    RtIdentifierTemplateBuilder& fixOpenLayers(std::int32_t index);
    /// Takes over everything of `reference` but its semantic index and its filter.
    RtIdentifierTemplateBuilder& initFrom(const RtIdentifierTemplate& reference);

    /// The builder keeps its state and can build again.
    RtIdentifierTemplate build() const { return m_draft; }

private:
    RtIdentifierTemplate m_draft;
};

} // namespace ombrelrules_45_0
