/*
 * Tests joining, splitting and converting paths as text, then the queries that ask the real file
 * system. The running program serves as a file that surely exists. Failures are told apart by the
 * numeric code of the exception.
 */
#include "util/fs/FileSystem.h"
#include "util/fs/VexoException.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace vexo::util {
namespace {

using exception::VexoException;

auto throwsWithCode(std::int32_t code) {
    return testing::Throws<VexoException>(testing::Property(&VexoException::getCode, code));
}

TEST(Path, JoinsWithOneSeparator) {
    EXPECT_EQ(Path("/dir") / "a" + '.' + "b", "/dir/a.b");
    // A separator is added only where the left side lacks one; the right side's own slash stays,
    // hence two.
    EXPECT_EQ(Path("/dir/") / "/a", "/dir//a");
    EXPECT_EQ(Path() / "a" / "", "a");
}

// A backslash is an ordinary character here. A trailing slash gives the base name ".", and
// ".profile" is all extension.
TEST(Path, SplitsAtSlashesOnly) {
    const struct {
        const char *path, *directory, *baseName, *extension;
    } cases[] = {
        {"/a/b.tar.gz", "/a", "b.tar", ".gz"},
        {"/a.d/..", "/a.d", "..", ""},
        {"/x", "/", "x", ""},
        {"/a/", "/a", ".", ""},
        {"/", "/", "", ""},
        {".profile", "", "", ".profile"},
        {"C:\\a\\b", "", "C:\\a\\b", ""},
        {"", "", "", ""},
    };
    for (const auto& [path, directory, baseName, extension] : cases)
        EXPECT_THAT(Path(path).split(), testing::FieldsAre(directory, baseName, extension)) << path;
}

TEST(Path, ReplacesTheExtension) {
    EXPECT_EQ(Path("/a/b.xml").replaceExtension("txt"), "/a/b.txt");
    EXPECT_EQ(Path("/a.d/b").replaceExtension(".txt"), "/a.d/b.txt");
    EXPECT_EQ(Path("b.xml").replaceExtension(""), "b");
}

TEST(Path, BecomesAbsoluteAndWide) {
    // "no/such" need not exist: the ".." is resolved in the text, without asking the file system.
    EXPECT_EQ(Path("no/such/../file").canonical(), Path(DirectoryKind::current) / "no/file");
    EXPECT_TRUE(Path("/ä/./😀").toWidePath() == u"/ä/😀");
    EXPECT_EQ(toNarrowPath(u"/ä/😀"), "/ä/😀");
    EXPECT_THAT([] { Path("/\xFFx").toWidePath(); }, throwsWithCode(610001001));
    // Half a surrogate pair cannot become UTF-8, whether the second half stands alone at the start
    // or the first half at the end.
    EXPECT_THAT([] { toNarrowPath(u"\xDC00x"); }, throwsWithCode(610001014));
    EXPECT_THAT([] { toNarrowPath(u"x\xD83D"); }, throwsWithCode(610001014));
}

TEST(FileSystem, TellsFilesDirectoriesAndNothingApart) {
    const Path program = getExecutablePath();
    EXPECT_EQ(getModulePath(), program);
    EXPECT_EQ(getFileType(program), FileType::file);
    EXPECT_EQ(getFileType(getModuleDirectory()), FileType::directory);
    // Each must count as absent, not throw: a path below a file, a name far too long, and one with
    // a null character, which a C call would cut short and then find the program.
    for (const Path& path : {Path(), program + "x", program / "x", program + '\0', Path(std::string(5000, 'x'))})
        EXPECT_FALSE(exists(path));
}

TEST(FileSystem, ThrowsWhenTheSystemCannotTell) {
    // A link to itself can never be resolved. The system then reports neither presence nor
    // absence, so an exception is expected instead of a "does not exist".
    const Path loop = getTempDirectory() / "quorvel-loop-" + std::to_string(::getpid());
    std::filesystem::create_symlink(loop.str(), loop.str());
    EXPECT_THAT([&] { getFileType(loop); }, throwsWithCode(610001053));
    std::filesystem::remove(loop.str());
}

} // namespace
} // namespace vexo::util
