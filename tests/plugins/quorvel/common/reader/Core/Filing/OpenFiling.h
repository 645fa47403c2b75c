#pragma once

#include "reader/Core/Filing/Tarmeko.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "tests/plugins/quorvel/common/reader/filing_support/FilingBuilder.h"
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43::test {

/// A filing on the sample taxonomy, read as far as its filing object. No check has seen it.
class OpenFiling : public TestRun {
public:
    /// Throws `std::invalid_argument` if the payload is not valid against its schemas.
    explicit OpenFiling(const FilingBuilder& builder);

    bool wasAborted() const { return !m_filing; }
    Tarmeko& operator*() { return m_filing.value(); } // NOLINT(bugprone-unchecked-optional-access): throws if aborted
    Tarmeko* operator->() { return &**this; }

    /// Both take names as the builder does.
    QualifiedName nameOf(std::string_view name) const;
    Facts factsOf(std::string_view name) const { return m_instance->getFactsByConcept().find(nameOf(name)); }

private:
    ResultHandler m_results;
    DocumentPtr m_document;
    std::shared_ptr<Instance> m_instance;
    std::optional<Tarmeko> m_filing;
};

/// The local names of concepts or facts.
std::vector<std::string> namesOf(const auto& objects) {
    std::vector<std::string> names;
    for (const auto* object : objects)
        names.push_back(toUtf8(object->getName()));
    return names;
}

} // namespace tarmeko_7_43::test
