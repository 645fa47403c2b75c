/*
 * Registers replacement functions under element paths and hands back the output spans recorded for
 * them. Functions given by the caller are only referred to, while those made here for fixed texts
 * are owned by the table.
 */
#include "util/xml/TransformationTable.h"

#include <algorithm>

namespace vexo::util::xml {
namespace {

class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : m_text(std::move(text)) {}

    std::string transform(const std::string&) override { return m_text; }

private:
    std::string m_text;
};

} // namespace

std::size_t TransformationTable::addStaticTransformation(std::string path, std::string value) {
    m_ownedFunctions.push_back(std::make_unique<StaticTransformationFunction>(std::move(value)));
    // The entry refers to the function object itself, not to the pointer in the vector, so the
    // reference survives when the vector grows.
    return addTransformation(std::move(path), *m_ownedFunctions.back());
}

std::size_t TransformationTable::addTransformation(std::string path, ITransformationFunction& function) {
    m_entries.push_back({std::move(path), function});
    return m_entries.size() - 1;
}

std::vector<OutputSpan> TransformationTable::getSpans(std::size_t index) const {
    return index < m_entries.size() ? m_entries[index].spans : std::vector<OutputSpan>();
}

std::vector<OutputSpan> TransformationTable::getSpans(std::string_view path) const {
    const auto found = std::ranges::find(m_entries, path, &TransformationEntry::path);
    // An unknown path gives the end position, an index equal to the number of entries, which the
    // other overload answers with no spans.
    return getSpans(static_cast<std::size_t>(found - m_entries.begin()));
}

} // namespace vexo::util::xml
