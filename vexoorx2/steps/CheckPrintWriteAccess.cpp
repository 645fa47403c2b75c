/*
 * Tests before any printing whether the PDF file of each payload block can be written. The step
 * first makes sure that printing is wanted, that the payload is a list of blocks and that the host
 * offers a file system. It then works out one file name per block and checks them in order until
 * one fails.
 */
#include "vexoorx2/steps/CheckPrintWriteAccess.h"

#include "util/fs/FileSystem.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/PrintNames.h"
#include "vexoorx2/steps/PayloadSteps.h"

namespace vexo::orx2 {
namespace {

using Access = iface::IHostFileSystem::Access;

ResultCode fail(ResultCode code, const auto&... line) {
    logError(line...);
    return code;
}

// The host's file object is reused for every name, so `setPath` must come before the access checks
// and `create`, which take no name themselves.
ResultCode checkFile(iface::IHostFileSystem& files, const std::string& name) {
    if (name.empty())
        return fail(ResultCode::internalFailure, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");

    files.setPath(name);
    if (files.checkAccess(Access::exists)) {
        // Being writable is not enough for an existing file: it must also open exclusively. The
        // second test runs only when the first succeeds.
        if (!files.checkAccess(Access::writable) || !util::canOpenExclusively(name))
            return fail(ResultCode::pdfNotWritable, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
    } else {
        if (!files.create())
            return fail(ResultCode::pdfNotWritable, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
        files.release();
    }
    return ResultCode::ok;
}

} // namespace

ResultCode CheckPrintWriteAccess::process(iface::IProcessingRequest& request, const RequestContext& kontext,
                                          VorgangsErgebnis&) {
    const auto& options = request.getProcessingOptions();
    if (!options.isDruckGewuenscht())
        return ResultCode::ok;
    const auto* blocks = expectBlocks(request);
    if (!blocks)
        return ResultCode::unexpectedPayload;
    // Asked separately, ahead of creating the object, so that a missing factory gets its own error
    // line.
    if (!iface::getFactoryFuncById(iface::FactoryId::fileSystem))
        return fail(ResultCode::internalFailure, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
    const auto files = createHostFileSystem(kontext.hostContext);
    if (!files)
        return fail(ResultCode::internalFailure, "Dateisystemobjekt kann nicht instanziiert werden");

    // Goes into every file name: false for one block, true from two blocks on.
    const bool severalBlocks = blocks->size() > 1;
    auto result = ResultCode::ok;
    // The first failure ends the loop. Files created for earlier blocks are not removed here.
    for (std::size_t index = 0; index < blocks->size() && result == ResultCode::ok; ++index) {
        const auto& ticket = blocks->at(index).getHeaderText();
        result = checkFile(*files, PrintUtils::getFullPdfFileName(options.getPdfDateiname(), ticket, severalBlocks));
    }
    return result;
}

} // namespace vexo::orx2
