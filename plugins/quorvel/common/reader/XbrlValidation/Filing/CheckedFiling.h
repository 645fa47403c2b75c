#pragma once

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/Tarmeko.h"
#include "reader/Core/Filing/VytReferences.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Taxonomy/Taxonomy.h"

#include <string_view>

namespace tarmeko_7_43 {

/// What a check of the whole filing has at hand. Such a check is a plain function of this and keeps no state.
struct CheckedFiling {
    /// The run must hold the filing object and its references.
    CheckedFiling(const ResultHandler& findings, ProcessingContext& context) : results(findings), run(context) {}

    const ResultHandler& results;
    ProcessingContext& run;

    const Taxonomy& taxonomy = *run.getTaxonomy();
    const TaxonomyInfo& info = run.getTaxonomyInfo();
    const VytReferences& references = *run.getReferences();
    const Tarmeko& tarmeko = *run.getInstance();
    const TaxonomyIndex& index = tarmeko.getIndex();
    const FilingContexts& contexts = tarmeko.getContexts();
    const FilingFacts& facts = tarmeko.getFacts();
    const FilingProfile& profile = tarmeko.getProfile();

    /// Each is empty if the taxonomy lacks the code.
    const QualifiedName& nameOf(ConceptCode code) const { return info.getConceptName(code); }
    const QualifiedName& nameOf(DimensionCode code) const { return info.getDimensionConcept(code); }
    std::u16string_view localNameOf(ConceptCode code) const { return nameOf(code).getLocalName(); }
    std::u16string_view linkRoleOf(NetworkCode code) const { return info.getNetworkId(code).getLinkRole(); }

    /// Whether the special accounting standards demand one of these statement modules.
    bool isIndustryKind(std::same_as<Module> auto... modules) const {
        return ((profile.specialStandards.industryKind == modules) || ...);
    }
};

using FilingCheck = void (*)(const CheckedFiling&);

} // namespace tarmeko_7_43
