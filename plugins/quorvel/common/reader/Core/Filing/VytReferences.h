#pragma once

#include "reader/Core/Filing/ReferenceMarks.h"

#include <optional>
#include <unordered_set>

namespace tarmeko_7_43 {

class Tarmeko;

/// The marks of the reference linkbase as they apply to one filing, given its dates and its legal status.
/// Immutable. It must not outlive the taxonomy.
class VytReferences {
public:
    using IndustryTypeRequirements = Industries;

    /// Throws `FatalErrorException` if the marks of the filing's taxonomy are inconsistent.
    explicit VytReferences(const Tarmeko& filing);

    /// False if "ValidSince" or "ValidThrough" excludes the balance-sheet date.
    bool isTransmittable(const QualifiedName& name) const { return !m_notTransmittable.contains(name); }

    /// "Mussfeld" and "Summenmussfeld", without those that do not hold for this fiscal year.
    const ConceptSet& getMandatoryConcepts() const { return m_mandatoryConcepts; }
    const ConceptSet& getSumMandatoryConcepts() const { return m_sumMandatoryConcepts; }

    const ReferenceMarks::Names& getNotPermittedForSubmission() const { return m_marks.notPermittedForSubmission; }
    const ReferenceMarks::Names& getNotPermittedForTax() const { return m_marks.notPermittedForTax; }
    const ReferenceMarks::Names& getOnlyPermittedForSoBilErgBil() const { return m_marks.onlyPermittedForSoBilErgBil; }
    const ConceptSet& getNotPermittedForTradeAccounting() const { return m_marks.notPermittedForTradeAccounting; }

    /// The company's classes. Null if the filing states no legal status, or one that may not be submitted.
    const LegalFormFlags* getLegalForm() const { return m_legalForm ? &*m_legalForm : nullptr; }
    /// The classes that each marked position is meant for.
    const ReferenceMarks::LegalForms& getLegalFormMarks() const {
        return m_taxedAsCorporation ? m_marks.legalFormsUnderOption : m_marks.legalForms;
    }

    /// For positions of gaap-ci, the industries that they are not meant for.
    const ReferenceMarks::IndustryRequirements& getGaapIndustryRequirements() const {
        return m_marks.gaapIndustryRequirements;
    }
    /// For positions of bra, the industries that they are meant for.
    const ReferenceMarks::IndustryRequirements& getBraIndustryRequirements() const {
        return m_marks.braIndustryRequirements;
    }

    /// The kinds of financial institution are the options of a choice in gcd. Empty except for fi from 6.4 on.
    const auto& getKindOfInstitutionMarkNames() const { return m_marks.kindOfInstitutionMarkNames; }
    const ReferenceMarks::ConceptsByOption& getConceptsByKindOfInstitution() const {
        return m_marks.conceptsByKindOfInstitution;
    }
    const ConceptSet& getKindOfInstitutionMarkedConcepts() const { return m_marks.kindOfInstitutionMarkedConcepts; }

private:
    void determineLegalForm(const Tarmeko& filing);

    const ReferenceMarks& m_marks;
    std::unordered_set<QualifiedName> m_notTransmittable;
    ConceptSet m_mandatoryConcepts;
    ConceptSet m_sumMandatoryConcepts;
    std::optional<LegalFormFlags> m_legalForm;
    bool m_taxedAsCorporation = false;
};

} // namespace tarmeko_7_43
