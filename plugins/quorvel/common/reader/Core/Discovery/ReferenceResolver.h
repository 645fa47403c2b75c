#pragma once

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/sax/InputSource.hpp>

#include <memory>
#include <string_view>

namespace tarmeko_7_43 {

class ProcessingContext;

/// Finds the document that a reference names, in the run's archive and nowhere else.
class ReferenceResolver {
public:
    /// When not strict, a file name that the archive lacks gives no source and no exception.
    ReferenceResolver(ProcessingContext& context, bool strict) : m_context(context), m_strict(strict) {}

    /// A source that reads the archive's bytes in place. Only the file name of `reference` counts, but the source keeps
    /// it as written, without its fragment. The namespace counts only where the reference is empty.
    /// Throws `UnsupportedResourceException`, at the position of `origin`, for what the archive cannot serve.
    std::unique_ptr<xercesc::InputSource> resolve(const xercesc::DOMElement& origin,
                                                  std::u16string_view targetNamespace,
                                                  std::u16string_view reference) const;

private:
    std::unique_ptr<xercesc::InputSource> resolveFromArchive(const xercesc::DOMElement& origin,
                                                             std::u16string_view systemId) const;
    std::unique_ptr<xercesc::InputSource> resolveByNamespace(const xercesc::DOMElement& origin,
                                                             std::u16string_view targetNamespace) const;

    ProcessingContext& m_context;
    bool m_strict;
};

} // namespace tarmeko_7_43
