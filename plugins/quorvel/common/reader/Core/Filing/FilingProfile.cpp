/*
 * Derives the profile of a filing from the members chosen in its enumeration tuples. Most steps
 * ask the facts for the chosen member of one tuple, compare it with option codes that the taxonomy
 * info turns into concept names, and store the result in the profile. A missing or unknown value
 * ends the run where the profile cannot do without it; elsewhere the run goes on. The steps keep a
 * fixed order, since the period check between them uses the profile as filled so far.
 */
#include "reader/Core/Filing/FilingProfile.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/Abort.h"
#include "reader/Core/Filing/FilingContexts.h"
#include "reader/Core/Filing/FilingFacts.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/Enumerate.h"
#include "reader/Core/Text/Names.h"

#include <optional>

namespace tarmeko_7_43 {
namespace {

using Need = FilingFacts::Need;

/// An option of a choice, and what it means.
template <class Value>
struct Meaning {
    ConceptCode option;
    Value value;
};

constexpr Meaning<AccountingStandard> accountingStandards[] = {
    {ConceptCode::AccountingStandardHGBM, AccountingStandard::HGBM},
    {ConceptCode::AccountingStandardAO, AccountingStandard::AO},
    {ConceptCode::AccountingStandardHAOE, AccountingStandard::HAOE},
};

constexpr Meaning<ReportStatus> reportStatuses[] = {
    {ConceptCode::ReportStatusV, ReportStatus::provisional},
    {ConceptCode::ReportStatusE, ReportStatus::final},
};

constexpr Meaning<StatementType> statementTypes[] = {
    {ConceptCode::StatementTypeE, StatementType::E},     {ConceptCode::StatementTypeEB, StatementType::EB},
    {ConceptCode::StatementTypeAB, StatementType::AB},   {ConceptCode::StatementTypeUBandE, StatementType::UBandE},
    {ConceptCode::StatementTypeLSB, StatementType::LSB},
};

/// The special standards that have a module of their own, and go with no other standard.
constexpr Meaning<Module> exclusiveStandards[] = {
    {ConceptCode::SpecialAccountingStandardRKV, Module::fi},
    {ConceptCode::SpecialAccountingStandardRVV, Module::ins},
    {ConceptCode::SpecialAccountingStandardRZV, Module::pi},
};

// The set gives each option once, in the order of qualified names and not in that of the filing.
// Only the part after the last dot is listed, so `a.b.RKV` appears as `RKV`.
std::string enumerate(const std::set<QualifiedName>& options) {
    std::vector<std::u16string_view> names;
    names.reserve(options.size());
    for (const QualifiedName& option : options)
        names.push_back(substringAfterLast(option.getLocalName(), u'.'));
    return toUtf8(enumerateNames(names));
}

class ProfileReader {
public:
    ProfileReader(const FilingFacts& facts, const FilingContexts& contexts, ProcessingContext& run)
        : m_facts(facts), m_contexts(contexts), m_run(run), m_info(run.getTaxonomyInfo()) {}

    // Callable on an rvalue only, since the profile is moved out at the end and a second call
    // would start from what is left.
    FilingProfile read() && {
        m_profile.isMicroBilG = m_info.isMicroBilG();
        readAccountingStandard();
        readSpecialAccountingStandards();
        readStatementType();
        readTaxStatementType();
        // This asks the profile whether periods must match, so it follows the statement types. It
        // stands before the report status, whose abort would otherwise suppress the period
        // findings.
        m_contexts.checkContextPeriods(m_profile.periodsMustMatchFiscalYear(), m_run);
        readReportStatus();
        readLegalStatus();
        return std::move(m_profile);
    }

private:
    void readAccountingStandard();
    void readSpecialAccountingStandards();
    void readStatementType();
    void readTaxStatementType();
    void readReportStatus();
    void readLegalStatus();

    const Fact* chosenIn(ConceptCode tuple, Need need) const {
        return m_facts.getUniqueFact(m_info.getConceptName(tuple), need);
    }

    bool is(const Fact& chosen, ConceptCode option) const { return chosen.getQName() == m_info.getConceptName(option); }

    // The array size is deduced, so one function serves tables of different lengths. An option
    // outside the table gives no value, and the caller decides: accounting standard and report
    // status abort, while the statement type becomes `other`.
    template <class Value, std::size_t count>
    std::optional<Value> meaningOf(const Fact& chosen, const Meaning<Value> (&meanings)[count]) const {
        for (const auto& [option, value] : meanings)
            if (is(chosen, option))
                return value;
        return std::nullopt;
    }

    const FilingFacts& m_facts;
    const FilingContexts& m_contexts;
    ProcessingContext& m_run;
    const TaxonomyInfo& m_info;
    FilingProfile m_profile;
};

void ProfileReader::readAccountingStandard() {
    // An essential need throws instead of giving null, so the result can be dereferenced at once.
    const Fact& chosen = *chosenIn(ConceptCode::AccountingStandard, Need::essential);
    const auto standard = meaningOf(chosen, accountingStandards);
    if (!standard)
        abortWith<FehlerVytBilanzierungsstandard>(chosen, "vyt_bilanz_standard", m_run);
    m_profile.accountingStandard = *standard;
}

void ProfileReader::readSpecialAccountingStandards() {
    const QualifiedName& tuple = m_info.getConceptName(ConceptCode::SpecialAccountingStandard);
    const Facts members = m_facts.findRelevantFacts(tuple);
    SpecialStandards& standards = m_profile.specialStandards;

    std::set<QualifiedName> chosen;
    const Fact* exclusive = nullptr;
    for (const Fact* member : members) {
        // Nil members and repeated options drop out here, so `chosen` counts different standards:
        // RKV given twice is one, RKV with K is two.
        if (member->isNil() || !chosen.insert(member->getQName()).second)
            continue;
        if (const auto module = meaningOf(*member, exclusiveStandards)) {
            standards.industryKind = *module;
            exclusive = member;
        }
    }
    // All members are nil in this case. A filing without any member is not reported.
    if (chosen.empty() && !members.empty())
        report<FehlerFaktFuerWeitereVerarbeitungErforderlich>(members.back(), m_contexts.getReferenceContext(), tuple,
                                                              "vyt_fakt_fehlt", m_run);
    // Tested after the loop because another standard may come before or after the exclusive one.
    if (exclusive && chosen.size() > 1)
        abortWith<FehlerVytBrancheNichtEindeutig>(*exclusive, tuple, "vyt_branche", m_run);

    standards.standardK = chosen.contains(m_info.getConceptName(ConceptCode::SpecialAccountingStandardK));
    for (const IndustryInfo& info : industryIndex)
        if (chosen.contains(m_info.getConceptName(info.standard)))
            standards.industries.insert(info.industry);
    // Industries take precedence: K with an industry gives `bra`, K alone gives `gaap`. With
    // neither, a module set in the loop stays.
    if (!standards.industries.empty())
        standards.industryKind = Module::bra;
    else if (standards.standardK)
        standards.industryKind = Module::gaap;

    // Standards that imply no module pass. Otherwise the statement module of the taxonomy must be
    // the same, so K alone with a taxonomy for `bra` ends the run.
    if (standards.industryKind != Module::none && standards.industryKind != m_info.getStatementModule())
        abortWith<FehlerVytBrancheAngabenInkonsistent>(tuple, "vyt_branche_inkonsistent", m_run);
    standards.text = enumerate(chosen);
}

void ProfileReader::readStatementType() {
    // If no member is chosen, `getUniqueFact` has already reported it, and the statement type
    // keeps its initial value.
    if (const Fact* chosen = chosenIn(ConceptCode::StatementType, Need::expected)) {
        m_profile.statementType = meaningOf(*chosen, statementTypes).value_or(StatementType::other);
        m_run.logTrace("Bilanzart = '", chosen->getConceptName(), "'");
    }
    m_run.logTrace("Vorliegende Bilanzart erfordert ", m_profile.periodsMustMatchFiscalYear() ? "" : "keine ",
                   "Uebereinstimmung zwischen Bezugszeitraum/-punkt der Kontexte und angegebenen WJ-Daten.");
}

void ProfileReader::readTaxStatementType() {
    if (const Fact* chosen = chosenIn(ConceptCode::StatementTypeTax, Need::optional)) {
        m_run.logTrace("Bilanzart (steuerlich) = '", chosen->getConceptName(), "'");
        // An option other than these two clears both flags; without a chosen member they keep
        // their initial values.
        m_profile.isErgaenzungsbilanz = is(*chosen, ConceptCode::StatementTypeTaxEB);
        m_profile.isSonderbilanz = is(*chosen, ConceptCode::StatementTypeTaxSB);
    }
    if (m_profile.isErgaenzungsbilanz)
        m_run.logTrace("Datensatz ist Ergaenzungsbilanz.");
    else if (m_profile.isSonderbilanz)
        m_run.logTrace("Datensatz ist Sonderbilanz.");
    else
        m_run.logTrace("Datensatz ist keine Sonder-/Ergaenzungsbilanz.");
}

void ProfileReader::readReportStatus() {
    const Fact& chosen = *chosenIn(ConceptCode::ReportStatus, Need::essential);
    const auto status = meaningOf(chosen, reportStatuses);
    if (!status)
        abortWith<FehlerVytFertigstellungsstatus>(chosen, "vyt_report_status", m_run);
    m_profile.reportStatus = *status;
}

void ProfileReader::readLegalStatus() {
    const Fact* chosen = chosenIn(ConceptCode::LegalStatus, Need::expected);
    // The profile keeps only a pointer, which may be null, so the fact must outlive the profile.
    m_profile.legalStatusFact = chosen;
    m_profile.isCoEntrepreneurship =
        chosen &&
        m_info.getConceptGroup(ConceptGroupCode::LegalStatusGroupCoEntrepreneurships).contains(chosen->getQName());
}

} // namespace

FilingProfile readFilingProfile(const FilingFacts& facts, const FilingContexts& contexts, ProcessingContext& run) {
    return ProfileReader(facts, contexts, run).read();
}

} // namespace tarmeko_7_43
