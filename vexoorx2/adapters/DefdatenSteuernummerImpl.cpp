/*
 * Passes questions about tax numbers on to the host's register and returns the answers in the rule
 * set's types. Format, check digit method and negative patterns are first stored in the adapter
 * and then returned by reference, so the next call of the same getter replaces what an earlier
 * reference shows. The other queries return by value and store nothing.
 */
#include "vexoorx2/adapters/DefdatenSteuernummerImpl.h"

#include "util/number/Conversions.h"
#include "vexoorx2/host/Log.h"

#include <stdexcept>

namespace vexo::orx2 {
namespace {

template <typename Answer>
Answer take(std::unique_ptr<Answer> answer, const std::string& what, std::int32_t land) {
    if (!answer)
        throw std::runtime_error("stammDaten liefert kein " + what + " fuer das Land " + util::toString(land));
    // Moves the content out of the host's object, which is freed when the parameter ends.
    return std::move(*answer);
}

} // namespace

const rules::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(std::int32_t land) const {
    return m_formatierung = FormatierungImpl(take(m_taxOffices.getFormatierung(land), "Steuernummernformat", land));
}

const rules::IPruefziffernverfahrenDefinition&
DefdatenSteuernummerImpl::getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                   std::int32_t bezirk) const {
    // A null answer throws here, before the assignment, so the method stored by the previous call
    // stays intact.
    auto method = take(m_taxOffices.getPruefziffernverfahren(land, finanzamt, bezirk), "Pruefziffernverfahren", land);
    return m_pruefziffernverfahren = PruefziffernverfahrenDefinitionImpl(std::move(method));
}

auto DefdatenSteuernummerImpl::getNegativmuster(std::int32_t land) const -> const Negativmuster& {
    return m_negativmuster = m_taxOffices.getSteuernummerMuster(land);
}

std::string DefdatenSteuernummerImpl::getFinanzamtsdaten(std::int32_t land) const {
    return m_taxOffices.getLandEmpfaenger(land);
}

bool DefdatenSteuernummerImpl::existsBundesfinanzamtsnummer(std::int32_t finanzamt) const {
    return m_taxOffices.istBekannteNummer(finanzamt);
}

bool DefdatenSteuernummerImpl::existsLaenderkuerzel(const std::string& kuerzel) const {
    return m_taxOffices.existsEWAzBundesland(kuerzel);
}

bool DefdatenSteuernummerImpl::existsEWAzTestBundesfinanzamtnummer(std::int32_t finanzamt) const {
    // The query belongs to an extended interface, so the cast finds out at run time whether this
    // host implements it.
    if (const auto* newer = dynamic_cast<const iface::IFinanzamtsdatenService2*>(&m_taxOffices))
        return newer->existsEWAzTestBundesfinanzamtnummer(finanzamt);
    logError("vexo::orx2::DefdatenSteuernummerImpl::existsEWAzTestBundesfinanzamtnummer"
             " nicht in stammDaten. Wahrscheinlich wird eine zu alte Version eingesetzt.");
    return true;
}

} // namespace vexo::orx2
