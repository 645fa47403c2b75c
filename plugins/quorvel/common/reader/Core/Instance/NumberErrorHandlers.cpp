/*
 * Passes numbers that cannot be processed on as findings on the fact they came from, or as an
 * exception where no context can take a finding.
 */
#include "reader/Core/Instance/NumberErrorHandlers.h"

#include "reader/Core/Instance/Fact.h"
#include "reader/Core/Text/RuntimeError.h"

namespace tarmeko_7_43 {
namespace {

void reportNumber(const Fact& origin, std::string_view literal, std::string_view kind, std::string_view reason,
                  ProcessingContext& context) {
    report<FehlerVytZahlangabeNichtVerarbeitbar>(origin, literal, kind, reason, "vyt_number", context);
}

} // namespace

void ResultHandler::DecimalInstErrorHandler::handleError(std::string_view literal, std::string_view reason,
                                                         const Fact* origin) const {
    // Only this branch does without the origin; with a context, the caller must pass a fact, as it
    // is dereferenced below.
    if (!m_context)
        throw runtimeError("Zahlangabe '", literal, "' kann nicht verarbeitet werden: ", reason);
    reportNumber(*origin, literal, "Dezimalzahl", reason, *m_context);
}

void ResultHandler::RatioInstErrorHandler::handleError(std::string_view literal, std::string_view reason,
                                                       bool isDenominator, const Fact* origin) const {
    // The flag only selects the word for the message.
    reportNumber(*origin, literal, isDenominator ? "Nenner" : "Zähler", reason, m_context);
}

} // namespace tarmeko_7_43
