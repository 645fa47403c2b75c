/*
 * Turns the marks in a taxonomy's reference networks into lookup lists and maps for later checks.
 * MarkReader walks the nodes of those networks, keeps the concepts that the presentation shows,
 * and passes the child elements of their references to handlers by mark name and reference role.
 * Findings about one concept gather in a ConceptMarks, while finished results go to m_result.
 * Kinds of institution are registered before the walk, because their marks are looked up during
 * it, and the corrections are applied after it. An inconsistent mark ends the whole reading with
 * an exception.
 */
#include "reader/Core/Filing/ReferenceMarks.h"

#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Filing/MarkCorrections.h"
#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/Core/Taxonomy/CombinedNetworks.h"
#include "reader/Core/Taxonomy/Resource.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <xercesc/util/XMLException.hpp>

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

using Validity = ReferenceMarks::Validity;

constexpr std::u16string_view kindOfInstitutionPrefix = u"kindOfFinancialInstitution";

[[noreturn]] void throwReferenceError(const DOMElement& element, const auto&... message) {
    const VytNodeUserData& position = getNodeUserData(element);
    throw FatalErrorException(logText(message...), position.getLineNumber(), position.getColumnNumber(),
                              toUtf8(position.getSystemId()));
}

/// Reads "2019-12-31" and "31.12.2019".
std::optional<XMLDateTime> parseReferenceDate(std::u16string text) {
    // std::size counts the terminating null, so the required length is 11 - 1 = 10 characters. The
    // test also keeps the indexing below within the text.
    if (text.size() != std::size(u"YYYY-MM-DD") - 1)
        return std::nullopt;
    // "31.12.2019" is rebuilt from "2019", "12" and "31" to "2019-12-31", the order that parseDate
    // reads.
    if (text[2] == u'.' && text[5] == u'.')
        text = text.substr(6) + u'-' + text.substr(3, 2) + u'-' + text.substr(0, 2);
    try {
        XMLDateTime date(text.c_str());
        date.parseDate();
        return date;
    } catch (const xercesc::XMLException&) {
        // Ten characters that form no date, such as "2019-13-01", are treated like a missing date
        // instead of letting the parser's exception escape.
        return std::nullopt;
    }
}

bool isDated(const Validity& validity) {
    return validity.since || validity.through;
}

/// A child element of a reference.
struct Mark {
    const DOMElement& element;
    std::u16string_view name;
    std::u16string text;
};

/// What the references of one concept in one network have said so far.
struct ConceptMarks {
    const Concept& subject;
    Validity validity = {};
    Validity fiscalValidity = {};

    // Of the current reference alone.
    Industries industries = {};
    // Both flags are taken and reset at the end of readReference, so the next reference starts
    // without them.
    bool mandatory = false;
    bool sumMandatory = false;
};

/// Enters the date as one end of the validity. A mark may repeat it, but not contradict it.
void handleValidityDate(const Mark& mark, const Concept& subject, Validity& validity, std::u16string_view prefix) {
    const std::optional<XMLDateTime> date = parseReferenceDate(mark.text);
    // An unreadable date leaves the validity as it was and raises no error.
    if (!date)
        return;
    // The suffix alone selects the end, so the general and the fiscal mark names share this code.
    std::optional<XMLDateTime>& end = mark.name.ends_with(u"Since") ? validity.since : validity.through;
    if (!end)
        end = date;
    // A first date passes the comparison with itself, so it can fail only on the order of the
    // ends: since 2020-01-01 with through 2019-12-31 throws, as does a second, different since of
    // 2021-01-01.
    if (!isSameDate(*date, end) || (validity.since && validity.through && isBefore(*validity.through, *validity.since)))
        throwReferenceError(mark.element, "Das Konzept ", subject.getClarkName(), " ist mit widerspruechlichen '",
                            prefix, "ValidSince'-/'", prefix, "ValidThrough'-Auszeichnungen versehen.");
}

// Holds references to its inputs, which must outlive it, and builds one result. read() can be
// called only on an rvalue because it moves that result out.
class MarkReader {
public:
    MarkReader(const Taxonomy& taxonomy, const TaxonomyInfo& info, const CombinedNetworks& presentation)
        : m_taxonomy(taxonomy), m_info(info), m_presentation(presentation) {}

    ReferenceMarks read() &&;

private:
    bool isModule(Module module, VersionRange range) const {
        return m_info.getStatementModule() == module && range.contains(m_info.getVersion());
    }
    // Gates both the registration and the reading of these marks; if the two differed, marks would
    // be looked up in an empty table and rejected.
    bool hasKindMarks() const { return isModule(Module::fi, versions::from(versions::v6_4)); }
    bool isInGaapNamespace(const Concept& subject) const {
        return subject.getQName().getNamespaceUri() == m_info.getModuleNamespace(Module::gaap);
    }
    bool canCarryMarks(const Concept& subject) const;
    bool isExemptFromDateCheck(const Concept& subject) const;

    void registerKindsOfInstitution();
    void readReferences(const Node& node);
    void readReference(const Resource& reference, ConceptMarks& marks);
    void handleGeneralMark(const Mark& mark, ConceptMarks& marks);
    void handleFiscalMark(const Mark& mark, ConceptMarks& marks);
    void handleIndustryMark(const Mark& mark, Industry industry, ConceptMarks& marks) const;
    void handleKindOfInstitutionMark(const Mark& mark, bool isFiscal, const Concept& subject);
    void addIndustryTypeRequirements(const Resource& reference, ConceptMarks& marks);

    const Taxonomy& m_taxonomy;
    const TaxonomyInfo& m_info;
    const CombinedNetworks& m_presentation;
    ReferenceMarks m_result;
};

ReferenceMarks MarkReader::read() && {
    if (hasKindMarks())
        registerKindsOfInstitution();
    const NetworkId& referenceNetworks = m_info.getNetworkId(NetworkCode::ReferenceNetwork);
    for (const Network* network : m_taxonomy.getNetworkContainer().getNetworks(referenceNetworks))
        for (const Node& node : network->getNodes())
            if (node.getConcept() && canCarryMarks(*node.getConcept()))
                readReferences(node);
    // Comes last because it removes entries and copies the legal forms, which have to be complete
    // by then.
    correctMarks(m_result, m_info);
    return std::move(m_result);
}

bool MarkReader::canCarryMarks(const Concept& subject) const {
    const DimensionalRelationshipSets* dimensions = m_taxonomy.getDRS();
    // An abstract concept passes only as a domain member. In either case an arc in force must link
    // it to the presentation, otherwise its references are not read.
    return (!subject.isAbstract() || (dimensions && dimensions->isDomainMember(subject))) &&
           hasChildConcepts(&subject, &m_presentation);
}

bool MarkReader::isExemptFromDateCheck(const Concept& subject) const {
    // The exemption keeps the concept out of the transmittable list, but its dates are still read,
    // and a contradiction between them still throws.
    return isModule(Module::fi, versions::only(versions::v6_0)) &&
           (subject.getQName().getLocalName() == u"bsBanks.ass.surplusFromOffsetting" ||
            m_presentation.matchesConceptName(u"bsBanks.eqLiab.pretaxRes", subject));
}

void MarkReader::registerKindsOfInstitution() {
    const QualifiedName& choiceName = m_info.getConceptName(ConceptCode::KindOfFinancialInstitution);
    const Concept* choice = m_taxonomy.getConcept(choiceName);
    // The choice may be null here, so the error carries no position in a document.
    if (!choice || choice->getChildren().empty())
        throw FatalErrorException(logText("Die Taxonomie enthaelt keine Auswahlposition ", choiceName.toString(), "."),
                                  0, 0, {});

    // The options are the members of the substitution group headed by the choice's first child.
    for (const Concept* option : choice->getChildren().front()->getSubstitutionGroupMembers()) {
        const std::u16string& name = option->getQName().getLocalName();
        if (name.find(u'.') == name.npos)
            throwReferenceError(*option->getElement(), "Name einer Auspraegung der Auswahlposition ",
                                choice->getClarkName(), " entspricht nicht dem erwarteten Format: ", name);
        // An option named "a.b.XY" is registered under "kindOfFinancialInstitutionXY". The dot
        // required above separates that last part.
        m_result.kindOfInstitutionMarkNames.emplace(
            std::u16string(kindOfInstitutionPrefix).append(substringAfterLast(name, u'.')), option);
        // Gives an option its empty set at once, so that one without any marked concept is still
        // found in the map.
        m_result.conceptsByKindOfInstitution.try_emplace(option);
    }
}

void MarkReader::readReferences(const Node& node) {
    // One object serves all references of the node, so dates from several references combine and
    // are checked against one another.
    ConceptMarks marks{*node.getConcept()};
    for (const Edge& edge : node.getChildren())
        if (const auto* reference = dynamic_cast<const Resource*>(edge.node->getObject()))
            readReference(*reference, marks);
    // Decided after the last reference, when both ends of the validity are known.
    if (isDated(marks.validity) && !isExemptFromDateCheck(marks.subject))
        m_result.transmittable.push_back({&marks.subject, marks.validity});
}

void MarkReader::readReference(const Resource& reference, ConceptMarks& marks) {
    const bool isFiscal = reference.getRole() == roles::mandatoryDisclosureRef;
    for (const DOMElement& element : ChildElements(*reference.getElement())) {
        const Mark mark{element, localNameOf(element), textOf(element)};
        handleGeneralMark(mark, marks);
        if (isFiscal)
            handleFiscalMark(mark, marks);
        // Runs for references of any role, so an unregistered name is an error even where the mark
        // itself would have no effect.
        if (hasKindMarks() && mark.name.starts_with(kindOfInstitutionPrefix))
            handleKindOfInstitutionMark(mark, isFiscal, marks.subject);
    }
    // Waits for the end of the loop, because the requirement is stored once, with all industries
    // that the reference names.
    if (!marks.industries.empty())
        addIndustryTypeRequirements(reference, marks);

    // The fiscal dates of a later reference do not limit the requirement of this one.
    if (std::exchange(marks.mandatory, false))
        m_result.mandatory.push_back({&marks.subject, marks.fiscalValidity});
    if (std::exchange(marks.sumMandatory, false))
        m_result.sumMandatory.push_back({&marks.subject, marks.fiscalValidity});
}

/// The marks that count in a reference of any role.
void MarkReader::handleGeneralMark(const Mark& mark, ConceptMarks& marks) {
    // Before 5.4 these two marks are ignored, as they match neither branch.
    if ((mark.name == u"ValidSince" || mark.name == u"ValidThrough") && m_info.getVersion() >= TaxonomyVersion::v5_4)
        handleValidityDate(mark, marks.subject, marks.validity, u"");
    else if (mark.name == u"tradeAccountingNotPermittedFor" && mark.text == u"handelsrechtlicher Einzelabschluss")
        m_result.notPermittedForTradeAccounting.insert(&marks.subject);
}

/// The marks that count only in a reference for mandatory disclosure.
void MarkReader::handleFiscalMark(const Mark& mark, ConceptMarks& marks) {
    // Legal form marks add up under this name: legalFormEU and legalFormPG together leave eu and
    // pg set and kst false.
    const QualifiedName& name = marks.subject.getQName();
    const auto is = [&](std::u16string_view markName, std::u16string_view text) {
        return mark.name == markName && mark.text == text;
    };

    // Both texts make a concrete concept mandatory. Abstract domain members can reach this point,
    // but get no flag.
    if (is(u"fiscalRequirement", u"Mussfeld") || is(u"fiscalRequirement", u"Mussfeld, Kontennachweis erwünscht"))
        marks.mandatory = !marks.subject.isAbstract();
    else if (is(u"fiscalRequirement", u"Summenmussfeld"))
        marks.sumMandatory = !marks.subject.isAbstract();
    else if (is(u"notPermittedFor", u"Einreichung an Finanzverwaltung"))
        m_result.notPermittedForSubmission.insert(name);
    else if (is(u"notPermittedFor", u"steuerlich"))
        m_result.notPermittedForTax.insert(name);
    else if (is(u"onlyPermittedForSoBil_ErgBil", u"true"))
        m_result.onlyPermittedForSoBilErgBil.insert(name);
    else if (is(u"legalFormEU", u"true"))
        m_result.legalForms[name].eu = true;
    else if (is(u"legalFormKSt", u"true"))
        m_result.legalForms[name].kst = true;
    else if (is(u"legalFormPG", u"true"))
        m_result.legalForms[name].pg = true;
    else if (mark.name == u"fiscalValidSince" || mark.name == u"fiscalValidThrough")
        handleValidityDate(mark, marks.subject, marks.fiscalValidity, u"fiscal");
    else if (const auto* entry = std::ranges::find(industryIndex, mark.name, &IndustryInfo::key);
             entry != industryIndex.end() && m_info.getStatementModule() == Module::bra)
        handleIndustryMark(mark, entry->industry, marks);
}

/// A position of gaap-ci is marked "false" for the industries that lack it, any other "true" for those that have it.
void MarkReader::handleIndustryMark(const Mark& mark, Industry industry, ConceptMarks& marks) const {
    const auto refuse = [&](std::string_view module, const auto&... value) {
        throwReferenceError(mark.element, "Zum ", module, "-Konzept ", marks.subject.getClarkName(),
                            " existiert eine '", mark.name, "'-Auszeichnung mit ", value...);
    };
    const bool inGaapNamespace = isInGaapNamespace(marks.subject);
    if (mark.text != u"true" && mark.text != u"false")
        refuse("GAAP", "einem unbekanntem Wert: ", mark.text);
    // "true" on a gaap concept and "false" on any other are refused, so the inserted industry
    // needs no value stored beside it.
    if (mark.text == (inGaapNamespace ? u"true" : u"false"))
        refuse(inGaapNamespace ? "GAAP" : "BRA", "dem Wert '", mark.text, "'.");
    marks.industries.insert(industry);
}

void MarkReader::addIndustryTypeRequirements(const Resource& reference, ConceptMarks& marks) {
    const Concept& subject = marks.subject;
    if (subject.isTuple())
        throwReferenceError(*subject.getElement(), "Das Tupel-Konzept ", subject.getClarkName(),
                            " ist mit Branchenauszeichnungen versehen.");
    // fiscalValidity gathers over the references, so dates from an earlier reference of the
    // concept clash as well.
    if (isDated(marks.fiscalValidity))
        throwReferenceError(*reference.getElement(), "Zum Konzept ", subject.getClarkName(),
                            " existiert eine Referenz mit Branchenauszeichnungen und zugleich eine Referenz mit "
                            "'fiscalValidSince'- oder 'fiscalValidThrough'-Auszeichnung.");

    // The two maps stay apart because the listed industries mean exclusion in the first and
    // inclusion in the second.
    auto& requirements =
        isInGaapNamespace(subject) ? m_result.gaapIndustryRequirements : m_result.braIndustryRequirements;
    // emplace refuses a second entry for the name, which reveals a repeated reference.
    // std::exchange empties the set, so a following reference without industry marks does not come
    // here again.
    if (!requirements.emplace(subject.getQName(), std::exchange(marks.industries, {})).second)
        throwReferenceError(*reference.getElement(), "Zum Konzept ", subject.getClarkName(),
                            " existieren mehrere fiskalische Referenzen mit Branchenauszeichnungen.");
}

void MarkReader::handleKindOfInstitutionMark(const Mark& mark, bool isFiscal, const Concept& subject) {
    const auto kind = m_result.kindOfInstitutionMarkNames.find(mark.name);
    if (kind == m_result.kindOfInstitutionMarkNames.end())
        throwReferenceError(mark.element, "Das Konzept ", subject.getClarkName(), " ist mit der Auszeichnung '",
                            mark.name, "' versehen, welcher kein Auswahlwert des GCD-Institutartentupels entspricht.");
    if (!isFiscal)
        return;
    if (mark.text != u"true")
        throwReferenceError(mark.element, "Unerwarteter Wert '", mark.text, "' für eine '", mark.name,
                            "'-Auszeichnung am Konzept ", subject.getClarkName());
    // This set tells whether a concept is marked for some kind at all, the map below for which
    // one.
    m_result.kindOfInstitutionMarkedConcepts.insert(&subject);
    m_result.conceptsByKindOfInstitution[kind->second].insert(&subject);
}

} // namespace

ReferenceMarks readReferenceMarks(const Taxonomy& taxonomy, const TaxonomyInfo& info,
                                  const CombinedNetworks& presentation) {
    return MarkReader(taxonomy, info, presentation).read();
}

} // namespace tarmeko_7_43
