/*
 * Puts together the dimensional pass over an instance by registering free functions with the base
 * class, first those that take the whole instance, then those that take a single context.
 */
#include "reader/XbrlValidation/Dimensions/DimensionalValidatingInstancePartHandler.h"

#include "reader/XbrlValidation/Dimensions/DimensionMemberChecks.h"
#include "reader/XbrlValidation/Dimensions/DimensionallyValidFactCheck.h"

namespace tarmeko_7_43 {

DimensionalValidatingInstancePartHandler::DimensionalValidatingInstancePartHandler() {
    addCheck(checkDimensionReferences);
    addCheck(checkDimensionallyValidFacts);

    addCheck(checkWiederholteDimensionInKontext);
    addCheck(checkExplicitMemberUndefinierterQName);
    addCheck(checkTypedDimensionInhalt);
}

} // namespace tarmeko_7_43
