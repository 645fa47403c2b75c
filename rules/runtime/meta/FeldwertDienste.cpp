/*
 * Answers questions about one value of a field with no data set around it: whether it is valid,
 * what it becomes in another field, how long it may be when displayed, and how it converts between
 * stored and displayed form. Validation and conversion both run the field's own format against a
 * throwaway context and act on the first complaint. Transformation is delegated to the data kind's
 * IDatentransfer, after which the target field is normally asked through its "Validierung" key.
 * Nothing is kept between calls, and refusals reach the caller as exceptions.
 */
#include "rules/runtime/meta/FeldwertDienste.h"

#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "rules/runtime/boundary/LoggerImpl.h"
#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/formats/FormatDefinitionDatumBereich.h"
#include "rules/runtime/formats/FormatDefinitionString.h"
#include "rules/runtime/meta/FormalUngueltigException.h"
#include "rules/runtime/meta/IDatentransfer.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/MetaParameter.h"
#include "rules/runtime/text/Strings.h"
#include "rules/runtime/text/Utf8.h"
#include "rules/runtime/values/Pruefergebnis.h"
#include "rules/runtime/verifiers/Typnamen.h"

#include <algorithm>
#include <optional>

namespace ombrelrules_45_0 {
namespace {

// Field types whose check depends on definition data. validiereWert() does not run the format for
// them when it gets none, and transformiereWert() does not put the result to the target field.
bool brauchtDefdaten(const MetaFeld& feld) {
    const std::string& typ = feld.getFeldtyp();
    return typ == typname::steuernummer || typ == typname::laenderkuerzel || typ == typname::bundesfinanzamtsnummer ||
           typ == typname::bundessteuernummer;
}

// A null `darstellung` yields a default-constructed one, which konvertiereWert() uses for values
// in stored form.
DarstellungsKonfiguration konfigurationFuer(const MetaFeld& feld, const DarstellungsInformation* darstellung) {
    return {feld.getDatenart().getDeskriptor().dezimaltrenner, darstellung ? *darstellung : DarstellungsInformation(),
            feld.getVZJahr()};
}

/// The text of what the field's format finds wrong with the value; none when it accepts it.
std::optional<std::string> findeFehler(const MetaFeld& feld, const std::string& wert, const IIdentifier& identifier,
                                       const DarstellungsKonfiguration& konfiguration,
                                       const IDefdatenSteuernummer* defdaten) {
    const IMetaDataValidierung& meta = feld.getDatenart().getMetaDataValidierung();
    ErgebnisFacade ergebnis;
    LoggerImpl stumm;
    const ValidationLogger logger(stumm);
    const DatenImpl daten;
    const FormatCheckContext context{
        .wert = wert,
        .identifier = identifier,
        .ergebnis = ergebnis,
        .darstellungsKonfiguration = konfiguration,
        .defdaten = defdaten,
        .logger = logger,
        .daten = daten,
        .pluvTexte = meta.istQuelldatenart(),
    };
    // Any answer other than `ungueltig` counts as acceptance.
    if (feld.getFormatDefinition().validiere(context, meta) != FormatErgebnis::ungueltig)
        return std::nullopt;
    // Relies on the format having recorded a message whenever it answers `ungueltig`; with none,
    // at() throws std::out_of_range. Further messages are ignored.
    return ergebnis.getMeldungen().at(0).fehlerText;
}

// Reads five parameters by position, 0 to 4. The texts are copied but `zielfeld` is a reference,
// so the target field must outlive the result.
TransformationsAuftrag leseAuftrag(const MetaParameter& parameter) {
    constexpr std::string_view meldung =
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten.";
    return {
        .wert = getParameter<std::string>(parameter, 0, meldung),
        .zielfeld = getObjekt<const IMetaFeld>(parameter, 1, meldung),
        .art = getParameter<std::string>(parameter, 2, meldung),
        .parameter = getParameter<std::string>(parameter, 3, meldung),
        .negativAlsNull = getParameter<bool>(parameter, 4, meldung),
    };
}

// Only the absence of an exception counts; the answer itself is ignored. A std::runtime_error
// means refusal, while other exceptions, such as boost::bad_any_cast, pass through.
bool akzeptiert(const IMetaFeld& feld, const std::string& wert) {
    try {
        feld.getWertParams(IMetaFeld::KEY_Validierung, {wert});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// The shortest and the longest text.
using Laengen = std::pair<std::int32_t, std::int32_t>;

/// Of a yes/no or date field.
Laengen angezeigteLaengen(const MetaFeld& feld, const DarstellungsKonfiguration& konfiguration) {
    const IFormatDefinition& format = feld.getFormatDefinition();
    const DatumsFormatKonfiguration& datum = konfiguration.getDatumsFormatKonfiguration();
    if (const auto* const bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(&format))
        return {datum.getMinLaengeDatumBereich(bereich->getDatumsformat(), bereich->getFormatString()),
                datum.getMaxLaengeDatumBereich(bereich->getDatumsformat(), bereich->getFormatString())};
    if (const auto* const tag = dynamic_cast<const FormatDefinitionDatum*>(&format))
        return {datum.getMinLaengeDatum(tag->getDatumsformat()), datum.getMaxLaengeDatum(tag->getDatumsformat())};

    // Falls back to the stored text when the configuration gives `nullText`. The stored value is
    // cast in either case, so the key must hold a std::string or boost::bad_any_cast is thrown.
    const auto laenge = [&](const std::string& angezeigt, std::string_view key) {
        const auto& gespeichert = boost::any_cast<const std::string&>(feld.getWert(key));
        return static_cast<std::int32_t>(utf8Length(angezeigt == nullText ? gespeichert : angezeigt));
    };
    const std::int32_t wahr = laenge(konfiguration.getWertWahr(), IMetaFeld::KEY_WertWahr);
    // Returns before "WertFalsch" is read, as this kind is measured by its true value alone.
    if (format.getTyp() == FormatKind::ja)
        return {wahr, wahr};
    const std::int32_t falsch = laenge(konfiguration.getWertFalsch(), IMetaFeld::KEY_WertFalsch);
    // Either text may be the longer: "Ja" and "Nein" give {2, 4}, and so does the reverse. The
    // references from std::minmax are copied into the returned pair before the locals end.
    return std::minmax(wahr, falsch);
}

} // namespace

boost::any validiereWert(const MetaFeld& feld, const MetaParameter& parameter) {
    if (parameter.empty())
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
    // The any must hold exactly this pointer type. A null pointer is treated like a missing
    // parameter.
    const auto* const defdaten =
        parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    if (!defdaten && brauchtDefdaten(feld))
        return Pruefergebnis::WAHR;

    // The value belongs to no instance, so index 1 and Usb 1 are filled in for the check.
    const RtExternalIdentifier identifier(feld.getPfadName(), {1}, 1);
    if (findeFehler(feld, wert, identifier, konfigurationFuer(feld, nullptr), defdaten))
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + feld.getPfadName() +
                                 "' nicht gueltig.");
    return true;
}

std::string transformiereWert(const MetaFeld& feld, const MetaParameter& parameter) {
    const TransformationsAuftrag auftrag = leseAuftrag(parameter);
    const auto& zielpfad = boost::any_cast<const std::string&>(auftrag.zielfeld.getWert(IMetaFeld::KEY_PfadName));
    const IDatentransfer& datentransfer = feld.getDatenart().getDatentransfer();

    std::string ergebnis;
    // Every std::exception is replaced by one message naming value, source and target; the
    // original text is lost. Errors in the parameters arise earlier and keep their own message.
    try {
        ergebnis = datentransfer.transformiere(feld, auftrag);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + auftrag.wert + "' kann nicht vom Quellfeld '" + feld.getPfadName() +
                                 "' ins Zielfeld '" + zielpfad + "' transformiert werden.");
    }
    // An empty result is refused before the target is asked.
    if (ergebnis.empty() || !(brauchtDefdaten(feld) || akzeptiert(auftrag.zielfeld, ergebnis)))
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist fuer das Zielfeld '" + zielpfad + "' nicht gueltig.");
    return ergebnis;
}

boost::any ermittleLaenge(const MetaFeld& feld, std::string_view key, const MetaParameter& parameter) {
    if (parameter.size() > 1)
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    const bool jeNachDarstellung = feld.getFeldtyp().starts_with("Datum") || feld.getFeldtyp().starts_with("Ja");
    // For other field types the length does not depend on the display, so a supplied parameter is
    // ignored without checking its type.
    if (parameter.empty() || !jeNachDarstellung)
        return feld.getWert(key);

    const auto& darstellung = getParameter<DarstellungsInformation>(
        parameter, 0, "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    const auto [minLaenge, maxLaenge] = angezeigteLaengen(feld, konfigurationFuer(feld, &darstellung));
    // Any key other than "MinLaenge" gets the maximum.
    return key == IMetaFeld::KEY_MinLaenge ? minLaenge : maxLaenge;
}

std::string konvertiereWert(const MetaFeld& feld, const std::string& wert, const DarstellungsInformation* darstellung,
                            bool zurAnzeige, const IDefdatenSteuernummer* defdaten) {
    const IFormatDefinition& format = feld.getFormatDefinition();
    // Unchecked text is returned exactly as given, line breaks included.
    if (const auto* const text = dynamic_cast<const FormatDefinitionString*>(&format); text && text->isUngeprueft())
        return wert;

    const DarstellungsKonfiguration anzeige = konfigurationFuer(feld, darstellung);
    // The check must use the form in which the value arrives: stored form when converting for
    // display, displayed form when converting back. The conversion itself gets `anzeige` in both
    // directions.
    const DarstellungsKonfiguration eingang = zurAnzeige ? konfigurationFuer(feld, nullptr) : anzeige;
    // Done before the check so that a line break counts once: "a\r\nb" has four characters, "a\nb"
    // three. The converted value and the error message use this text too.
    const std::string normiert = replaceAll(wert, "\r\n", "\n");
    const RtExternalIdentifier identifier(feld.getName(), {1}, noUsb);
    if (const auto fehler = findeFehler(feld, normiert, identifier, eingang, defdaten))
        throw FormalUngueltigException("Der Wert '" + normiert +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *fehler);
    return format.konvertiere(normiert, anzeige, zurAnzeige, defdaten);
}

} // namespace ombrelrules_45_0
