/*
 * Takes the place of a rule set in tests: the checks are mocked calls that a test expects or
 * scripts, while questions about meta data go to the object given at construction.
 */
#pragma once

#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/IErgebnis.h"
#include "rules/runtime/boundary/ILogger.h"
#include "rules/runtime/boundary/IQZValidator.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/meta/IMetaDatenartVZApp.h"

#include <gmock/gmock.h>

namespace ombrelrules_45_0::test {

/// A rule set of the given meta data, whose runs a test scripts.
class MockValidator : public IQZValidator {
public:
    explicit MockValidator(const IMetaDatenartVZApp& meta) : m_meta(meta) {}

    // Without a scripted action a call does nothing, so the result object stays as the caller
    // passed it.
    MOCK_METHOD(void, checkAll,
                (const IDaten&, const ApplikationsBedingungen&, IErgebnis&, const ValidierungsModus&, ILogger&),
                (const, override));
    MOCK_METHOD(void, check,
                (const IDaten&, const IdentifierMenge&, const ApplikationsBedingungen&, IErgebnis&,
                 const ValidierungsModus&, ILogger&),
                (const, override));

    const IMetaDatenartVZApp* getMeta() const override { return &m_meta; }

    boost::any getProperty(std::string_view key) const override { return m_meta.getWert(key); }

private:
    // Held by reference, so the meta data must outlive the mock.
    const IMetaDatenartVZApp& m_meta;
};

} // namespace ombrelrules_45_0::test
