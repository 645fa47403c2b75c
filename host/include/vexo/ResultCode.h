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

/// False for a failure.
constexpr bool canContinue(ResultCode code) {
    return code == ResultCode::ok || code == ResultCode::errorsFound || code == ResultCode::hintsFound;
}

/// The outcome of two pieces of work: the first failure, else errors, else hints, else success.
constexpr ResultCode combineResultCodes(ResultCode current, ResultCode next) {
    const bool nextAddsNothing =
        next == ResultCode::ok || (next == ResultCode::hintsFound && current == ResultCode::errorsFound);
    return !canContinue(current) || nextAddsNothing ? current : next;
}

} // namespace vexo
