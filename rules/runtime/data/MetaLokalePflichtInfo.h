#pragma once

#include "rules/runtime/boundary/IdentifierPattern.h"

#include <set>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

class IMetaDataValidierung;
class IterationInterval;

/// Both ends belong to it.
struct IndexBereich {
    std::uint32_t von = 0;
    std::uint32_t bis = 0;

    bool enthaelt(std::int32_t index) const { return std::int64_t{index} >= von && std::int64_t{index} <= bis; }
    bool operator==(const IndexBereich&) const = default;
};

/// Reads "1-9999"; the empty text is 0 to 0. Throws boost::bad_lexical_cast for anything else.
IndexBereich leseIndexBereich(std::string_view text);

/// Declares that some fields become mandatory where certain others are given, at the same indices.
/// In the patterns, `indexFromState` stands for the index that they share.
class MetaLokalePflichtInfo {
public:
    /// The two ranges bound the first and the last index of the given fields that count; see leseIndexBereich.
    /// `meta` must outlive the record.
    MetaLokalePflichtInfo(const IMetaDataValidierung& meta, std::vector<IdentifierPattern> bedingungen,
                          std::vector<IdentifierPattern> pflichtfelder, std::string_view ersterIndexBereich,
                          std::string_view letzterIndexBereich);

    const IndexBereich& getErsterIndexBereich() const { return m_ersterIndexBereich; }
    const IndexBereich& getLetzterIndexBereich() const { return m_letzterIndexBereich; }

    /// Adds to `ergebnis` the mandatory instances of each combination whose conditions cover all of `gegeben`.
    void ermittlePflichtfelder(const std::set<RtInternalIdentifier>& gegeben, std::int32_t usb,
                               std::set<RtInternalIdentifier>& ergebnis) const;

private:
    IterationInterval intervalOver(const std::set<RtInternalIdentifier>& gegeben) const;
    bool admits(const Indices& indices, std::size_t layer) const;
    bool isCondition(const RtInternalIdentifier& feld, const Indices& combination, std::int32_t usb) const;

    const IMetaDataValidierung* m_meta;
    std::vector<IdentifierPattern> m_bedingungen;
    std::vector<IdentifierPattern> m_pflichtfelder;
    IndexBereich m_ersterIndexBereich;
    IndexBereich m_letzterIndexBereich;
    std::set<std::size_t> m_schichten; ///< The layers that some pattern leaves open.
};

} // namespace ombrelrules_45_0
