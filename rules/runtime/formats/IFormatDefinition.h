#pragma once

#include "rules/runtime/checking/FormaleFehler.h"
#include "rules/runtime/checking/FormatCheckContext.h"
#include "rules/runtime/formats/FormatKeys.h"
#include "rules/runtime/formats/IFormatMetaDaten.h"

#include <boost/any.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

class DarstellungsInformation;

/// Tells the class of a format.
enum class FormatKind : std::int32_t {
    zahl = 0,
    string = 1,
    datum = 2,
    datumBereich = 3,
    ja = 4,
    jaNein = 5,
    vordefiniert = 6,
};

/// The formal rules for a single value of a field. Immutable, so all runs share it.
class IFormatDefinition {
public:
    IFormatDefinition(const IFormatDefinition&) = delete;
    IFormatDefinition& operator=(const IFormatDefinition&) = delete;
    virtual ~IFormatDefinition() = default;

    virtual FormatKind getTyp() const = 0;
    /// The property of one of the `formatKey`s; an empty value when the format has none such.
    const boost::any& getWert(std::string_view key) const;
    /// The property "Feldtyp".
    const std::string& getFeldtyp() const;

    /// Checks a value in its displayed form and reports the first fault, if there is one.
    virtual FormatErgebnis validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const = 0;

    /// From the stored form to the displayed one when `zurAnzeige`, else the other way. `defdaten` may be null.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration,
                                    bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const = 0;

    /// -1, 0 or 1 by the order of two valid values in their stored form.
    virtual int vergleiche(const std::string& a, const std::string& b) const = 0;

    /// The text that stands for an absent value: a displayed zero for numbers, else nothing.
    virtual std::string getNullwert(const IFormatMetaDaten& meta, const DarstellungsInformation& information) const;

    /// Whether an empty field, read as a number, may stand for less than 0. Only a number format can rule that out.
    virtual bool erlaubtNegativeWerte() const { return true; }

protected:
    IFormatDefinition(std::string_view feldtyp, std::int32_t minLaenge, std::int32_t maxLaenge);

    /// `key` must outlive the format, as the `formatKey`s do.
    void setWert(std::string_view key, boost::any wert);

    /// The answer of `vergleiche` for two keys.
    template <class T>
    static int alsVergleich(const T& a, const T& b) {
        return a < b ? -1 : b < a ? 1 : 0;
    }

private:
    std::map<std::string_view, boost::any> m_eigenschaften;
};

} // namespace ombrelrules_45_0
