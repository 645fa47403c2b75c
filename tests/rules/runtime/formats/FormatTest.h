/*
 * Gives the format tests one fixture that builds a format from its record, runs it and reduces the
 * outcome to a verdict, a key and a text. The fixture is itself the source of metadata that a
 * format asks for the decimal point and the year. A test sets the protected fields first and then
 * calls the helpers; these build the format and the display configuration anew, so a changed
 * setting takes effect with the next call.
 */
#pragma once

#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "rules/runtime/boundary/LoggerImpl.h"
#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/formats/FormatFactory.h"
#include "rules/runtime/formats/ITableCache.h"

#include <gmock/gmock.h>

#include <optional>

namespace ombrelrules_45_0 {

/// Checks values of the field "/[]/f[1]", whose stored numbers have a decimal point, in the year 2023.
class FormatTest : public testing::Test, public IFormatMetaDaten {
protected:
    struct Befund {
        FormatErgebnis ergebnis;
        std::string key; ///< Empty when nothing was reported.
        std::string text;
    };

    char getDezimaltrenner() const override { return '.'; }
    std::int32_t getVeranlagungsjahr() const override { return 2023; }

    // The tables are fetched through a callback, so they may stay unset for a format that does not
    // ask for them; value() throws if one does.
    std::unique_ptr<const IFormatDefinition> format(const FormatDaten& daten) const {
        return erzeugeFormatDefinition(daten, [this]() -> const ITableCache& { return tables.value(); });
    }

    Befund pruefe(const FormatDaten& daten, std::string wert) const {
        ErgebnisFacade ergebnis;
        LoggerImpl logger;
        const FormatErgebnis verdict = format(daten)->validiere({.wert = std::move(wert),
                                                                 .identifier = RtExternalIdentifier("f", {1}, noUsb),
                                                                 .ergebnis = ergebnis,
                                                                 .ohneMeldung = ohneMeldung,
                                                                 .darstellungsKonfiguration = konfiguration(),
                                                                 .defdaten = defdaten,
                                                                 .logger = ValidationLogger(logger),
                                                                 .daten = DatenImpl(),
                                                                 .pluvTexte = pluvTexte},
                                                                *this);
        // Without a message key and text stay empty whatever the verdict, so only ergebnis tells a
        // silent refusal from a passing value.
        if (ergebnis.getMeldungen().empty())
            return {verdict};
        // A reported value must give one message, not several. A failed expectation does not stop
        // the test, but front() is valid since the empty case has returned above.
        EXPECT_EQ(ergebnis.getMeldungen().size(), 1U);
        const ErgebnisFacade::Meldung& meldung = ergebnis.getMeldungen().front();
        EXPECT_EQ(meldung.regel, "formalePruefung");
        EXPECT_EQ(meldung.kategorie, Fehlerkategorie::WERT_FEHLER);
        return {verdict, meldung.id, meldung.fehlerText};
    }

    /// Pairs of a value and the key under which it is reported; an empty key for a value that passes.
    void erwarte(const FormatDaten& daten, std::initializer_list<std::pair<std::string, std::string>> cases) const {
        for (const auto& [wert, key] : cases) {
            const Befund befund = pruefe(daten, wert);
            EXPECT_EQ(befund.key, key) << wert;
            // The verdict is derived from the key, so a value that is reported yet usable
            // (testwert) cannot be checked here and needs pruefe.
            EXPECT_EQ(befund.ergebnis, key.empty() ? FormatErgebnis::gueltig : FormatErgebnis::ungueltig) << wert;
        }
    }

    std::string zurAnzeige(const FormatDaten& daten, const std::string& wert) const {
        return format(daten)->konvertiere(wert, konfiguration(), true, defdaten);
    }

    std::string zurSpeicherung(const FormatDaten& daten, const std::string& wert) const {
        return format(daten)->konvertiere(wert, konfiguration(), false, defdaten);
    }

    // T must be the exact type held, such as std::int32_t for a length: any_cast does not convert,
    // and it throws on an empty value.
    template <class T>
    T eigenschaft(const FormatDaten& daten, std::string_view key) const {
        return boost::any_cast<T>(format(daten)->getWert(key));
    }

    DarstellungsInformation information;
    std::optional<ITableCache> tables;
    // Not owned; the object has to live as long as values are checked with it.
    const IDefdatenSteuernummer* defdaten = nullptr;
    bool ohneMeldung = false;
    bool pluvTexte = false;

private:
    DarstellungsKonfiguration konfiguration() const {
        return {getDezimaltrenner(), information, getVeranlagungsjahr()};
    }
};

} // namespace ombrelrules_45_0
