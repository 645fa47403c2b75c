/*
 * Interprets a template over the print data and produces lists of marks, page by page. Global
 * variables and fixations fill the outermost scope first, since conditions and texts may depend on
 * them. The field walk then calls back for each field, which is rendered below the last one or on
 * a new page. Fixed outputs are rendered when a page begins, to learn its margins, and again at
 * the end, when the number of pages is known. Scopes must be opened and closed in pairs
 * throughout, as each output sees its variables through the format state.
 */
#include "host/print/PrintJob.h"

#include "vexo/print2/FormatConditionalAssignmentPredicate.h"
#include "vexo/print2/FormatFixationExternalClass.h"
#include "vexo/print2/Names.h"
#include "vexo/print2/PrintException.h"

#include <algorithm>

namespace vexo::host::print {

namespace {

using namespace print2;

constexpr std::string_view engineVersion = "1, 0, 0, 0";
constexpr std::string_view clientMode = "2";
constexpr std::string_view clientName = "swhersteller";
// Names the component whose "benutzeKomponenten" lists the attendants to create.
constexpr std::string_view rendererClass = "FormatTemplateRendererIndexed";

/// After so many pages in a row without room for fields, none will come.
constexpr std::size_t mostCoverPages = 100;

const XmlElement& componentBy(const XmlElement& configuration, std::string_view attribute, std::string_view value) {
    for (const auto* component : configuration.childrenNamed("komponente"))
        if (component->attribute(attribute) == value)
            return *component;
    refuseTemplate("Die Komponente '" + std::string(value) + "' fehlt.");
}

} // namespace

template <typename Class>
BaseIntrusivePtr<Class> PrintJob::create(std::string_view className) const {
    const std::string name(className);
    // The cast gives null for an object of the wrong type as well as for a null one, so the check
    // below covers both.
    auto object = boost::dynamic_pointer_cast<Class>(m_factory.createObject(name));
    if (!object)
        refuseTemplate("Die Klasse '" + name + "' ist unbekannt oder passt nicht an diese Stelle.");
    return object;
}

// m_globals refers to the first scope opened in m_state, so m_state must stay declared before it.
PrintJob::PrintJob(const PrintTemplate& printTemplate, const plugin2::iface::IPrintDaten& daten,
                   const ObjectFactory& factory, const PdfDocument& metrics)
    : m_template(printTemplate), m_factory(factory), m_metrics(metrics),
      m_dataSet(makeObject<DataSetServiceVexoDataImpl>(&daten)), m_globals(m_state.openScope()) {
    m_state.getServices().emplace(DataSetServiceVexoDataImpl::getDataSetServiceName(), m_dataSet);
}

DisplayList PrintJob::layOut() {
    // Done even for a template without field outputs, so a missing configuration or component is
    // refused in either case.
    const auto attendants = createAttendants();
    setGlobalVariables();
    // Runs in template order; the exports go into the global variables, where a later fixation can
    // read those of an earlier one.
    for (const auto* fixation : m_template.fixations().childrenNamed("fixierungsklasse"))
        evaluateFixation(*fixation);

    if (!m_template.fieldOutputs().empty())
        walkFields(*m_dataSet, m_state, attendants, [this](const DataField& field) { placeField(field); });
    // Without any field on paper there is still one page, which then carries the fixed outputs
    // alone.
    if (m_pages.empty())
        m_pages.emplace_back();

    // The fixed outputs need the number of pages, yet lie beneath the fields, as a watermark must.
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const auto fixed = renderFixedOutputs({i + 1, m_pages.size()});
        // Marks at the front are painted first, so the fields come to lie on top.
        m_pages[i].insert(m_pages[i].begin(), fixed.marks().begin(), fixed.marks().end());
    }
    // The move empties the member, which is why a second call would not start from the same state.
    return std::move(m_pages);
}

void PrintJob::setGlobalVariables() {
    const auto* taxCase = m_dataSet->getPrintDaten()->getSteuerfall();
    // Data without a tax case count as a preview, never as live.
    const auto mode = taxCase && !taxCase->istVorschau() ? PrintMode::live : PrintMode::preview;
    m_globals.setIntVariable(getVEXOPRINT2_CONTEXT_PRINT_MODE(), static_cast<std::int32_t>(mode));
    m_globals.setStringVariable(operatingModeVariable, clientMode);
    m_globals.setStringVariable(engineVersionVariable, engineVersion);
    for (const auto* globals : m_template.fixations().childrenNamed("globalevariablen"))
        m_globals.addModifyEntries(variablesOf(*globals));
}

void PrintJob::evaluateFixation(const XmlElement& declaration) {
    const auto fixation = create<FormatFixationExternalClass>(declaration.attribute("klassenname"));
    const auto required = PrintUtil_splitStringX(declaration.attribute("exportvariablen"), ',');

    SimplyTypedMap exports;
    fixation->evaluate(m_state, required, variablesOf(declaration), exports);
    m_globals.addModifyEntries(exports);
    // Looks in the global variables rather than in the exports, so a variable that was already set
    // before also satisfies the template.
    for (const auto& name : required)
        if (!m_globals.hasEntry(name))
            throw PrintException("Die Druckvorlage braucht die Variable '" + name +
                                 "', doch die Fixierung liefert sie nicht.");
    // Told last, when its exports are already global.
    fixation->onEvaluated(m_state);
}

Attendants PrintJob::createAttendants() const {
    const auto& configuration = m_template.configuration(clientName);
    const auto renderer = variablesOf(componentBy(configuration, "klassenname", rendererClass));

    Attendants attendants;
    for (const auto& name :
         PrintUtil_splitStringX(renderer.getStringVariable("benutzeKomponenten").value_or(""), ',')) {
        const auto& component = componentBy(configuration, "name", name);
        const auto attendant = create<IteratorAttendant>(component.attribute("klassenname"));
        attendant->setName(name);
        // Counts from 0 in the order of the list, which is also the order in which the walk calls
        // the attendants.
        attendant->setNumber(static_cast<std::int32_t>(attendants.size()));
        attendant->setConfiguration(variablesOf(component));
        attendants.push_back(attendant);
    }
    return attendants;
}

// Tries the current page first and starts a new one when the field does not fit. It is rendered
// again for the new page, because marks hold final positions and the page number may appear in the
// text. Filled to 100 with a space of 5, the field starts at 105; on a new page it starts at the
// top margin, without the space.
void PrintJob::placeField(const DataField& field) {
    const auto renderAt = [&](double y) {
        return render(m_template.fieldOutputs(), {m_pages.size()}, {m_margins.left, y},
                      pageWidth - m_margins.left - m_margins.right, &field);
    };
    const auto place = [&](const Block& block) {
        m_pages.back().insert(m_pages.back().end(), block.marks().begin(), block.marks().end());
        m_filledTo = block.bottom();
    };

    if (!m_pages.empty()) {
        const auto spaceBefore = m_state.getVariables(VariableScope::local)->getStringVariable(spaceBeforeVariable);
        const auto block = renderAt(m_filledTo + toNumber(spaceBefore.value_or("0")));
        // A field that prints nothing takes no space and starts no page. The very first field is
        // the exception, as its page is begun before it is rendered.
        if (block.marks().empty())
            return;
        if (block.bottom() <= pageHeight - m_margins.bottom)
            return place(block);
    }

    beginPage();
    const auto block = renderAt(m_margins.top);
    // An empty page is the most room there is, so trying further pages would not end.
    if (block.bottom() > pageHeight - m_margins.bottom)
        throw PrintException("Das Feld '" + field.kennung + "' passt auf keine Seite.");
    place(block);
}

void PrintJob::beginPage() {
    for (std::size_t skipped = 0; skipped < mostCoverPages; ++skipped) {
        m_pages.emplace_back();
        // A page whose fixed outputs give no margins stays in the list as a cover page without
        // fields. If page 1 has none and page 2 has, the fields begin on page 2. The total is not
        // known yet, so only the page number is passed.
        if (const auto margins = renderFixedOutputs({m_pages.size()}).margins()) {
            m_margins = *margins;
            return;
        }
    }
    refuseTemplate("Für die Laufdaten fehlt ein Laufdatenbereich.");
}

Block PrintJob::renderFixedOutputs(PagePosition page) {
    return render(m_template.fixations().childrenNamed("ausgabe"), page, {}, pageWidth, nullptr);
}

Block PrintJob::render(const std::vector<const XmlElement*>& outputs, PagePosition page, Point origin, double width,
                       const DataField* field) {
    Block block(m_template, page, m_metrics);
    for (const auto* output : outputs) {
        // Opened before the choice of the template, so that conditions can test the output's own
        // variables.
        auto& variables = m_state.openScope();
        variables.addModifyEntries(variablesOf(*output));
        if (const auto* chosen = choose(m_template.formatTemplate(*output), field))
            block.add(*chosen, variables, origin, width);
        m_state.closeScope();
    }
    return block;
}

const XmlElement* PrintJob::choose(const XmlElement& formatTemplate, const DataField* field) {
    const auto* alternatives = formatTemplate.child("alternativen");
    if (!alternatives)
        return &formatTemplate;

    // The first alternative that holds wins, so their order matters. If it has no "vorlage", the
    // result is null and nothing is printed; later alternatives are not tried.
    for (const auto* alternative : alternatives->childrenNamed("alternative")) {
        const auto* condition = alternative->child("bedingung");
        if (!condition)
            refuseTemplate("Einer Alternative fehlt die Bedingung.");
        if (holds(*condition, field))
            return alternative->child("vorlage");
    }
    return nullptr;
}

// Three conditions are answered here; any other name is taken as the class of a predicate, which
// gets all attributes of the condition. The field is null for fixed outputs.
bool PrintJob::holds(const XmlElement& condition, const DataField* field) {
    const auto name = condition.attribute("auswerten");
    const auto* variable = m_state.getVariables(VariableScope::local)->findEntry(condition.attribute("varname"));
    if (name == "Bedingung_istWahr")
        return true;
    if (name == "Bedingung_istGesetzt")
        return variable != nullptr;
    // A variable that is not set never matches, not even an empty text.
    if (name == "Bedingung_variablenWert")
        return variable && toText(*variable) == condition.attribute("varstringwert");

    const auto predicate = create<formatting::finder::FormatConditionalAssignmentPredicate>(name);
    predicate->setParameters(condition.attributes);
    return predicate->evaluate(m_state, field);
}

} // namespace vexo::host::print
