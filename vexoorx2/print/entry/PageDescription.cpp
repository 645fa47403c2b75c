/*
 * Picks the template text for a print run: what the host's setting gives wins, and the built-in
 * template is inflated only when that setting is empty. Between the helpers an optional string
 * carries three outcomes: null for a named file that could not be read, empty for no setting, and
 * otherwise the template itself. getPageDescription passes null on, so an unreadable file never
 * leads to the built-in layout.
 */
#include "util/fs/FileSystem.h"
#include "vexo/SettingKeys.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/print/entry/PrintUtils.h"

#include <zlib.h>

namespace vexo::orx2::PrintUtils {
namespace {

/// Empty when there is none.
std::string readTemplateSetting(const iface::IHostContext& context) {
    const auto* hostSettings = getHostSettings(context);
    if (!hostSettings) {
        // Asked only to tell the two failures apart in the log; the result is empty either way.
        if (!iface::getFactory<iface::FactoryId::settings>())
            logError("Factory fuer Vexo-Einstellungen koennen nicht instanziiert werden");
        logError("Kann Objekt fuer Vexo-Einstellungen nicht instanziieren");
        return {};
    }

    std::string setting;
    if (hostSettings->getString(settings::printTemplate, setting) != iface::IHostSettings::Status::delivered)
        logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    return setting;
}

std::optional<std::string> readTemplateFile(const iface::IHostContext& context, const std::string& path) {
    const auto file = createHostFileSystem(context);
    if (!file) {
        logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return std::nullopt;
    }

    file->setPath(path);
    if (util::getFileType(file->getPfad()) == util::FileType::file) {
        logInfo("Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
                "Interpretiere sie als Dateipfad.");
        if (std::string content; file->leseDatei(content))
            return content;
    }
    logError("Die Druckvorlage \"", file->getPfad(), "\" konnte nicht gelesen werden");
    return std::nullopt;
}

/// Empty when the settings name no template, null when the one that they name cannot be read.
std::optional<std::string> readConfiguredTemplate(const iface::IHostContext& context) {
    auto setting = readTemplateSetting(context);
    // "<?xml" may stand anywhere in the setting. A setting that contains it is the template
    // itself, while "layouts/a.xml" is opened as a file.
    const bool isPath = !setting.empty() && setting.find("<?xml") == std::string::npos;
    return isPath ? readTemplateFile(context, setting) : std::move(setting);
}

std::optional<std::string> inflate(const CompressedTemplate& compressed) {
    std::string text(compressed.inflatedSize, '\0');
    // Goes in as the room in the buffer and comes back as the length written. An inflatedSize that
    // is too small makes uncompress fail, and one that is too large is cut back by the resize.
    uLongf size = text.size();
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                   reinterpret_cast<const Bytef*>(compressed.bytes.data()), compressed.bytes.size()) != Z_OK)
        return std::nullopt;
    text.resize(size);
    return text;
}

} // namespace

std::optional<std::string> getPageDescription(const iface::IHostContext& context, const CompressedTemplate& builtIn) {
    auto configured = readConfiguredTemplate(context);
    if (!configured)
        return std::nullopt;
    if (configured->empty())
        return inflate(builtIn);
    logInfo("vexo::orx2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
    return configured;
}

} // namespace vexo::orx2::PrintUtils
