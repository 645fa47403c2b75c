/*
 * Words one message for a repeated definition and reports it either as an error followed by an
 * exception or as a mere warning.
 */
#include "reader/Core/Taxonomy/MultipleOccurrence.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Xml/VytNodeUserData.h"

namespace tarmeko_7_43 {

namespace {

std::string describe(std::string_view kind, std::u16string_view name, const DOMElement* element) {
    // A null element leaves out the location together with the blank before it.
    return logText("Mehrfachvorkommnis von ", kind, " '", name, "' vorgefunden",
                   element ? u" " + getLocationText(*element) : u"", ".");
}

} // namespace

void reportMultipleOccurrence(std::string_view kind, std::u16string_view name, const DOMElement* element,
                              ProcessingContext& context) {
    const std::string text = describe(kind, name, element);
    context.logError(text);
    throw runtimeError(text);
}

void reportToleratedMultipleOccurrence(std::string_view kind, std::u16string_view name, const DOMElement* element,
                                       ProcessingContext& context) {
    // Passed as a callable, so the text and its location are put together only if the logger calls
    // it.
    context.logWarn([&] { return describe(kind, name, element); });
}

} // namespace tarmeko_7_43
