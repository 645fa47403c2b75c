/*
 * Connects the host's register of tax offices to the interfaces through which the rule set asks
 * about tax numbers. Two value classes each wrap a host structure and show it through the rule
 * set's getters. The adapter keeps one object of each as a member and assigns it anew on every
 * successful query, so the references it returns point into the adapter and end with it.
 */
#pragma once

#include "rules/runtime/boundary/IDefdatenSteuernummer.h"
#include "vexo/IFinanzamtsdatenService.h"

namespace vexo::orx2 {

namespace iface = plugin2::iface;
namespace rules = ombrelrules_45_0;

// Owns its format, so the texts returned by reference last until the object is destroyed or
// assigned again.
class FormatierungImpl final : public rules::IFormatierung {
public:
    // The default argument lets the adapter hold an object before the first query has delivered a
    // format.
    explicit FormatierungImpl(iface::SteuernummerFormat format = {}) : m_format(std::move(format)) {}

    // The casts fit the number type of the host's structure to the signed 32 bits of the rule
    // set's interface.
    std::int32_t getStellenTeil1() const override { return static_cast<std::int32_t>(m_format.stellenTeil1); }
    std::int32_t getStellenTeil2() const override { return static_cast<std::int32_t>(m_format.stellenTeil2); }
    std::int32_t getStellenTeil3() const override { return static_cast<std::int32_t>(m_format.stellenTeil3); }
    std::int32_t getStellenZusatz() const override { return static_cast<std::int32_t>(m_format.stellenZusatz); }
    const std::string& getTextVorTeil1() const override { return m_format.textVorTeil1; }
    const std::string& getTextNachTeil1() const override { return m_format.textNachTeil1; }
    const std::string& getTextNachTeil2() const override { return m_format.textNachTeil2; }
    const std::string& getTextNachTeil3() const override { return m_format.textNachTeil3; }

private:
    iface::SteuernummerFormat m_format;
};

// Hands out factors and summands as the host delivered them, without comparing the lengths of the
// two lists.
class PruefziffernverfahrenDefinitionImpl final : public rules::IPruefziffernverfahrenDefinition {
public:
    explicit PruefziffernverfahrenDefinitionImpl(iface::Pruefziffernverfahren method = {})
        : m_method(std::move(method)) {}

    const std::string& getBezeichnung() const override { return m_method.bezeichnung; }
    const std::vector<std::int32_t>& getFaktoren() const override { return m_method.faktoren; }
    const std::vector<std::int32_t>& getSummanden() const override { return m_method.summanden; }

private:
    iface::Pruefziffernverfahren m_method;
};

/// Answers the verifiers from the host's register of tax offices. It keeps the last answer of each kind, so it serves
/// one run on one thread. Where the host hands out no object, it throws std::runtime_error.
class DefdatenSteuernummerImpl final : public rules::IDefdatenSteuernummer {
public:
    /// The register must outlive the adapter.
    explicit DefdatenSteuernummerImpl(const iface::IFinanzamtsdatenService& taxOffices) : m_taxOffices(taxOffices) {}

    // The reference is to the same member each time: after a query for land 1 and one for land 2,
    // both references show the format of land 2. Copy what must survive the next call.
    const rules::IFormatierung& getFormatierung(std::int32_t land) const override;
    const rules::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                                            std::int32_t bezirk) const override;
    const Negativmuster& getNegativmuster(std::int32_t land) const override;
    std::string getFinanzamtsdaten(std::int32_t land) const override;
    bool existsBundesfinanzamtsnummer(std::int32_t finanzamt) const override;
    bool existsLaenderkuerzel(const std::string& kuerzel) const override;
    /// True, with an error line, for a host that is too old to know.
    bool existsEWAzTestBundesfinanzamtnummer(std::int32_t finanzamt) const override;

private:
    const iface::IFinanzamtsdatenService& m_taxOffices;
    // Mutable because the interface makes the getters const, yet they must store an answer to
    // return a reference to it.
    mutable FormatierungImpl m_formatierung;
    mutable PruefziffernverfahrenDefinitionImpl m_pruefziffernverfahren;
    mutable Negativmuster m_negativmuster;
};

} // namespace vexo::orx2
