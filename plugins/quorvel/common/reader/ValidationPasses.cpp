/*
 * Runs the validation passes over taxonomy and instance, and turns the errors counted meanwhile
 * into a success flag and a log line. The checks return no verdict of their own: `runPass`
 * compares the context's error count before and after them. Instance checks go through a handler
 * made for one walk and handed to an InstanceValidator. The filing pass puts several such walks
 * around the transfer, and their order matters, because values must be extracted before it and the
 * fact catalog dropped after it.
 */
#include "reader/ValidationPasses.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Extraction/FactExtractor.h"
#include "reader/Core/Filing/Tarmeko.h"
#include "reader/InstanceValidator.h"
#include "reader/XbrlValidation/Dimensions/DimensionalValidatingInstancePartHandler.h"
#include "reader/XbrlValidation/Filing/FilingPasses.h"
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
constexpr Pass filingRules{"Starte Tarmeko Validierung des Instanzdokumentes.",
                           "Tarmeko Instanzdokument-Validierung war "};

// The outcome text ends in a blank and is completed here, as in "Taxonomie-Validierung war
// erfolgreich.". The flag is handed back unchanged, so that a caller can return it directly.
bool conclude(const Pass& pass, bool succeeded, ProcessingContext& context) {
    context.logInfo(pass.outcome, succeeded ? "erfolgreich" : "fehlerhaft", ".");
    return succeeded;
}

bool runPass(const Pass& pass, ProcessingContext& context, const auto& checks) {
    // Earlier passes may have counted errors already, so only the difference tells: 3 before and 3
    // after is a success, 3 and 4 a failure.
    const std::uint64_t errorCountBefore = context.getErrorCount();
    context.logInfo(pass.start);
    checks();
    return conclude(pass, context.getErrorCount() == errorCountBefore, context);
}

// The validator takes ownership of a handler made for this one call, so handler state does not
// pass from one walk to the next.
template <class Handler>
void validateWith(const Instance& instance, ProcessingContext& context, auto&... handlerArguments) {
    InstanceValidator(std::make_unique<Handler>(handlerArguments...)).validate(instance, context);
}

} // namespace

bool validateTaxonomy(const Taxonomy& taxonomy, ProcessingContext& context) {
    bool valid = runPass(xbrlTaxonomy, context, [&] { TaxonomyValidator::validate(taxonomy, context); });
    // `&=` does not short-circuit as `&&` would, so the dimensional pass runs and logs even when
    // `valid` is already false.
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

void validateAfterTransfer(Tarmeko& filing, const ResultHandler& results, ProcessingContext& context) {
    // The call does the transfer itself; on false the context is not switched to "after transfer"
    // either.
    if (!filing.evaluateTransfer())
        return;
    // Must precede the walk, whose findings are to carry the mark. It is not taken back here, so
    // the final stage has it as well.
    context.setAfterTransfer();
    validateWith<TarmekoValidatingInstancePartHandlerAfterTransfer>(filing.getInstance(), context, results, context);
}

bool validateFiling(Tarmeko& filing, const FactExtractor& extractor, bool filingMode, const ResultHandler& results,
                    ProcessingContext& context) {
    // No start line is logged here, and neither extraction nor transfer takes place; the outcome
    // is success without a check.
    if (!filingMode)
        return conclude(filingRules, true, context);

    const Instance& instance = filing.getInstance();
    // One error count spans all the stages, and a stage with errors does not keep the later ones
    // from running.
    return runPass(filingRules, context, [&] {
        validateWith<TarmekoValidatingInstancePartHandler>(instance, context, results, context);
        // Has to come before the transfer, or the values handed back would be those from after it.
        extractor.extractPreTransferFacts();
        validateAfterTransfer(filing, results, context);
        // The earlier stages may have used a catalog from before the transfer; the final checks
        // must not work on that one.
        context.invalidateFactCatalog();
        validateWith<TarmekoValidatingInstancePartHandlerFinal>(instance, context, results, context);
    });
}

} // namespace tarmeko_7_43
