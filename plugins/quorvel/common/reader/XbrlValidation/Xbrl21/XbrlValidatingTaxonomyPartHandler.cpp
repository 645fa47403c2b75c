/*
 * Registers the checks of a taxonomy in its constructor, from the taxonomy as a whole down to
 * single arcs, networks and roles. The first parameter of each check tells the class of part it
 * takes, and the groups follow that type.
 */
#include "reader/XbrlValidation/Xbrl21/XbrlValidatingTaxonomyPartHandler.h"

#include "reader/XbrlValidation/Xbrl21/ArcChecks.h"
#include "reader/XbrlValidation/Xbrl21/ConceptChecks.h"
#include "reader/XbrlValidation/Xbrl21/LinkChecks.h"
#include "reader/XbrlValidation/Xbrl21/NetworkChecks.h"
#include "reader/XbrlValidation/Xbrl21/RoleChecks.h"

namespace tarmeko_7_43 {

XbrlValidatingTaxonomyPartHandler::XbrlValidatingTaxonomyPartHandler() {
    // One group for each class of part, in the order of the walk. Findings come in this order.
    addCheck(checkInkonsistenteCustomRoles);
    addCheck(checkEssenceAliasDefinitions);
    addCheck(checkRedundantArcRoleTypes);
    addCheck(checkBalanceWeight);

    addCheck(checkFehlendesPeriodType);
    addCheck(checkUnerlaubtesPeriodType);
    addCheck(checkItemMitComplexContent);
    addCheck(checkTupleKonzeptAttributNamespace);
    addCheck(checkTupleKonzeptMixedContent);
    addCheck(checkTupleAnonymeKinder);
    addCheck(checkBalanceOhneMonetaryItemType);
    addCheck(checkBalanceAnTuple);

    addCheck(checkLinkTyp);
    addCheck(checkMehrfacheLinkbaseRolle);

    addCheck(checkUsedOnLink);
    addCheck(checkArcDuplikat);
    addCheck(checkUnbekannterLocator);

    // Label links and calculation links have groups of their own, apart from the checks above that
    // take any link.
    addCheck(checkLabelLinkLocatorReferenz);

    addCheck(checkCalculationArcNichtNumerischesEnde);

    addCheck(checkUsedOn);

    addCheck(checkLocatorReferenz);

    addCheck(checkUsedOnArc);
    addCheck(checkWeightIstNull);
    addCheck(checkArcReference);
    addCheck(checkPreferredLabel);
    addCheck(checkArcRoleUriMismatch);
    // Counterpart of `checkUsedOnArc`: an arc whose arcrole has no definition passes there and is
    // reported here.
    addCheck(checkUnbekannteArcRole);

    // Works on one network, whereas the checks of balances and of essence and alias pick theirs
    // from the taxonomy.
    addCheck(checkNetzwerkZyklus);

    addCheck(checkRedundantesUsedOn);
}

} // namespace tarmeko_7_43
