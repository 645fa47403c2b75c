/*
 * Writes the findings of a request as an XML document. The request's options decide which kinds
 * are wanted, the host's settings cap each list, and the layout tables give the order of elements
 * within an entry. Success data follow only if no wanted error exists and no hint was listed. All
 * texts from the findings and the success data pass through `writable` on their way to the XML
 * writer.
 */
#include "util/text/Utf8.h"
#include "util/xml/XmlStreamWriter.h"
#include "vexo/DocumentNamespaces.h"
#include "vexo/SettingKeys.h"
#include "vexoorx2/host/HostAccess.h"
#include "vexoorx2/result/ResultDocument.h"
#include "vexoorx2/result/ResultDocumentLayout.h"

#include <algorithm>

namespace vexo::orx2 {
namespace {

using util::xml::XmlStreamWriter;
using ByTicket = VorgangsErgebnis::ByTicket;
using Entries = std::span<const ErgebnisEintrag>;

constexpr std::size_t defaultLimit = 20;

// A missing settings object, an undelivered value and a negative one all give the default. Zero is
// a valid limit and lists nothing.
std::size_t limitFor(const iface::IHostSettings* hostSettings, std::string_view key) {
    std::int32_t limit = 0;
    const bool isSet = hostSettings && hostSettings->getInt(key, limit) == iface::IHostSettings::Status::delivered;
    return isSet && limit >= 0 ? static_cast<std::size_t>(limit) : defaultLimit;
}

// The result is a view into the entries of the caller's `VorgangsErgebnis`; nothing is copied.
Entries atMost(std::size_t limit, Entries entries) {
    return entries.first(std::min(limit, entries.size()));
}

// The gaps are the control characters other than tab and line breaks, the surrogates 0xD800 to
// 0xDFFF, and 0xFFFE and 0xFFFF.
bool isXmlCharacter(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           c >= 0x10000;
}

/// A finding may quote anything from a filing, and one character that XML forbids would make all findings unreadable.
std::string writable(std::string_view text) {
    constexpr char32_t replacementCharacter = 0xFFFD;
    constexpr auto isPlainAllowed = [](char byte) {
        // The cast is needed where `char` is signed: a byte from 0x80 up would be negative there,
        // pass the comparison and be copied without being decoded and checked.
        return static_cast<unsigned char>(byte) < 0x80 && isXmlCharacter(byte);
    };
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        // A finding can quote a long value, so runs of plain text are copied whole.
        const auto plainEnd = std::find_if_not(text.begin() + std::ptrdiff_t(position), text.end(), isPlainAllowed);
        const auto plain = static_cast<std::size_t>(plainEnd - text.begin()) - position;
        result.append(text.substr(position, plain));
        position += plain;
        if (position < text.size()) {
            // What stops a plain run is either a forbidden control character or the start of a
            // multi-byte one. `decodeNext` moves `position` past it, which keeps the loop
            // advancing.
            const char32_t character = util::utf8str::decodeNext(position, text);
            util::utf8str::appendChar(result, isXmlCharacter(character) ? character : replacementCharacter);
        }
    }
    return result;
}

void writeKeyedElement(XmlStreamWriter& xml, std::string_view element, std::string_view attribute, std::string_view key,
                       std::string_view value) {
    xml.writeStartElement(element);
    xml.writeAttribute(attribute, writable(key));
    xml.writeCharacters(writable(value));
    xml.writeEndElement();
}

void writeItem(XmlStreamWriter& xml, const layout::Item& item, const ErgebnisEintrag& entry) {
    if (item.text) {
        const auto text = writable(entry.*item.text);
        // Only the ticket of an error has a placeholder, so an error without a ticket shows "-",
        // while other empty items leave no element. `text` needs its name because the chosen view
        // may point into it.
        xml.writeTextElementIfNotEmpty(item.element, text.empty() ? item.placeholder : text);
        return;
    }
    for (const auto& [name, value] : entry.semantischerIndex)
        writeKeyedElement(xml, item.element, layout::semanticIndexName, name, value);
}

void writeEntries(XmlStreamWriter& xml, const layout::Entry& kind, Entries entries) {
    for (const auto& entry : entries) {
        xml.writeStartElement(kind.element);
        for (const auto& item : kind.items)
            writeItem(xml, item, entry);
        xml.writeEndElement();
    }
}

void writeErfolg(XmlStreamWriter& xml, const ByTicket& telenummern, const ByTicket& ordnungsbegriffe) {
    if (telenummern.empty() && ordnungsbegriffe.empty()) {
        xml.writeEmptyElement(layout::erfolg);
        return;
    }
    // One block needs no ticket to tell its values apart. As soon as either map has two, both
    // kinds carry it: with two Telenummern, even a single Ordnungsbegriff names its ticket.
    const bool severalBlocks = telenummern.size() > 1 || ordnungsbegriffe.size() > 1;
    const auto write = [&](std::string_view element, const std::string& ticket, const std::string& value) {
        if (severalBlocks)
            writeKeyedElement(xml, element, "nutzdatenticket", ticket, value);
        else
            xml.writeTextElementIfNotEmpty(element, writable(value));
    };
    xml.writeStartElement(layout::erfolg);
    for (const auto& [ticket, telenummer] : telenummern)
        write("Telenummer", ticket, telenummer);
    for (const auto& [ticket, ordnungsbegriff] : ordnungsbegriffe) {
        // The keyed form would write an element even for an empty value, so that is ruled out here
        // for both forms.
        if (!ordnungsbegriff.empty())
            write("Ordnungsbegriff", ticket, ordnungsbegriff);
    }
    xml.writeEndElement();
}

} // namespace

std::string writeResultDocument(const iface::IHostContext& context, const iface::IProcessingOptions& options,
                                const VorgangsErgebnis& ergebnis) {
    const auto* hostSettings = getHostSettings(context);
    const auto wantedErrors = options.isFehlerGewuenscht() ? ergebnis.getFehler() : Entries();
    const auto wantedHints = options.isHinweiseGewuenscht() ? ergebnis.getHinweise() : Entries();
    // Asks for the errors before the cut, including unlisted ones. With three errors and a limit
    // of 0 the document has neither entries nor "Erfolg", and the reader takes that as errors cut
    // off. Unwanted errors don't count.
    const bool failed = options.isFehlerGewuenscht() && ergebnis.hasErrors();
    const auto errors = atMost(limitFor(hostSettings, settings::maxErrors), wantedErrors);
    const auto hints = atMost(limitFor(hostSettings, settings::maxHints), wantedHints);

    std::string document;
    XmlStreamWriter xml(document, "UTF-8", true);
    xml.setDefaultNamespace(resultDocumentNamespace());
    xml.writeStartDocument();
    xml.writeStartElement(layout::root);
    writeEntries(xml, layout::fehler, errors);
    writeEntries(xml, layout::hinweis, hints);
    // Hints count after the cut, unlike errors: if the limit removes them all, "Erfolg" is still
    // written.
    if (!failed && hints.empty()) {
        if (options.isErfolgsdatenGewuenscht() || options.isErfolgsdatenGewuenscht2())
            writeErfolg(xml, ergebnis.getTelenummern(), ergebnis.getOrdnungsbegriffe());
        else
            writeErfolg(xml, {}, {});
    }
    xml.writeEndDocument();
    return document;
}

} // namespace vexo::orx2
