#include "host/cli/Documents.h"

#include "xerces/XercesGuard.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/TransService.hpp>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vexo::host {
namespace {

std::string toUtf8(const std::u16string& text) {
    const xercesc::TranscodeToStr bytes(text.c_str(), text.size(), "UTF-8");
    return {reinterpret_cast<const char*>(bytes.str()), bytes.length()};
}

/// Both documents are a root with records, and a record is a list of named texts.
struct Record {
    struct Item {
        std::u16string name;
        std::u16string text;
    };

    std::u16string name;
    std::vector<Item> items;

    std::string text(std::u16string_view itemName) const {
        const auto item = std::ranges::find(items, itemName, &Item::name);
        return item == items.end() ? std::string() : toUtf8(item->text);
    }
};

class RecordCollector final : public xercesc::DefaultHandler {
public:
    std::vector<Record> records;

    void startElement(const XMLCh*, const XMLCh* localName, const XMLCh*, const xercesc::Attributes&) override {
        ++m_depth;
        if (m_depth == recordDepth)
            records.push_back({localName});
        else if (m_depth == itemDepth)
            records.back().items.push_back({localName});
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { --m_depth; }

    void characters(const XMLCh* text, XMLSize_t length) override {
        if (m_depth == itemDepth)
            records.back().items.back().text.append(text, length);
    }

    void fatalError(const xercesc::SAXParseException& error) override {
        throw std::runtime_error("Die Antwort des Plug-ins ist nicht lesbar: " + toUtf8(error.getMessage()));
    }

private:
    static constexpr int recordDepth = 2;
    static constexpr int itemDepth = 3;

    int m_depth = 0;
};

/// The caller holds a guard.
std::vector<Record> readRecords(std::string_view document) {
    RecordCollector collector;
    if (!document.empty()) {
        const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
        parser->setFeature(xercesc::XMLUni::fgXercesSchema, false);
        parser->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        parser->setContentHandler(&collector);
        parser->setErrorHandler(&collector);
        parser->parse(
            xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "Antwort"));
    }
    return std::move(collector.records);
}

/// Moves a leading "[57,9] " from the text into line and column.
void takePosition(Finding& finding) {
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    int length = 0;
    std::sscanf(finding.text.c_str(), "[%" SCNu64 ",%" SCNu64 "]%*1[ ]%n", &line, &column, &length);
    if (length == 0)
        return;
    finding.line = line;
    finding.column = column;
    finding.text.erase(0, length);
}

Finding toFinding(const Record& record, Finding::Severity severity, std::u16string_view codeItem) {
    Finding finding{.severity = severity,
                    .code = record.text(codeItem),
                    .text = record.text(u"Text"),
                    .field = record.text(u"Feldidentifikator")};
    std::sscanf(record.text(u"Mehrfachzeilenindex").c_str(), "%" SCNu64, &finding.row);
    takePosition(finding);
    return finding;
}

} // namespace

std::vector<Finding> readFindings(std::string_view resultDocument) {
    const XercesGuard xerces;
    std::vector<Finding> findings;
    for (const auto& record : readRecords(resultDocument)) {
        if (record.name == u"FehlerRegelpruefung")
            findings.push_back(toFinding(record, Finding::Severity::error, u"FachlicheFehlerId"));
        else if (record.name == u"Hinweis")
            findings.push_back(toFinding(record, Finding::Severity::hint, u"FachlicheHinweisId"));
    }
    return findings;
}

std::vector<SelectList> readSelectLists(std::string_view selectListDocument) {
    const XercesGuard xerces;
    std::vector<SelectList> lists;
    for (const auto& record : readRecords(selectListDocument)) {
        auto& list = lists.emplace_back(SelectList{.field = record.text(u"Feldkennung")});
        for (const auto& item : record.items)
            if (item.name == u"ListenElement")
                list.values.push_back(toUtf8(item.text));
    }
    return lists;
}

} // namespace vexo::host
