#pragma once

#include "rules/runtime/checking/FormaleFehler.h"
#include "rules/runtime/checking/VerifierFehlerId.h"

namespace ombrelrules_45_0 {

/// Either a verifier's answer, which the caller still has to report, or a verdict that it passes on.
class VerifierErgebnis {
public:
    /// A verifier's answer, `keinFehler` included.
    static constexpr VerifierErgebnis mitFehler(VerifierFehlerId id) { return {id, FormatErgebnis::ungueltig, true}; }
    /// A verdict; whatever there was to report has been reported.
    static constexpr VerifierErgebnis mitWert(FormatErgebnis wert) {
        return {VerifierFehlerId::keinFehler, wert, false};
    }

    /// True for a verifier's answer, whatever it is.
    constexpr bool isFehler() const { return m_fehler; }
    constexpr VerifierFehlerId getFehlerId() const { return m_fehlerId; }
    constexpr FormatErgebnis getWert() const { return m_wert; }

private:
    constexpr VerifierErgebnis(VerifierFehlerId id, FormatErgebnis wert, bool fehler)
        : m_fehlerId(id), m_wert(wert), m_fehler(fehler) {}

    VerifierFehlerId m_fehlerId;
    FormatErgebnis m_wert;
    bool m_fehler;
};

} // namespace ombrelrules_45_0
