/*
 * Writes a field instance as text and takes its key apart. The two path forms first make sure that
 * there is an index, then join pieces of the key with the indices. Names and levels come from the
 * key alone and need no index.
 */
#include "vexoorx2/payload/Feldpfad.h"

#include "util/number/Conversions.h"
#include "util/text/Split.h"

#include <algorithm>
#include <limits>

namespace vexo::orx2 {
namespace {

constexpr char separator = '/';

/// Stands for a real sub-area numbered -2, which could not be told from `noUsb` otherwise.
constexpr std::int32_t usbMinusTwo = std::numeric_limits<std::int32_t>::min();

// Runs before `front()` or `back()` is used, which are undefined on an empty list.
const rules::Indices& indicesOf(const rules::IIdentifier& feld) {
    ORXIdentifier::pruefeIndizes(feld.getIndizes());
    return feld.getIndizes();
}

} // namespace

std::string getFeldpfadMitIndizes(const rules::IIdentifier& feld) {
    const auto& indices = indicesOf(feld);
    const auto pieces = util::split(feld.getName(), "/");
    // Drops the piece before the first "/", which is empty for "/A/B"; a bare "C" leaves no
    // segment and so gives an empty path.
    const auto segments = std::span(pieces).subspan(1);

    // The last index is kept for the field, so the levels above draw only on those before it:
    // indices 1, 3 on "/A/B/C" give "/A[1]/B[*]/C[3]".
    const auto indexOf = [&](std::size_t level) -> std::string {
        if (level + 1 == segments.size())
            return formatIndex(indices.back());
        return level + 1 < indices.size() ? formatIndex(indices[level]) : "*";
    };
    std::string path;
    for (std::size_t level = 0; level < segments.size(); ++level)
        path += separator + segments[level] + '[' + indexOf(level) + ']';
    return path;
}

std::string getKurzFeldpfad(const rules::IIdentifier& feld) {
    const auto& indices = indicesOf(feld);
    auto path = getFeldname(feld) + separator + util::toString(indices.front()) + '.' + util::toString(indices.back());
    if (feld.getUsb() != rules::noUsb)
        path += '@' + formatUsb(feld.getUsb());
    return path;
}

std::string getFeldname(const rules::IIdentifier& feld) {
    return util::textAfterLast(feld.getName(), "/");
}

std::string getObersterPfadteil(const rules::IIdentifier& feld) {
    const auto& key = feld.getName();
    // Starts at 1 to pass the leading "/", which the key must have.
    const auto end = key.find(separator, 1);
    return end == std::string::npos ? std::string() : key.substr(1, end - 1);
}

std::size_t countLevels(std::string_view path) {
    return static_cast<std::size_t>(std::ranges::count(path, separator));
}

std::string formatIndex(std::int32_t index) {
    return util::toString(index == rules::noRepetitionFound ? 0 : index);
}

std::string formatUsb(std::int32_t usb) {
    if (usb == rules::noUsb)
        return {};
    // Turns the substitute back into the number it represents, so it is written as "-2".
    return util::toString(usb == usbMinusTwo ? -2 : usb);
}

} // namespace vexo::orx2
