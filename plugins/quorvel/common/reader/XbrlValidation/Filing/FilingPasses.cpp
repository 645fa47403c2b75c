#include "reader/XbrlValidation/Filing/FilingPasses.h"

namespace tarmeko_7_43 {

TarmekoValidatingInstancePartHandler::TarmekoValidatingInstancePartHandler(const ResultHandler&, ProcessingContext&) {}

TarmekoValidatingInstancePartHandlerAfterTransfer::TarmekoValidatingInstancePartHandlerAfterTransfer(
    const ResultHandler&, ProcessingContext&) {}

TarmekoValidatingInstancePartHandlerFinal::TarmekoValidatingInstancePartHandlerFinal(const ResultHandler&,
                                                                                     ProcessingContext&) {}

} // namespace tarmeko_7_43
