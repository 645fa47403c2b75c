/*
 * Carries out one print job from template text to finished PDF: parse, lay out, draw, then deliver
 * to the caller's buffer or to the file that the data name. The pages and the reason for a failure
 * stay in the object until the next call.
 */
#include "host/print/PrintEngine.h"

#include "host/print/Log.h"
#include "host/print/PrintJob.h"
#include "vexo/print2/PrintException.h"

#include <filesystem>
#include <fstream>

namespace vexo::host::print {

namespace {

using namespace plugin2::iface;

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file)
        return false;
    file << bytes;
    // Closing flushes the buffer, so a full disk may show only now; the state is therefore tested
    // afterwards.
    file.close();
    // Removes a half-written file, but leaves a path alone that is no regular file, such as a
    // device.
    if (std::error_code ignored; !file && is_regular_file(path, ignored))
        remove(path, ignored);
    return file.good();
}

} // namespace

ResultCode PrintEngine::erstellePdf(IProcessingRequest&, IPrintDaten& daten, const print2::ObjectFactory& factory,
                                    const PluginParameters&, const std::string& pageDescription, bool,
                                    std::string* outputBuffer, bool) {
    m_pages.clear();
    m_failure.clear();

    std::string bytes;
    try {
        const PrintTemplate printTemplate(pageDescription);
        // Serves twice: first as the measure of the fonts during layout, then as the target of the
        // pages.
        PdfDocument document;
        m_pages = PrintJob(printTemplate, daten, factory, document).layOut();
        for (const auto& page : m_pages)
            document.addPage(page);
        bytes = document.finish();
    } catch (const print2::PrintException& fault) {
        return fail(ResultCode::generalFailure, fault.getMessage());
    }

    if (outputBuffer)
        *outputBuffer = std::move(bytes);
    else if (!writeFile(daten.getDateiname(), bytes))
        return fail(ResultCode::pdfNotWritable, "Die Datei '" + daten.getDateiname() + "' lässt sich nicht schreiben.");
    return ResultCode::ok;
}

ResultCode PrintEngine::fail(ResultCode code, std::string reason) {
    m_failure = std::move(reason);
    log(LogLevel::error, m_failure);
    return code;
}

} // namespace vexo::host::print
