/*
 * Runs the rules over a caller's data, either in full or for chosen fields. Both entry points pack
 * their arguments into one request; validate builds a dispatcher for it, and run picks the
 * command's operation by whether `felder` is null. With debug logging on, the findings pass
 * through a wrapper that the test case recorder is given as well.
 */
#include "rules/generated/QZValidator_vexo_bilanz_13.h"

#include "rules/generated/Meta_vexo_bilanz_13.h"
#include "rules/generated/R_vexo_bilanz_13.h"
#include "rules/runtime/boundary/ILogger.h"
#include "rules/runtime/engine/TestfallAufzeichnung.h"
#include "rules/runtime/engine/ValidationCommand.h"

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

namespace {

/// What the caller of either operation hands over.
struct Request {
    // Held by reference, like the other arguments: a request must not outlive the call that made
    // it.
    const IDaten& daten;
    /// Null in a full check.
    const IdentifierMenge* felder;
    const ApplikationsBedingungen& bedingungen;
    const ValidierungsModus& modus;
    ILogger& logger;

    std::string operation() const {
        return felder ? "Validator_vexo_bilanz_13::check()" : "Validator_vexo_bilanz_13::checkAll()";
    }
};

void run(const Request& request, R_vexo_bilanz_13& regeln, const IMetaDataValidierung& meta, IErgebnis& ergebnis) {
    try {
        // Built inside the try, so that an exception from the constructor is logged like one from
        // the rules.
        ValidationCommand command(regeln, request.modus, meta, request.logger);
        if (request.felder)
            command.check(request.daten, *request.felder, request.bedingungen, ergebnis);
        else
            command.checkAll(request.daten, request.bedingungen, ergebnis);
    } catch (const std::exception& error) {
        if (request.logger.isErrorEnabled())
            request.logger.error("Unerwarteter Fehler in " + request.operation() + ": " + error.what());
        // A bare throw passes on the same exception with its dynamic type; `throw error` would
        // slice it to std::exception.
        throw;
    } catch (...) {
        if (request.logger.isErrorEnabled())
            request.logger.error("Unbekannte exception in " + request.operation() + ".");
        throw;
    }
}

void validate(const Request& request, IErgebnis& ergebnis) {
    const IMetaDataValidierung& meta = Meta_vexo_bilanz_13::getInstance().getDatenart().getMetaDataValidierung();
    // Cheap to build for each run: it keeps two references, and the rule table behind one of them
    // is built once.
    R_vexo_bilanz_13 regeln(meta);
    if (!request.logger.isDebugEnabled())
        return run(request, regeln, meta, ergebnis);

    ErgebnisWrapper recorded(ergebnis);
    const IdentifierMenge none;
    // Declared after `recorded` and `none`, it is destroyed before them, so its destructor can
    // still use both. The last argument is true for a full check, which tells it apart from a
    // check with an empty set of fields.
    const TestfallAufzeichnung testfall(request.daten, recorded, request.felder ? *request.felder : none,
                                        request.bedingungen, request.modus, request.logger, meta, !request.felder);
    run(request, regeln, meta, recorded);
}

} // namespace

void QZValidator_vexo_bilanz_13::checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen,
                                          IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) const {
    validate({daten, nullptr, bedingungen, modus, logger}, ergebnis);
}

void QZValidator_vexo_bilanz_13::check(const IDaten& daten, const IdentifierMenge& felder,
                                       const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                                       const ValidierungsModus& modus, ILogger& logger) const {
    validate({daten, &felder, bedingungen, modus, logger}, ergebnis);
}

const IMetaDatenartVZApp* QZValidator_vexo_bilanz_13::getMeta() const {
    // Points to a function-local static, so the caller must not delete it.
    return &Meta_vexo_bilanz_13::getInstance();
}

boost::any QZValidator_vexo_bilanz_13::getProperty(std::string_view key) const {
    return Meta_vexo_bilanz_13::getProperty(key);
}

} // namespace vexo_bilanz_13
