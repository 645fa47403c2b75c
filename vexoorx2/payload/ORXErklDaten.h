#pragma once

#include "vexoorx2/payload/ORXDaten.h"

#include <stdexcept>

namespace vexo::orx2 {

class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The payload block of a declaration. Its leading record, the Vorsatz, is kept in ordinary fields, so that the rules
/// see it like any other; besides, a sender may attach a private id number to a field.
class ORXErklDaten : public ORXDaten {
public:
    using Eintraege = std::multimap<ORXIdentifier, std::string>;
    /// Room for what other kinds of declaration state. They stay empty.
    using Erklaerungstexte = std::array<std::string, 7>;

    ORXErklDaten() = default;

    /// The short form; see `getKurzFeldpfad`.
    std::string getFeldpfad(const rules::IIdentifier& feld) const override;
    void dump() const override;

    std::string getUnterfallart() const { return getWert(vorsatz("unterfallart")); }
    std::string getOrdNrArt() const { return getWert(vorsatz("ordNrArt")); }
    std::string getVorgang() const { return getWert(vorsatz("vorgang")); }
    std::string getStNr() const { return getWert(vorsatz("StNr")); }
    std::string getID() const { return getWert(vorsatz("ID")); }
    std::string getIDEhefrau() const { return getWert(vorsatz("IDEhefrau")); }
    std::string getZeitraum() const { return getWert(vorsatz("Zeitraum")); }
    std::string getErstelldatum() const { return getWert(vorsatz("Erstelldatum")); }
    std::string getErstellzeit() const { return getWert(vorsatz("Erstellzeit")); }
    std::string getAbsName() const { return getWert(vorsatz("AbsName")); }
    std::string getAbsStr() const { return getWert(vorsatz("AbsStr")); }
    std::string getAbsPlz() const { return getWert(vorsatz("AbsPlz")); }
    std::string getAbsOrt() const { return getWert(vorsatz("AbsOrt")); }

    void setUnterfallart(const std::string& wert) { addWert(vorsatz("unterfallart"), wert); }
    void setOrdNrArt(const std::string& wert) { addWert(vorsatz("ordNrArt"), wert); }
    void setVorgang(const std::string& wert) { addWert(vorsatz("vorgang"), wert); }
    void setStNr(const std::string& wert) { addWert(vorsatz("StNr"), wert); }
    void setID(const std::string& wert) { addWert(vorsatz("ID"), wert); }
    void setIDEhefrau(const std::string& wert) { addWert(vorsatz("IDEhefrau"), wert); }
    void setZeitraum(const std::string& wert) { addWert(vorsatz("Zeitraum"), wert); }
    void setErstelldatum(const std::string& wert) { addWert(vorsatz("Erstelldatum"), wert); }
    void setErstellzeit(const std::string& wert) { addWert(vorsatz("Erstellzeit"), wert); }
    void setAbsName(const std::string& wert) { addWert(vorsatz("AbsName"), wert); }
    void setAbsStr(const std::string& wert) { addWert(vorsatz("AbsStr"), wert); }
    void setAbsPlz(const std::string& wert) { addWert(vorsatz("AbsPlz"), wert); }
    void setAbsOrt(const std::string& wert) { addWert(vorsatz("AbsOrt"), wert); }

    /// Throws PrivateKennnummerFehler when the field has one already.
    void addPrivateKennnummer(const rules::IIdentifier& feld, std::string nummer);
    /// Empty when the field has none.
    virtual std::string getPrivateKennnummer(const rules::IIdentifier& feld) const;

    /// A field may have several.
    void addEintrag(const rules::IIdentifier& feld, std::string text);
    const Eintraege& getEintraege() const { return m_eintraege; }

    const Erklaerungstexte& getErklaerungstexte() const { return m_erklaerungstexte; }

protected:
    /// A copy of everything but the values of the fields.
    ORXErklDaten(const ORXErklDaten& other, OhneWerte without)
        : ORXDaten(other, without), m_privateKennnummern(other.m_privateKennnummern), m_eintraege(other.m_eintraege),
          m_erklaerungstexte(other.m_erklaerungstexte) {}

private:
    static ORXIdentifier vorsatz(const std::string& element);

    FeldWerte m_privateKennnummern;
    Eintraege m_eintraege;
    Erklaerungstexte m_erklaerungstexte;
};

} // namespace vexo::orx2
