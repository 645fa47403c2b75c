#pragma once

#include <cstdint>

namespace vexo {

/// What a service operation answers. Everything but the first three is a failure, which stops the processing.
enum class ResultCode : std::int32_t {
    ok = 0,
    errorsFound = 610001002,
    hintsFound = 610001003,

    generalFailure = 610001001,
    noSelectList = 610001008,
    fileSystemEnvironment = 610001014,
    unexpectedPayload = 610001017,
    testDateInRealCase = 610001019,
    internalFailure = 610001032,
    invalidRecipient = 610001038,
    invalidPath = 610001053,
    invalidTestDate = 610001861,
    unsupportedOperation = 610001863,
    duplicateTicket = 610001865,
    readFailed = 610301001,
    collectiveData = 610301110,
    pdfNotWritable = 610501004,
};

/// The nine-digit number that logs and documents show.
constexpr std::int32_t toNumber(ResultCode code) {
    return static_cast<std::int32_t>(code);
}

} // namespace vexo
