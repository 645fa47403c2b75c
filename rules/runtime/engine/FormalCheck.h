#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"
#include "rules/runtime/data/RelevanceIndex.h"
#include "rules/runtime/engine/FormalErrorReporter.h"
#include "rules/runtime/engine/LegalCharTester.h"

#include <map>
#include <optional>
#include <set>

namespace ombrelrules_45_0 {

class FeldWerte;
class IFormatDefinition;
class IMetaDataValidierung;
class MetaFeld;

/// What the formal check leaves for the decisions that follow it.
struct FormalCheckSummary {
    /// The values that were reported, but may be used.
    std::int32_t toleriertAnzahl = 0;
    /// The largest USB that the meta data allow for any delivered field; nothing when none of them has a USB.
    std::optional<std::int32_t> maxUsbMeta;
};

/// Checks each entry of a data set against the meta data, and reports its first fault. Valid values go into the store,
/// and instances with an invalid one are excluded there. One object serves one check.
class FormalCheck {
public:
    /// The store must have its data set.
    FormalCheck(FeldWerte& store, const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                const ValidationLogger& logger, IErgebnis& ergebnis);

    /// Names, indices and USBs are checked everywhere, values only in the `relevant` instances, unless that is empty.
    FormalCheckSummary run(const std::set<RtInternalIdentifier>& relevant);

private:
    struct Value {
        std::string delivered;
        std::string internal;
    };

    void restrictTo(const std::set<RtInternalIdentifier>& relevant);
    bool isRelevant(const RtInternalIdentifier& id) const;

    void checkEntry(const IIdentifier& feld);
    void checkField(const IIdentifier& feld, const MetaFeld& field);
    void checkGroup(const IIdentifier& feld);
    std::optional<Value> checkValue(const IIdentifier& feld, const IFormatDefinition& format);
    /// Reports the error, if there is one.
    bool passes(const IIdentifier& feld, const std::optional<FormalError>& error) const;

    std::optional<FormalError> findIndexError(const IIdentifier& feld, const Indices& maxima) const;
    std::optional<FormalError> findUsbError(std::int32_t usb, std::int32_t maxUsb) const;
    std::optional<FormalError> findTextError(const std::string& text, const IFormatDefinition& format) const;

    void markEnclosingGroups();
    void loadStore();
    void loadIndexFieldDefaults();
    void reportUnknownFields() const;

    FeldWerte& m_store;
    const IDaten& m_daten;
    const IMetaDataValidierung& m_meta;
    const ValidierungsModus& m_modus;
    const ValidationLogger& m_logger;
    IErgebnis& m_ergebnis;
    FormalErrorReporter m_reporter;
    LegalCharTester m_charTester;

    RelevanceIndex m_relevant;
    /// USBs can be numbered only when all are known, so the values wait here, under their delivered USB.
    std::map<RtInternalIdentifier, Value> m_values;
    FormalCheckSummary m_summary;
};

} // namespace ombrelrules_45_0
