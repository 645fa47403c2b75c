/*
 * Collects the parts of a field reference in one draft, which `build` copies; later calls
 * therefore leave finished references alone but continue from all that was set before. The order
 * of calls matters for layers: `addRange` appends the next inner one, `fixOpenLayers` changes only
 * those already added, and `initFrom` replaces them all.
 */
#include "rules/runtime/data/RtIdentifierTemplateBuilder.h"

#include <algorithm>

namespace ombrelrules_45_0 {

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setName(std::string name) {
    m_draft.m_name = std::move(name);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setRelative(bool relative) {
    // Both values move the mode away from `undefined`. As the constructor calls this too, a built
    // reference is never undefined.
    m_draft.m_mode = relative ? RtIdentifierTemplate::Mode::relative : RtIdentifierTemplate::Mode::absolute;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setUsbRange(std::int32_t start, std::int32_t end) {
    m_draft.m_usb = {start, end};
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addRange(std::int32_t from, std::int32_t to) {
    m_draft.m_layers.push_back({from, to});
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setColumn(std::string column) {
    m_draft.m_column = std::move(column);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndex(SemanticIndexTemplate semanticIndex) {
    m_draft.m_semanticIndexTemplate = std::move(semanticIndex);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndex(std::string literal) {
    return setSemanticIndex(SemanticIndexTemplate(std::move(literal)));
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndex(const RtIdentifierTemplate& keyField) {
    // The key field is copied, so it need not outlive this call.
    return setSemanticIndex(SemanticIndexTemplate(keyField));
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setOptionValue(const ICombinationFilter* filter) {
    // Only the pointer is kept; null removes a filter that was set earlier.
    m_draft.m_optionValue = filter;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setUseContextState(bool useContextState) {
    m_draft.m_useContextState = useContextState;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::fixOpenLayers(std::int32_t index) {
    // The USB is left as it is. With index 1, the layers open, 3, open become 1, 3, 1.
    std::ranges::replace_if(m_draft.m_layers, &LayerSpec::isOpen, LayerSpec{index, index});
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::initFrom(const RtIdentifierTemplate& reference) {
    // The draft's own semantic index and filter stay in place, so a reused builder carries them
    // into the next reference.
    m_draft.m_usb = reference.getUsb();
    m_draft.m_layers = reference.getLayerSpecs();
    // `isRelative` is false for an undefined reference too, so copying one makes the draft
    // absolute.
    return setName(reference.getName())
        .setRelative(reference.isRelative())
        .setColumn(reference.getColumn())
        .setUseContextState(reference.usesContextState());
}

} // namespace ombrelrules_45_0
