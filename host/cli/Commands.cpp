/*
 * Runs the commands that check filings, print them, and show select lists and plug-in information.
 * Each command passes its work to conclude, which turns the outcome or an exception into a verdict
 * line and an exit status. Checking goes from submit, which reads the file and joins it with a
 * fresh context and the tax case, through the submission to readFindings and judge. Where XML is
 * asked for, verdict lines go to err, which keeps them apart from the documents on out.
 */
#include "host/cli/Commands.h"

#include "host/api/FileSystem.h"
#include "host/print/PrintEngine.h"
#include "vexo/SettingKeys.h"

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <system_error>

namespace vexo::host {
namespace {

using namespace plugin2::iface;

// Returns to the start of the line and erases it, so a shorter progress text leaves no rest of a
// longer one.
constexpr std::string_view clearLine = "\r\033[K";

/// Throws std::runtime_error with the reason when the file is unreadable or empty.
std::string readFile(const std::string& path) {
    FileSystem file;
    file.setPath(path);
    std::string content;
    // A std::system_error is a std::runtime_error, and its text also carries the system's reason
    // for errno.
    if (!file.leseDatei(content))
        throw std::system_error(errno, std::generic_category(), "Die Datei '" + path + "' lässt sich nicht lesen");
    if (content.empty())
        throw std::runtime_error("Die Datei '" + path + "' ist leer.");
    return content;
}

TaxOfficeRegister loadTaxOffices(const std::string& path) {
    return path.empty() ? TaxOfficeRegister() : TaxOfficeRegister(readFile(path), path);
}

void writeSection(std::ostream& out, const std::string& heading, const auto& entries) {
    out << '\n' << heading << '\n';
    for (const auto& [key, value] : entries)
        out << "  " << key << " = " << value << '\n';
}

} // namespace

// The parameter is moved from first, so the tax offices and the plug-in are loaded from m_options,
// which the class therefore declares ahead of them.
Commands::Commands(Options options, std::ostream& out, std::ostream& err)
    : m_options(std::move(options)), m_out(out), m_err(err), m_taxOffices(loadTaxOffices(m_options.taxOffices)),
      m_plugin(m_options.plugin) {}

ExitStatus Commands::check(const std::vector<std::string>& files) {
    auto worst = ExitStatus::noErrors;
    for (const auto& file : files) {
        const auto status = conclude(file, [&] {
            // Built inside the work, so that an unreadable file ends in this file's verdict and
            // the loop goes on.
            auto submission = submit(file, taxCase());
            return check(file, submission);
        });
        // Works because the exit statuses rise with severity: 0, 2 and 1 give 2. An empty list of
        // files gives noErrors.
        worst = std::max(worst, status);
    }
    return worst;
}

ExitStatus Commands::print(const std::string& file, const std::string& pdf) {
    auto options = taxCase();
    options.druckGewuenscht = true;
    options.vorschau = true;
    options.pdfDateiname = pdf;

    std::error_code ignored;
    // Must be asked before the check, which may create the file. symlink_status looks at the link
    // itself, so a link to nowhere counts as existing and is kept.
    const bool existed = exists(std::filesystem::symlink_status(pdf, ignored));
    const auto status = conclude(file, [&]() -> Verdict {
        auto submission = submit(file, options);
        const auto verdict = check(file, submission);
        if (verdict.status != ExitStatus::noErrors)
            return {verdict.status, "nicht gedruckt; " + verdict.text};

        print::PrintEngine engine;
        // A failed print turns an error-free check into notChecked, which also has a new file
        // removed below.
        if (const auto code = submission.print(engine); code != ResultCode::ok)
            return {ExitStatus::notChecked,
                    "nicht gedruckt: " + describe(code) + (engine.failure().empty() ? "" : ' ' + engine.failure())};
        return {verdict.status, verdict.text + "; gedruckt nach " + pdf};
    });

    // The check has made the file, empty, to see whether it can.
    if (status != ExitStatus::noErrors && !existed)
        std::filesystem::remove(pdf, ignored);
    return status;
}

ExitStatus Commands::lists(const std::string& field) {
    return conclude(field.empty() ? "vexo" : field, [&]() -> Verdict {
        std::string document;
        const auto code = m_plugin.selectListService(context())->getSelectList(field, document);
        // A field without a select list is an answer and not a failure, so it exits with noErrors.
        if (code != ResultCode::ok)
            return {code == ResultCode::noSelectList ? ExitStatus::noErrors : ExitStatus::notChecked, describe(code)};

        if (m_options.xml)
            m_out << document;
        else
            for (const auto& list : readSelectLists(document))
                for (const auto& value : list.values)
                    m_out << list.field << ": " << value << '\n';
        // Without text, conclude writes no verdict line after the answer.
        return {ExitStatus::noErrors};
    });
}

ExitStatus Commands::info() {
    return conclude("vexo", [&]() -> Verdict {
        const auto& versions = m_plugin.versions();
        m_out << m_options.plugin.string() << '\n';
        writeSection(m_out, "Versionen",
                     PluginParameters{
                         {"Produkt", versions.product}, {"Datei", versions.file}, {"Framework", versions.framework}});

        for (const auto& [type, exportName, pluginName, info] : m_plugin.registrations())
            writeSection(m_out,
                         "Dienst " + std::to_string(static_cast<int>(type)) + " von " + pluginName + ": " + exportName,
                         info);

        // The information service answers by key only; the data-processing service knows the keys.
        auto parameters = m_plugin.dataProcessingService(context())->getDataProcessingInfo().getInfos();
        const auto infoService = m_plugin.processingInfoService(context());
        for (auto& [key, value] : parameters)
            infoService->getInfo(key, value);
        writeSection(m_out, "Verarbeitungsinformation", parameters);

        writeSection(m_out, "Schema",
                     PluginParameters{{"Hinweis", m_plugin.schemaResolverService(context())->getHinweis()}});
        return {ExitStatus::noErrors};
    });
}

HostContext Commands::context() const {
    HostContext context;
    // Both limits start at 2147483647; the options' settings are applied afterwards so that they
    // can replace them.
    const auto unlimited = std::to_string(std::numeric_limits<std::int32_t>::max());
    context.settings.set(settings::maxErrors, unlimited);
    context.settings.set(settings::maxHints, unlimited);
    for (const auto& [key, value] : m_options.settings)
        context.settings.set(key, value);

    // The callback holds the stream and not this object, because it is copied along with the
    // context into the service.
    if (m_options.showProgress)
        context.onProgress = [&err = m_err](ProgressPhase phase, std::int32_t value, std::int32_t total) {
            err << clearLine << (phase == ProgressPhase::reading ? "Einlesen " : "Prüfen ") << value << '/' << total
                << std::flush;
        };
    return context;
}

ProcessingOptions Commands::taxCase() const {
    ProcessingOptions options;
    options.testfall = m_options.testCase;
    // Follows the same option as testfall, so the two agree.
    options.testmerker = m_options.testCase ? "1" : "000000000";
    options.unterfallart = "Bilanz_6.6";
    return options;
}

Submission Commands::submit(const std::string& file, ProcessingOptions taxCase) const {
    return {m_plugin, context(), m_taxOffices, readFile(file), std::move(taxCase)};
}

Verdict Commands::check(const std::string& file, Submission& submission) {
    const auto code = submission.check();
    // The progress text has no line break, so it must be erased before the findings are written.
    if (m_options.showProgress)
        m_err << clearLine << std::flush;

    // Parsed for XML output too, since judge needs the findings; a malformed document throws
    // before anything of it is written.
    const auto findings = readFindings(submission.resultDocument());
    if (m_options.xml)
        m_out << submission.resultDocument();
    else
        for (const auto& finding : findings)
            m_out << toLine(file, finding) << '\n';
    return judge(code, findings);
}

ExitStatus Commands::conclude(std::string_view subject, const std::function<Verdict()>& work) {
    const auto verdict = [&] {
        try {
            return work();
        } catch (const std::exception& failure) {
            return notChecked(failure.what());
        } catch (...) {
            return notChecked("Das Plug-in hat eine unbekannte Ausnahme ausgelöst.");
        }
    }();

    if (!verdict.text.empty())
        (m_options.xml ? m_err : m_out) << toLine(subject, verdict) << '\n';
    m_out.flush();
    return verdict.status;
}

} // namespace vexo::host
