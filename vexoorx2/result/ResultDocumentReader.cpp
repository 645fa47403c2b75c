/*
 * Reads a result document back into the findings it lists. The query is built from the same layout
 * tables that the writer uses, so both sides agree on the elements. One pass over the document
 * collects the matches for errors, hints and the success element, and each match of the first two
 * then becomes an entry. Syntax errors and unusable values both end in `fail`, so the caller sees
 * a single exception type and no partial result.
 */
#include "util/xml/XmlReader.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/result/ResultDocument.h"
#include "vexoorx2/result/ResultDocumentLayout.h"

namespace vexo::orx2 {
namespace {

using util::xml::XmlQuery;
using util::xml::XmlResultSet;

// The details go to the log only; the exception carries a fixed text.
[[noreturn]] void fail(const auto&... details) {
    logError("Fehler beim Einlesen des Ergebnis-XML-Dokuments", details...);
    throw XmlError("Fehler beim Einlesen des XML-Dokuments");
}

// Gives "SemantischerIndex/@name". Query and lookup both call this, as a result is found by the
// path it was asked for.
std::string pathOfNames(const layout::Item& semanticIndex) {
    return std::string(semanticIndex.element).append("/@").append(layout::semanticIndexName);
}

XmlQuery queryFor(std::string_view childOfRoot) {
    return {std::string("/").append(layout::root).append("[1]/").append(childOfRoot), XmlQuery::allMatches};
}

XmlQuery queryFor(const layout::Entry& kind) {
    auto entries = queryFor(kind.element);
    for (const auto& item : kind.items) {
        // The semantic index needs two paths, one for the names in the attribute and one for the
        // values in the element.
        if (!item.text)
            entries.addChild({pathOfNames(item), XmlQuery::allMatches});
        entries.addChild({std::string(item.element), XmlQuery::allMatches});
    }
    return entries;
}

/// Empty when names and values do not line up.
SemantischerIndex readSemanticIndex(const XmlResultSet& match, const layout::Item& item) {
    const auto names = match.getValues(pathOfNames(item));
    const auto values = match.getValues(item.element);
    SemantischerIndex pairs;
    // Names and values come as separate lists and are paired by position. If one element lacked
    // its name, the later pairs would shift, so unequal counts discard the whole index.
    if (names.size() == values.size()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            pairs.emplace_back(names[i], values[i]);
    }
    return pairs;
}

ErgebnisEintrag readEntry(const XmlResultSet& match, const layout::Entry& kind) {
    ErgebnisEintrag entry;
    for (const auto& item : kind.items) {
        // Texts are taken over as written, so an error that was written without a ticket comes
        // back with the placeholder "-".
        if (item.text)
            entry.*item.text = match.getValue(item.element);
        else
            entry.semantischerIndex = readSemanticIndex(match, item);
    }
    return entry;
}

} // namespace

VorgangsErgebnis readResultDocument(std::string_view document) {
    VorgangsErgebnis ergebnis;
    if (document.empty())
        return ergebnis;

    XmlQuery query;
    // The returned handles are the only link between a query and its matches below.
    const auto errors = query.addChild(queryFor(layout::fehler));
    const auto hints = query.addChild(queryFor(layout::hinweis));
    const auto success = query.addChild(queryFor(layout::erfolg));
    const auto matches = util::xml::readXml(document, query, {.expectedEncoding = "UTF-8"});
    if (matches.hasError())
        fail();
    // The writer omits the success element only if it lists an entry or has cut off wanted errors.
    // With none of the three present, the second case must apply, for instance under a limit of 0.
    if (!matches.hasValue(errors) && !matches.hasValue(hints) && !matches.hasValue(success))
        ergebnis.markUnlistedErrors();

    try {
        for (const auto& match : matches.getResultSets(errors))
            ergebnis.addFehler(readEntry(match, layout::fehler));
        for (const auto& match : matches.getResultSets(hints))
            ergebnis.addHinweis(readEntry(match, layout::hinweis));
    } catch (const XmlResultSet::ParseException& error) {
        fail(error.what(), error.path);
    }
    return ergebnis;
}

} // namespace vexo::orx2
