/*
 * Builds the XML text of contexts, units, facts and footnotes from short arguments and has it read
 * into instances. The functions return fragments that a test joins into the content of one
 * instance. TestInstance then wraps and parses that content and passes the document to its reader.
 */
#include "tests/plugins/quorvel/common/reader/Core/Instance/support/TestInstance.h"

#include <sstream>

namespace tarmeko_7_43::test {
namespace {

/// Nothing for empty content.
std::string wrap(std::string_view tag, std::string_view content) {
    // An empty draft field therefore leaves out the whole element, so a context without a segment
    // has no empty segment.
    return content.empty() ? "" : logText("<xbrli:", tag, ">", content, "</xbrli:", tag, ">");
}

// Splits at white space, so blanks around the slash of a divide do no harm.
std::string measuresOf(std::string_view names) {
    std::string measures;
    std::istringstream words{std::string(names)};
    for (std::string name; words >> name;)
        measures += wrap("measure", name);
    return measures;
}

} // namespace

std::string instant(std::string_view date) {
    return wrap("instant", date);
}

std::string duration(std::string_view start, std::string_view end) {
    return wrap("startDate", start) + wrap("endDate", end);
}

std::string member(char dimension, char value) {
    return logText("<xbrldi:explicitMember dimension='t:", dimension, "'>t:", value, "</xbrldi:explicitMember>");
}

std::string typedMember(char dimension, std::string_view text) {
    return logText("<xbrldi:typedMember dimension='t:", dimension, "'><t:X>", text, "</t:X></xbrldi:typedMember>");
}

std::string xbrlContext(const ContextDraft& draft) {
    const std::string identifier = "<xbrli:identifier scheme='urn:scheme'>1</xbrli:identifier>";
    // The entity is the same in all contexts, so two of them differ just by what the draft says.
    // The segment belongs inside the entity, while the scenario follows the period.
    return logText("<xbrli:context id='", draft.id, "'>", wrap("entity", identifier + wrap("segment", draft.segment)),
                   wrap("period", draft.period), wrap("scenario", draft.scenario), "</xbrli:context>");
}

std::string xbrlUnit(std::string_view id, std::string_view measures) {
    const std::size_t slash = measures.find('/');
    // Without a slash the position is npos, and substr takes the whole text. With 'a b/c' this
    // gives the measures a and b, which then become the numerator, and c becomes the denominator.
    std::string content = measuresOf(measures.substr(0, slash));
    if (slash != measures.npos)
        content = wrap("divide", wrap("unitNumerator", content) +
                                     wrap("unitDenominator", measuresOf(measures.substr(slash + 1))));
    return logText("<xbrli:unit id='", id, "'>", content, "</xbrli:unit>");
}

std::string fact(char name, std::string_view attributes, std::string_view content) {
    // Attributes and content go in unescaped, so content can hold further elements, as tuples
    // need.
    return logText("<t:", name, " ", attributes, ">", content, "</t:", name, ">");
}

std::string amount(char name, std::string_view value, std::string_view accuracy, std::string_view contextId) {
    return fact(name, logText("contextRef='", contextId, "' unitRef='u' ", accuracy), value);
}

std::string nil(char name) {
    // The nil attribute takes the place of the accuracy, so a nil fact has no decimals.
    return amount(name, "", "xsi:nil='true'");
}

std::string tuple(char name, std::string_view children) {
    return fact(name, "", children);
}

std::string footnoteLink(std::string_view content) {
    return logText("<link:footnoteLink xlink:type='extended' xlink:role='", roles::link, "'>", content,
                   "</link:footnoteLink>");
}

std::string footnote(std::string_view label, std::string_view attributes) {
    return logText("<link:footnote xlink:type='resource' xlink:label='", label, "' ", attributes,
                   ">Text</link:footnote>");
}

std::vector<std::shared_ptr<Instance>> TestInstance::readPayload(const std::string& payload) {
    return reader.read(*run.parse(payload).getOwnerDocument(), run.context);
}

Instance& TestInstance::read(const std::string& content) {
    // The vector ends with this statement, so the reference relies on the instance being held
    // elsewhere until the next read. Reading no instance makes at throw.
    return *readPayload(instance(content)).at(0);
}

} // namespace tarmeko_7_43::test
