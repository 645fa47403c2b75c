#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

namespace ombrelrules_45_0 {

/// The fields that a rule reads, all under the empty text.
using RefFelder = std::map<std::string, const MetaFeldListe>;

/// The keyed view of a rule. MetaRegel offers the same as typed accessors.
class IMetaRegel : public IMetaEntity {
public:
    // Texts (std::string).
    static constexpr std::string_view KEY_Name = "Name";
    static constexpr std::string_view KEY_PfadName = "PfadName";
    static constexpr std::string_view KEY_Fehlercode = "Fehlercode";
    static constexpr std::string_view KEY_Fehlertext = "Fehlertext";
    static constexpr std::string_view KEY_Regelart = "Regelart";

    // Other values.
    static constexpr std::string_view KEY_RefFelder = "RefFelder"; ///< RefFelder
    static constexpr std::string_view KEY_ReferenzierteFeldIdentifierIntern =
        "ReferenzierteFeldIdentifierIntern";                         ///< std::vector<const RtInternalIdentifier*>
    static constexpr std::string_view KEY_Fehlerfeld = "Fehlerfeld"; ///< const IMetaFeld*
    static constexpr std::string_view KEY_Annotation = "Annotation"; ///< Annotationen or empty

    // Reserved.
    static constexpr std::string_view KEY_Container = "Container";
    static constexpr std::string_view KEY_RefVordrucke = "RefVordrucke";
    static constexpr std::string_view KEY_RefIdentifier = "RefIdentifier";
    static constexpr std::string_view KEY_Vordruck = "Vordruck";

    /// A key that needs no parameter gives a copy of what getWert() answers.
    virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;
};

} // namespace ombrelrules_45_0
