#pragma once

#include "reader/Interfaces/FeldInfoIterator.h"

#include <vector>

namespace ombrelrules_45_0 {
class IMetaDatenartVZApp;
}

namespace vexo::tarmeko {

class VYTFeldInfoImpl final : public tarmeko_7_43::FeldInfo {
public:
    explicit VYTFeldInfoImpl(std::string name) : m_name(std::move(name)) {}

    std::string getName() const override { return m_name; }
    const std::string& getNameRef() const override { return m_name; }

    bool operator<(const FeldInfo& other) const { return m_name < other.getNameRef(); }

private:
    std::string m_name;
};

/// Tells the reader what to extract: every field of the rule set, then the header values that are no fields.
class VYTFeldInfoIteratorImpl final : public tarmeko_7_43::FeldInfoIterator {
public:
    /// Throws boost::bad_any_cast when the meta data list no containers.
    explicit VYTFeldInfoIteratorImpl(const ombrelrules_45_0::IMetaDatenartVZApp& meta);

    const tarmeko_7_43::FeldInfo* first() override;
    void next() override { ++m_position; }
    const tarmeko_7_43::FeldInfo& current() const override { return m_entries[m_position]; }
    bool isDone() const override { return m_position == m_entries.size(); }

private:
    std::vector<VYTFeldInfoImpl> m_entries; ///< Never empty, thanks to the header values.
    std::size_t m_position = 0;
};

} // namespace vexo::tarmeko
