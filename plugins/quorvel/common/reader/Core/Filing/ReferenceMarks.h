#pragma once

#include "reader/Core/Filing/DateOrder.h"
#include "reader/Core/Filing/Industry.h"
#include "reader/Core/Taxonomy/Concept.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarmeko_7_43 {

class CombinedNetworks;
class Taxonomy;
class TaxonomyInfo;

/// The classes of legal form that a position is meant for, or that a company belongs to.
struct LegalFormFlags {
    bool eu = false;  ///< Sole traders.
    bool kst = false; ///< Corporations.
    bool pg = false;  ///< Partnerships.

    bool operator==(const LegalFormFlags&) const = default;
};

/// The rules that a taxonomy's reference linkbase puts on its concepts, as far as they hold for every filing.
/// `VytReferences` applies them to one.
struct ReferenceMarks {
    using Names = std::set<QualifiedName>;
    using LegalForms = std::map<QualifiedName, LegalFormFlags>;
    using IndustryRequirements = std::map<QualifiedName, Industries>;
    using ConceptsByOption = std::map<const Concept*, ConceptSet, CreationOrder>;

    struct Validity {
        std::optional<XMLDateTime> since;
        std::optional<XMLDateTime> through;
    };

    struct DatedConcept {
        const Concept* subject;
        Validity validity;
    };

    /// Concepts that may be transmitted only for the balance-sheet dates within their validity.
    std::vector<DatedConcept> transmittable;
    /// "Mussfeld" and "Summenmussfeld", each for the fiscal years that begin within its validity.
    std::vector<DatedConcept> mandatory;
    std::vector<DatedConcept> sumMandatory;

    Names notPermittedForSubmission;
    Names notPermittedForTax;
    Names onlyPermittedForSoBilErgBil;
    ConceptSet notPermittedForTradeAccounting;

    LegalForms legalForms;
    /// The same for a partnership that has opted to be taxed as a corporation (§ 1a KStG).
    LegalForms legalFormsUnderOption;

    IndustryRequirements gaapIndustryRequirements;
    IndustryRequirements braIndustryRequirements;

    std::map<std::u16string, const Concept*, std::less<>> kindOfInstitutionMarkNames;
    ConceptsByOption conceptsByKindOfInstitution;
    ConceptSet kindOfInstitutionMarkedConcepts;
};

/// The gcd position by which a partnership opts to be taxed as a corporation.
inline constexpr std::u16string_view corporationTaxOption = u"genInfo.company.id.optionKStGs1a";

/// Reads the marks of the concepts that `presentation` shows, and corrects the known slips of some versions.
/// Throws `FatalErrorException` at the first mark that is inconsistent.
ReferenceMarks readReferenceMarks(const Taxonomy& taxonomy, const TaxonomyInfo& info,
                                  const CombinedNetworks& presentation);

} // namespace tarmeko_7_43
