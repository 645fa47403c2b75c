/*
 * Builds what the plug-in reports about itself from a rule set's properties, and puts its
 * parameter list in order. The properties arrive as boost::any, so each is taken over only when it
 * holds the expected type.
 */
#include "vexoorx2/service/PluginDescription.h"

namespace vexo::orx2 {
namespace {

// The pointer form of any_cast gives null for another type or an empty any instead of throwing, so
// such a property is skipped, like an empty text.
void addTextProperty(const boost::any& property, const std::string& key, iface::PluginInfo& info) {
    if (const auto* text = boost::any_cast<std::string>(&property); text && !text->empty())
        info.try_emplace(key, *text);
}

} // namespace

iface::PluginInfo createPluginInfo(const rules::IQZValidator& validator) {
    iface::PluginInfo info;
    addTextProperty(validator.getProperty("Version"), "Label-Information", info);
    addTextProperty(validator.getProperty("BranchUrsprung"), "Branch-Information", info);
    addTextProperty(validator.getProperty("Datenart"), "Datenart", info);

    // True reports "VZ", false reports "AppVersion"; a property that is no bool adds neither
    // entry.
    const auto vzBasiert = validator.getProperty("VZbasiert");
    if (const auto* isPerYear = boost::any_cast<bool>(&vzBasiert)) {
        if (*isPerYear)
            addTextProperty(validator.getProperty("VZ"), "Veranlagungszeitraum", info);
        else
            addTextProperty(validator.getProperty("AppVersion"), "Version", info);
    }
    info.try_emplace("ORX Runtime-Version", "45_0");
    return info;
}

iface::PluginParameters makePluginParameters(iface::PluginParameters parameters) {
    constexpr std::string_view betaVersion = "isBetaVersion";
    // The caller's own entries of this name go first, so that exactly one remains, at the front.
    std::erase_if(parameters, [&](const auto& parameter) { return parameter.first == betaVersion; });
    parameters.emplace(parameters.begin(), betaVersion, "false");
    return parameters;
}

} // namespace vexo::orx2
