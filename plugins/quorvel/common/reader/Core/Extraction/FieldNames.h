#pragma once

#include "reader/Core/Xml/QualifiedName.h"

#include <string>
#include <string_view>

namespace tarmeko_7_43 {

class Concept;
class Taxonomy;
class TaxonomyInfo;

/// The prefix of the fields that come from the envelope's header. It also serves as their namespace.
inline constexpr std::u16string_view headerNamespace = u"ndh";
/// After a concept's name: the field that says that the concept was reported as nil.
inline constexpr std::u16string_view nilSuffix = u".NIL";
/// Before the name of an identification number: that of the company to which the report belongs.
inline constexpr std::u16string_view accordingToPrefix = u"accordingTo_";
/// The value of a field that only says that something is so.
inline constexpr std::u16string_view markerValue = u"1";

/// The fields that are computed from a filing and name none of its concepts.
namespace derivedField {

inline constexpr std::string_view bgAKey = "gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey";
inline constexpr std::string_view branch = "gcd:genInfo.report.id.specialAccountingStandard.mappedTo.branch";
inline constexpr std::string_view legalStatusTypeEU = "gcd:genInfo.company.id.legalStatusTypeEU";
inline constexpr std::string_view legalStatusTypeKSt = "gcd:genInfo.company.id.legalStatusTypeKSt";
inline constexpr std::string_view legalStatusTypePG = "gcd:genInfo.company.id.legalStatusTypePG";
inline constexpr std::string_view microBilG = "gaap:microBilG";
inline constexpr std::string_view netIncomeCalculated = "gaap:is.netIncome.calculated";
inline constexpr std::string_view partnerKey = "gaap:table.kke.partnerKey";
inline constexpr std::string_view shareKeySum = "gcd:genInfo.company.id.shareholder.ShareDivideKey.Sum";
inline constexpr std::string_view shareKeySumIsLessThanOne =
    "gcd:genInfo.company.id.shareholder.ShareDivideKey.Sum.isLessThanOne";

inline constexpr std::string_view all[] = {
    bgAKey,
    branch,
    legalStatusTypeEU,
    legalStatusTypeKSt,
    legalStatusTypePG,
    microBilG,
    netIncomeCalculated,
    partnerKey,
    shareKeySum,
    shareKeySumIsLessThanOne,
};

} // namespace derivedField

/// Takes the suffix off the name, and says whether it was there.
bool removeSuffix(std::u16string_view& name, std::u16string_view suffix);

/// Reads the names in a field name against one taxonomy.
class FieldNameResolver {
public:
    /// Both arguments must outlive the resolver.
    FieldNameResolver(const Taxonomy& taxonomy, const TaxonomyInfo& info) : m_taxonomy(taxonomy), m_info(info) {}

    const Taxonomy& getTaxonomy() const { return m_taxonomy; }
    const TaxonomyInfo& getTaxonomyInfo() const { return m_info; }

    /// The prefix is "ndh", a module ("gaap"), or a module and the date of a version ("gaap_2012_06_01").
    /// Any other gives a name that no concept has.
    QualifiedName parseFieldName(std::u16string_view name) const;

    /// The same for a name that may be an alias. Aliases keep field names short, and let them refer to a concept
    /// whose name has an underscore, which would separate the pieces of a table field.
    QualifiedName parseAliased(std::u16string_view name) const { return parseFieldName(applyFieldAlias(name)); }
    /// The concept of such a name, or null.
    const Concept* findConcept(std::u16string_view name) const;

private:
    std::u16string resolveFieldNamespace(std::u16string_view prefix) const;
    std::u16string applyFieldAlias(std::u16string_view name) const;

    const Taxonomy& m_taxonomy;
    const TaxonomyInfo& m_info;
};

} // namespace tarmeko_7_43
