#pragma once

#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/engine/FormalCheck.h"

namespace ombrelrules_45_0 {

class IValidatorIntern;

/// Holds all that one run over one data set needs, and does its formal check. It has its own copy of the mode, and
/// borrows everything else. The constructors throw UngueltigeDarstellungsInformationException for bad display settings.
class CheckCommand {
public:
    CheckCommand(IValidatorIntern& regeln, ValidierungsModus modus, const IMetaDataValidierung& meta, ILogger& logger);
    /// For the formal check alone, in the default mode.
    CheckCommand(IValidatorIntern& regeln, const IMetaDataValidierung& meta, ILogger& logger, const IDaten& daten);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand() = default;

    /// Checks the values of the `relevante` instances, or all when there are none, and loads the valid ones; see
    /// FormalCheck. To be called once. Exceptions of the data set and of the formats pass through.
    FormalCheckSummary formalePruefung(const std::set<RtInternalIdentifier>& relevante, IErgebnis& ergebnis);

protected:
    IValidatorIntern& m_regeln;
    const IMetaDataValidierung& m_meta;
    const ValidationLogger m_logger;
    const ValidierungsModus m_modus;
    const DarstellungsKonfiguration m_darstellung;
    FeldWerte m_feldWerte;
};

} // namespace ombrelrules_45_0
