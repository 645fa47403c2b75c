#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// An element's new content, given its present one. Both are raw XML.
    virtual std::string transform(const std::string& value) = 0;
};

/// Where a replacement stands in the output, in bytes.
struct OutputSpan {
    std::size_t offset = 0;
    std::size_t length = 0;

    bool operator==(const OutputSpan&) const = default;
};

struct TransformationEntry {
    std::string path;
    ITransformationFunction& function;
    std::vector<OutputSpan> spans;
};

/// Says which elements get new content when `parseXml` copies a text, and learns where that content ended up.
class TransformationTable {
public:
    /// Both return the new entry's index. The caller's function must outlive the table's use.
    std::size_t addStaticTransformation(std::string path, std::string value);
    std::size_t addTransformation(std::string path, ITransformationFunction& function);

    const std::vector<TransformationEntry>& getEntries() const { return m_entries; }

    void addSpan(std::size_t index, OutputSpan span) { m_entries.at(index).spans.push_back(span); }

    /// The spans of that entry, or of the first with that path; none when there is no such entry.
    std::vector<OutputSpan> getSpans(std::size_t index) const;
    std::vector<OutputSpan> getSpans(std::string_view path) const;

private:
    std::vector<std::unique_ptr<ITransformationFunction>> m_ownedFunctions;
    std::vector<TransformationEntry> m_entries;
};

} // namespace vexo::util::xml
