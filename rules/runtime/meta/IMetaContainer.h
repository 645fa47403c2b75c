#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

namespace ombrelrules_45_0 {

/// The keyed view of a group in a data kind's tree. MetaContainer offers the same as typed accessors.
class IMetaContainer : public IMetaEntity {
public:
    static constexpr std::string_view KEY_Name = "Name";                     ///< std::string
    static constexpr std::string_view KEY_PfadName = "PfadName";             ///< std::string
    static constexpr std::string_view KEY_ContainerListe = "ContainerListe"; ///< MetaContainerListe
    static constexpr std::string_view KEY_RegelListe = "RegelListe";         ///< MetaRegelListe
    static constexpr std::string_view KEY_FelderListe = "FelderListe";       ///< MetaFeldListe
    static constexpr std::string_view KEY_MaxIndices = "MaxIndices";         ///< Indices
    static constexpr std::string_view KEY_MaxIndex = "MaxIndex";             ///< std::int32_t or empty
    static constexpr std::string_view KEY_MaxUSB = "MaxUSB";                 ///< std::int32_t or empty
    static constexpr std::string_view KEY_USBIndexFeld = "USBIndexFeld";     ///< const IMetaFeld*
    static constexpr std::string_view KEY_IndexFields = "IndexFields";       ///< const MetaFeldListe*
    static constexpr std::string_view KEY_Annotation = "Annotation";         ///< Annotationen or empty

    /// A key that needs no parameter gives a copy of what getWert() answers.
    virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;
};

} // namespace ombrelrules_45_0
