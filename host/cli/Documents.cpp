#include "host/cli/Documents.h"

#include "host/api/XmlElement.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace vexo::host {
namespace {

/// Both documents are a root with records, and a record is a list of named texts.
std::vector<XmlElement> recordsOf(std::string_view document) {
    return document.empty() ? std::vector<XmlElement>() : parseXml(document).children;
}

std::string itemOf(const XmlElement& record, std::string_view name) {
    const auto* item = record.child(name);
    return item ? item->text : std::string();
}

/// Moves a leading "[57,9] " from the text into line and column.
void takePosition(Finding& finding) {
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    int length = 0;
    std::sscanf(finding.text.c_str(), "[%" SCNu64 ",%" SCNu64 "]%*1[ ]%n", &line, &column, &length);
    if (length == 0)
        return;
    finding.line = line;
    finding.column = column;
    finding.text.erase(0, length);
}

/// The rules leave it to the host how a text names a field: "$/Kontext[1]/gcd[*]/gcd:id[3]$" becomes "gcd:id".
void nameFields(std::string& text) {
    for (auto begin = text.find("$/"); begin != text.npos; begin = text.find("$/", begin)) {
        const auto end = text.find("]$", begin);
        if (end == text.npos)
            return;
        const auto name = text.rfind('/', end) + 1;
        const auto index = std::min(text.find('[', name), end);
        text.replace(begin, end + 2 - begin, text.substr(name, index - name));
    }
}

/// Some of the reader's findings name an element with the end of its namespace in front: "de-gcd}name".
std::string withoutNamespace(const std::string& field) {
    return field.substr(field.rfind('}') + 1);
}

Finding toFinding(const XmlElement& record, Finding::Severity severity, std::string_view codeItem) {
    Finding finding{.severity = severity,
                    .code = itemOf(record, codeItem),
                    .text = itemOf(record, "Text"),
                    .field = withoutNamespace(itemOf(record, "Feldidentifikator"))};
    std::sscanf(itemOf(record, "Mehrfachzeilenindex").c_str(), "%" SCNu64, &finding.row);
    takePosition(finding);
    nameFields(finding.text);
    return finding;
}

} // namespace

std::vector<Finding> readFindings(std::string_view resultDocument) {
    std::vector<Finding> findings;
    for (const auto& record : recordsOf(resultDocument)) {
        if (record.name == "FehlerRegelpruefung")
            findings.push_back(toFinding(record, Finding::Severity::error, "FachlicheFehlerId"));
        else if (record.name == "Hinweis")
            findings.push_back(toFinding(record, Finding::Severity::hint, "FachlicheHinweisId"));
    }
    return findings;
}

std::vector<SelectList> readSelectLists(std::string_view selectListDocument) {
    std::vector<SelectList> lists;
    for (const auto& record : recordsOf(selectListDocument)) {
        auto& list = lists.emplace_back(SelectList{.field = itemOf(record, "Feldkennung")});
        for (const auto* value : record.childrenNamed("ListenElement"))
            list.values.push_back(value->text);
    }
    return lists;
}

} // namespace vexo::host
