/*
 * Turns one finished validation into a single XML text for the debug log. The destructor starts
 * the work, log() adds a prefix that identifies the rule set, and document() joins the fragments
 * that the free functions build. Inputs and results are read through the guard's references only
 * when it ends, so the text shows their state at that moment.
 */
#include "rules/runtime/engine/TestfallAufzeichnung.h"

#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/ILogger.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/text/Strings.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

std::string attribute(std::string_view name, std::string_view value) {
    return ' ' + std::string(name) + "=\"" + std::string(value) + '"';
}

// The ampersand must come first. "<" then becomes "&lt;" and stays so; replaced last, the
// ampersand of that entity would be escaped again, to "&amp;lt;".
std::string escape(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&apos;"}, {"<", "&lt;"}, {">", "&gt;"}};
    for (const auto& [character, entity] : entities)
        text = replaceAll(text, character, entity);
    return text;
}

/// The name of an enumerator that counts from 0; empty for any other value.
std::string_view nameOf(auto value, std::initializer_list<std::string_view> names) {
    // A negative value turns into a very large position here, so the one comparison below covers
    // both ends of the range. Callers must list the names in the order of the enumerators.
    const auto position = static_cast<std::size_t>(value);
    return position < names.size() ? names.begin()[position] : "";
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string dateText(Kalendertag date) {
    return twoDigits(date.day()) + '.' + twoDigits(date.month()) + '.' + std::to_string(date.year());
}

/// "/[usb]/form[1]/group[2]/field[3]". Of two indices, the first belongs to the form and the second to the field.
std::string pathOf(const std::string& name, const Indices& indices, std::int32_t usb) {
    std::vector<std::string> elements = split(name, '/');
    // For a name that starts with '/', the first element is the empty text before that slash.
    elements.erase(elements.begin());
    std::vector<std::string> numbers;
    for (const std::int32_t index : indices)
        numbers.push_back(std::to_string(index));
    // Empty numbers fill the levels between form and field. Four elements with the indices 1 and 3
    // give 1, "", "", 3, and so "/[]/a[1]/b[]/c[]/d[3]" without a USB.
    if (numbers.size() == 2 && elements.size() > 2)
        numbers.insert(numbers.begin() + 1, elements.size() - 2, "");

    // Both lists grow to the longer one, so that the loop can index them together. A level without
    // an index gets empty brackets, and an index without an element gets an empty name.
    const std::size_t levels = std::max(elements.size(), numbers.size());
    elements.resize(levels);
    numbers.resize(levels);
    std::string path = "/[" + (usb == noUsb ? "" : std::to_string(usb)) + ']';
    for (std::size_t level = 0; level < levels; ++level)
        path += '/' + elements[level] + '[' + numbers[level] + ']';
    return path;
}

std::string feldElement(const IIdentifier& feld) {
    return "<Feld" + attribute("name", pathOf(feld.getName(), feld.getIndizes(), feld.getUsb())) + "/>";
}

std::string modusElement(const ValidierungsModus& modus) {
    return "<Modus" +
           attribute("pruefungsart",
                     nameOf(modus.pruefungsart, {"nurFormalOhnePflichtFeldPruefung",
                                                 "gesamtPruefungMitAbbruchBeiFormalenFehlern", "gesamtPruefung"})) +
           attribute("regelart", nameOf(modus.regelart, {"FEHLER", "HINWEIS", "INFO", "ALLE"})) +
           attribute("aktuellesDatumFuerTest", dateText(modus.aktuellesDatumFuerTest.date())) + "/>";
}

// Any category other than WERT_FEHLER is written as AUSLASSUNGS_FEHLER, so a new enumerator would
// appear under that name too. Tools read the attribute names as they are spelled here.
std::string fehlerElement(const ErgebnisFacade::Meldung& meldung) {
    const RtInternalIdentifier& feld = meldung.feld;
    return "<Fehler" + attribute("name", pathOf(feld.getName(), feld.getIndices(), feld.getUsb())) +
           attribute("meldungsart", nameOf(meldung.meldungsart, {"Fehler", "Hinweis", "Info"})) +
           attribute("id", meldung.id) + attribute("regel", meldung.regel) +
           attribute("kategory",
                     meldung.kategorie == Fehlerkategorie::WERT_FEHLER ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER") +
           attribute("fehlerText", escape(meldung.fehlerText)) + "/>";
}

} // namespace

// An exception that left a destructor would end the program, and this one may already run while
// another exception unwinds the stack. Hence even the level query is inside the try. No XML is
// built unless debug output is on.
TestfallAufzeichnung::~TestfallAufzeichnung() {
    try {
        if (m_logger.isDebugEnabled())
            log();
    } catch (...) {
        // The logger itself has failed. There is nobody left to tell, and the validation's result must stand.
    }
}

void TestfallAufzeichnung::log() const {
    // Declared outside the try so that the handler can use it. If one of the meta data calls
    // throws, the assignment has not happened and the prefix is still empty.
    std::string prefix;
    try {
        prefix = "Validierungsergebnis (" + m_meta.getAnwendung() + '_' + m_meta.getDatenart() + '_' +
                 m_meta.getVZOderAppVersion() + ' ' + m_meta.getVersion() + "): ";
        // The document is complete before the logger is called, so a failure while building it
        // leaves no partial XML in the log.
        m_logger.debug(prefix + document());
    } catch (...) {
        // If this call throws as well, the destructor catches it.
        m_logger.debug(prefix + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
    }
}

std::string TestfallAufzeichnung::document() const {
    std::string xml = "<Testfall" + attribute("aktiv", "ja") + attribute("nr", "0") + attribute("beschreibung", "") +
                      attribute("methodName", m_checkAll ? "checkAll" : "check") + '>';
    // A full run has no selection of fields to record; methodName tells the reader which case it
    // was.
    if (!m_checkAll) {
        for (const IIdentifier* feld : m_felder)
            xml += feldElement(*feld);
    }
    for (const auto& [name, condition] : m_bedingungen)
        xml += "<ApplBed" + attribute("appl", name) + "/>";
    xml += darstellungsInfo() + modusElement(m_modus);

    xml += "<Daten>";
    // While hasNext() is true the iterator stands on an entry, which is read before next() moves
    // on.
    for (const auto entry = m_daten.getIterator(); entry->hasNext(); entry->next())
        xml += feldElement(entry->getIdentifier());
    xml += "</Daten><Ergebnis>";
    for (const ErgebnisFacade::Meldung& meldung : m_ergebnis.getEintraege())
        xml += fehlerElement(meldung);
    return xml + "</Ergebnis></Testfall>";
}

// Builds one element with an attribute for each key. An entry bound to a single field causes a
// warning but is still written, without its field. As document() calls this while it builds the
// text, such warnings reach the log before the XML does. Without entries there is no element at
// all.
std::string TestfallAufzeichnung::darstellungsInfo() const {
    std::string attributes;
    for (const auto& [key, value] : m_modus.darstellungsInformation) {
        if (!key.feld.empty())
            m_logger.warn(
                "Die DarstellungsInformation '" + key.schluessel + "' wurde fuer das Feld '" + key.feld +
                "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur ein Feld definiert ist.");
        attributes += attribute(key.schluessel, value);
    }
    return attributes.empty() ? "" : "<DarstellungsInfo" + attributes + " />";
}

} // namespace ombrelrules_45_0
