#pragma once

#include "vexo/IFinanzamtsdatenService.h"

#include <limits>
#include <map>
#include <set>
#include <string_view>

namespace vexo::host {

/// The text of sample-tax-offices.txt.
std::string_view sampleTaxOffices();

/// Tax-office data read from a text; sample-tax-offices.txt describes its form. Never changes once it is built.
class VEXO_API TaxOfficeRegister final : public plugin2::iface::IFinanzamtsdatenService2 {
public:
    /// The built-in sample.
    TaxOfficeRegister();

    /// Throws std::runtime_error for a malformed text, with a message that begins with "<source>:<line>: ".
    TaxOfficeRegister(std::string_view text, std::string_view source);

    bool istBekannteNummer(std::int32_t office) const override;
    std::optional<plugin2::iface::FinanzamtDaten> getFinanzamtDaten(const std::string& office) const override;
    std::string getLandEmpfaenger(std::int32_t land) const override;
    std::unique_ptr<plugin2::iface::SteuernummerFormat> getFormatierung(std::int32_t land) const override;
    std::unique_ptr<plugin2::iface::Pruefziffernverfahren>
    getPruefziffernverfahren(std::int32_t land, std::int32_t office, std::int32_t district) const override;
    plugin2::iface::SteuernummerMuster getSteuernummerMuster(std::int32_t land) const override;
    std::optional<std::string> formatiereSteuernummer(const std::string& steuernummer) const override;
    bool existsEWAzBundesland(const std::string& landCode) const override;
    bool existsEWAzTestBundesfinanzamtnummer(std::int32_t office) const override;
    /// Writes the office's digits as a tax number of its Land would, then a slash and the file's own number.
    std::optional<std::string> convertToBescheidEWAz(const std::string& fileNumber) const override;

private:
    class Reader;

    struct Range {
        std::int32_t first = std::numeric_limits<std::int32_t>::min();
        std::int32_t last = std::numeric_limits<std::int32_t>::max();

        bool contains(std::int32_t number) const { return first <= number && number <= last; }
    };

    struct Method {
        Range offices;
        Range districts;
        plugin2::iface::Pruefziffernverfahren definition;
    };

    struct Land {
        std::string code;
        plugin2::iface::SteuernummerFormat format;
        std::vector<Method> methods;
        plugin2::iface::SteuernummerMuster barred;
    };

    const Land* findLand(std::int32_t number) const;
    const Land& getLand(std::int32_t number) const;
    /// The Land that a number of digits only begins with.
    const Land* findLandOf(std::string_view number) const;

    std::map<std::int32_t, Land> m_laender;
    std::map<std::int32_t, plugin2::iface::FinanzamtDaten> m_offices;
    std::set<std::int32_t> m_testOffices;
};

} // namespace vexo::host
