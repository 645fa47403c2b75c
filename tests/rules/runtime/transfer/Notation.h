/*
 * Translates between a compact text notation and the runtime's field instances, values and
 * answers, so that tests can state data and expectations as strings. Going in, instanz parses one
 * field and datenAus builds a data set from many. Going out, werteIn collects a data set into a
 * map, and the alsText and alsTexte overloads print fields, sets, maps and assignment lists.
 */
#pragma once

#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/text/Strings.h"
#include "rules/runtime/transfer/Datentransfer.h"
#include "rules/runtime/transfer/ZuordnungsErgebnis.h"
#include "tests/rules/runtime/support/KeyedView.h"
#include "tests/rules/runtime/support/Testdatenart.h"

// Field instances are written as "name[1,2]", followed by "@3" when they have that Usb, and by "=" and their value.

namespace ombrelrules_45_0::test {

using Texte = std::vector<std::string>;

// The transfer part is attached after build(), so changes made to the draft later do not reach the
// returned object.
inline std::unique_ptr<MetaDatenartVZApp> mitDatentransfer(const Entwurf& entwurf) {
    auto meta = entwurf.build();
    meta->setDatentransfer(standardDatentransfer());
    return meta;
}

// "a[1,2]@3" splits into "a[1,2]" and "3"; without an "@" there is one part and the Usb becomes
// noUsb.
inline RtExternalIdentifier instanz(const std::string& text) {
    const Texte teile = split(text, '@');
    RtExternalIdentifier feld = leseFeldliste(teile[0]).at(0);
    feld.setUsb(teile.size() > 1 ? toInt(teile[1]) : noUsb);
    return feld;
}

// An entry without "=" throws at at(1) instead of being stored with an empty value.
inline std::unique_ptr<IDaten> datenAus(const Texte& eintraege) {
    auto daten = std::make_unique<DatenImpl>();
    for (const std::string& eintrag : eintraege)
        daten->addWert(instanz(split(eintrag, '=')[0]), split(eintrag, '=').at(1));
    return daten;
}

// The keys are addresses of identifiers, not copies, so the map may be read only while their owner
// lives.
inline IdentifierWerte werteIn(const IDaten& daten) {
    IdentifierWerte werte;
    for (const auto eintrag = daten.getIterator(); eintrag->hasNext(); eintrag->next())
        werte[&eintrag->getIdentifier()] = eintrag->getWert();
    return werte;
}

inline std::string alsText(const IIdentifier& feld) {
    Texte indizes;
    for (const std::int32_t index : feld.getIndizes())
        indizes.push_back(std::to_string(index));
    const std::string usb = feld.getUsb() == noUsb ? "" : '@' + std::to_string(feld.getUsb());
    return feld.getName() + '[' + join(indizes, ',') + ']' + usb;
}

inline std::string alsText(const IdentifierMenge& felder) {
    Texte texte;
    for (const IIdentifier* feld : felder)
        texte.push_back(alsText(*feld));
    return join(texte, ';');
}

inline Texte alsTexte(const IdentifierWerte& werte) {
    Texte texte;
    for (const auto& [feld, wert] : werte)
        texte.push_back(alsText(*feld) + '=' + wert);
    return texte;
}

/// Each as "group id: sources -> target=value ...", with a "?" after the id when the user decides.
inline Texte alsTexte(const std::vector<Zuordnungen>& listen) {
    // The result is flat: which list an assignment came from is lost, so a test that cares must
    // check the lists themselves.
    Texte texte;
    for (const Zuordnungen& liste : listen) {
        for (const auto& zuordnung : liste) {
            std::string text = std::to_string(get<std::int32_t>(*zuordnung, "GruppenIDFuerNaechsteFreie"));
            text += get<bool>(*zuordnung, "BenutzerEntscheidet") ? "?: " : ": ";
            text += alsText(get<Quelleinheit>(*zuordnung, "Quelleinheit")) + " ->";
            for (const auto& [felder, wert] : get<Zieleinheit>(*zuordnung, "Zieleinheit"))
                text += ' ' + alsText(felder) + '=' + wert;
            texte.push_back(text);
        }
    }
    return texte;
}

} // namespace ombrelrules_45_0::test
