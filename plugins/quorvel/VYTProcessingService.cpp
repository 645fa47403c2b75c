/*
 * Reads a balance sheet, runs the processing steps on it and prepares its print. readData lets the
 * reader fill a payload block through a set of adapters and attaches the block to the request,
 * where the later calls work on it. Findings travel between the calls as a result document:
 * readData writes it, processData parses it, adds to it and writes it again. Return codes decide
 * at each stage whether the payload or the document is passed on.
 */
#include "plugins/quorvel/VYTProcessingService.h"

#include "plugins/quorvel/VYTProcessingSteps.h"
#include "plugins/quorvel/adapters/VYTFeldInfoIteratorImpl.h"
#include "plugins/quorvel/adapters/VYTLogger.h"
#include "plugins/quorvel/adapters/VYTPruefErgebnisAdapter.h"
#include "plugins/quorvel/adapters/VYTReaderStatusObserverImpl.h"
#include "plugins/quorvel/adapters/VYTSteuerfallFeldWerte.h"
#include "plugins/quorvel/common/PluginIdentity.h"
#include "plugins/quorvel/common/print/PrintSetup.h"
#include "vexoorx2/result/ResultDocument.h"
#include "vexoorx2/steps/PayloadSteps.h"

#include <utility>

namespace vexo::tarmeko {
namespace {

using tarmeko_7_43::RunResult;

// There is no default case, so a compiler can warn about a new enumerator that is not handled. A
// value outside the enumeration falls out of the switch and is logged as a general failure.
ResultCode toResultCode(RunResult result) {
    switch (result) {
    case RunResult::clean: return ResultCode::ok;
    case RunResult::findings: return ResultCode::errorsFound;
    case RunResult::severalInstances: return orx2::refuseSammeldaten();
    case RunResult::stopped: return ResultCode::readFailed;
    }
    orx2::logError("Unbekannter tarmeko Fehler ", static_cast<std::int32_t>(result));
    return ResultCode::generalFailure;
}

} // namespace

VYTProcessingService::VYTProcessingService(std::shared_ptr<const tarmeko_7_43::TarmekoReader> reader,
                                           const rules::IQZValidator& validator, iface::PluginParameters parameters,
                                           std::unique_ptr<iface::IHostContext> context)
    : OmbrelDataProcessingService(std::move(parameters), std::move(context)), m_reader(std::move(reader)),
      m_validator(validator) {}

ResultCode VYTProcessingService::readData(iface::IProcessingRequest& request, std::string& resultDocument) {
    auto block = std::make_unique<orx2::ORXDaten>();
    orx2::VorgangsErgebnis ergebnis;
    const auto run = runReader(request, *block, ergebnis);
    // The block and the findings collected so far are dropped here; the request gets no payload.
    if (!run)
        return ResultCode::readFailed;

    const auto result = toResultCode(*run);
    if (canContinue(result)) {
        auto payload = std::make_unique<orx2::ORXNutzdatenListe>();
        payload->add(std::move(block));
        request.setNutzdaten(std::move(payload));
    }
    // A clean run leaves the caller's document untouched. A run that stopped early still delivers
    // the findings it made before that, provided canContinue refuses its code.
    if (result == ResultCode::errorsFound || (!canContinue(result) && ergebnis.hasErrors()))
        resultDocument = orx2::writeResultDocument(getHostContext(), request.getProcessingOptions(), ergebnis);
    return result;
}

std::optional<RunResult> VYTProcessingService::runReader(iface::IProcessingRequest& request, orx2::ORXDaten& block,
                                                         orx2::VorgangsErgebnis& ergebnis) const {
    const auto& meta = *m_validator.getMeta();
    // The adapters refer to each other and to the block: `findings` writes to `entries`, which was
    // built on the block and `ergebnis`. They are locals declared in this order so that each one
    // outlives its users until the read is over.
    VYTSteuerfallFeldWerte values(block, meta);
    orx2::OrxErgebnisAdapter entries(request.getProcessingOptions(), block, meta, ergebnis);
    VYTPruefErgebnisAdapter findings(entries);
    VYTReaderStatusObserverImpl observer(getHostContext());
    VYTFeldInfoIteratorImpl fields(meta);
    VYTLogger logger(getHostContext());

    const auto filing = request.getInputData();
    // The limit is 2147483647 bytes. A larger filing is refused before the reader sees it.
    if (!std::in_range<std::int32_t>(filing.size())) {
        orx2::logError("Die Nutzdaten sind mit ", filing.size(), " Bytes zu gross.");
        return std::nullopt;
    }
    try {
        orx2::logInfo("Starte Einlesen mit tarmeko-Reader ...");
        const auto result = m_reader->read(filing, &fields, &values, findings, &logger, &observer);
        orx2::logInfo("tarmeko eingelesen. RC:", static_cast<std::int32_t>(result));
        return result;
    } catch (const std::bad_alloc&) {
        // Lack of memory is left to the caller, unlike the reader's other exceptions.
        throw;
    } catch (const std::exception& error) {
        orx2::logError("Ausnahme bei Aufruf TarmekoReader aufgetreten. ", error.what());
        return std::nullopt;
    }
}

ResultCode VYTProcessingService::processData(iface::IProcessingRequest& request,
                                             const iface::IFinanzamtsdatenService& taxOffices,
                                             const iface::IMessageCatalog& messages, std::string& resultDocument,
                                             std::string& resultText) {
    VYTProcessingSteps steps(m_validator);
    // Starts from the findings in the incoming document, so that the new one holds those as well
    // as what the steps add.
    auto ergebnis = orx2::readResultDocument(resultDocument);
    const auto result = steps.process(request, {getHostContext(), taxOffices, messages}, ergebnis);
    if (canContinue(result))
        resultDocument = orx2::writeResultDocument(getHostContext(), request.getProcessingOptions(), ergebnis);
    // Set for a failed run too, whereas the document then keeps its incoming text.
    resultText = ergebnis.getRueckgabeText();
    return result;
}

ResultCode VYTProcessingService::preparePrint(iface::IProcessingRequest& request,
                                              const iface::IFinanzamtsdatenService& taxOffices,
                                              iface::IPdfErstellung& engine) {
    // The template comes first, since without it there is nothing to lay out and the engine is not
    // touched.
    const auto pageDescription = orx2::PrintUtils::getPageDescription(getHostContext(), builtInTemplate());
    if (!pageDescription)
        return ResultCode::generalFailure;

    return orx2::PrintUtils::createPdf({.request = request,
                                        .engine = engine,
                                        .factory = makePrintClasses(std::string(pluginId)),
                                        .taxOffices = taxOffices,
                                        .processingInfo = getDataProcessingInfo().getInfos(),
                                        .pageDescription = *pageDescription,
                                        .validator = m_validator});
}

} // namespace vexo::tarmeko
