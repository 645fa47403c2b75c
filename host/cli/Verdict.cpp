/*
 * Turns result codes and findings into exit statuses and one-line German texts. The function judge
 * decides from the code together with the counted findings, and both toLine functions pass their
 * text through withoutControls before giving it out.
 */
#include "host/cli/Verdict.h"

#include "host/api/MessageCatalog.h"

#include <algorithm>

namespace vexo::host {
namespace {

using Severity = Finding::Severity;

/// Texts quote the filing, whose line breaks and escape sequences must not reach the terminal.
std::string withoutControls(std::string line) {
    // Compared as unsigned char, because a signed one would make the bytes of an umlaut negative
    // and blank them too.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    return line;
}

// Gives "" for none, ", 1 Hinweis" for one and ", 3 Hinweise" for three.
std::string hintCount(std::span<const Finding> findings) {
    const auto hints = std::ranges::count(findings, Severity::hint, &Finding::severity);
    return hints == 0 ? "" : ", " + std::to_string(hints) + (hints == 1 ? " Hinweis" : " Hinweise");
}

} // namespace

Verdict judge(ResultCode code, std::span<const Finding> findings) {
    const auto errors = std::ranges::count(findings, Severity::error, &Finding::severity);
    // Without a count the text is just "Fehler gefunden", for a code that reports errors the
    // findings do not list.
    const auto errorCount = errors == 0 ? "Fehler" : std::to_string(errors) + " Fehler";

    // Comes before the general test, so that a reader that names its errors gives errorsFound and
    // not notChecked.
    if (code == ResultCode::readFailed && errors > 0)
        return {ExitStatus::errorsFound, errorCount + " gefunden, Prüfung abgebrochen"};
    if (!canContinue(code))
        return notChecked(describe(code));
    if (code == ResultCode::errorsFound || errors > 0)
        return {ExitStatus::errorsFound, errorCount + " gefunden" + hintCount(findings)};
    return {ExitStatus::noErrors, "keine Fehler gefunden" + hintCount(findings)};
}

Verdict notChecked(std::string_view reason) {
    return {ExitStatus::notChecked, "nicht geprüft: " + std::string(reason)};
}

std::string describe(ResultCode code) {
    return MessageCatalog().getText(code) + " (" + std::to_string(toNumber(code)) + ')';
}

std::string toLine(std::string_view file, const Finding& finding) {
    std::string line(file);
    if (finding.line != 0)
        line += ':' + std::to_string(finding.line) + ':' + std::to_string(finding.column);
    line += finding.severity == Severity::error ? ": Fehler " : ": Hinweis ";
    line += finding.code;
    // The row is shown from 2 upwards: field gcd:id in row 3 gives " (gcd:id[3])", in row 1 "
    // (gcd:id)".
    if (finding.line == 0 && !finding.field.empty())
        line += " (" + finding.field + (finding.row > 1 ? '[' + std::to_string(finding.row) + ']' : "") + ')';
    return withoutControls(line + ": " + finding.text);
}

std::string toLine(std::string_view file, const Verdict& verdict) {
    return withoutControls(std::string(file) + ": " + verdict.text);
}

} // namespace vexo::host
