/*
 * Fills the placeholders of error texts and reports formal errors. meldeFormalenFehler fetches the
 * text of an id and fills the caller's placeholders, addFormalenFehlerFuerFeld adds the field
 * name, and addFormalenFehler records the result and returns the verdict. A caller with a text of
 * its own can enter at either of the later steps.
 */
#include "rules/runtime/checking/FormaleFehler.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/IErgebnis.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {

// Inserted values are searched again for the placeholders that follow, so the order of the list
// matters. {"<maxLength>", 12} turns "maximal <maxLength> Zeichen" into "maximal 12 Zeichen".
std::string ersetzePlatzhalter(std::string text, std::initializer_list<Platzhalter> platzhalter) {
    for (const auto& [name, wert] : platzhalter)
        text = replaceAll(text, name, wert);
    return text;
}

std::string getFeldname(const FormatCheckContext& context) {
    return context.daten.getFeldpfad(context.identifier);
}

// The dollar signs around the placeholder stay: "$<fieldName>$" becomes "$P$" for a path P.
std::string ersetzeFeldname(std::string_view text, const FormatCheckContext& context) {
    return replaceAll(text, "<fieldName>", getFeldname(context));
}

std::string ersetzeFeldPlatzhalter(std::string_view text, const FormatCheckContext& context) {
    // The dollar signs belong to the placeholder here and are put back around the path, which
    // gives the same form as ersetzeFeldname.
    return ersetzePlatzhalter(std::string(text),
                              {{"$Feld.Wert$", context.wert}, {"$Feld$", "$" + getFeldname(context) + "$"}});
}

// Never returns gueltig. The verdict is the same with and without ohneMeldung, so a silent check
// agrees with a reporting one.
FormatErgebnis addFormalenFehler(IErgebnis& ergebnis, std::string_view key, const IIdentifier& identifier,
                                 const std::string& text, bool ohneMeldung) {
    if (!ohneMeldung)
        ergebnis.addFehler(std::string(formalePruefungRegel), std::string(key), identifier, text,
                           Fehlerkategorie::WERT_FEHLER, {&identifier}, {}, {});
    return key == errorKey::testIDNummer ? FormatErgebnis::testwert : FormatErgebnis::ungueltig;
}

FormatErgebnis addFormalenFehlerFuerFeld(std::string_view key, std::string_view text,
                                         const FormatCheckContext& context) {
    return addFormalenFehler(context.ergebnis, key, context.identifier, ersetzeFeldname(text, context),
                             context.ohneMeldung);
}

// The field name goes in last, so a path is not searched for the caller's placeholders. The text
// is looked up even with ohneMeldung, so an unknown id throws in that case too.
FormatErgebnis meldeFormalenFehler(std::string_view key, FormalerFehlerId id, const FormatCheckContext& context,
                                   std::initializer_list<Platzhalter> platzhalter) {
    const std::string text = ersetzePlatzhalter(lookupFormalenFehlertext(id, context.pluvTexte), platzhalter);
    return addFormalenFehlerFuerFeld(key, text, context);
}

} // namespace ombrelrules_45_0
