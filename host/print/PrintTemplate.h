#pragma once

#include "host/api/XmlElement.h"
#include "vexo/print2/SimplyTypedMap.h"

#include <set>

namespace vexo::host::print {

/// A parsed print template; README.md in this folder describes the language. A fault of the template throws
/// `PrintException`, at the latest when the faulty part is asked for.
class PrintTemplate {
public:
    explicit PrintTemplate(std::string_view xml);
    PrintTemplate(const PrintTemplate&) = delete;
    PrintTemplate& operator=(const PrintTemplate&) = delete;

    /// The `konfiguration` for this kind of client.
    const XmlElement& configuration(std::string_view client) const;

    /// What is done once, or once a page: fixation, global variables and output list.
    const XmlElement& fixations() const;

    /// The outputs that are printed for each field.
    std::vector<const XmlElement*> fieldOutputs() const;

    /// The `vorlage` or `bedingtevorlage` that an `ausgabe` refers to.
    const XmlElement& formatTemplate(const XmlElement& output) const;

    /// The engine's class that renders a layout element.
    std::string_view classOf(const XmlElement& layoutElement) const;

    /// The value of a variable, or nothing when it is not set. Only a text that the template itself gives has its
    /// references "${name}" replaced, so that a filing cannot refer to variables. A reference behind a backslash is
    /// looked up in `pageNumbers`, and stays as it is when that lacks the name.
    std::string resolve(std::string_view name, const print2::SimplyTypedMap& variables,
                        const print2::SimplyTypedMap& pageNumbers = {}) const;

private:
    void noteOwnTexts(const XmlElement& element);
    std::string resolveNested(std::string_view name, const print2::SimplyTypedMap& variables,
                              const print2::SimplyTypedMap& pageNumbers, int& referencesLeft) const;

    XmlElement m_root;
    std::set<std::pair<std::string, std::string>> m_ownTexts; ///< Name and value of each `variable`.
};

/// The `variable` children of an element.
print2::SimplyTypedMap variablesOf(const XmlElement& element);

/// Throws `PrintException` for a fault of the template.
[[noreturn]] void refuseTemplate(const std::string& reason);

} // namespace vexo::host::print
