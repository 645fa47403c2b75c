#include "host/cli/Commands.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vexo::host {
namespace {

using namespace testing;

class Examples : public Test {
protected:
    ExitStatus check(const std::vector<std::string>& files, Commands::Options options = {}) {
        out.str("");
        return Commands(std::move(options), out, err).check(files);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(Examples, TheCleanOnesGiveNothingButSuccess) {
    for (const std::string name : {"gmbh", "einzelunternehmen", "personengesellschaft", "ueberleitung", "bank"}) {
        EXPECT_EQ(check({"examples/" + name + ".xml"}, {.xml = true}), ExitStatus::noErrors) << name;
        EXPECT_THAT(out.str(), ContainsRegex("<VexoBearbeiteVorgang [^>]*>\\s*<Erfolg/>\\s*</VexoBearbeiteVorgang>"))
            << name;
    }
}

TEST_F(Examples, TheFaultyOnesGiveTheirOneError) {
    for (const auto& [name, code] : std::initializer_list<std::pair<std::string, std::string>>{
             {"unbalanced", "170205010"},
             {"wrong-sum", "170105043"},
             {"tax-number", "ungueltigeSteuernummer"},
             {"decimal-comma", "170105000"},
         }) {
        EXPECT_EQ(check({"examples/faulty/gmbh-" + name + ".xml"}), ExitStatus::errorsFound) << name;
        EXPECT_THAT(out.str(), AllOf(HasSubstr(": Fehler " + code), HasSubstr(": 1 Fehler gefunden")));
    }
}

TEST_F(Examples, AFileThatCannotBeCheckedDoesNotStopTheOthers) {
    EXPECT_EQ(check({"examples/missing.xml", "/dev/null", "examples/gmbh.xml"}), ExitStatus::notChecked);
    EXPECT_THAT(out.str(), HasSubstr("examples/gmbh.xml: keine Fehler gefunden"));
}

} // namespace
} // namespace vexo::host
