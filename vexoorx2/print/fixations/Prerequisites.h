#pragma once

#include "vexo/print2/DataSetServiceVexoDataImpl.h"
#include "vexo/print2/PrintException.h"

// What the operations of BaseFixation2 need of the host, and how they give up without it.
namespace vexo::print2::businesslogic {

/// The line is the number under which the host reports the failure. It does not move with the source.
struct Missing {
    const char* message;
    std::uint32_t line;

    PrintException exception() const { return {message, "vexoorx2/print/fixations/BaseFixation2", line}; }
};

namespace missing {
inline constexpr Missing dataSet{"DataSetService nicht vorhanden - BaseFixation wird abgebrochen", 97};
inline constexpr Missing printData{"Keine Steuerfalldaten vorhanden. Besteht eine VexoData Anbindung? "
                                   "Klasse nicht funktionsfaehig - BaseFixation wird abgebrochen",
                                   102};
inline constexpr Missing globals{"Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", 109};
inline constexpr Missing dataSetForMode{"DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", 164};
inline constexpr Missing taxCaseForDispatch{"Kein Steuerfall übergeben! - Abbruch.", 663};
} // namespace missing

template <typename T>
T& require(T* prerequisite, const Missing& otherwise) {
    if (!prerequisite)
        throw otherwise.exception();
    return *prerequisite;
}

/// Null without print data, too.
inline const plugin2::iface::IProcessingOptions* steuerfallOf(const plugin2::iface::IPrintDaten* daten) {
    return daten ? daten->getSteuerfall() : nullptr;
}

/// Null when the payload lacks the field, or the path is empty.
inline std::optional<std::string> findValue(const DataSetServiceVexoDataImpl& service, const std::string& path) {
    const auto field = path.empty() ? nullptr : service.findDataField(path);
    return field ? std::optional(field->wert) : std::nullopt;
}

/// A value behind a blank; nothing for one that is missing.
inline std::string spaced(const std::optional<std::string>& value) {
    return value ? ' ' + *value : std::string();
}

} // namespace vexo::print2::businesslogic
