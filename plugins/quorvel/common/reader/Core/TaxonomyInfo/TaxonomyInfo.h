#pragma once

#include "reader/Core/TaxonomyInfo/Modules.h"
#include "reader/Core/TaxonomyInfo/NetworkId.h"
#include "reader/Core/TaxonomyInfo/ReportElementInfo.h"
#include "reader/Core/TaxonomyInfo/TaxonomyCodes.h"
#include "reader/Core/TaxonomyInfo/TaxonomyVersion.h"
#include "reader/Core/TaxonomyInfo/TransferRecord.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

class CombinedNetworks;
class NetworkContainer;

/// What the filing rules know about a filing's taxonomy: its statement module and version, and the concepts, networks
/// and report elements that the rules name by code.
///
/// No lookup fails: what the module and version lack is the empty name, group or network id. The const operations may
/// be called from any thread.
class TaxonomyInfo {
public:
    using ReportElementInfo = tarmeko_7_43::ReportElementInfo;
    using TransferRecord = tarmeko_7_43::TransferRecord;
    using ReportElementInfos = std::map<ReportElementId, ReportElementInfo>;

    /// The id of a taxonomy that was not recognised.
    static constexpr std::u16string_view defaultId = u"default";

    /// Knows nothing: the version is undefined, and all tables and namespaces are empty.
    TaxonomyInfo() = default;
    explicit TaxonomyInfo(std::u16string_view taxonomyId) : m_taxonomyId(taxonomyId) {}

    /// The addresses of a filing's schemas, sorted and joined by "|".
    static std::u16string buildTaxonomyId(std::span<const std::u16string> hrefs);

    /// Recognises the entry point of gcd together with one of a statement module, both of one date. A date that is no
    /// known version counts as the newest. Anything else gives the default instance.
    static TaxonomyInfo createFromSchemaRefs(std::u16string_view taxonomyId, std::span<const std::u16string> hrefs);

    const std::u16string& getTaxonomyId() const { return m_taxonomyId; }
    bool isDefault() const { return m_taxonomyId == defaultId; }

    TaxonomyVersion getVersion() const { return m_version; }
    void setVersionByDate(std::u16string_view date) { m_version = findVersionByDate(date); }

    EntryPoint getEntryPoint() const { return m_entryPoint; }
    Module getStatementModule() const { return getModule(m_entryPoint); }

    /// True for the entry points of micro-entities.
    bool isMicroBilG() const;

    /// False for ins, and for fi and pi before 6.4.
    bool getModuleFlag() const;

    const std::u16string& getModuleNamespace(Module module) const;
    const std::u16string& getStatementModuleNamespace() const { return getModuleNamespace(getStatementModule()); }

    /// The address of an entry point of this taxonomy's date; empty in the default instance.
    std::u16string getEntryPointAddress(EntryPoint entryPoint) const;

    const QualifiedName& getConceptName(ConceptCode code) const;
    const QualifiedName& getDimensionConcept(DimensionCode code) const;
    const std::set<QualifiedName>& getConceptGroup(ConceptGroupCode code) const;
    const NetworkId& getNetworkId(NetworkCode code) const;

    const std::vector<TransferRecord>& getTransferRecords() const { return m_transferRecords; }
    const ReportElementInfos& getReportElementInfos() const { return m_reportElementInfos; }

    /// The report elements that only certain legal forms may use. There are none from 5.4 on.
    const ReportElementInfos& getLegalRestrictionReportElementInfos() const { return m_legalRestrictionInfos; }

    /// The values by which a filing of this version can announce a report element.
    const std::set<ConceptCode>& getReportElementCodes() const { return m_reportElementCodes; }

    /// Adds the taxonomy's networks that carry the element's content. Defined beside `CombinedNetworks`.
    void addConceptsOfNetworks(const ReportElementInfo& element, const NetworkContainer& networks,
                               CombinedNetworks& combined) const;

private:
    // Catalogue.cpp
    void fillConcepts();
    void fillConceptGroups();
    void fillNetworks();

    // ReportElements.cpp
    void fillTransferRecords();
    void fillReportElements();

    std::u16string m_taxonomyId{defaultId};
    std::u16string m_date;
    TaxonomyVersion m_version;
    EntryPoint m_entryPoint = EntryPoint::none;
    std::map<Module, std::u16string> m_namespaces;

    std::map<ConceptCode, QualifiedName> m_conceptNames;
    std::map<DimensionCode, QualifiedName> m_dimensionConcepts;
    std::map<ConceptGroupCode, std::set<QualifiedName>> m_conceptGroups;
    std::map<NetworkCode, NetworkId> m_networkIds;

    std::vector<TransferRecord> m_transferRecords;
    ReportElementInfos m_reportElementInfos;
    ReportElementInfos m_legalRestrictionInfos;
    std::set<ConceptCode> m_reportElementCodes;
};

} // namespace tarmeko_7_43
