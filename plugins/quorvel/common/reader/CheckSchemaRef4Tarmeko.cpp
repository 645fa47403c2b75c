/*
 * Passes at once unless the context's taxonomy info is the default one; in that case it reports a
 * finding and fails.
 */
#include "reader/CheckSchemaRef4Tarmeko.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

namespace tarmeko_7_43 {

bool CheckSchemaRef4Tarmeko::run(ProcessingContext& context) {
    if (!context.getTaxonomyInfo().isDefault())
        return true;
    report<FehlerVytVerweis>("vyt_unerlaubter_verweis", context);
    return false;
}

} // namespace tarmeko_7_43
