/*
 * Prints the payload of one request with one engine call per block. createPdf walks the blocks in
 * order, printBlock forms the file name and wraps the block in a PrintDaten, and callEngine turns
 * the engine's outcome into a result code that decides whether the loop goes on. The PrintDaten
 * lives for one call only, but the order it gave the block remains.
 */
#include "vexoorx2/print/entry/PrintUtils.h"

#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/ORXNutzdatenListe.h"
#include "vexoorx2/payload/PrintNames.h"
#include "vexoorx2/print/entry/PrintDaten.h"

namespace vexo::orx2::PrintUtils {
namespace {

ResultCode callEngine(const PrintOrder& order, PrintDaten& daten) {
    // Covers the engine call only. PrintDaten is built outside, in printBlock, so what its
    // constructor throws reaches the caller of createPdf.
    try {
        logDebug("Beginn PDF-Erstellung des ", daten.getBlockIndex(), "-ten Nutzdatenblocks");
        const auto result =
            order.engine.erstellePdf(order.request, daten, order.factory, order.processingInfo, order.pageDescription,
                                     daten.getBlockAnzahl() > 1, nullptr, order.engineFlag);
        if (result == ResultCode::ok)
            logDebug("Beende PDF-Erstellung des ", daten.getBlockIndex(), "-ten Nutzdatenblocks: Keine Fehler");
        else
            logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", toNumber(result));
        return result;
    } catch (const std::exception& error) {
        logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
        return ResultCode::generalFailure;
    }
}

ResultCode printBlock(const PrintOrder& order, ORXDaten& block, std::uint32_t index, std::uint32_t count) {
    const auto& steuerfall = order.request.getProcessingOptions();
    const bool several = count > 1;
    auto fileName = getFullPdfFileName(steuerfall.getPdfDateiname(), block.getHeaderText(), several);
    // Only a run with several blocks needs a name here; for a single block an empty one is passed
    // on.
    if (several && fileName.empty()) {
        logError("Aus dem Nutzdatenticket \"", block.getHeaderText(), "\" laesst sich kein Dateiname bilden");
        return ResultCode::generalFailure;
    }

    // PrintDaten keeps plain pointers to these objects, so they must outlive the engine call.
    // Without meta data the block is printed in the order it has.
    PrintDaten daten(block, {.blockIndex = index,
                             .blockAnzahl = count,
                             .meta = order.validator.getMeta(),
                             .steuerfall = &steuerfall,
                             .steuerdienst = &order.taxOffices,
                             .dateiname = std::move(fileName)});
    return callEngine(order, daten);
}

} // namespace

ResultCode createPdf(const PrintOrder& order) {
    auto* blocks = ORXNutzdatenListe::of(order.request);
    if (!blocks) {
        logError("Keine Nutzdaten vorhanden");
        return ResultCode::generalFailure;
    }

    auto count = static_cast<std::uint32_t>(blocks->size());
    // Lowering the count, instead of leaving the loop early, also makes the file name and the
    // engine treat the run as a single block.
    if (order.onlyFirstBlock && count > 1) {
        logInfo("Druck erfolgt nur fuer den ersten von ", count, " Nutzdatenbloecken");
        count = 1;
    }

    logInfo("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");
    // Stays ok for an empty list, since the loop then never runs.
    auto result = ResultCode::ok;
    for (std::uint32_t index = 0; index < count && result == ResultCode::ok; ++index)
        result = printBlock(order, blocks->at(index), index, count);
    logInfo("Beende PDF-Erstellung: ", result == ResultCode::ok ? "Keine Fehler" : "Fehler sind aufgetreten");
    return result;
}

} // namespace vexo::orx2::PrintUtils
