/*
 * Registers the checks of an instance in its constructor. Each check is a free function whose
 * first parameter tells which class of part it takes, so a new one belongs in the group with that
 * parameter type. The functions keep no state between them.
 */
#include "reader/XbrlValidation/Xbrl21/XbrlValidatingInstancePartHandler.h"

#include "reader/XbrlValidation/Xbrl21/ContextChecks.h"
#include "reader/XbrlValidation/Xbrl21/FactChecks.h"
#include "reader/XbrlValidation/Xbrl21/FootnoteChecks.h"
#include "reader/XbrlValidation/Xbrl21/InstanceChecks.h"

namespace tarmeko_7_43 {

XbrlValidatingInstancePartHandler::XbrlValidatingInstancePartHandler() {
    // One group for each class of part, in the order of the walk. Findings come in this order.
    addCheck(checkCalculations);
    addCheck(checkInstanceDefinitions);
    addCheck(checkContextUnitRefs);

    addCheck(checkStartDatumNachEndeDatum);

    addCheck(checkNichtErlaubterNamespaceInSegment);
    addCheck(checkNichtErlaubteSubstitutionGroupInSegment);

    addCheck(checkNichtErlaubterNamespaceInScenario);
    addCheck(checkNichtErlaubteSubstitutionGroupInScenario);

    addCheck(checkDivideKuerzbar);

    addCheck(checkPeriodeMismatch);
    addCheck(checkTupleFaktAttributNamespace);
    addCheck(checkUnitOnFacts);
    addCheck(checkPrecision);
    addCheck(checkXmlNilElementMitContent);

    // Takes the whole link and visits its arcs itself, because the instance test needs both arc
    // and link.
    addCheck(checkFootnoteArcs);

    addCheck(checkFootnoteOhneSprache);
}

} // namespace tarmeko_7_43
