#pragma once

#include "vexoorx2/print/formatters/Formatters.h"

namespace vexo::print2::businesslogic::formatter {

/// The formatter of each field format. Safe to call from any thread.
class FormatterRegistry {
public:
    static const FormatterRegistry& getInstance();

    FormatterRegistry(const FormatterRegistry&) = delete;

    /// An unknown format gives an error line and the formatter of "String".
    const Formatter& getFormatter(std::string_view feldformat) const;

private:
    FormatterRegistry();

    StringFormatter m_string;
    ZahlFormatter m_zahl;
    DatumFormatter m_datum;
    DatumBereichFormatter m_datumBereich;
    GeldMitCentFormatter m_geldMitCent;
    GeldOhneCentFormatter m_geldOhneCent;
    JaFormatter m_ja;
    JaNeinFormatter m_jaNein;
    VordefiniertFormatter m_vordefiniert;
    EnumerationFormatter m_enumeration;
    std::map<std::string_view, const Formatter&> m_formatters;
};

} // namespace vexo::print2::businesslogic::formatter
