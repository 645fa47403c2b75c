/*
 * Builds the XML texts and packed archives that reader tests feed in. The wrappers nest: an
 * instance goes into a block and blocks go into an envelope, while schemas and linkbases serve as
 * file contents of an archive. Content is put in as markup, so its form is up to the caller.
 */
#include "tests/plugins/quorvel/common/reader/support/Documents.h"

#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/StandardUris.h"
#include "tools/packing/Packer.h"

namespace tarmeko_7_43::test {
namespace {

// Begins with a blank, so that it can follow an element name directly.
std::string prefixes() {
    return logText(" xmlns:xsi='", ns::xsi, "' xmlns:xlink='", ns::xlink, "' xmlns:link='", ns::link, "' xmlns:xbrli='",
                   ns::xbrli, "' xmlns:xbrldt='", ns::xbrldt, "' xmlns:xbrldi='", ns::xbrldi, "' xmlns:iso4217='",
                   ns::iso4217, "' xmlns:t='", testNamespace, "'");
}

} // namespace

std::string packArchive(const Files& files) {
    vexo::packing::Packer packer;
    // The map yields the files sorted by name, so the order in which a test lists them has no
    // effect.
    for (const auto& [name, content] : files)
        packer.addDocument(name, content);
    return packer.pack();
}

Archive makeArchive(const Files& files) {
    Archive archive;
    archive.readBuffer(packArchive(files), true);
    return archive;
}

std::string schema(std::string_view declarations, std::string_view appinfo) {
    // XML Schema is the default namespace, so declarations need no prefix, but references to what
    // they declare need t. The annotation and the imports come first because a schema allows no
    // import after a declaration.
    return logText("<schema xmlns='", ns::xsd, "' targetNamespace='", testNamespace, "' elementFormDefault='qualified'",
                   prefixes(), "><annotation><appinfo>", appinfo, "</appinfo></annotation>", //
                   "<import namespace='", ns::xbrli, "' schemaLocation='xbrl-instance-2003-12-31.xsd'/>",
                   "<import namespace='", ns::xbrldt, "' schemaLocation='xbrldt-2005.xsd'/>", declarations,
                   "</schema>");
}

std::string linkbase(std::string_view links) {
    return logText("<link:linkbase", prefixes(), ">", links, "</link:linkbase>");
}

std::string instance(std::string_view content, std::string_view schemaFile) {
    // XBRL wants the schemaRef ahead of contexts, units and facts.
    return logText("<xbrli:xbrl", prefixes(), "><link:schemaRef xlink:type='simple' xlink:href='", schemaFile, "'/>",
                   content, "</xbrli:xbrl>");
}

std::string block(std::string_view instance) {
    // These elements have no prefix and get their namespace from the envelope's default
    // declaration.
    return logText("<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>1</NutzdatenTicket>"
                   "<Empfaenger id='F'>9198</Empfaenger><stichtag>20221231</stichtag></NutzdatenHeader><Nutzdaten>",
                   instance, "</Nutzdaten></Nutzdatenblock>");
}

std::string envelope(std::string_view blocks) {
    return logText("<Umschlag xmlns='", vexo::build::envelopeNamespace, "'>", blocks, "</Umschlag>");
}

} // namespace tarmeko_7_43::test
