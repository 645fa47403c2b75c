/*
 * Prints findings and picks single fields out of them, so that a test can compare plain lists. The
 * lists keep the order of the reports, duplicates included.
 */
#include "tests/plugins/quorvel/common/reader/support/Recorders.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace tarmeko_7_43::test {
namespace {

std::vector<std::string> project(const std::vector<Finding>& findings, std::string Finding::*member) {
    std::vector<std::string> values;
    // The member pointer is itself the function that transform invokes on each finding.
    std::ranges::transform(findings, std::back_inserter(values), member);
    return values;
}

} // namespace

// Gives a line such as "a.xml:3:7: code (field 1,0) text [detail]".
std::ostream& operator<<(std::ostream& stream, const Finding& finding) {
    return stream << finding.systemId << ':' << finding.line << ':' << finding.column << ": " << finding.code << " ("
                  << finding.field << ' ' << finding.index << ',' << finding.subIndex << ") " << finding.text << " ["
                  << finding.detail << ']';
}

std::vector<std::string> RecordingSink::codes() const {
    return project(findings, &Finding::code);
}

std::vector<std::string> RecordingSink::texts() const {
    return project(findings, &Finding::text);
}

} // namespace tarmeko_7_43::test
