/*
 * Checks the exact text that XmlStreamWriter appends to the caller's string, and the misuse it
 * answers with an exception. One helper makes the same calls with and without formatting, so the
 * two expected texts differ in line breaks and tabs alone. The other cases cover the escaping that
 * each kind of content needs, and calls made while no element is open.
 */
#include "util/xml/XmlStreamWriter.h"

#include <gtest/gtest.h>

namespace vexo::util::xml {
namespace {

std::string sampleDocument(bool formatting) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", formatting);
    writer.setDefaultNamespace("u");
    // Element b is requested by its namespace "w" and comes out as p:b through this binding; a
    // namespace without a binding makes writeStartElement throw.
    writer.setPrefix("p", "w");
    writer.writeStartDocument();
    writer.writeStartElement("u", "r");
    writer.writeNamespace("p", "w");
    writer.writeTextElement("a", "x");
    writer.writeTextElementIfNotEmpty("skipped", "");
    writer.writeStartElement("w", "b");
    // The tag of an empty text element still takes attributes, so the next call puts k on c and
    // not on the enclosing b.
    writer.writeTextElement("u", "c", "");
    writer.writeAttribute("w", "k", "v");
    writer.writeStartElement("d");
    // Closes d, b and r, innermost first.
    writer.writeEndDocument();
    return output;
}

TEST(XmlStreamWriter, FormatsWithCrLfAndTabsOrNotAtAll) {
    EXPECT_EQ(sampleDocument(true), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                    "<r xmlns=\"u\" xmlns:p=\"w\">\r\n"
                                    "\t<a>x</a>\r\n"
                                    "\t<p:b>\r\n"
                                    "\t\t<c p:k=\"v\"/>\r\n"
                                    "\t\t<d></d>\r\n"
                                    "\t</p:b>\r\n"
                                    "</r>");
    EXPECT_EQ(sampleDocument(false), R"(<?xml version="1.0" encoding="UTF-8"?><r xmlns="u" xmlns:p="w">)"
                                     R"(<a>x</a><p:b><c p:k="v"/><d></d></p:b></r>)");
}

TEST(XmlStreamWriter, KeepsTextFromEndingItsSurroundings) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", false);
    writer.writeStartElement("r");
    writer.writeAttribute("k", "<\"'&");
    writer.writeCharacters("<\"&>");
    // The terminator is split over two CDATA sections: "]]" ends the first and ">" opens the
    // second.
    writer.writeCData("a]]>b");
    writer.writeComment("x-->y");
    writer.writeProcessingInstruction("p", "a?>b");
    writer.writeRaw("<x/>");
    EXPECT_EQ(output, R"(<r k="&lt;&quot;'&amp;">&lt;"&amp;&gt;<![CDATA[a]]]]><![CDATA[>b]]>)"
                      "<!--x--&gt;y--><?p a?&gt;b?><x/>");
}

TEST(XmlStreamWriter, RejectsMisuse) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", true);
    EXPECT_THROW(writer.writeEndElement(), XmlStreamWriterException);
    EXPECT_THROW(writer.writeAttribute("k", "v"), XmlStreamWriterException);
    EXPECT_THROW(writer.writeStartElement("unknown", "a"), XmlStreamWriterException);
    EXPECT_EQ(output, "");
}

} // namespace
} // namespace vexo::util::xml
