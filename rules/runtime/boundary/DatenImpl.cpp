/*
 * Holds the values of a data set by identifier, writes out field paths and walks through the
 * entries. Each identifier passed in is first turned into an RtExternalIdentifier, which serves as
 * the key and sets the order of the walk.
 */
#include "rules/runtime/boundary/DatenImpl.h"

#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {
namespace {

class DatenIteratorImpl final : public IDatenIterator {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    explicit DatenIteratorImpl(const Werte& werte) : m_position(werte.begin()), m_ende(werte.end()) {}

    bool hasNext() const override { return m_position != m_ende; }
    void next() override { ++m_position; }
    const IIdentifier& getIdentifier() const override { return m_position->first; }
    std::string getWert() const override { return m_position->second; }

private:
    // Points into the map of the DatenImpl, which must outlive the iterator. Identifier and value
    // may be read only while hasNext() is true.
    Werte::const_iterator m_position;
    Werte::const_iterator m_ende;
};

/// When levels and indices differ in number, only the first and the last level can be given theirs.
std::string indexDerEbene(std::size_t ebene, std::size_t ebenen, const Indices& indizes) {
    if (indizes.empty())
        return {};
    // For a/b/c with the indices 1 and 4, the levels get "1", nothing and "4", so without a USB
    // the path is "/[]/a[1]/b[]/c[4]".
    if (ebene == 0 || indizes.size() == ebenen)
        return std::to_string(indizes[ebene]);
    return ebene + 1 == ebenen ? std::to_string(indizes.back()) : std::string();
}

} // namespace

std::string DatenImpl::getWert(const IIdentifier& feld) const {
    const auto gefunden = m_werte.find(RtExternalIdentifier(feld));
    // A missing field and a stored empty text look the same to the caller.
    return gefunden == m_werte.end() ? std::string() : gefunden->second;
}

std::string DatenImpl::getFeldpfad(const IIdentifier& feld) const {
    std::string pfad = "/[" + (feld.getUsb() == noUsb ? std::string() : std::to_string(feld.getUsb())) + "]";
    const std::vector<std::string> ebenen = split(feld.getName(), '/');
    for (std::size_t i = 0; i < ebenen.size(); ++i)
        pfad += "/" + ebenen[i] + "[" + indexDerEbene(i, ebenen.size(), feld.getIndizes()) + "]";
    return pfad;
}

std::unique_ptr<IDatenIterator> DatenImpl::getIterator() const {
    return std::make_unique<DatenIteratorImpl>(m_werte);
}

void DatenImpl::addWert(const IIdentifier& feld, std::string wert) {
    m_werte.try_emplace(RtExternalIdentifier(feld), std::move(wert));
}

} // namespace ombrelrules_45_0
