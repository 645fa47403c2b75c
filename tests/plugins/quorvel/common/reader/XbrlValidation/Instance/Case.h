#pragma once

#include "tests/plugins/quorvel/common/reader/Core/Instance/support/TestInstance.h"

namespace tarmeko_7_43::test {

struct Case {
    std::string_view name;
    std::string content;
    std::vector<std::string> codes;
};

/// Validates an instance of `common` and each case's content, with the log on and off.
template <class Pass>
void expectCases(TestInstance& test, const std::string& common, std::initializer_list<Case> cases) {
    for (const auto level : {RecordingLogger::Level::trace, RecordingLogger::Level::off}) {
        test.run.logger.threshold = level;
        for (const auto& [name, content, codes] : cases)
            EXPECT_EQ(test.validate<Pass>(common + content), codes) << name;
    }
}

} // namespace tarmeko_7_43::test
