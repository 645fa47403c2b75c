#pragma once

#include "vexo/Export.h"

#include <string>

namespace vexo::plugin2::iface {

/// The tax case of a request: what the host wants done, and what it knows about the transmission.
class VEXO_API IProcessingOptions {
public:
    /// Where the host is to address the filing: the kind of recipient, and the recipient.
    virtual void setEmpfaengerId(const std::string& kind) = 0;
    virtual void setEmpfaenger(const std::string& recipient) = 0;

    virtual bool isFehlerGewuenscht() const = 0;
    virtual bool isHinweiseGewuenscht() const = 0;
    virtual bool isDruckGewuenscht() const = 0;
    /// Either lets the success element carry Telenummer and Ordnungsbegriff.
    virtual bool isErfolgsdatenGewuenscht() const = 0;
    virtual bool isErfolgsdatenGewuenscht2() const = 0;

    /// Only the fields of the first page are checked.
    virtual bool isTeilpruefung() const = 0;
    virtual bool isTestfall() const = 0;
    virtual std::string getUnterfallart() const = 0;

    virtual std::string getPdfDateiname() const = 0;
    virtual std::string getDateinamenBasis() const = 0;
    /// Fourteen digits from year to second; empty when the filing has not been sent.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getHersteller() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual std::string getFusstext() const = 0;
    virtual bool istSigniert() const = 0;
    virtual bool istVorschau() const = 0;
    virtual bool istErsteSeiteDruck() const = 0;

protected:
    ~IProcessingOptions() = default;
};

} // namespace vexo::plugin2::iface
