/*
 * Parses the template once and then answers questions about its tree; the elements handed out are
 * references into that tree and live as long as the template. Faults of the XML and missing parts
 * all end in the same exception. The other half is the expansion of variables: on construction
 * every name and text given by the template is noted, and resolving a variable later replaces
 * references just in those texts.
 */
#include "host/print/PrintTemplate.h"

#include "vexo/print2/FormatFixationExternalClass.h"
#include "vexo/print2/PrintException.h"

#include <algorithm>

namespace vexo::host::print {

namespace {

using print2::SimplyTypedMap;

/// Ends the expansion of variables that refer to each other.
constexpr int mostReferences = 1000;

XmlElement parseTemplate(std::string_view xml) {
    try {
        // The parser's own error becomes a template fault, so callers need to catch one kind of
        // exception.
        return parseXml(xml);
    } catch (const std::runtime_error& failure) {
        refuseTemplate(failure.what());
    }
}

const XmlElement& required(const XmlElement* element, std::string_view what) {
    if (!element)
        refuseTemplate(std::string(what) + " fehlt.");
    return *element;
}

// The first match wins. The result points into the given vector and is valid as long as that is
// unchanged.
const XmlElement* findBy(const std::vector<XmlElement>& elements, std::string_view attribute, std::string_view value) {
    const auto found =
        std::ranges::find(elements, value, [&](const XmlElement& each) { return each.attribute(attribute); });
    return found == elements.end() ? nullptr : &*found;
}

} // namespace

PrintTemplate::PrintTemplate(std::string_view xml) : m_root(parseTemplate(xml)) {
    if (m_root.name != "vexoprint")
        refuseTemplate("Das Wurzelelement ist nicht 'vexoprint'.");
    noteOwnTexts(m_root);
}

const XmlElement& PrintTemplate::configuration(std::string_view client) const {
    for (const auto* candidate :
         required(m_root.child("konfigurationen"), "'konfigurationen'").childrenNamed("konfiguration")) {
        // One configuration may serve several clients, separated by commas; the first that lists
        // the client is taken.
        const auto clients = print2::PrintUtil_splitStringX(candidate->attribute("klienten"), ',');
        if (std::ranges::find(clients, client) != clients.end())
            return *candidate;
    }
    refuseTemplate("Die Konfiguration für '" + std::string(client) + "' fehlt.");
}

const XmlElement& PrintTemplate::fixations() const {
    return required(m_root.child("fixierungen"), "'fixierungen'");
}

std::vector<const XmlElement*> PrintTemplate::fieldOutputs() const {
    const auto* runningData = m_root.child("laufdaten");
    // Unlike the fixations, the running data may be missing; the template then prints no fields.
    return runningData ? runningData->childrenNamed("ausgabe") : std::vector<const XmlElement*>();
}

const XmlElement& PrintTemplate::formatTemplate(const XmlElement& output) const {
    const std::string id(output.attribute("vorlageRef"));
    // Searches all children whatever their element name, so plain and conditional templates share
    // one set of ids.
    const auto& all = required(m_root.child("formatvorlagen"), "'formatvorlagen'").children;
    return required(findBy(all, "id", id), "Die Formatvorlage '" + id + '\'');
}

std::string_view PrintTemplate::classOf(const XmlElement& layoutElement) const {
    // The registrations are direct children of the root, found by the name of the layout element
    // they stand for.
    const auto* registration = findBy(m_root.children, "elementname", layoutElement.name);
    return required(registration, "Die Klasse für '" + layoutElement.name + '\'').attribute("klassenname");
}

std::string PrintTemplate::resolve(std::string_view name, const SimplyTypedMap& variables,
                                   const SimplyTypedMap& pageNumbers) const {
    int referencesLeft = mostReferences;
    return resolveNested(name, variables, pageNumbers, referencesLeft);
}

std::string PrintTemplate::resolveNested(std::string_view name, const SimplyTypedMap& variables,
                                         const SimplyTypedMap& pageNumbers, int& referencesLeft) const {
    // The budget is passed by reference and shared by the whole expansion, so it limits the number
    // of lookups and not just their depth. Two variables that refer to each other end at lookup
    // 1001.
    if (--referencesLeft < 0)
        refuseTemplate("Die Verweise der Variablen '" + std::string(name) + "' nehmen kein Ende.");
    const auto* value = variables.findEntry(name);
    std::string text = value ? print2::toText(*value) : std::string();
    // Name and text must match as a pair: a template's text found under another name is returned
    // unexpanded.
    if (!m_ownTexts.contains({std::string(name), text}))
        return text;

    std::string result;
    std::string_view rest = text;
    // For "Seite ${x}!" open is 6 and close is 9, so the reference is the one character from 8 on,
    // and "!" remains for the next round. A "${" without a closing brace ends the loop and is kept
    // as it stands. Replaced text goes to the result and is not searched again.
    for (std::size_t open = 0, close = 0; (close = rest.find('}', open = rest.find("${"))) != std::string_view::npos;
         rest.remove_prefix(close + 1)) {
        const auto reference = rest.substr(open + 2, close - open - 2);
        result += rest.substr(0, open);
        if (open == 0 || rest[open - 1] != '\\') {
            result += resolveNested(reference, variables, pageNumbers, referencesLeft);
            continue;
        }
        // Drops the backslash that was copied along with the text before the reference. With n as
        // 3 in the page numbers, "\${n}" becomes "3"; without n it becomes "${n}".
        result.pop_back();
        const auto* number = pageNumbers.findEntry(reference);
        result += number ? print2::toText(*number) : std::string(rest.substr(open, close + 1 - open));
    }
    return result += rest;
}

// Visits the whole tree, so variables count at any depth.
void PrintTemplate::noteOwnTexts(const XmlElement& element) {
    if (element.name == "variable")
        m_ownTexts.emplace(element.attribute("varname"), element.attribute("varstringwert"));
    for (const auto& child : element.children)
        noteOwnTexts(child);
}

// Takes the texts as written; references in them are replaced only when the variable is resolved.
SimplyTypedMap variablesOf(const XmlElement& element) {
    SimplyTypedMap variables;
    for (const auto* variable : element.childrenNamed("variable"))
        variables.setStringVariable(variable->attribute("varname"), variable->attribute("varstringwert"));
    return variables;
}

void refuseTemplate(const std::string& reason) {
    throw print2::PrintException("Fehler in der Druckvorlage: " + reason);
}

} // namespace vexo::host::print
