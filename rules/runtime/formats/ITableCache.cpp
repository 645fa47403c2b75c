/*
 * Unpacks the tables of a rule set once, at construction, and afterwards only looks things up.
 * Each descriptor passes through entpacke, which inflates it, and parseCsv, which turns rows into
 * columns. An exception from either leaves the constructor, so a cache with only some of its
 * tables cannot exist.
 */
#include "rules/runtime/formats/ITableCache.h"

#include "rules/runtime/text/Strings.h"

#include <zlib.h>

#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

std::string entpacke(const TableDescriptor& descriptor) {
    std::string text(descriptor.uncompressedSize, '\0');
    uLongf laenge = descriptor.uncompressedSize;
    // zlib reads laenge as the room in the buffer and overwrites it with the bytes written. A
    // stream that is too short still gives Z_OK, so the length is compared as well.
    const int status =
        uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, descriptor.data.data(), descriptor.data.size());
    if (status != Z_OK || laenge != descriptor.uncompressedSize)
        throw std::runtime_error(std::to_string(status) + " != Z_OK || " + std::to_string(laenge) +
                                 " != static_cast<uLongf>(" + std::to_string(descriptor.uncompressedSize) + ")");
    return text;
}

CsvTabelle parseCsv(std::string_view name, std::string_view text) {
    const std::vector<std::string> zeilen = split(text, '\n');
    const std::vector<std::string> kopf = split(zeilen.front(), ';');
    CsvTabelle tabelle;
    for (const std::string& zeile : std::span(zeilen).subspan(1)) {
        if (zeile.empty())
            continue;
        const std::vector<std::string> zellen = split(zeile, ';');
        // Keeps all columns equally long, so that one index means the same row in each.
        if (zellen.size() != kopf.size())
            throw std::runtime_error("Erroneous csv-file " + std::string(name) + " values " + zeile +
                                     " do not correspond to header size " + std::to_string(kopf.size()));
        // The header "a;b" with the rows "1;2" and "3;4" gives a = {1, 3} and b = {2, 4}.
        for (std::size_t i = 0; i < kopf.size(); ++i)
            tabelle[trim(kopf[i])].push_back(trim(zellen[i]));
    }
    return tabelle;
}

template <class Map>
const typename Map::mapped_type& eintrag(const Map& map, std::string_view name) {
    const auto gefunden = map.find(name);
    if (gefunden == map.end())
        throw std::out_of_range("invalid map<K, T> key");
    return gefunden->second;
}

} // namespace

ITableCache::ITableCache(std::span<const TableDescriptor> descriptors) {
    for (const TableDescriptor& descriptor : descriptors)
        m_tables.emplace(descriptor.name, parseCsv(descriptor.name, entpacke(descriptor)));
}

const CsvTabelle& ITableCache::getTable(std::string_view name) const {
    return eintrag(m_tables, name);
}

const std::vector<std::string>& getSpalte(const CsvTabelle& tabelle, std::string_view name) {
    return eintrag(tabelle, name);
}

} // namespace ombrelrules_45_0
