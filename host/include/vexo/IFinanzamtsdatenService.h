#pragma once

#include "vexo/Export.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexo::plugin2::iface {

/// How a Land writes its tax numbers: the digits of each part, and the texts around the parts.
struct SteuernummerFormat {
    std::uint32_t stellenTeil1 = 0;
    std::uint32_t stellenTeil2 = 0;
    std::uint32_t stellenTeil3 = 0;
    std::uint32_t stellenZusatz = 0;
    std::string textVorTeil1;
    std::string textNachTeil1;
    std::string textNachTeil2;
    std::string textNachTeil3;
};

/// How the check digit of a tax number is computed.
struct Pruefziffernverfahren {
    std::string bezeichnung;
    std::vector<std::int32_t> faktoren;
    std::vector<std::int32_t> summanden;
};

/// A tax office's name and address, as a letter shows them.
struct FinanzamtDaten {
    std::string name1;
    std::string name2;
    std::string strasse;
    std::string postleitzahl;
    std::string ort;
};

/// Regular expressions for tax numbers that are barred, each with a remark.
using SteuernummerMuster = std::vector<std::pair<std::string, std::string>>;

/// The host's register of tax offices. Safe to call from any thread.
class VEXO_API IFinanzamtsdatenService {
public:
    virtual ~IFinanzamtsdatenService() = default;

    /// Whether there is an office of this four-digit number.
    virtual bool istBekannteNummer(std::int32_t office) const = 0;
    /// Null for an unknown office.
    virtual std::optional<FinanzamtDaten> getFinanzamtDaten(const std::string& office) const = 0;

    /// The recipient that filings for a Land go to; empty for an unknown Land.
    virtual std::string getLandEmpfaenger(std::int32_t land) const = 0;

    /// Throws std::runtime_error for an unknown Land.
    virtual std::unique_ptr<SteuernummerFormat> getFormatierung(std::int32_t land) const = 0;
    /// `office` is -1 for a federal tax number. Throws std::runtime_error for an unknown Land.
    virtual std::unique_ptr<Pruefziffernverfahren> getPruefziffernverfahren(std::int32_t land, std::int32_t office,
                                                                            std::int32_t district) const = 0;
    virtual SteuernummerMuster getSteuernummerMuster(std::int32_t land) const = 0;

    /// A 13-digit tax number as its Land writes it; null when it cannot be converted.
    virtual std::optional<std::string> formatiereSteuernummer(const std::string& steuernummer) const = 0;

    /// Whether assessment file numbers know a Land of this two-letter code.
    virtual bool existsEWAzBundesland(const std::string& landCode) const = 0;
};

/// What newer hosts know beyond that.
class VEXO_API IFinanzamtsdatenService2 : public IFinanzamtsdatenService {
public:
    /// Whether assessment file numbers may name this office although it is no real one.
    virtual bool existsEWAzTestBundesfinanzamtnummer(std::int32_t office) const = 0;

    /// An assessment file number as a notice shows it; null when it cannot be converted.
    virtual std::optional<std::string> convertToBescheidEWAz(const std::string& fileNumber) const = 0;
};

} // namespace vexo::plugin2::iface
