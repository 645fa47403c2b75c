#pragma once

#include "vexo/print2/FormatFixationExternalClass.h"
#include "vexoorx2/print/fixations/Absender.h"

namespace vexo::print2::businesslogic {

/// The parameters from which `exportDokumentTyp` takes its texts.
struct DokumentTexte {
    std::string saetze{};
    std::string andereSaetze{};
    std::string beschreibung{};
    std::string andereBeschreibung{};
    std::string unterschriftlinie{};
};

/// Sets the variables that all printouts share, and offers further exports to the fixations that build on it. Call
/// `evaluate` first. It has no state. Unless said otherwise, an operation that lacks an input logs that and goes on.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    using IFinanzamtsdatenService = plugin2::iface::IFinanzamtsdatenService;
    using IPrintDaten = plugin2::iface::IPrintDaten;
    using IPrintSteuerfall = plugin2::iface::IProcessingOptions;

    /// Throws `PrintException`, before it sets anything, without a data-set service, print data, tax case or global
    /// store.
    void evaluate(FormatState& state, const std::vector<std::string>& required, const SimplyTypedMap& parameters,
                  SimplyTypedMap& exports) override;
    void onEvaluated(FormatState&) override {}

    // The sender (SenderExport.cpp). False means that there is no name, and so no sender.

    /// Sets the heading even then.
    virtual bool exportAbsender(FormatState& state, const AbsenderBlock& block, const AbsenderFelder& felder);
    virtual bool exportAbsender2(FormatState& state, const AbsenderBlock& block, const AbsenderPfade& pfade);
    void exportAbsender3(FormatState& state, const AbsenderBlock& block, const Absender& pfade);

    // The tax case (TaxCaseExport.cpp).

    /// As the Land writes it, behind "prefix.steuernummer". False when it cannot be converted.
    virtual bool exportSteuernummer(const IFinanzamtsdatenService* service, const std::string& steuernummer,
                                    const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                    std::string_view variable);
    /// The recipient's number, when it is no known tax office.
    void exportFinanzamtName(const IPrintDaten* daten, SimplyTypedMap& exports);
    /// From the fields that the parameters "feldid.stpfl1.nachname" to "feldid.stpfl2.vorname" name.
    virtual void exportSteuernamen(const DataSetServiceVexoDataImpl& service, const SimplyTypedMap& parameters,
                                   SimplyTypedMap& exports);
    /// Throws `PrintException` without a tax case.
    virtual void exportTestmerker(const DataSetServiceVexoDataImpl& service, SimplyTypedMap& exports);
    /// Whether the case counts as signed. Throws `PrintException` without a tax case.
    virtual bool exportVersandart(const IPrintDaten* daten);
    /// Keeps a status that is set already. Throws as `exportVersandart` does.
    virtual void exportSignaturstatus(FormatStateVariables& globals, const IPrintDaten* daten);
    void exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exports);
    /// A description and a signature line, or with `inSaetzen` a description that some types of document print
    /// sentence by sentence. `andererText` chooses the second text of either kind.
    virtual void exportDokumentTyp(bool inSaetzen, bool andererText, const DokumentTexte& keys,
                                   const SimplyTypedMap& parameters, SimplyTypedMap& exports);

    // Modes, versions and times (ModeExport.cpp).

    /// Keeps a mode that is set already. Throws `PrintException` without a data-set service.
    virtual void bestimmeBetriebsmodus(FormatState& state, FormatStateVariables& globals);
    /// Called when the mode turns out to be client, and server.
    virtual void extensionHook1(FormatStateVariables& /*globals*/) {}
    virtual void extensionHook2(FormatStateVariables& /*globals*/) {}
    virtual void exportDruckmodus(std::int32_t modus, SimplyTypedMap& exports);
    /// The footer and the version line. Throws `PrintException` without a tax case.
    virtual void exportVersionen(const IPrintDaten* daten, const FormatStateVariables& globals,
                                 SimplyTypedMap& exports);
    /// "37, 2, 4, 0" gives "37.2.4".
    virtual std::string formatSeparatedText(std::string_view version);
    virtual std::string removeCheckPrefix(std::string_view name);
    virtual void exportHashcode(std::string_view hashcode, SimplyTypedMap& exports);
    /// When the case was sent; nothing if it was not.
    virtual void exportErstellungszeit(const IPrintDaten* daten, SimplyTypedMap& exports);
    /// The code is empty or 19 for the year, 1 to 12 for a month and 41 to 44 for a quarter.
    /// Throws boost::bad_lexical_cast when it is no number.
    virtual void exportZeitraum(SimplyTypedMap& exports, std::string_view variable, std::string_view jahr,
                                std::string_view code);
    /// The two texts around the tax case's base name may come from the filing: they cannot lead to another folder.
    void setOutputFileName(const IPrintSteuerfall& steuerfall, std::string leading, std::string trailing,
                           SimplyTypedMap& exports);

    // Fields as variables.

    /// Exports the fields that the parameter `listKey` lists, each under "prefix.feldvariablen" and its name.
    virtual void getFeldvariablenPrefix(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                        std::string_view listKey, bool optional);
    /// In a debug print, each of the fields `baseName`.1, .2 and so on sets the variable that its property `baseName`
    /// names.
    virtual void exportFeldvariablen(FormatState& state, SimplyTypedMap& exports, const std::string& baseName);
};

} // namespace vexo::print2::businesslogic
