#pragma once

#include <map>
#include <string>
#include <vector>

namespace vexo::orx2 {

/// Collects select lists for the document "VexoGetAuswahlListen".
class AuswahlListenDokument {
public:
    /// A field that has a list already keeps it.
    void addAuswahlListe(const std::string& feldkennung, const std::vector<std::string>& werte) {
        m_listen.try_emplace(feldkennung, werte);
    }

    bool empty() const { return m_listen.empty(); }

    /// Writes the lists in the order of their fields' keys. Without a list there is no document.
    void appendTo(std::string& output) const;

private:
    std::map<std::string, std::vector<std::string>> m_listen;
};

} // namespace vexo::orx2
