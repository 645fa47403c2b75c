/*
 * Reports values at positions that are closed to this filer because of its legal form, its
 * industries or its kind of financial institution. Each rule is a small class with two methods:
 * stopsAt tells where the walk has to end, and check judges a cell and reports it. A shared walk
 * feeds them the cells and then the enclosing tuples. The functions at the end choose the cells,
 * either those of the current pass or those of a particular table.
 */
#include "reader/XbrlValidation/Filing/RestrictionChecks.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/Core/Text/Enumerate.h"
#include "reader/Core/Text/Names.h"
#include "reader/XbrlValidation/Filing/Table.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace tarmeko_7_43 {
namespace {

/// Offers each cell that has a value, and then the tuples around it, each at most once, until the restriction stops.
void walkOutwards(const Cells& cells, const auto& restriction) {
    // Shared by all cells of one walk. If three cells lie in tuple T, which lies in U, the first
    // cell leads to T and U, and the other two end at T.
    std::unordered_set<const Fact*> visitedTuples;
    const auto judge = [&](const Cell& cell) {
        if (restriction.stopsAt(cell))
            return false;
        restriction.check(cell);
        return true;
    };
    for (const Cell& cell : cells) {
        // A cell that is nil, or at which the restriction stops, also keeps the walk from climbing
        // to its tuples from there.
        if (cell.fact.isNil() || !judge(cell))
            continue;
        const Fact* tuple = cell.fact.getParent();
        // The tuple is entered in the set before it is judged, so one that stops the walk is not
        // offered a second time either.
        while (tuple && visitedTuples.insert(tuple).second && judge({*tuple, tuple->getQName()}))
            tuple = tuple->getParent();
    }
}

Cells cellsOfThisPass(const CheckedFiling& filing) {
    return filing.run.isAfterTransfer() ? cellsOf(filing.tarmeko.getTransferResults().getNewValues())
                                        : cellsOfReferenceContexts(filing);
}

class LegStatRestrictCheck {
public:
    LegStatRestrictCheck(const LegalFormFlags& legalForm, const CheckedFiling& filing)
        : m_filing(filing), m_legalForm(legalForm) {
        for (const auto& [id, section] : filing.info.getLegalRestrictionReportElementInfos())
            filing.info.addConceptsOfNetworks(section, filing.taxonomy.getNetworkContainer(), m_restrictedSections);
    }

    // With no stop, the walk climbs until it meets the outermost tuple or one already visited.
    static bool stopsAt(const Cell&) { return false; }

    void check(const Cell& cell) const {
        if (isForeign(cell.position) && isCovered(cell.position))
            report<FehlerVytRechtsformfremdWerthaltig>(cell.fact, cell.position, describeLegalForm(),
                                                       "vyt_values_not_allowed_for_legal_status_type", m_filing.run);
    }

private:
    // The member pointer reads the same flag from the filer's legal form and from the marks of a
    // position, so both can be compared class by class.
    struct LegalClass {
        bool LegalFormFlags::*flag;
        std::u16string_view name;
    };
    static constexpr LegalClass classes[] = {
        {&LegalFormFlags::kst, u"KSt"}, {&LegalFormFlags::pg, u"PG"}, {&LegalFormFlags::eu, u"EU"}};

    // A position without marks is open to everyone. With marks, one shared class is enough: a
    // filer with only pg may use a position marked pg and kst, but not one marked kst and eu.
    bool isForeign(const QualifiedName& position) const {
        const ReferenceMarks::LegalForms& marks = m_filing.references.getLegalFormMarks();
        const auto meantFor = marks.find(position);
        return meantFor != marks.end() && std::ranges::none_of(classes, [&](const LegalClass& legalClass) {
                   return m_legalForm.*legalClass.flag && meantFor->second.*legalClass.flag;
               });
    }

    bool isCovered(const QualifiedName& position) const {
        const TaxonomyInfo& info = m_filing.info;
        // Without the module flag only positions of the module gcd are judged.
        if (!info.getModuleFlag() && position.getNamespaceUri() != info.getModuleNamespace(Module::gcd))
            return false;
        // An empty list means that the restriction is not limited to sections, so it must be
        // tested before the networks, which are then empty too.
        return info.getLegalRestrictionReportElementInfos().empty() ||
               isConceptInNetworks(m_filing.taxonomy.getConcept(position), &m_restrictedSections);
    }

    std::u16string describeLegalForm() const {
        std::vector<std::u16string_view> names;
        for (const LegalClass& legalClass : classes)
            if (m_legalForm.*legalClass.flag)
                names.push_back(legalClass.name);
        return enumerateNames(names);
    }

    const CheckedFiling& m_filing;
    // Kept by reference, so the flags must outlive the check.
    const LegalFormFlags& m_legalForm;
    CombinedNetworks m_restrictedSections;
};

class SpecAccStandCheck {
public:
    explicit SpecAccStandCheck(const CheckedFiling& filing) : m_filing(filing) {}

    static bool appliesTo(const CheckedFiling& filing) {
        return filing.isIndustryKind(Module::bra) && !filing.profile.specialStandards.industries.empty();
    }

    // The walk already skips nil cells, so this matters for the tuples: a nil tuple is not judged
    // and ends the climb.
    static bool stopsAt(const Cell& cell) { return cell.fact.isNil(); }

    void check(const Cell& cell) const {
        if (!isAllowedForIndustries(cell.position))
            report<FehlerVytRechnungslegungsstandardfremdWerthaltig>(
                cell.fact, cell.position, m_declared.text, "vyt_values_not_allowed_for_special_accounting_standard",
                m_filing.run);
    }

private:
    /// One of the declared industries is enough. Marks of gaap-ci exclude industries, and those of bra admit them.
    bool isAllowedForIndustries(const QualifiedName& position) const {
        // Suppose a position is marked with industry A. A filer with A alone is refused if marks
        // exclude and accepted if they admit. A filer with A and B is accepted in both cases,
        // since B is not marked and A is.
        const auto isAllowedBy = [&](const ReferenceMarks::IndustryRequirements& marks, bool marksAdmit) {
            const auto marked = marks.find(position);
            return marked == marks.end() || std::ranges::any_of(m_declared.industries, [&](Industry industry) {
                       return marked->second.contains(industry) == marksAdmit;
                   });
        };
        // The flag standardK lifts the exclusions for positions of gaap, but not the marks of bra
        // below.
        if (position.getNamespaceUri() == m_filing.info.getModuleNamespace(Module::gaap))
            return m_declared.standardK || isAllowedBy(m_filing.references.getGaapIndustryRequirements(), false);
        // Positions outside both modules are not restricted by industry.
        return position.getNamespaceUri() != m_filing.info.getStatementModuleNamespace() ||
               isAllowedBy(m_filing.references.getBraIndustryRequirements(), true);
    }

    const CheckedFiling& m_filing;
    const SpecialStandards& m_declared = m_filing.profile.specialStandards;
};

class KindOfFinInstRestrictCheck {
public:
    explicit KindOfFinInstRestrictCheck(const CheckedFiling& filing) : m_filing(filing) {
        for (const Fact* kind :
             filing.facts.findRelevantFacts(filing.nameOf(ConceptCode::KindOfFinancialInstitution))) {
            // The concepts serve the lookup and the names only the message, where a.b.c appears as
            // c.
            m_kinds.insert(&kind->getConcept());
            m_kindNames.insert(substringAfterLast(kind->getConceptName(), u'.'));
        }
    }

    // An unmarked position ends the walk, so a marked tuple around it is not reached from this
    // cell.
    bool stopsAt(const Cell& cell) const {
        return cell.fact.isNil() || !m_filing.references.getKindOfInstitutionMarkedConcepts().contains(conceptOf(cell));
    }

    void check(const Cell& cell) const {
        const ReferenceMarks::ConceptsByOption& allowed = m_filing.references.getConceptsByKindOfInstitution();
        const auto allowsPosition = [&](const Concept* kind) {
            const auto positions = allowed.find(kind);
            return positions != allowed.end() && positions->second.contains(conceptOf(cell));
        };
        // This is also true if no kind was declared: every marked position with a value is then
        // reported, with an empty text for the kind.
        if (std::ranges::none_of(m_kinds, allowsPosition))
            m_filing.results.get<FehlerVytInstitutsartfremdWerthaltig>()(
                cell.fact, cell.position, m_kindNames.empty() ? u"" : u'\'' + enumerateNames(m_kindNames) + u'\'',
                "vyt_values_not_allowed_for_kind_of_financial_institution", m_filing.run);
    }

private:
    const Concept* conceptOf(const Cell& cell) const { return m_filing.taxonomy.getConcept(cell.position); }

    const CheckedFiling& m_filing;
    ConceptSet m_kinds;
    std::set<std::u16string_view> m_kindNames;
};

} // namespace

void checkLegalStatusRestrictions(const CheckedFiling& filing) {
    const LegalFormFlags* legalForm = filing.references.getLegalForm();
    if (!legalForm)
        return;
    const LegStatRestrictCheck restriction(*legalForm, filing);
    walkOutwards(cellsOfThisPass(filing), restriction);
    // The tables are left out after the transfer. Without the module flag they are left out as
    // well.
    if (filing.run.isAfterTransfer() || !filing.info.getModuleFlag())
        return;

    // The walk has been through the tuples around these cells.
    const auto checkPositions = [&](const Cells& cells) {
        // These cells are checked directly and not by the walk, so nil ones must be filtered out
        // here.
        for (const Cell& cell : cells)
            if (!cell.fact.isNil())
                restriction.check(cell);
    };
    if (const Module module = filing.info.getStatementModule(); module == Module::gaap || module == Module::bra)
        checkPositions(cellsOfSpecialCases(filing));
    if (filing.info.getVersion() >= TaxonomyVersion::v6_1)
        checkPositions(cellsOfFixedAssets(filing));
}

void checkIndustryRestrictions(const CheckedFiling& filing) {
    if (SpecAccStandCheck::appliesTo(filing))
        walkOutwards(cellsOfThisPass(filing), SpecAccStandCheck(filing));
}

void checkIndustryRestrictionsInSpecialCases(const CheckedFiling& filing) {
    // Each table gets a walk of its own, and with it a fresh set of visited tuples.
    if (SpecAccStandCheck::appliesTo(filing))
        for (const TableShape shape : {TableShape::specialCaseBalanceSheet, TableShape::specialCaseIncomeStatement})
            walkOutwards(Table(shape, filing).getCells(), SpecAccStandCheck(filing));
}

void checkIndustryRestrictionsInFixedAssets(const CheckedFiling& filing) {
    if (SpecAccStandCheck::appliesTo(filing))
        walkOutwards(cellsOfFixedAssets(filing), SpecAccStandCheck(filing));
}

void checkInstitutionRestrictions(const CheckedFiling& filing) {
    // Needs no test beforehand: if no concept is marked for a kind of institution, stopsAt ends
    // the walk at each cell.
    walkOutwards(cellsOfThisPass(filing), KindOfFinInstRestrictCheck(filing));
}

void checkInstitutionRestrictionsInFixedAssets(const CheckedFiling& filing) {
    walkOutwards(cellsOfFixedAssets(filing), KindOfFinInstRestrictCheck(filing));
}

} // namespace tarmeko_7_43
