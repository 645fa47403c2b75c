/*
 * Expands the tokens between dollar signs in a finding's text against one iteration state.
 * ersetzePlatzhalter() cuts the text up, and werteTokenAus() picks the kind of token by its prefix
 * or suffix and passes it on. Tokens that name a field go through resolve(), which turns the
 * reference into one instance for the store to look up. The object holds references to the store,
 * the metadata, the mode and the state, so these must outlive it.
 */
#include "rules/runtime/engine/FindingText.h"

#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/FieldReferenceSyntax.h"
#include "rules/runtime/data/RtIdentifierTemplateQuery.h"
#include "rules/runtime/data/SubVector.h"
#include "rules/runtime/formats/IFormatDefinition.h"
#include "rules/runtime/meta/FormalUngueltigException.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/text/Pattern.h"
#include "rules/runtime/text/Strings.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <optional>

namespace ombrelrules_45_0 {
namespace {

constexpr std::string_view keyMarker = "index(";
constexpr std::string_view valueMarker = ".Wert";
constexpr std::string_view columnMarker = "->";

// The position is 64 bits wide so that a caller can add 1 to the largest layer number without
// overflow.
std::optional<std::int32_t> indexAt(const IterationState& state, std::int64_t position) {
    if (position < 0 || position >= std::ssize(state.getIndices()))
        return std::nullopt;
    return state.getIndex(position);
}

std::string indexText(std::int32_t index) {
    // The index is printed as unsigned, so -1 would come out as 4294967295.
    return std::to_string(static_cast<std::uint32_t>(index));
}

std::optional<std::string> attachmentRole(std::optional<std::int32_t> attachment) {
    if (attachment == 1)
        return "steuerpflichtige Person/Ehemann/Person A";
    if (attachment == 2)
        return "Ehefrau/Person B";
    return std::nullopt;
}

bool isIndexRechnung(std::string_view token) {
    static const Pattern pattern(R"(#\d+[+-]\d+)");
    return pattern.matches(token);
}

// The number before the sign plays no part in the result. With a last index of 3, "#1+2" gives 5,
// and "#1-5" gives 0 instead of -2. The sum is formed in 64 bits and so cannot overflow.
std::string indexRechnung(const std::string& token, std::int64_t lastIndex) {
    const std::size_t sign = token.find_first_of("+-");
    const auto operand = boost::lexical_cast<std::int32_t>(token.substr(sign + 1));
    return std::to_string(std::max<std::int64_t>(token[sign] == '-' ? lastIndex - operand : lastIndex + operand, 0));
}

} // namespace

std::string FindingText::ersetzePlatzhalter(std::string_view text) const {
    std::string result;
    // Text and tokens alternate, starting with text. "a$$b" splits into "a", an empty token and
    // "b", and comes out as "a$b".
    for (bool isToken = false; const std::string& part : split(text, '$')) {
        result += isToken ? werteTokenAus(part) : part;
        isToken = !isToken;
    }
    return result;
}

std::string FindingText::werteTokenAus(std::string_view rawToken) const {
    if (rawToken.empty())
        return "$";
    const std::string token = trim(rawToken, " ");
    if (token.starts_with('#'))
        return hashToken(token);
    // Must come before the test for ".Wert", since "index(N).Wert" ends in it too and would
    // otherwise be parsed as a field reference.
    if (token.starts_with(keyMarker))
        return indexToken(token);
    if (token.ends_with(valueMarker))
        return wertText(resolve(token.substr(0, token.size() - valueMarker.size())));
    return contains(token, columnMarker) ? m_store.getWert(resolve(token)) : pfadText(resolve(token));
}

std::string FindingText::hashToken(const std::string& token) const {
    // Without indices there is no USB and no last index to read, so this return guards the
    // branches below.
    if (m_zustand.getIndices().empty())
        return token;
    if (token == "#LfdNr.AnlageNBez")
        return attachmentRole(indexAt(m_zustand, 1)).value_or(token);
    if (token == "#Usb")
        return m_store.getUsbZuordnung().schluesselText(m_zustand.getIndex(usbPosition));
    if (isIndexRechnung(token))
        return indexRechnung(token, m_zustand.getLastIndex());

    // What is left is a layer number or a field reference. Layer 0 lies at position 1 of the
    // state, behind the USB, so "#2" reads position 3.
    const std::string rest = token.substr(1);
    if (std::int32_t layer = 0; boost::conversion::try_lexical_convert(rest, layer)) {
        const std::optional<std::int32_t> index = indexAt(m_zustand, std::int64_t{layer} + 1);
        return index ? indexText(*index) : token;
    }
    const std::int32_t index = letzterIndex(m_store.resolveSemanticIndex(resolve(rest)));
    return index == noRepetitionFound ? "?" : indexText(index);
}

std::string FindingText::indexToken(std::string_view token) const {
    const std::string name(token.substr(0, token.find(')')).substr(keyMarker.size()));
    std::string key = semantischerWert(name);
    if (key.empty())
        return {};
    if (token.ends_with(valueMarker)) {
        try {
            return m_meta.getMetaFeld(name).convert(key, &m_modus.darstellungsInformation, true,
                                                    m_modus.defdatenSteuernummer);
        } catch (const FormalUngueltigException&) {
            // A key that cannot be converted for display leaves a gap in the text instead of
            // ending the report.
            return {};
        }
    }
    const std::size_t column = token.find(columnMarker);
    if (column == std::string_view::npos)
        return key;
    return getColumnText(m_meta.getFormatDefinition(name), key,
                         std::string(token.substr(column + columnMarker.size())));
}

// The key that the state carries wins. Otherwise it is read from the store, at row 1 of the
// repetition that the state stands in: for three layers and state indices 2, 4, 7 behind the USB,
// the lookup uses 2, 4, 1. The field must have at least one layer, because the last one is
// overwritten.
std::string FindingText::semantischerWert(const std::string& name) const {
    if (!m_zustand.getSemanticIndex().empty())
        return m_zustand.getSemanticIndex();
    const std::size_t layers = m_meta.getMaxIndicesFeld(name).size();
    Indices indices = subVector(m_zustand.getIndices(), 1, layers + 1);
    indices.resize(layers);
    indices.back() = 1;
    return m_store.getWert({name, std::move(indices), noUsb});
}

std::string FindingText::wertText(const RtInternalIdentifier& id) const {
    const std::string& delivered = m_store.getWertOderLeer(id);
    const IFormatDefinition* format = m_meta.getFormatDefinition(id.getName());
    return delivered.empty() && format ? format->getNullwert(m_meta, m_modus.darstellungsInformation) : delivered;
}

std::string FindingText::pfadText(const RtInternalIdentifier& id) const {
    RtExternalIdentifier external = m_store.toExternalIdentifier(id);
    // Unless m_eigeneUsb is set, the path shows the USB of the internal identifier in place of the
    // one that the conversion gave.
    if (!m_eigeneUsb)
        external.setUsb(id.getUsb());
    return '$' + m_store.getDaten()->getFeldpfad(external) + '$';
}

RtInternalIdentifier FindingText::resolve(std::string_view reference) const {
    return RtIdentifierTemplateQuery(parseRtIdentifierTemplate(reference), m_zustand).getFirstIdentifier();
}

} // namespace ombrelrules_45_0
