/*
 * Maps the name of a field format to the formatter that turns such a value into text. One
 * instance, built on first use, owns a formatter of each kind, and the map holds references to
 * them, so several names can share one object. A lookup compares the name exactly and falls back
 * to plain text.
 */
#include "vexoorx2/print/formatters/FormatterRegistry.h"

#include "vexoorx2/host/Log.h"

namespace vexo::print2::businesslogic::formatter {

// The map refers to the other members, which is why it is declared after them and why the registry
// can't be copied. Its keys are views of string literals and need no storage. A format routed to
// `m_string` prints its stored value unchanged.
FormatterRegistry::FormatterRegistry()
    : m_formatters{
          {"String", m_string},
          {"Zahl", m_zahl},
          {"Datum", m_datum},
          {"DatumBereich", m_datumBereich},
          {"GeldBetragMitCent", m_geldMitCent},
          {"GeldBetragOhneCent", m_geldOhneCent},
          {"Ja", m_ja},
          {"JaNein", m_jaNein},
          {"EMail", m_vordefiniert},
          {"IDNr", m_vordefiniert},
          {"EinheitswertAktenzeichen", m_vordefiniert},
          {"IBAN", m_vordefiniert},
          {"BIC", m_vordefiniert},
          {"Steuernummer", m_vordefiniert},
          {"Bundesfinanzamtsnummer", m_vordefiniert},
          {"Länderkürzel", m_vordefiniert},
          {"Laenderkuerzel", m_vordefiniert},
          {"UStIdNr", m_vordefiniert},
          {"DATUM_MMJJ", m_vordefiniert},
          {"DATUM_TTMMJJ", m_vordefiniert},
          {"Enumeration", m_enumeration},
          {"NichtAbgeschlosseneEnumeration", m_string},
          {"Bundessteuernummer", m_string},
      } {}

const FormatterRegistry& FormatterRegistry::getInstance() {
    static const FormatterRegistry registry;
    return registry;
}

// The reference stays valid as long as the registry, so callers needn't copy the formatter.
const Formatter& FormatterRegistry::getFormatter(std::string_view feldformat) const {
    if (const auto entry = m_formatters.find(feldformat); entry != m_formatters.end())
        return entry->second;
    orx2::logError("Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
    return m_string;
}

} // namespace vexo::print2::businesslogic::formatter
