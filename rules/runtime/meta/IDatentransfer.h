#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

namespace ombrelrules_45_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDataValidierung;
class IQuelldatenart;
class MetaDatenartVZApp;

/// What "WertTransformation" is asked to do to a value.
struct TransformationsAuftrag {
    std::string wert;
    const IMetaFeld& zielfeld;
    /// "RUNDEN", "FOLGE_JAHR" and so on, and what that kind needs.
    std::string art;
    std::string parameter;
    bool negativAlsNull;
};

/// The keyed queries that run the engine, which itself stands on the meta data. A rule set connects them
/// with MetaDatenartVZApp::setDatentransfer(). Implementations keep no state and serve any thread.
class IDatentransfer {
public:
    virtual ~IDatentransfer() = default;

    /// "PflichtFelder"
    virtual boost::any ermittlePflichtfelder(const MetaDatenartVZApp& datenart,
                                             const MetaParameter& parameter) const = 0;

    /// "EinfuelldatenAusVorjahr"
    virtual boost::any einfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                               const MetaParameter& parameter) const = 0;

    /// "DatenuebernahmeInnerhalbVonVZ"
    virtual boost::any datenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                                     const MetaParameter& parameter) const = 0;

    /// "ZuordnungEinfuelldaten"
    virtual boost::any ermittleEinfuelldaten(const IQuelldatenart& quelle, const MetaParameter& parameter) const = 0;

    /// "ZuordnungBenoetigteZielFelder"
    virtual boost::any ermittleBenoetigteZielFelder(const IQuelldatenart& quelle,
                                                    const MetaParameter& parameter) const = 0;

    /// "SortedData". Gives `daten` itself, untouched as after an exception, when they are not to be sorted. Else they
    /// are destroyed and the caller owns the result. `logger` may be null.
    virtual const IDaten* sortiere(const IMetaDataValidierung& meta, IDaten* daten, IErgebnis& ergebnis,
                                   ILogger* logger) const = 0;

    /// "WertTransformation". Throws a std::exception when it cannot be done; the caller checks the result.
    virtual std::string transformiere(const IMetaFeld& quellfeld, const TransformationsAuftrag& auftrag) const = 0;
};

} // namespace ombrelrules_45_0
