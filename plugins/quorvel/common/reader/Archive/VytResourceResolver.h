#pragma once

#include <xercesc/util/XMLEntityResolver.hpp>

namespace tarmeko_7_43 {

class Archive;

/// Answers the parser's every request for another document from the archive, by the file name alone.
class VytResourceResolver : public xercesc::XMLEntityResolver {
public:
    /// The archive, or null, must outlive the parses that follow.
    void setArchive(const Archive* archive) { m_archive = archive; }
    void setStrict(bool strict) { m_strict = strict; }

    /// The parser adopts the source.
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

protected:
    /// For what the archive lacks: throws UnsupportedResourceException when strict, as at first, and else gives null.
    virtual xercesc::InputSource* onUnresolved(const xercesc::XMLResourceIdentifier& resource);

private:
    const Archive* m_archive = nullptr;
    bool m_strict = true;
};

} // namespace tarmeko_7_43
