/*
 * Turns the text form of a field reference into a template by cutting off the optional parts from
 * the right and splitting the rest into layers. A key may itself be a reference, so
 * `parseRtIdentifierTemplate` and `parseSemanticIndexTemplate` call each other until a key is a
 * literal, is empty or is absent.
 */
#include "rules/runtime/data/FieldReferenceSyntax.h"

#include "rules/runtime/data/RtIdentifierTemplateBuilder.h"
#include "rules/runtime/text/Strings.h"

#include <boost/lexical_cast.hpp>

#include <optional>
#include <ranges>

namespace ombrelrules_45_0 {
namespace {

// These spellings must be compared before any number is parsed, because "-2" would otherwise be
// split at its minus sign as if it were a range.
constexpr std::pair<std::string_view, std::int32_t> specialLayers[] = {
    {"e", indexFromState}, {"-2", noUsb}, {"-4", semanticPlaceholder}, {"-6", semanticLayer}};

/// Cuts `text` off at the first `marker`, and returns what followed that.
std::optional<std::string_view> cutAt(std::string_view& text, std::string_view marker) {
    const std::size_t position = text.find(marker);
    if (position == std::string_view::npos)
        return std::nullopt;
    const std::string_view tail = text.substr(position + marker.size());
    text = text.substr(0, position);
    return tail;
}

std::int32_t parseIndex(const std::string& text) {
    return static_cast<std::int32_t>(boost::lexical_cast<std::uint32_t>(text));
}

} // namespace

RtIdentifierTemplate parseRtIdentifierTemplate(std::string_view text) {
    RtIdentifierTemplateBuilder builder;
    // The key goes first because it may contain "->", "@" and "#" of its own. In `A@1@-4#B@1@1->c`
    // the column c belongs to B, and cutting at "->" first would give it to A.
    if (const auto key = cutAt(text, "#"))
        builder.setSemanticIndex(parseSemanticIndexTemplate(*key));
    if (const auto column = cutAt(text, "->"))
        builder.setColumn(std::string(*column));

    const std::vector<std::string> pieces = split(trim(text, " "), '@');
    // The USB layer is mandatory, so a name without "@" is rejected here, before `pieces[1]` is
    // read.
    if (pieces.size() < 2)
        throw boost::bad_lexical_cast();
    const LayerSpec usb = parseLayerSpecText(pieces[1]);
    builder.setName(pieces[0]).setUsbRange(usb.start, usb.end);
    for (const std::string& piece : pieces | std::views::drop(2)) {
        const LayerSpec layer = parseLayerSpecText(piece);
        builder.addRange(layer.start, layer.end);
    }
    return builder.build();
}

SemanticIndexTemplate parseSemanticIndexTemplate(std::string_view text) {
    if (text.empty() || text.starts_with('"'))
        return SemanticIndexTemplate(stripQuotes(text));
    return SemanticIndexTemplate(parseRtIdentifierTemplate(text));
}

LayerSpec parseLayerSpecText(std::string_view text) {
    for (const auto& [spelling, index] : specialLayers) {
        if (text == spelling)
            return {index, index};
    }
    // A single number yields one piece that is both front and back, so "3" becomes {3, 3} while
    // "2-5" becomes {2, 5}.
    const std::vector<std::string> bounds = split(text, '-');
    return {parseIndex(bounds.front()), parseIndex(bounds.back())};
}

} // namespace ombrelrules_45_0
