/*
 * Holds one filing in plain public fields and exposes them through the plug-in interfaces. The
 * host fills the fields directly, and the overrides read them back; the recipient fields and the
 * payload can also be written through the interface. The Request owns its input, options and
 * payload, so it must outlive the views, references and pointers that it hands out.
 */
#pragma once

#include "vexo/IProcessingRequest.h"

#include <string>

namespace vexo::host {

/// The tax case as plain values; IProcessingOptions says what each means.
struct VEXO_API ProcessingOptions final : plugin2::iface::IProcessingOptions {
    std::string empfaengerId;
    std::string empfaenger;

    // Unless the host changes them, errors and hints are wanted, the other switches are off and
    // the texts are empty.
    bool fehlerGewuenscht = true;
    bool hinweiseGewuenscht = true;
    bool druckGewuenscht = false;
    bool erfolgsdatenGewuenscht = false;
    bool erfolgsdatenGewuenscht2 = false;
    bool teilpruefung = false;
    bool testfall = false;
    std::string unterfallart;

    std::string pdfDateiname;
    std::string dateinamenBasis;
    std::string uebermittlungszeitpunkt;
    std::string hersteller;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    std::string fusstext;
    bool signiert = false;
    bool vorschau = false;
    bool ersteSeiteDruck = false;

    // This setter and the next write the same public fields that the host can read afterwards; the
    // interface getters below do not cover them.
    void setEmpfaengerId(const std::string& kind) override { empfaengerId = kind; }
    void setEmpfaenger(const std::string& recipient) override { empfaenger = recipient; }

    bool isFehlerGewuenscht() const override { return fehlerGewuenscht; }
    bool isHinweiseGewuenscht() const override { return hinweiseGewuenscht; }
    bool isDruckGewuenscht() const override { return druckGewuenscht; }
    bool isErfolgsdatenGewuenscht() const override { return erfolgsdatenGewuenscht; }
    bool isErfolgsdatenGewuenscht2() const override { return erfolgsdatenGewuenscht2; }
    bool isTeilpruefung() const override { return teilpruefung; }
    bool isTestfall() const override { return testfall; }
    std::string getUnterfallart() const override { return unterfallart; }

    std::string getPdfDateiname() const override { return pdfDateiname; }
    std::string getDateinamenBasis() const override { return dateinamenBasis; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHersteller() const override { return hersteller; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    std::string getFusstext() const override { return fusstext; }
    bool istSigniert() const override { return signiert; }
    bool istVorschau() const override { return vorschau; }
    bool istErsteSeiteDruck() const override { return ersteSeiteDruck; }
};

/// One filing with its tax case and, once it has been read, its payload.
struct VEXO_API Request final : plugin2::iface::IProcessingRequest {
    std::string input;
    ProcessingOptions options;
    // Null until setNutzdaten stores a payload.
    std::unique_ptr<plugin2::iface::INutzdaten> payload;

    // A view into input, not a copy: changing input afterwards can leave the view dangling.
    std::string_view getInputData() const override { return input; }
    // The return type is the concrete class, so host code gets at the fields without a cast.
    ProcessingOptions& getProcessingOptions() override { return options; }
    // Ownership stays here, so the caller must not delete the pointer.
    plugin2::iface::INutzdaten* getNutzdaten() override { return payload.get(); }
    // Takes ownership and destroys an earlier payload, which invalidates pointers from
    // getNutzdaten. Passing null clears it.
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten) override {
        payload = std::move(nutzdaten);
    }
};

} // namespace vexo::host
