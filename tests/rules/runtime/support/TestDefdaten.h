/*
 * Supplies tax-office data for tests of tax numbers from one object that plays three roles. It
 * hands itself out as number format and as check-digit method; those two bases are private, so
 * callers reach them through these getters. The getters read the public members when they are
 * called, so a test can change a member between queries. The returned references are valid only
 * while the object lives.
 */
#pragma once

#include "rules/runtime/boundary/IDefdatenSteuernummer.h"
#include "rules/runtime/boundary/IFormatierung.h"
#include "rules/runtime/boundary/IPruefziffernverfahrenDefinition.h"

#include <array>
#include <set>

namespace ombrelrules_45_0::test {

/// Tax-office data in which every Land writes and checks its numbers the same way, as "181/815/08155".
/// Until a test changes them, 9181081508155 is valid.
struct TestDefdaten final : IDefdatenSteuernummer, private IFormatierung, private IPruefziffernverfahrenDefinition {
    std::set<std::int32_t> finanzaemter{9181};
    std::set<std::int32_t> testBewertungsaemter;
    // Works the other way round from the office sets: an abbreviation exists unless it is listed
    // here.
    std::set<std::string> unbekannteLaender{"XX"};
    // Digits per part without the check digit: 181, 815 and 0815, after which the final 5 follows.
    std::array<std::int32_t, 3> stellen{3, 3, 4};
    std::array<std::string, 4> texte{"", "/", "/", ""};
    std::string verfahren = "11er-Verfahren";
    // Weights for the first twelve digits. For 918108150815 the products add up to 138; 138 mod 11
    // is 6, and 11 - 6 gives the check digit 5.
    std::vector<std::int32_t> faktoren{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
    std::vector<std::int32_t> summanden;
    Negativmuster negativmuster;

    /// The Land, office and district whose method was last asked for.
    mutable std::array<std::int32_t, 3> gefragt{};

    const IFormatierung& getFormatierung(std::int32_t) const override { return *this; }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                                     std::int32_t bezirk) const override {
        // A const method records its arguments here, which is why the member is mutable.
        gefragt = {land, finanzamt, bezirk};
        return *this;
    }
    const Negativmuster& getNegativmuster(std::int32_t) const override { return negativmuster; }
    std::string getFinanzamtsdaten(std::int32_t) const override { return {}; }
    bool existsBundesfinanzamtsnummer(std::int32_t finanzamt) const override {
        return finanzaemter.contains(finanzamt);
    }
    bool existsLaenderkuerzel(const std::string& kuerzel) const override {
        return !unbekannteLaender.contains(kuerzel);
    }
    bool existsEWAzTestBundesfinanzamtnummer(std::int32_t finanzamt) const override {
        return testBewertungsaemter.contains(finanzamt);
    }

private:
    std::int32_t getStellenTeil1() const override { return stellen[0]; }
    std::int32_t getStellenTeil2() const override { return stellen[1]; }
    std::int32_t getStellenTeil3() const override { return stellen[2]; }
    std::int32_t getStellenZusatz() const override { return 0; }
    const std::string& getTextVorTeil1() const override { return texte[0]; }
    const std::string& getTextNachTeil1() const override { return texte[1]; }
    const std::string& getTextNachTeil2() const override { return texte[2]; }
    const std::string& getTextNachTeil3() const override { return texte[3]; }
    const std::string& getBezeichnung() const override { return verfahren; }
    const std::vector<std::int32_t>& getFaktoren() const override { return faktoren; }
    const std::vector<std::int32_t>& getSummanden() const override { return summanden; }
};

} // namespace ombrelrules_45_0::test
