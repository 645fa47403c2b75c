/*
 * Compares the report sections that a filing announces with those for which it has values. The
 * announcements are read first; then each value in a reference context marks the announcements of
 * its sections as fulfilled, or is reported if none of its sections is announced. Announcements
 * still unmarked at the end are reported as empty.
 */
#include "reader/XbrlValidation/Filing/ReportSectionsCheck.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

class ReportSectionsCheck {
public:
    explicit ReportSectionsCheck(const CheckedFiling& filing) : m_filing(filing) {}

    void check() {
        // Must come first, because checkContent looks up and marks what this has stored.
        readAnnouncements();
        for (const Context* context : std::views::values(m_filing.contexts.getReferenceContextsById()))
            for (const auto& [name, facts] : context->getFacts())
                for (const Fact* fact : facts)
                    if (isContent(*fact))
                        checkContent(*fact);

        // Only now is hasContent final, as any fact of the loop above may have set it. An
        // announcement made by two facts is reported at both.
        for (const Announcement& announcement : std::views::values(m_announcements))
            if (!announcement.hasContent)
                for (const Fact* fact : announcement.facts)
                    report<FehlerVytReportElementsHaveNoContent>(*fact, "vyt_report_elements_have_no_content",
                                                                 m_filing.run);
    }

private:
    struct Announcement {
        std::vector<const Fact*> facts;
        bool hasContent = false;
    };

    void readAnnouncements() {
        const std::set<ConceptCode>& codes = m_filing.info.getReportElementCodes();
        const auto nameOf = [&](ConceptCode code) -> const QualifiedName& { return m_filing.nameOf(code); };
        for (const Fact* fact : m_filing.facts.findRelevantFacts(nameOf(ConceptCode::ReportElement))) {
            // The codes are compared by the name each stands for. A fact with another name, or a
            // nil one, announces nothing.
            const auto code = std::ranges::find(codes, fact->getQName(), nameOf);
            if (code != codes.end() && !fact->isNil())
                m_announcements[*code].facts.push_back(fact);
        }
    }

    bool isContent(const Fact& fact) const {
        // gcd facts are no content, so the announcing part of a filing cannot fulfil its own
        // announcements.
        return !fact.isNil() && !fact.isTuple() &&
               fact.getQName().getNamespaceUri() != m_filing.info.getModuleNamespace(Module::gcd);
    }

    void checkContent(const Fact& fact) {
        const ReportSections sections = m_filing.index.getReportSections(fact.getConcept());
        // A concept outside all sections cannot be announced, so it leads to a log entry and not
        // to a finding.
        if (sections.empty())
            m_filing.run.logDebug(
                "Das Fakt '", [&] { return fact.getConcept().getClarkName(); },
                "' laesst sich keinem der in der fachlichen Gliederung vorgesehenen (ggf. anzukuendigenden) "
                "Berichtsbestandteile zuordnen.");
        else if (!fulfilAnnouncements(sections))
            report<FehlerVytNoReportElementForContent>(fact, "vyt_no_report_element_for_content", m_filing.run);
    }

    /// Notes that the sections have content. False if none of them is announced.
    bool fulfilAnnouncements(ReportSections sections) {
        // There is no early return once an announcement is found. If a fact belongs to two
        // sections and both are announced, both must be marked, or the second could be reported as
        // empty. If only one is announced, that is enough for true.
        bool announced = false;
        for (const auto& [id, section] : m_filing.info.getReportElementInfos()) {
            if (!sections.contains(id))
                continue;
            for (const ConceptCode code : section.valueCodes)
                if (const auto announcement = m_announcements.find(code); announcement != m_announcements.end())
                    announced = announcement->second.hasContent = true;
        }
        return announced;
    }

    const CheckedFiling& m_filing;
    std::map<ConceptCode, Announcement> m_announcements;
};

} // namespace

void checkReportSections(const CheckedFiling& filing) {
    ReportSectionsCheck(filing).check();
}

} // namespace tarmeko_7_43
