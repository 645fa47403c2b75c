#pragma once

#include "rules/runtime/boundary/IApplikationsBed.h"
#include "rules/runtime/engine/ErgebnisWrapper.h"

namespace ombrelrules_45_0 {

class IMetaDataValidierung;
struct ValidierungsModus;

/// A scope guard around a validation. When it ends, also by an exception, it writes the run to the debug log as one
/// XML text from which a test can be made: what was asked, which instances the data held, and every result. Values are
/// left out. Tools read that text, so its form is fixed.
///
/// All arguments must outlive the guard.
class TestfallAufzeichnung {
public:
    /// `felder` are those of a partial validation, that is without `checkAll`.
    TestfallAufzeichnung(const IDaten& daten, const ErgebnisWrapper& ergebnis, const IdentifierMenge& felder,
                         const ApplikationsBedingungen& bedingungen, const ValidierungsModus& modus, ILogger& logger,
                         const IMetaDataValidierung& meta, bool checkAll)
        : m_daten(daten), m_ergebnis(ergebnis), m_felder(felder), m_bedingungen(bedingungen), m_modus(modus),
          m_logger(logger), m_meta(meta), m_checkAll(checkAll) {}
    TestfallAufzeichnung(const TestfallAufzeichnung&) = delete;
    TestfallAufzeichnung& operator=(const TestfallAufzeichnung&) = delete;
    ~TestfallAufzeichnung();

private:
    void log() const;
    std::string document() const;
    std::string darstellungsInfo() const;

    const IDaten& m_daten;
    const ErgebnisWrapper& m_ergebnis;
    const IdentifierMenge& m_felder;
    const ApplikationsBedingungen& m_bedingungen;
    const ValidierungsModus& m_modus;
    ILogger& m_logger;
    const IMetaDataValidierung& m_meta;
    bool m_checkAll;
};

} // namespace ombrelrules_45_0
