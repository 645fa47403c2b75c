/*
 * Registers the plug-in's four services with the host and creates them on request. The initialize
 * function announces each service together with the name of the exported function that makes it,
 * and the host passes a context to that function later. The validator, the parameters and the
 * reader are built once, on first use, and shared by the services that need them. Each factory
 * takes ownership of its context and returns a raw pointer to a new service.
 */
#include "plugins/quorvel/SchemaResolverService.h"
#include "plugins/quorvel/VYTProcessingService.h"
#include "plugins/quorvel/archive/BuiltInArchive.h"
#include "plugins/quorvel/common/PluginIdentity.h"
#include "rules/generated/QZValidator_vexo_bilanz_13.h"
#include "util/number/Conversions.h"
#include "vexo/PluginExports.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/PrintNames.h"
#include "vexoorx2/service/PluginDescription.h"
#include "vexoorx2/service/ProcessingInfoService.h"
#include "vexoorx2/service/SelectListService.h"

namespace vexo::tarmeko {
namespace {

using tarmeko_7_43::TarmekoReader;

const iface::PluginParameters& pluginParameters() {
    static const auto parameters = orx2::makePluginParameters({
        {"verfahren", "OmbrelBilanz"},
        {"datenArt", "Bilanz"},
        {"continueAfterReadError", "true"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowVexoCheckXml", "false"},
        {"allowEchtfall", "false"},
    });
    return parameters;
}

// The services keep a reference to this validator. As a static it outlives the calls that create
// them.
const rules::IQZValidator& getQZValidator() {
    static const vexo_bilanz_13::QZValidator_vexo_bilanz_13 validator;
    return validator;
}

// Later calls share the reader of the first one, so the archive is handed to a reader only once.
std::shared_ptr<const TarmekoReader> sharedReader() {
    static const auto reader = std::make_shared<const TarmekoReader>(builtInArchive());
    return reader;
}

std::string getReleaseInformation() {
    return util::toString(TarmekoReader::getMajorVersion()) + '.' + util::toString(TarmekoReader::getMinorVersion());
}

} // namespace
} // namespace vexo::tarmeko

using namespace vexo;
using namespace vexo::plugin2::iface;

void vexo_plugin_get_types(std::list<int>& types) {
    types.push_back(static_cast<int>(ServiceType::dataProcessing));
}

bool vexo_plugin2_initialize(IPluginRegistry& registry) {
    using namespace tarmeko;
    registry.setVersions(std::string(productVersion), std::string(fileVersion), std::string(frameworkVersion));

    // The lambda holds `info` by reference, so each offer passes the entries present at that
    // moment. The release information reaches all four services, the template information only the
    // last; moving a line changes what a service announces.
    auto info = orx2::createPluginInfo(getQZValidator());
    const auto offer = [&](ServiceType type, const std::string& exportName) {
        registry.registerService(type, exportName, std::string(pluginName), info);
    };
    info["Release-Information"] = getReleaseInformation();
    // The name must match the exported function below letter for letter, as the compiler does not
    // compare the two.
    offer(ServiceType::selectList, "vexo_plugin_get_selectlistservice");
    offer(ServiceType::processingInfo, "vexo_plugin_get_processinginformation_service");
    offer(ServiceType::schemaResolver, "vexo_plugin_get_schema_resolver_service");
    info["Druckvorlage-Information"] =
        orx2::PrintUtils::getDruckvorlageInformation(printTemplateName, printTemplateLabel);
    offer(ServiceType::dataProcessing, "vexo_plugin_get_dataprocessing_service");
    return true;
}

IOmbrelDataProcessingService* vexo_plugin_get_dataprocessing_service(IHostContext* context) {
    using namespace tarmeko;
    // Ownership is taken before anything else, so that the context is freed if building the reader
    // throws.
    std::unique_ptr<IHostContext> owned(context);
    orx2::logDebug("Groesse des tarmeko-Konfigurationsarchivs: ", builtInArchive().size());
    return new VYTProcessingService(sharedReader(), getQZValidator(), pluginParameters(), std::move(owned));
}

IProcessingInfoService* vexo_plugin_get_processinginformation_service(IHostContext* context) {
    // The service stays in a unique_ptr while it is filled, because setInfo may throw; release
    // then hands it out.
    auto service = std::make_unique<orx2::ProcessingInfoService>(std::unique_ptr<IHostContext>(context));
    for (const auto& [key, value] : tarmeko::pluginParameters())
        service->setInfo(key, value);
    return service.release();
}

ISchemaResolverService* vexo_plugin_get_schema_resolver_service(IHostContext* context) {
    std::unique_ptr<IHostContext> owned(context);
    return new tarmeko::SchemaResolverService(std::move(owned));
}

ISelectListService* vexo_plugin_get_selectlistservice(IHostContext* context) {
    std::unique_ptr<IHostContext> owned(context);
    return new orx2::SelectListService(tarmeko::getQZValidator(), std::move(owned));
}
