/*
 * Runs the rules on one payload block and condenses the findings into one result code. A call
 * first settles the rule kinds and the test date, then reports empty contexts if that check is on,
 * and only then starts the rules, on the whole block or on the first page's fields. Findings flow
 * through an adapter into the shared result, and its counts, together with the number of empty
 * contexts, decide the outcome.
 */
#include "vexoorx2/steps/OrxValidator.h"

#include "rules/runtime/engine/OmbrelRulesException.h"
#include "util/number/Conversions.h"
#include "vexoorx2/adapters/DefdatenSteuernummerImpl.h"
#include "vexoorx2/adapters/OrxErgebnisAdapter.h"
#include "vexoorx2/adapters/OrxLoggerAdapter.h"
#include "vexoorx2/payload/ORXDatenWrapper.h"
#include "vexoorx2/steps/TestDate.h"

#include <optional>

namespace vexo::orx2 {
namespace {

using rules::IMetaContainer;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;

/// The form whose first page a partial check covers.
constexpr const char* mainForm = "/ESt1A";

// Only the prefix "1." switches the check off: "1.2" gives false, while "2.0" and "10.1" give
// true. Without a version as text the check stays off.
bool schemaForbidsEmptyContexts(const IMetaDatenartVZApp& meta) {
    const auto* version =
        boost::any_cast<std::string>(&meta.getWert(IMetaDatenartVZApp::KEY_eXMLSchemaSpecificationVersion));
    if (!version) {
        logDebug("Keine E-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
    const bool forbids = !version->starts_with("1.");
    logDebug("E-XML Schemaversion ", *version, ", Pruefung auf leere Kontexte ", forbids ? "aktiv" : "inaktiv");
    return forbids;
}

// Without hints the answer is FEHLER, even if errors were not asked for either. With hints it is
// ALLE when errors are wanted too, otherwise HINWEIS.
rules::Regelart wantedRules(const iface::IProcessingOptions& options) {
    if (!options.isHinweiseGewuenscht())
        return rules::Regelart::FEHLER;
    return options.isFehlerGewuenscht() ? rules::Regelart::ALLE : rules::Regelart::HINWEIS;
}

// The identifier needs at least one index, because the first one becomes the form's running
// number.
void reportEmptyContext(const rules::IIdentifier& context, const ORXDaten& block, VorgangsErgebnis& ergebnis) {
    const auto path = block.getFeldpfad(context);
    const auto text = "Der Kontext '" + path + "' ist leer.";
    ergebnis.addFehler({.nutzdatenticket = block.getHeaderText(),
                        .feldidentifikator = path,
                        .lfdNrVordruck = util::toString(context.getIndizes().front()),
                        .regelName = "formalePruefung",
                        .fachlicheId = "kontextLeer",
                        .text = text});
    logInfo(text);
}

/// How many there are; null, with an error line, when the meta data fail.
std::optional<std::int32_t> reportEmptyContexts(const ORXDaten& block, const IMetaDatenartVZApp& meta,
                                                VorgangsErgebnis& ergebnis) {
    std::int32_t count = 0;
    for (const auto entries = block.getIterator(); entries->hasNext(); entries->next()) {
        const auto& identifier = entries->getIdentifier();
        try {
            // An entry whose name belongs to a container stands for a context without content,
            // since filled entries name fields.
            if (findMetaContainer(meta, identifier.getName())) {
                reportEmptyContext(identifier, block, ergebnis);
                ++count;
            }
        } catch (const std::runtime_error& error) {
            // Findings added before this point stay in `ergebnis`. Exceptions that are no
            // std::runtime_error, such as boost::bad_any_cast, pass on to the caller.
            logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", identifier.getName(),
                     "\" : ", error.what());
            return std::nullopt;
        }
    }
    return count;
}

/// Collects, depth first, every occurrence of the first-page fields in and below a container.
void sammleErsteSeiteIdentifier(const std::string& path, const IMetaDatenartVZApp& meta,
                                std::vector<ORXIdentifier>& felder) {
    // Gaps in the meta data are logged and skipped; they do not stop the collection or change its
    // result.
    const auto logMissing = [&](std::string_view what) {
        logError("Unerwarteter Fehler: ", what, " Kontext ", path, " ist NULL.");
    };
    const auto* container = findMetaContainer(meta, path);
    if (!container) {
        logMissing("MetaContainer für");
        return;
    }
    for (const auto* feld : getMetaWert<rules::MetaFeldListe>(*container, IMetaContainer::KEY_FelderListe)) {
        if (!feld)
            logMissing("MetaFeld in");
        else if (getMetaWert<bool>(*feld, IMetaFeld::KEY_ErsteSeiteFeld))
            felder.emplace_back(getMetaWert<std::string>(*feld, IMetaFeld::KEY_PfadName),
                                rules::Indices{rules::anyIndex, rules::anyIndex});
    }
    for (const auto* inner : getMetaWert<rules::MetaContainerListe>(*container, IMetaContainer::KEY_ContainerListe)) {
        if (!inner)
            logMissing("MetaContainer in");
        else
            sammleErsteSeiteIdentifier(getMetaWert<std::string>(*inner, IMetaContainer::KEY_PfadName), meta, felder);
    }
}

// Errors outrank hints, and empty contexts count as errors: one value error, no omission and two
// empty contexts make 3 and give `errorsFound`, however many hints there are.
ResultCode summarize(const OrxErgebnisAdapter& findings, std::int32_t emptyContexts) {
    const auto errors = findings.getAnzahl(rules::Fehlerkategorie::WERT_FEHLER) +
                        findings.getAnzahl(rules::Fehlerkategorie::AUSLASSUNGS_FEHLER) + emptyContexts;
    if (errors > 0) {
        logInfo("Es wurden ", errors, " Plausibilisierungsfehler gefunden");
        return ResultCode::errorsFound;
    }
    if (const auto hints = findings.getAnzahlHinweise(); hints > 0) {
        logInfo("Es wurden ", hints, " Hinweise gefunden");
        return ResultCode::hintsFound;
    }
    logDebug("Beende Validierung: Keine Fehler gefunden");
    return ResultCode::ok;
}

} // namespace

// The schema test reads `m_meta`, so that member must stay declared before
// `m_leereKontextePruefen`: members are initialised in the order of their declaration. `getMeta()`
// is dereferenced and must not be null.
OrxValidator::OrxValidator(const rules::IQZValidator& validator)
    : m_validator(validator), m_meta(*validator.getMeta()), m_leereKontextePruefen(schemaForbidsEmptyContexts(m_meta)) {
}

OrxValidator::OrxValidator(const rules::IQZValidator& validator, bool leereKontextePruefen)
    : m_validator(validator), m_meta(*validator.getMeta()), m_leereKontextePruefen(leereKontextePruefen) {
    logDebug("Pruefung auf leere Kontexte explizit ", leereKontextePruefen ? "aktiviert" : "deaktiviert");
}

ResultCode OrxValidator::process(const iface::IProcessingOptions& options, const ORXDaten& block,
                                 const RequestContext& kontext, VorgangsErgebnis& ergebnis) {
    const DefdatenSteuernummerImpl taxNumbers(kontext.taxOffices);
    // `modus` keeps only the address of `taxNumbers`, which therefore has to live until the rules
    // have run.
    rules::ValidierungsModus modus{.defdatenSteuernummer = &taxNumbers, .regelart = wantedRules(options)};
    if (const auto failure = applyTestDate(kontext.hostContext, options, modus); failure != ResultCode::ok)
        return failure;

    // The optional separates failure from a count: 0, also used when the check is off, goes on,
    // and only an empty optional ends the step.
    const auto emptyContexts = m_leereKontextePruefen ? reportEmptyContexts(block, m_meta, ergebnis) : 0;
    if (!emptyContexts)
        return ResultCode::internalFailure;

    // The adapter refers to the view if there is one and to the block otherwise, while the rules
    // get the block itself. The view is declared first so that it outlives the adapter.
    const auto view = m_leereKontextePruefen ? makeReadOnlyView(block, m_meta) : nullptr;
    OrxErgebnisAdapter findings(options, view ? *view : block, m_meta, ergebnis);
    OrxLoggerAdapter logger(kontext.hostContext);
    // These addresses, among them that of the local `findings`, are good only during this call.
    // The context is thus set anew for each block, before the rules can evaluate a condition.
    m_bedingungen.setKontext({&options, &block, &kontext, &findings});
    try {
        runRules(block, options.isTeilpruefung(), findings, modus, logger);
    } catch (const rules::ValidatorException& error) {
        logError("Aufruf des Validators scheiterte: ", error.what());
        return ResultCode::internalFailure;
    }
    return summarize(findings, *emptyContexts);
}

// Full and partial checks get the same conditions, findings, mode and logger; they differ only in
// the list of fields.
void OrxValidator::runRules(const ORXDaten& block, bool teilpruefung, rules::IErgebnis& findings,
                            const rules::ValidierungsModus& modus, rules::ILogger& logger) const {
    if (!teilpruefung) {
        m_validator.checkAll(block, m_bedingungen.getBedingungen(), findings, modus, logger);
        return;
    }
    // Must be complete before the next loop takes addresses of its elements: a vector that grows
    // may move them and leave the pointers in `felder` dangling. It must also outlive the call of
    // `check`.
    std::vector<ORXIdentifier> firstPage;
    sammleErsteSeiteIdentifier(mainForm, m_meta, firstPage);
    rules::IdentifierMenge felder;
    for (const auto& feld : firstPage)
        felder.push_back(&feld);
    m_validator.check(block, felder, m_bedingungen.getBedingungen(), findings, modus, logger);
}

} // namespace vexo::orx2
