#pragma once

#include "reader/Interfaces/ILogger.h"

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <string_view>

namespace tarmeko_7_43 {

/// What XercesErrorHandler needs of the run's ProcessingContext.
class IParseContext {
public:
    virtual ILogger& getLogger() = 0;
    virtual void reportSaxError(std::string_view code, const xercesc::SAXParseException& exception) = 0;

protected:
    ~IParseContext() = default;
};

/// Makes findings of the parser's warnings and errors, and a FatalErrorException of a fatal error.
/// Without a context it writes them to standard error.
class XercesErrorHandler : public xercesc::ErrorHandler {
public:
    enum class Level { warning, error, fatal };

    /// The context, or null, must outlive the parses that follow.
    void setProcessingContext(IParseContext* context) { m_context = context; }

    /// Whether there was more than a warning since resetErrors().
    bool hasErrors() const { return m_hasErrors; }

    void warning(const xercesc::SAXParseException& exception) final { handleParseError(exception, Level::warning); }
    void error(const xercesc::SAXParseException& exception) final { handleParseError(exception, Level::error); }
    void fatalError(const xercesc::SAXParseException& exception) final { handleParseError(exception, Level::fatal); }
    void resetErrors() final { m_hasErrors = false; }

protected:
    virtual void handleParseError(const xercesc::SAXParseException& exception, Level level);

private:
    IParseContext* m_context = nullptr;
    bool m_hasErrors = false;
};

} // namespace tarmeko_7_43
