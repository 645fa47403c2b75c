/*
 * Exercises the archive of configuration data, from its stored bytes up to the grammar pool built
 * from its schemas, and the zlib wrappers beneath it. The helpers turn hand-written payloads into
 * the stored form, so a test decides on each byte of the header. Most failures are recognised by
 * their message, so a change of wording breaks these tests.
 */
#include "reader/Archive/Gzip.h"
#include "reader/Archive/StoredForm.h"
#include "reader/Core/Text/TarmekoException.h"
#include "tests/plugins/quorvel/common/reader/support/Documents.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace tarmeko_7_43 {
namespace {

using testing::StartsWith;

// Also matches exceptions of types derived from std::runtime_error.
auto FailsWith(const testing::Matcher<std::string>& message) {
    return testing::ThrowsMessage<std::runtime_error>(message);
}

Archive readStored(std::string_view stored) {
    Archive archive;
    archive.readBuffer(stored, false);
    return archive;
}

Archive readPayload(std::string payload) {
    // Computed before the append below, as the checksum covers the payload alone. Its four bytes
    // follow the payload in the byte order of the machine.
    const auto crc = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<Bytef*>(payload.data()), payload.size()));
    return readStored(toStoredForm(payload.append(reinterpret_cast<const char*>(&crc), sizeof crc)));
}

TEST(Archive, ReadsAnEmptyOneAndNoticesAnyChangeToIt) {
    const std::string plain = "\x30\x0A\x12\xCD\x4A\x7E";
    Archive archive;
    archive.readBuffer(toStoredForm(plain), true);
    EXPECT_TRUE(archive.getEntries().empty());
    EXPECT_EQ(archive.getGrammarPool(), nullptr);

    const auto failsTheChecksum = FailsWith("Abweichende Pruefsumme fuer Konfigurationsdatei 'Puffer'");
    // Raises each of the six bytes by one in turn and also tries each shorter prefix, from length
    // 0 to 5.
    for (std::size_t i = 0; i < plain.size(); ++i) {
        std::string changed = plain;
        ++changed[i];
        EXPECT_THAT([&] { readStored(toStoredForm(changed)); }, failsTheChecksum);
        EXPECT_THAT([&] { readStored(toStoredForm(plain.substr(0, i))); }, failsTheChecksum);
    }
    EXPECT_THAT([] { readStored(""); }, failsTheChecksum);
    // Fails one step earlier than the cases above, since this text cannot even be expanded.
    EXPECT_THAT([] { readStored("no archive"); },
                FailsWith("Fehler beim Expandieren der Konfigurationsdatei 'Puffer'"));
}

TEST(Archive, ReadsBackWhatItWroteHoweverWellThatCompresses) {
    std::string noise(100'000, '\0');
    // The generator has its default seed, so the noise is the same in each run. It hardly
    // compresses, while the megabyte of spaces compresses very well.
    std::ranges::generate(noise, std::mt19937());
    const std::string path = testing::TempDir() + "archive-" + std::to_string(getpid());

    for (const std::string& content : {std::string(1 << 20, ' '), noise, std::string()}) {
        Archive written;
        written.addEntry(u"urn:größe", u"A.XSD", FileBuffer(content));
        written.write(path);

        Archive read;
        read.readFile(path, false);
        // Compared inside EXPECT_TRUE, so a mismatch does not print up to a megabyte of content.
        EXPECT_TRUE(read.getByNamespace(u"urn:größe").view() == content);
        // The ending marks a schema in capitals too, although system ids themselves are compared
        // with their case.
        EXPECT_TRUE(read.findBySystemId(u"A.XSD")->isSchema());
        EXPECT_FALSE(read.hasSystemId(u"a.xsd"));
    }
    std::remove(path.c_str());
}

TEST(Archive, RejectsAHeaderThatDoesNotFitItsContents) {
    const std::string badNumber = "Fehler beim Einlesen der archivierten Konfigurationsdaten, ungueltige Zahlangabe: ";
    // A header holds the number of entries and then three lines for each: namespace, system id and
    // size. The second case announces two entries but has one, so the size of the next is read as
    // an empty text. The third promises far more than the three characters that follow.
    // readPayload adds a matching checksum, so the error lies in the header alone.
    const std::pair<std::string, std::string> cases[] = {
        {"1\n\na\n-5\n", badNumber + "'-5'"},
        {"2\n\na\n0\n", badNumber + "''"},
        {"1\n\na\n999999999999999\nabc", "Konnte nicht alle 999999999999999 Zeichen lesen."},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { readPayload(each.first); }, FailsWith(each.second));
}

TEST(Archive, ANamespaceOfTwoSchemasIdentifiesNeither) {
    // The contents follow the header in its order, one character each, so b.xsd gets "B". Two
    // schemas share n, which makes it ambiguous; m has one schema beside z.xml and still yields an
    // entry, the first.
    const Archive archive = readPayload("4\nn\na.xsd\n1\nn\nb.xsd\n1\nm\nz.xml\n1\nm\nc.xsd\n1\nABZC");
    EXPECT_EQ(archive.getBySystemId(u"b.xsd").view(), "B");
    EXPECT_EQ(archive.getSystemIdForNamespace(u"m"), u"z.xml");
    EXPECT_THAT([&] { archive.hasNamespace(u"n"); },
                FailsWith("Der für die Anfrage verwendete Namensraum 'n' identifiziert keine Resource eindeutig."));
    EXPECT_THAT([&] { archive.getByNamespace(u"x"); }, FailsWith("Unbekannter Target Namespace 'x'."));
    EXPECT_THAT([&] { archive.getBySystemId(u"x"); }, FailsWith("Unbekannte System Id 'x'."));
}

TEST(Archive, RejectsASystemIdThatItHolds) {
    Archive archive = readPayload("1\n\na\n0\n");
    // Reads the archive's own bytes back into it, so the id a arrives twice. The message names no
    // file for a buffer, but does for an entry from a file.
    EXPECT_THAT([&] { archive.readBuffer(archive.toBytes(), false); }, FailsWith("Doppelte System Id (a, )"));
    EXPECT_THAT([&] { archive.addEntry(u"", u"a", "dir/a"); }, FailsWith("Doppelte System Id (a, dir/a)"));
}

TEST(Archive, NamesAFileThatItCannotUse) {
    Archive archive;
    EXPECT_THAT([&] { archive.readFile("/no/a", false); }, FailsWith(StartsWith("Datei '/no/a' kann nicht zum Lesen")));
    EXPECT_THAT([&] { archive.write("/no/a"); }, FailsWith(StartsWith("Datei '/no/a' kann nicht zum Schreiben")));
    // On Linux this device can be opened but refuses each write as if the disk were full. In the
    // same way "/" below can be opened, but a directory cannot be read as a file.
    EXPECT_THAT([&] { archive.write("/dev/full"); }, FailsWith(StartsWith("Datei '/dev/full' kann nicht geschrieben")));
    EXPECT_THAT([&] { archive.addEntry(u"", u"a", "/no/a"); }, FailsWith(StartsWith("Datei '/no/a' kann nicht geoef")));
    EXPECT_THAT([&] { archive.addEntry(u"", u"a", "/"); }, FailsWith(StartsWith("Datei '/' kann nicht gelesen")));
}

TEST(Archive, HasAGrammarPoolOnlyWhenEverySchemaIsSound) {
    const std::string unsound = test::schema("<element name='a' type='t:unknown'/>");
    // A schema with an unknown type only costs the archive its pool, and under the name
    // signatur.xsd not even that. Broken XML and an include that cannot be resolved throw instead.
    EXPECT_EQ(test::makeArchive({{"t.xsd", unsound}}).getGrammarPool(), nullptr);
    EXPECT_NE(test::makeArchive({{"signatur.xsd", unsound}}).getGrammarPool(), nullptr);
    EXPECT_THROW(test::makeArchive({{"t.xsd", "<schema"}}), FatalErrorException);
    EXPECT_THROW(test::makeArchive({{"t.xsd", "<?xml version='1.5'?>" + test::schema("")}}), FatalErrorException);
    EXPECT_THROW(test::makeArchive({{"t.xsd", test::schema("<include schemaLocation='nix.xsd'/>")}}),
                 UnsupportedResourceException);
}

TEST(Inflater, TellsAFinishedStreamFromAFlushedOne) {
    std::string compressed(100, '\0');
    Deflater deflater(Z_BEST_COMPRESSION);
    deflater.setInput("");
    // The deflater is not finished here, so these bytes are flushed but have no final block.
    compressed.resize(deflater.deflate(compressed));

    char output[8];
    Inflater inflater;
    inflater.setInput(compressed);
    EXPECT_EQ(inflater.inflate(output), 0U);
    // A call without output does not yet show that the input is used up; only the second one does.
    EXPECT_EQ(inflater.getState(), Inflater::State::ready);
    EXPECT_EQ(inflater.inflate(output), 0U);
    EXPECT_EQ(inflater.getState(), Inflater::State::needsInput);

    // Deflate's empty final block takes two bytes, and the other eight are the gzip trailer, whose
    // checksum and length are zero for a stream without data.
    const std::string finalBlockAndTrailer = "\x03" + std::string(9, '\0');
    inflater.setInput(finalBlockAndTrailer);
    inflater.finish();
    inflater.inflate(output);
    EXPECT_THAT([&] { inflater.inflate(output); }, FailsWith(StartsWith("Aufruf von inflate nicht moeglich")));

    // There is no input left and nothing to flush, which zlib reports as a buffer error.
    EXPECT_THAT([&] { deflater.deflate(output); }, FailsWith("buffer error"));
    EXPECT_THAT([] { Deflater(42); }, FailsWith("stream error")) << "zlib leaves its message null here";
}

} // namespace
} // namespace tarmeko_7_43
