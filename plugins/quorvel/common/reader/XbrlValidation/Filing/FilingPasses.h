#pragma once

#include "reader/XbrlValidation/Framework/ValidatingInstancePartHandler.h"

/// The three passes of the filing's own rules. Which checks each one runs depends on the taxonomy's version and module.
/// When one is made, the context holds the filing object and its references.
namespace tarmeko_7_43 {

class ResultHandler;

/// Checks the filing as it was submitted.
class TarmekoValidatingInstancePartHandler final : public ValidatingInstancePartHandler {
public:
    TarmekoValidatingInstancePartHandler(const ResultHandler& results, ProcessingContext& context);
};

/// Checks what the transfer has made of a commercial balance sheet. Runs for no other.
class TarmekoValidatingInstancePartHandlerAfterTransfer final : public ValidatingInstancePartHandler {
public:
    TarmekoValidatingInstancePartHandlerAfterTransfer(const ResultHandler& results, ProcessingContext& context);
};

/// Checks the tax values, whether they were submitted or transferred.
class TarmekoValidatingInstancePartHandlerFinal final : public ValidatingInstancePartHandler {
public:
    TarmekoValidatingInstancePartHandlerFinal(const ResultHandler& results, ProcessingContext& context);
};

} // namespace tarmeko_7_43
