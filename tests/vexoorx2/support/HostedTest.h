#pragma once

#include "host/api/HostContext.h"
#include "host/api/MessageCatalog.h"
#include "host/api/Request.h"
#include "host/api/TaxOfficeRegister.h"
#include "tests/host/support/RecordedLog.h"
#include "tests/rules/runtime/support/Testdatenart.h"
#include "vexoorx2/payload/ORXNutzdatenListe.h"
#include "vexoorx2/result/VorgangsErgebnis.h"

#include <gmock/gmock.h>

namespace vexo::test {

namespace sample = ombrelrules_45_0::test;

/// All that a host lends to the processing of one request.
class HostedTest : public testing::Test {
protected:
    /// Appends a block to the request's payload.
    orx2::ORXDaten& addBlock(std::string ticket = "1") {
        if (!request.payload)
            request.payload = std::make_unique<orx2::ORXNutzdatenListe>();
        auto& blocks = *orx2::ORXNutzdatenListe::of(request);
        blocks.add(std::make_unique<orx2::ORXDaten>());
        auto& block = blocks.at(blocks.size() - 1);
        block.setNutzdatenTicket(std::move(ticket));
        return block;
    }

    /// From now on `progress` collects the host's display as "phase value/total".
    void recordProgress() {
        context.onProgress = [this](auto phase, std::int32_t value, std::int32_t total) {
            progress.push_back(std::to_string(static_cast<int>(phase)) + ' ' + std::to_string(value) + '/' +
                               std::to_string(total));
        };
    }

    RecordedLog log;
    std::vector<std::string> progress;
    host::HostContext context;
    host::TaxOfficeRegister taxOffices;
    host::MessageCatalog messages;
    orx2::RequestContext kontext{context, taxOffices, messages};
    host::Request request;
    orx2::VorgangsErgebnis ergebnis;
};

} // namespace vexo::test
