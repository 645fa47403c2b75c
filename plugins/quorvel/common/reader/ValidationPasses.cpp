#include "reader/ValidationPasses.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/InstanceValidator.h"
#include "reader/XbrlValidation/Dimensions/DimensionalValidatingInstancePartHandler.h"
#include "reader/XbrlValidation/TaxonomyValidator.h"
#include "reader/XbrlValidation/Xbrl21/XbrlValidatingInstancePartHandler.h"

namespace tarmeko_7_43 {
namespace {

/// What the log says about a pass.
struct Pass {
    std::string_view start;
    std::string_view outcome;
};

constexpr Pass xbrlTaxonomy{"Starte Validierung der Taxonomie.", "Taxonomie-Validierung war "};
constexpr Pass dimensionalTaxonomy{"Starte dimensionale Validierung der Taxonomie.",
                                   "Dimensionale Taxonomie-Validierung war "};
constexpr Pass xbrlInstance{"Starte XBRL Validierung des Instanzdokumentes.", "XBRL Instanzdokument-Validierung war "};
constexpr Pass dimensionalInstance{"Starte dimensionale Validierung der Instanz.",
                                   "Dimensionale Instanz-Validierung war "};

bool runPass(const Pass& pass, ProcessingContext& context, const auto& checks) {
    const std::uint64_t errorCountBefore = context.getErrorCount();
    context.logInfo(pass.start);
    checks();
    const bool succeeded = context.getErrorCount() == errorCountBefore;
    context.logInfo(pass.outcome, succeeded ? "erfolgreich" : "fehlerhaft", ".");
    return succeeded;
}

template <class Handler>
void validateWith(const Instance& instance, ProcessingContext& context) {
    InstanceValidator(std::make_unique<Handler>()).validate(instance, context);
}

} // namespace

bool validateTaxonomy(const Taxonomy& taxonomy, ProcessingContext& context) {
    bool valid = runPass(xbrlTaxonomy, context, [&] { TaxonomyValidator::validate(taxonomy, context); });
    if (context.isOptionSet(Option::dimensionalValidation))
        valid &=
            runPass(dimensionalTaxonomy, context, [&] { TaxonomyValidator::validateDimensional(taxonomy, context); });
    return valid;
}

bool validateInstance(const Instance& instance, ProcessingContext& context) {
    bool valid =
        runPass(xbrlInstance, context, [&] { validateWith<XbrlValidatingInstancePartHandler>(instance, context); });
    if (context.isOptionSet(Option::dimensionalValidation))
        valid &= runPass(dimensionalInstance, context,
                         [&] { validateWith<DimensionalValidatingInstancePartHandler>(instance, context); });
    return valid;
}

} // namespace tarmeko_7_43
