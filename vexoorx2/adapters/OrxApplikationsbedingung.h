#pragma once

#include "rules/runtime/boundary/IApplikationsBed.h"
#include "rules/runtime/boundary/IErgebnis.h"
#include "vexo/IProcessingOptions.h"
#include "vexoorx2/payload/RequestContext.h"

namespace vexo::orx2 {

namespace rules = ombrelrules_45_0;

/// The base of conditions that decide from the circumstances of a rule run.
class OrxApplikationsbedingung : public rules::IApplikationsBed {
public:
    /// Null before the first run, and valid only while a run lasts.
    struct Kontext {
        const iface::IProcessingOptions* options = nullptr;
        const rules::IDaten* daten = nullptr;
        const RequestContext* requestContext = nullptr;
        rules::IErgebnis* ergebnis = nullptr;
    };

    void setKontext(const Kontext& kontext) { m_kontext = kontext; }

    const iface::IProcessingOptions* getProcessingOptions() const { return m_kontext.options; }
    const rules::IDaten* getDaten() const { return m_kontext.daten; }
    const RequestContext* getRequestContext() const { return m_kontext.requestContext; }
    rules::IErgebnis* getErgebnis() const { return m_kontext.ergebnis; }

private:
    Kontext m_kontext;
};

} // namespace vexo::orx2
