/*
 * Runs one filing through the reader and gathers what it reports in a single outcome. Small
 * adapters hand the reader the field names and take the field values, while the outcome itself
 * receives the findings. The adapters only refer to the caller's names and the outcome's vector,
 * so they must not outlive the call.
 */
#include "tests/plugins/quorvel/common/reader/filing_support/FilingRun.h"

#include "reader/TarmekoReader.h"
#include "tests/config/taxonomy/support/SampleArchive.h"

namespace tarmeko_7_43::test {
namespace {

// Iterator and element in one: current() gives the object itself, whose name follows the position.
// A reference taken from it therefore shows another name after next().
class FieldNames final : public FeldInfoIterator, private FeldInfo {
public:
    explicit FieldNames(const std::vector<std::string>& names) : m_names(names) {}

    const FeldInfo* first() override {
        m_position = 0;
        // An empty list gives null, since there is no name to refer to.
        return isDone() ? nullptr : &current();
    }
    void next() override { ++m_position; }
    const FeldInfo& current() const override { return *this; }
    bool isDone() const override { return m_position == m_names.size(); }

private:
    std::string getName() const override { return getNameRef(); }
    // Past the end, at() throws instead of reading on.
    const std::string& getNameRef() const override { return m_names.at(m_position); }

    const std::vector<std::string>& m_names;
    std::size_t m_position = 0;
};

class FieldValues final : public SteuerFallFeldWerte {
public:
    explicit FieldValues(std::vector<FieldValue>& values) : m_values(values) {}

    void addFeldWert(const std::string& name, std::int32_t index, std::uint32_t subIndex, const std::string& value,
                     std::uint64_t line, std::uint64_t column) override {
        m_values.push_back({name, index, subIndex, value, line, column});
    }

private:
    std::vector<FieldValue>& m_values;
};

} // namespace

FilingOutcome readFiling(const FilingBuilder& filing, const std::vector<std::string>& fieldNames) {
    static const TarmekoReader reader(sampleArchive());
    FilingOutcome outcome;
    FieldNames fields(fieldNames);
    FieldValues values(outcome.values);
    outcome.result = reader.read(filing.xml(), &fields, &values, outcome, &outcome.logger, &outcome.observer);
    return outcome;
}

} // namespace tarmeko_7_43::test
