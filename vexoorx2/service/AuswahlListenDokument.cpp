/*
 * Writes the collected select lists as one XML document, appended to the caller's text. Fields
 * come sorted by key because the map is, while the values of a list keep their given order.
 */
#include "vexoorx2/service/AuswahlListenDokument.h"

#include "util/xml/XmlStreamWriter.h"
#include "vexo/DocumentNamespaces.h"

namespace vexo::orx2 {

void AuswahlListenDokument::appendTo(std::string& output) const {
    // Returning before the writer exists leaves `output` exactly as it was.
    if (empty())
        return;
    util::xml::XmlStreamWriter xml(output, "UTF-8", true);
    xml.setDefaultNamespace(selectListNamespace());
    xml.writeStartDocument();
    xml.writeStartElement("VexoGetAuswahlListen");
    for (const auto& [feldkennung, werte] : m_listen) {
        xml.writeStartElement("AuswahlListe");
        xml.writeTextElement("Feldkennung", feldkennung);
        for (const auto& wert : werte)
            xml.writeTextElement("ListenElement", wert);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
}

} // namespace vexo::orx2
