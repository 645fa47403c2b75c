#pragma once

#include "reader/Core/Instance/InstanceReader.h"
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

/// Small instances for tests, on the taxonomies of TestTaxonomy.h.
namespace tarmeko_7_43::test {

/// What goes into a period.
std::string instant(std::string_view date = "2020-12-31");
std::string duration(std::string_view start, std::string_view end);
/// What goes into a segment or scenario. A typed member holds a t:X.
std::string member(char dimension, char value);
std::string typedMember(char dimension, std::string_view text);

struct ContextDraft {
    std::string id = "c";
    std::string period = instant();
    std::string segment;
    std::string scenario;
};

std::string xbrlContext(const ContextDraft& draft = {});
/// The measures are separated by blanks, and a '/' among them makes a divide.
std::string xbrlUnit(std::string_view id = "u", std::string_view measures = "iso4217:EUR");

std::string fact(char name, std::string_view attributes, std::string_view content = {});
/// An item in the unit u.
std::string amount(char name, std::string_view value, std::string_view accuracy = "decimals='INF'",
                   std::string_view contextId = "c");
std::string nil(char name);
std::string tuple(char name, std::string_view children);

/// A footnote link, and what goes into one. The label of a locator is the id that it points at.
std::string footnoteLink(std::string_view content);
std::string footnote(std::string_view label, std::string_view attributes = "xml:lang='de'");

inline QualifiedName nameOf(char letter) {
    return {testNamespace, std::u16string(1, static_cast<char16_t>(letter))};
}

/// Reads instances on one taxonomy. They are not validated against its schema.
class TestInstance : public TestTaxonomy {
public:
    using TestTaxonomy::TestTaxonomy;

    std::vector<std::shared_ptr<Instance>> readPayload(const std::string& payload);
    /// An instance with this content; it lives until the next is read.
    Instance& read(const std::string& content);

    /// Runs the pass over such an instance, and gives the codes of its findings.
    template <class Pass>
    std::vector<std::string> validate(const std::string& content) {
        run.sink.findings.clear();
        Pass pass;
        read(content).acceptAll(pass, run.context);
        return run.sink.codes();
    }

    InstanceReader reader;
};

} // namespace tarmeko_7_43::test
