/*
 * Turns the description of a format into the object that applies it. std::visit picks the Erzeuger
 * overload for the alternative that the FormatDaten holds, and the new format goes to the caller
 * as its sole owner. The three enumeration kinds have no class of their own but become a
 * FormatDefinitionString, chosen among its constructors by the type of the data.
 */
#include "rules/runtime/formats/FormatFactory.h"

#include "rules/runtime/formats/FormatDefinitionDatum.h"
#include "rules/runtime/formats/FormatDefinitionDatumBereich.h"
#include "rules/runtime/formats/FormatDefinitionJa.h"
#include "rules/runtime/formats/FormatDefinitionJaNein.h"
#include "rules/runtime/formats/FormatDefinitionString.h"
#include "rules/runtime/formats/FormatDefinitionVordefiniert.h"
#include "rules/runtime/formats/FormatDefinitionZahl.h"

namespace ombrelrules_45_0 {
namespace {

// There is no catch-all overload, so std::visit compiles only while each alternative of
// FormatDaten fits one of these. It also demands one common return type, hence the conversion to
// the base pointer everywhere.
struct Erzeuger {
    using Format = std::unique_ptr<const IFormatDefinition>;

    Format operator()(const ZahlFormatDaten& daten) const { return std::make_unique<FormatDefinitionZahl>(daten); }
    Format operator()(const StringFormatDaten& daten) const { return std::make_unique<FormatDefinitionString>(daten); }
    Format operator()(const DatumFormatDaten& daten) const { return std::make_unique<FormatDefinitionDatum>(daten); }
    Format operator()(const DatumBereichFormatDaten& daten) const {
        return std::make_unique<FormatDefinitionDatumBereich>(daten);
    }
    Format operator()(const JaFormatDaten& daten) const { return std::make_unique<FormatDefinitionJa>(daten); }
    Format operator()(const JaNeinFormatDaten& daten) const { return std::make_unique<FormatDefinitionJaNein>(daten); }
    Format operator()(const VordefiniertFormatDaten& daten) const {
        return std::make_unique<FormatDefinitionVordefiniert>(daten);
    }
    Format operator()(const EnumerationFormatDaten& daten) const {
        return std::make_unique<FormatDefinitionString>(daten);
    }
    Format operator()(const OffeneEnumerationFormatDaten& daten) const {
        return std::make_unique<FormatDefinitionString>(daten);
    }
    Format operator()(const TabellenEnumerationFormatDaten& daten) const {
        return std::make_unique<FormatDefinitionString>(daten, getTableCache());
    }

    // A reference, so an Erzeuger must not outlive the call that received the function; the
    // temporary in erzeugeFormatDefinition does not.
    const std::function<const ITableCache&()>& getTableCache;
};

} // namespace

std::unique_ptr<const IFormatDefinition>
erzeugeFormatDefinition(const FormatDaten& daten, const std::function<const ITableCache&()>& getTableCache) {
    return std::visit(Erzeuger{getTableCache}, daten);
}

} // namespace ombrelrules_45_0
