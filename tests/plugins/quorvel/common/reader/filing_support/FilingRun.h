#pragma once

#include "reader/RunResult.h"
#include "tests/plugins/quorvel/common/reader/filing_support/FilingBuilder.h"
#include "tests/plugins/quorvel/common/reader/support/Recorders.h"

namespace tarmeko_7_43::test {

struct FieldValue {
    std::string name;
    std::int32_t index;
    std::uint32_t subIndex;
    std::string value;
    std::uint64_t line;
    std::uint64_t column;
};

/// All that one run told its caller.
struct FilingOutcome : RecordingSink {
    RunResult result = RunResult::stopped;
    std::vector<FieldValue> values;
    RecordingLogger logger;
    RecordingObserver observer;
};

/// Reads the filing, with every log level on, through one `TarmekoReader` on the sample taxonomy that all calls share.
FilingOutcome readFiling(const FilingBuilder& filing, const std::vector<std::string>& fieldNames = {});

} // namespace tarmeko_7_43::test
