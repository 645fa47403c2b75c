/*
 * Answers the transfer keys by unpacking loosely typed parameters and handing them to the typed
 * functions of this directory. Except for the mandatory fields, a keyed request is checked in a
 * fixed order: the number of parameters, then missing values, then the exact types, so that the
 * error text names the first thing that is wrong. Results go back as `boost::any`, and some
 * requests also write into objects that the caller passed by pointer. The implementing class holds
 * no data, so one shared instance serves the whole process.
 */
#include "rules/runtime/transfer/Datentransfer.h"

#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/MetaParameter.h"
#include "rules/runtime/transfer/Einfuelldaten.h"
#include "rules/runtime/transfer/Pflichtfelder.h"
#include "rules/runtime/transfer/StandardSorter.h"
#include "rules/runtime/transfer/Uebernahme.h"
#include "rules/runtime/transfer/WertTransformation.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

constexpr std::string_view werteZeiger = "std::map<PIIdentifier, std::string>*";

/// The error text for the parameter at `position`, which fails the `forderung`.
std::string muss(std::size_t position, std::string_view forderung) {
    // Covers positions 0 to 3, the most that a key here takes. Position 2 gives "Der dritte ...
    // Parameter muss".
    constexpr const char* ordnungszahlen[] = {"erste", "zweite", "dritte", "vierte"};
    return "Der " + std::string(ordnungszahlen[position]) + " zusaetzlich zum Schluessel uebergebene Parameter muss " +
           std::string(forderung);
}

std::string mussVomTyp(std::size_t position, std::string_view typ) {
    return muss(position, "vom Typ " + std::string(typ) + " sein.");
}

// The parameter has to hold exactly `T*`. A pointer to a derived class or one that differs in
// const does not match, as `boost::any` does not convert.
template <class T>
T* zeiger(const MetaParameter& parameter, std::size_t position, std::string_view typ) {
    return getParameter<T*>(parameter, position, mussVomTyp(position, typ));
}

// Like `zeiger`, but for parameters that are used as an object, so the callers work on the
// caller's own instance and can write results into it.
template <class T>
T& objekt(const MetaParameter& parameter, std::size_t position, std::string_view typ) {
    return getObjekt<T>(parameter, position, mussVomTyp(position, typ));
}

void verlangeAnzahl(bool stimmt, const std::string& forderung) {
    if (!stimmt)
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss " + forderung);
}

// Reads the position without a bounds check, so `verlangeAnzahl` has to come first.
void verlangeWert(const MetaParameter& parameter, std::size_t position, std::string_view forderung) {
    if (parameter[position].empty())
        throw std::runtime_error(muss(position, forderung));
}

void verlangeQuellfelder(const MetaParameter& parameter) {
    verlangeWert(parameter, 0, "die Quellfelder enthalten und darf nicht empty sein.");
}

// Runs before the types are checked, so a missing value is reported as null and not as a wrong
// type.
void verlangeAlleWerte(const MetaParameter& parameter) {
    if (std::ranges::any_of(parameter, &boost::any::empty))
        throw std::runtime_error("Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.");
}

// No answer becomes an empty `boost::any`. An answer that is merely an empty list stays a filled
// one, so the caller can tell the two apart.
template <class T>
boost::any alsAntwort(std::optional<T> antwort) {
    return antwort ? boost::any(std::move(*antwort)) : boost::any();
}

class Datentransfer final : public IDatentransfer {
    boost::any ermittlePflichtfelder(const MetaDatenartVZApp& datenart, const MetaParameter& parameter) const override {
        // This key reports no errors: a missing parameter, a wrong type and an unknown field all
        // end in the same empty answer.
        try {
            const auto& gegeben = boost::any_cast<const IdentifierMenge&>(parameter.at(0));
            // The qualification is needed because the method of the same name hides the free
            // function.
            return alsAntwort(ombrelrules_45_0::ermittlePflichtfelder(datenart, gegeben));
        } catch (const std::exception&) {
            return {};
        }
    }

    boost::any einfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                       const MetaParameter& parameter) const override {
        verlangeAnzahl(parameter.size() == 4, "4 sein");
        verlangeAlleWerte(parameter);
        const auto& daten = objekt<IDaten>(parameter, 0, "IDaten*");
        // The pointer is dropped; the call is there for its type check, which keeps the second
        // parameter part of the contract.
        zeiger<IdentifierWerte>(parameter, 1, werteZeiger);
        const auto* const defdaten = zeiger<IDefdatenSteuernummer>(parameter, 2, "IDefdatenSteuernummer*");
        // An output: the rejected values reach the caller through this map, beside the returned
        // assignments.
        auto& abgelehnt = objekt<IdentifierWerte>(parameter, 3, werteZeiger);
        return ermittleUebernahme(daten, datenart.getMetaDataValidierung(), abgelehnt, defdaten);
    }

    // Differs from `einfuelldatenAusVorjahr` only in the parameter list: without the unread map,
    // the later parameters move up by one position.
    boost::any datenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                             const MetaParameter& parameter) const override {
        verlangeAnzahl(parameter.size() == 3, "3 sein.");
        verlangeAlleWerte(parameter);
        const auto& daten = objekt<IDaten>(parameter, 0, "IDaten*");
        const auto* const defdaten = zeiger<IDefdatenSteuernummer>(parameter, 1, "IDefdatenSteuernummer");
        auto& abgelehnt = objekt<IdentifierWerte>(parameter, 2, werteZeiger);
        return ermittleUebernahme(daten, datenart.getMetaDataValidierung(), abgelehnt, defdaten);
    }

    boost::any ermittleEinfuelldaten(const IQuelldatenart& quelle, const MetaParameter& parameter) const override {
        verlangeAnzahl(parameter.size() == 2, "2 sein");
        verlangeQuellfelder(parameter);
        verlangeWert(parameter, 1, "die Zielfelder enthalten und darf nicht empty sein.");
        // Both maps are passed by value inside the `boost::any`, not as pointers like in the other
        // keys, and they share one error text.
        constexpr std::string_view falscherTyp =
            "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, std::string> sein.";
        return ombrelrules_45_0::ermittleEinfuelldaten(quelle, getParameter<IdentifierWerte>(parameter, 0, falscherTyp),
                                                       getParameter<IdentifierWerte>(parameter, 1, falscherTyp));
    }

    boost::any ermittleBenoetigteZielFelder(const IQuelldatenart& quelle,
                                            const MetaParameter& parameter) const override {
        // Decided before the count is checked, since two and three parameters are both valid and
        // the third is touched only when it is there.
        const bool mitLogger = parameter.size() == 3;
        verlangeAnzahl(parameter.size() == 2 || mitLogger, "zwei oder drei sein.");
        verlangeQuellfelder(parameter);
        verlangeWert(parameter, 1, "eine Instanz von IErgebnis enthalten und darf nicht null sein.");
        const auto& daten = objekt<IDaten>(parameter, 0, "IDaten*");
        auto& ergebnis = objekt<IErgebnis>(parameter, 1, "IErgebnis*");
        // This key takes its logger as const, although it is there to be written to.
        auto* const logger =
            mitLogger ? const_cast<ILogger*>(zeiger<const ILogger>(parameter, 2, "const ILogger*")) : nullptr;
        return alsAntwort(ombrelrules_45_0::ermittleBenoetigteZielFelder(quelle, daten, ergebnis, logger));
    }

    // Takes over `daten` when sorting succeeds: the input is deleted and a new object returned,
    // which the caller then owns. Without a sorted result the input itself comes back. In both
    // cases the caller goes on with the returned pointer only.
    const IDaten* sortiere(const IMetaDataValidierung& meta, IDaten* daten, IErgebnis& ergebnis,
                           ILogger* logger) const override {
        std::unique_ptr<IDaten> sortiert = StandardSorter(meta).sortiere(*daten, ergebnis, logger);
        if (!sortiert)
            return daten;
        // Comes after the sorting, so an exception from the sorter leaves `daten` alive and with
        // the caller.
        delete daten;
        return sortiert.release();
    }

    std::string transformiere(const IMetaFeld& quellfeld, const TransformationsAuftrag& auftrag) const override {
        // The conversion kind arrives as text and is turned into the enum here; the constant and
        // the rule for negative numbers pass through unchanged.
        const Konvertierung konvertierung{konvertierungsartAusText(auftrag.art), auftrag.parameter,
                                          auftrag.negativAlsNull};
        return transformiereWert(auftrag.wert, konvertierung, quellfeld, auftrag.zielfeld);
    }
};

} // namespace

// The instance is created on the first call, and C++ guarantees that this happens once even when
// several threads arrive together.
const IDatentransfer& standardDatentransfer() {
    static const Datentransfer datentransfer;
    return datentransfer;
}

} // namespace ombrelrules_45_0
