/*
 * Sets up the display settings and field values for one run and lends them to a FormalCheck that
 * lives only for the call.
 */
#include "rules/runtime/engine/CheckCommand.h"

#include "rules/runtime/meta/IMetaDataValidierung.h"

namespace ombrelrules_45_0 {

// The display settings read m_modus because the parameter has been moved from. The members must
// therefore stay declared in the order mode, display settings, field values.
CheckCommand::CheckCommand(IValidatorIntern& regeln, ValidierungsModus modus, const IMetaDataValidierung& meta,
                           ILogger& logger)
    : m_regeln(regeln), m_meta(meta), m_logger(logger), m_modus(std::move(modus)),
      m_darstellung(meta.getDezimaltrenner(), m_modus.darstellungsInformation, meta.getVeranlagungsjahr()),
      m_feldWerte(meta, m_darstellung) {}

CheckCommand::CheckCommand(IValidatorIntern& regeln, const IMetaDataValidierung& meta, ILogger& logger,
                           const IDaten& daten)
    : CheckCommand(regeln, {}, meta, logger) {
    m_feldWerte.setDaten(&daten);
}

FormalCheckSummary CheckCommand::formalePruefung(const std::set<RtInternalIdentifier>& relevante, IErgebnis& ergebnis) {
    return FormalCheck(m_feldWerte, m_meta, m_modus, m_logger, ergebnis).run(relevante);
}

} // namespace ombrelrules_45_0
