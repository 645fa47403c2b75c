#pragma once

/// Each pass logs its start and its outcome, and has succeeded if the run reported nothing during it.
namespace tarmeko_7_43 {

class FactExtractor;
class Instance;
class ProcessingContext;
class ResultHandler;
class Tarmeko;
class Taxonomy;

/// Both run the pass of XBRL 2.1 and then, with "dimensionalValidation", that of XBRL Dimensions, also after the first
/// has failed. True if all succeeded.
bool validateTaxonomy(const Taxonomy& taxonomy, ProcessingContext& context);
bool validateInstance(const Instance& instance, ProcessingContext& context);

/// Runs the filing checks in their stages around the transfer, which it carries out; all that counts as one pass.
/// The values from before the transfer are handed back on the way. Outside filing mode it only logs its outcome.
bool validateFiling(Tarmeko& filing, const FactExtractor& extractor, bool filingMode, const ResultHandler& results,
                    ProcessingContext& context);

/// The middle stage of that pass: unless the filing holds tax values, carries out the transfer and checks its result.
/// From then on every finding of the run says that it was made after the transfer.
void validateAfterTransfer(Tarmeko& filing, const ResultHandler& results, ProcessingContext& context);

} // namespace tarmeko_7_43
