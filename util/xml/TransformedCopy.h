#pragma once

#include "util/xml/TransformationTable.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlResultSet.h"

namespace vexo::util::xml {

/// Writes the copy of a text in which the elements that a table selects have new content. All else is copied byte for
/// byte. An element inside a selected one is part of that one's old content, and not transformed by itself.
class TransformedCopy {
public:
    /// Appends to `output`. All three must outlive the object.
    TransformedCopy(std::string_view input, TransformationTable& table, std::string& output);

    /// To be called for each element as it ends, with spans of the input.
    void onElement(XmlPathView path, const XmlMatch& match);

    /// Copies the rest of the input.
    void finish() { m_output += m_uncopied; }

private:
    struct Replacement {
        std::size_t entry;
        std::string content;
    };

    bool isSelected(XmlPathView path) const;
    bool hasSelectedAncestor(XmlPathView path) const;
    std::vector<Replacement> transform(XmlPathView path, std::string content) const;
    void write(const std::vector<Replacement>& replacements);
    void replaceInput(std::string_view piece, std::string_view replacement);

    std::string_view m_uncopied;
    TransformationTable& m_table;
    std::string& m_output;
    std::vector<XmlPath> m_patterns; ///< One for each entry of the table.
};

} // namespace vexo::util::xml
