#pragma once

#include "rules/runtime/data/IterationState.h"

#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

class FeldWerte;
class IMetaDataValidierung;
class RtInternalIdentifier;
struct ValidierungsModus;

/// Fills the placeholders of a finding's text for one iteration state. A placeholder is a token between dollar signs;
/// F stands for a field reference as in FieldReferenceSyntax.h, and N for the name of an index field.
///
///     (nothing)           a dollar sign
///     F.Wert              the value as it was delivered; for an empty number field a zero
///     F->column           the text of the value in a column of its enumeration
///     F                   the path of the instance, again between dollar signs, for the receiver to put a label there
///     index(N).Wert       the key of the current repetition, as it is displayed
///     index(N)->column    its text in a column
///     #2                  the state's index on that layer, counted from 0
///     #1+2, #1-2          the state's last index plus or minus the second number, but at least 0
///     #F                  the last index of the instance; "?" when no repetition carries its key
///     #Usb                the key of the state's USB
///     #LfdNr.AnlageNBez   whose attachment the state's first index stands for
///
/// A token that asks for an index that the state lacks stays as it is. A malformed reference throws.
class FindingText {
public:
    FindingText(const FeldWerte& store, const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                const IterationState& zustand, bool eigeneUsb)
        : m_store(store), m_meta(meta), m_modus(modus), m_zustand(zustand), m_eigeneUsb(eigeneUsb) {}

    std::string ersetzePlatzhalter(std::string_view text) const;
    std::string werteTokenAus(std::string_view token) const;

private:
    std::string hashToken(const std::string& token) const;
    std::string indexToken(std::string_view token) const;
    std::string wertText(const RtInternalIdentifier& id) const;
    std::string pfadText(const RtInternalIdentifier& id) const;
    std::string semantischerWert(const std::string& name) const;
    RtInternalIdentifier resolve(std::string_view reference) const;

    const FeldWerte& m_store;
    const IMetaDataValidierung& m_meta;
    const ValidierungsModus& m_modus;
    const IterationState& m_zustand;
    bool m_eigeneUsb;
};

} // namespace ombrelrules_45_0
