/*
 * Builds the rule sets that the runtime tests query. An Entwurf collects plain tables, and build()
 * turns them into a metadata instance. anlagenEntwurf() starts from bilanzEntwurf() and appends to
 * it, so a change to the smaller set shows up in both. bilanz() and anlagen() each keep one
 * finished instance that tests share read-only.
 */
#include "tests/rules/runtime/support/Testdatenart.h"

#include "rules/runtime/meta/Pfade.h"

#include <algorithm>

namespace ombrelrules_45_0::test {

// The returned reference points into the vector and can dangle after the next addFeld(), so finish
// changing one field before adding another. The path /Kontext/zeilen gives the unique name zeilen.
FeldDeskriptor& Entwurf::addFeld(const std::string& pfad, const FormatDaten& format, std::int32_t maxZeile) {
    felder.push_back({.uniqueName = std::string(getLetztesPfadelement(pfad)),
                      .pfadName = pfad,
                      .format = format,
                      .maxZeile = maxZeile});
    return felder.back();
}

FeldDeskriptor& Entwurf::getFeld(std::string_view uniqueName) {
    // For an unknown name the search ends at felder.size(), and at() throws std::out_of_range
    // instead of reading past the end.
    return felder.at(std::ranges::find(felder, uniqueName, &FeldDeskriptor::uniqueName) - felder.begin());
}

// The tables stay untouched, so one Entwurf can be changed further and built again.
std::unique_ptr<MetaDatenartVZApp> Entwurf::build() const {
    auto meta = std::make_unique<MetaDatenartVZApp>(datenart, felder, regeln, container);
    meta->getMetaDataValidierung().setErlaubteZeichen({{u' ', u'~'}, {u'À', u'ÿ'}, {u'€'}});
    return meta;
}

Entwurf bilanzEntwurf() {
    Entwurf entwurf{
        .datenart = {.anwendung = "test",
                     .datenart = "Bilanz",
                     .langName = "Bilanz",
                     .appVersion = "13",
                     .version = "1.1",
                     .qzVersion = "45.0.0"},
        .container = {{"/Kontext", 1}, {"/Kontext/gcd"}, {"/Kontext/hgb"}, {"/Header", 1}, {"/Header/ndh"}},
    };
    FeldDeskriptor& name = entwurf.addFeld("/Kontext/gcd/" + feld::name, format::text);
    name.pflichtfeld = name.vordruckPflichtfeld = {FeldDeskriptor::jederIndex};
    name.druckText = name.oberflaechenText = "Name des Unternehmens";

    entwurf.addFeld("/Kontext/gcd/" + feld::steuernummer, format::steuernummer);
    entwurf.addFeld("/Kontext/gcd/" + feld::stichtag, format::datum);
    entwurf.addFeld("/Kontext/gcd/" + feld::zeitraum, format::zeitraum);
    entwurf.addFeld("/Kontext/gcd/" + feld::bilanzBeigefuegt, format::ja);
    entwurf.addFeld("/Kontext/gcd/" + feld::mitGewinn, format::jaNein);
    entwurf.addFeld("/Kontext/gcd/" + feld::gesellschafterId, format::text, 9999);
    entwurf.addFeld("/Kontext/gcd/" + feld::gesellschafterIdNr, format::idNr, 9999);
    entwurf.addFeld("/Kontext/hgb/" + feld::aktiva, format::betrag);
    entwurf.addFeld("/Kontext/hgb/" + feld::passiva, format::betrag);
    entwurf.addFeld("/Kontext/hgb/" + feld::einlage, format::betrag, 9999);
    entwurf.addFeld("/Kontext/hgb/" + feld::entnahme, format::betrag, 9999);
    entwurf.addFeld("/Header/ndh/" + feld::ticket, format::text);
    return entwurf;
}

Entwurf anlagenEntwurf() {
    Entwurf entwurf = bilanzEntwurf();
    entwurf.datenart.datenart = "Anlagen";
    entwurf.datenart.maxAnzahlUsb = 3;
    entwurf.datenart.sortInfo = {{"/Anlage/Flaeche", {{feld::flaecheArt, SortOrder::ascending}}}};
    entwurf.datenart.annotationen = {{"Pflege", "Referat 1"}};
    entwurf.container.push_back({.pfadName = "/Anlage", .maxIndex = 5, .maxUsb = 3});
    entwurf.container.push_back({.pfadName = "/Anlage/Flaeche", .maxIndex = 4, .indexFeldNamen = feld::flaecheArt});

    entwurf.addFeld("/Anlage/" + feld::anlageNummer, format::anzahl);
    // The rule below refers to fields by position, and the size just before an append is the index
    // of the field that follows. Thirteen fields from bilanzEntwurf() and anlageNummer come first,
    // which makes this 14; ertrag becomes 16 in the same way.
    const auto summe = static_cast<std::int32_t>(entwurf.felder.size());
    entwurf.addFeld("/Anlage/" + feld::anlageSumme, format::betrag).annotationen = {{"Pflege", "Referat 2"}};
    entwurf.addFeld("/Anlage/Flaeche/" + feld::flaecheArt, format::art).indexField = true;
    const auto ertrag = static_cast<std::int32_t>(entwurf.felder.size());
    entwurf.addFeld("/Anlage/Flaeche/" + feld::flaecheErtrag, format::betrag, 9);

    // The index texts have one entry per layer: two for anlageSumme with [5, 1], three for
    // flaecheErtrag with [5, 4, 9].
    entwurf.regeln.push_back({
        .name = "SummeDerErtraege",
        .pfadName = "/Anlage/SummeDerErtraege",
        .fehlercode = "100000001",
        .fehlertext = "Die Summe stimmt nicht.",
        .regelart = "Fehler",
        .referenzen = {{summe, "-1,1", indexFromState}, {ertrag, "-1,-7,1", indexFromState}},
        .fehlerfeld = feld::anlageSumme,
    });
    return entwurf;
}

const MetaDatenartVZApp& bilanz() {
    // Built on the first call and kept until the program ends; C++ makes the initialization of a
    // local static thread-safe.
    static const auto meta = bilanzEntwurf().build();
    return *meta;
}

const MetaDatenartVZApp& anlagen() {
    static const auto meta = anlagenEntwurf().build();
    return *meta;
}

} // namespace ombrelrules_45_0::test
