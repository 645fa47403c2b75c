#pragma once

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Xml/DOMDocumentStore.h"
#include "tests/plugins/quorvel/common/reader/support/Recorders.h"

#include <string_view>

namespace tarmeko_7_43::test {

/// A context with recorders around it, to hold or to derive a fixture from. No option is set.
class TestRun {
public:
    /// The archive, if any, must outlive the run.
    explicit TestRun(const Archive* archive = nullptr) { context.setArchive(archive); }

    /// Parses without validation and gives the root element, which lives as long as the run.
    DOMElement& parse(std::string_view xml, std::u16string_view systemId = u"test.xml");

private:
    DOMDocumentStore m_documents; // Outlives the context, which may point into them.

public:
    RecordingSink sink;
    RecordingLogger logger;
    RecordingObserver observer;
    ProcessingContext context{&logger, sink, &observer};
};

} // namespace tarmeko_7_43::test
