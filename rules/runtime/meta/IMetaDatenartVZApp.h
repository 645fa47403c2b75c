#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

namespace ombrelrules_45_0 {

/// The keyed view of a data kind. MetaDatenartVZApp offers the same as typed accessors.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    // Texts (std::string).
    static constexpr std::string_view KEY_Datenart = "Datenart";
    static constexpr std::string_view KEY_LangName = "LangName";
    static constexpr std::string_view KEY_VZ = "VZ";                 ///< Empty without an assessment year.
    static constexpr std::string_view KEY_BaseYear = "BaseYear";     ///< The same as "VZ".
    static constexpr std::string_view KEY_AppVersion = "AppVersion"; ///< Empty when none is given.
    static constexpr std::string_view KEY_Anwendung = "Anwendung";
    static constexpr std::string_view KEY_Version = "Version";
    static constexpr std::string_view KEY_QZVersion = "QZVersion";
    static constexpr std::string_view KEY_BranchUrsprung = "BranchUrsprung";
    static constexpr std::string_view KEY_QZServletname = "QZServletname";
    static constexpr std::string_view KEY_QZHostname = "QZHostname";
    static constexpr std::string_view KEY_eXMLRootElementName = "eXMLRootElementName";
    static constexpr std::string_view KEY_eXMLSchemaSpecificationVersion = "eXMLSchemaSpecificationVersion";
    static constexpr std::string_view KEY_DVLNamespace = "DVLNamespace";
    static constexpr std::string_view KEY_AnhaengeVersion = "AnhaengeVersion";
    static constexpr std::string_view KEY_AnhaengeNamespace = "AnhaengeNamespace";

    // Flags (bool).
    static constexpr std::string_view KEY_VZbasiert = "VZbasiert";
    static constexpr std::string_view KEY_MitOberflaeche = "MitOberflaeche";
    static constexpr std::string_view KEY_Teilgenerierung = "Teilgenerierung";
    static constexpr std::string_view KEY_Jahressteuer = "Jahressteuer";
    static constexpr std::string_view KEY_isWithFkCheck = "isWithFkCheck";
    static constexpr std::string_view KEY_IndexFields = "IndexFields";
    static constexpr std::string_view KEY_eXMLRootGroupLevelAsRoot = "eXMLRootGroupLevelAsRoot";
    static constexpr std::string_view KEY_ModellDV = "ModellDV";

    // Other values.
    static constexpr std::string_view KEY_VZFuerDatumsErgaenzung =
        "VZFuerDatumsErgaenzung";                                            ///< boost::posix_time::ptime
    static constexpr std::string_view KEY_Dezimaltrenner = "Dezimaltrenner"; ///< char
    static constexpr std::string_view KEY_ContainerListe = "ContainerListe"; ///< MetaContainerListe, the top level
    static constexpr std::string_view KEY_ApplikationsBedingungen =
        "ApplikationsBedingungen";                                       ///< std::set<std::string>
    static constexpr std::string_view KEY_MaxAnzahlUSB = "MaxAnzahlUSB"; ///< std::int32_t or empty
    static constexpr std::string_view KEY_AdditivPflichtfeld =
        "AdditivPflichtfeld";                                        ///< std::vector<MetaLokalePflichtInfo>
    static constexpr std::string_view KEY_XMLReader = "XMLReader";   ///< const IXMLReader*
    static constexpr std::string_view KEY_XMLWriter = "XMLWriter";   ///< const IXMLWriter*
    static constexpr std::string_view KEY_SortInfo = "SortInfo";     ///< SortInfo
    static constexpr std::string_view KEY_Annotation = "Annotation"; ///< Annotationen or empty

    // Lookups by one std::string parameter. What is not found gives a null pointer.
    static constexpr std::string_view KEY_MetaFeld = "MetaFeld"; ///< const IMetaFeld*, by path or unique name
    static constexpr std::string_view KEY_MetaFeldUnique = "MetaFeldEindeutig"; ///< const IMetaFeld*, by unique name
    static constexpr std::string_view KEY_MetaContainer = "MetaContainer";      ///< const IMetaContainer*, by path
    static constexpr std::string_view KEY_MetaRegel = "MetaRegel";              ///< const IMetaRegel*, by path or name
    static constexpr std::string_view KEY_ALL_AnnotatedEntities =
        "ALL_AnnotatedEntities"; ///< Annotationen by path, or empty

    // Queries with parameters; see IDatentransfer.
    static constexpr std::string_view KEY_PflichtFelder = "PflichtFelder";
    static constexpr std::string_view KEY_SortedData = "SortedData";
    static constexpr std::string_view KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
    static constexpr std::string_view KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";

    // Pre-filling one data kind from another.
    static constexpr std::string_view KEY_QuellDatenarten = "QuellDatenarten"; ///< Always empty.
    static constexpr std::string_view KEY_ZielDatenart = "ZielDatenart";       ///< const IMetaDatenartVZApp*
    static constexpr std::string_view KEY_ZuordnungReferenzierteQuellfelder =
        "ZuordnungReferenzierteQuellfelder"; ///< IdentifierMenge
    static constexpr std::string_view KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
    static constexpr std::string_view KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";

    /// A key that needs no parameter gives a copy of what getWert() answers.
    virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;

    /// No data kind sets a flag.
    virtual bool getFlag(std::string_view /*key*/) const { return false; }
};

} // namespace ombrelrules_45_0
