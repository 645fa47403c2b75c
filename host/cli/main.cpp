/*
 * Turns the command line into one command call and its outcome into the exit status. Parsing fills
 * an Arguments object through references that the declared options and subcommands hold, and it
 * only stores the chosen command. That command runs afterwards, once all settings are known and
 * logging is set up. Usage errors and exceptions both end as notChecked.
 */
#include "host/api/Logger.h"
#include "host/cli/Commands.h"
#include "vexo/SettingKeys.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <optional>

namespace vexo::host {
namespace {

/// In the order of Logger::Level.
const std::vector<std::string>& levelNames() {
    static const std::vector<std::string> names = {"trace", "debug", "info", "warn", "error"};
    return names;
}

struct Arguments {
    Commands::Options options;
    std::optional<Logger::Level> logLevel;
    // Set by the callback of the chosen subcommand. It reads the fields below only when run calls
    // it, so it must not outlive this object.
    std::function<ExitStatus(Commands&)> command;

    std::vector<std::string> files;
    std::string file;
    std::string pdf;
    std::string field;
};

void declareOptions(CLI::App& app, Arguments& arguments) {
    auto& options = arguments.options;
    const auto addSetting = [&options](const std::string& assignment) {
        const auto equals = assignment.find('=');
        // Splits at the first equals sign: "a=b=c" gives key "a" and value "b=c", and "a=" gives
        // an empty value. "=b" and "a" are refused.
        if (equals == 0 || equals == std::string::npos)
            throw CLI::ValidationError("'" + assignment + "' is not of the form KEY=VALUE");
        options.settings.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    };
    const auto setLogLevel = [&arguments](const std::string& name) {
        // The position in the list is the level's number, so "warn" gives 3. The IsMember check on
        // the option runs first, so the search finds a name.
        arguments.logLevel = static_cast<Logger::Level>(std::ranges::find(levelNames(), name) - levelNames().begin());
    };

    app.add_flag("--xml", options.xml, "Write the plug-in's result document as it is");
    app.add_flag("--test-case", options.testCase,
                 "Treat the filing as a test case, which may have a test date and test ids");
    app.add_option("--set", "Set test.datum, log.debug, ergebnis.maxFehler, ergebnis.maxHinweise or druck.vorlage")
        ->type_name("KEY=VALUE")
        ->take_all()
        ->each(addSetting);
    app.add_option("--tax-offices", options.taxOffices, "Use these tax-office data in place of the built-in sample")
        ->type_name("FILE");
    app.add_option_function<std::string>("--log", setLogLevel, "Write the log from this level on to standard error")
        ->type_name("LEVEL")
        ->check(CLI::IsMember(levelNames()));
    app.add_option("--plugin", options.plugin, "Load this plug-in in place of the one beside the command")
        ->type_name("FILE");
}

void declareCommands(CLI::App& app, Arguments& arguments) {
    const auto add = [&](const char* name, const char* description, std::function<ExitStatus(Commands&)> command) {
        // Returns the subcommand so that the caller can add its operands. The command is captured
        // by value because the parameter is gone by the time parsing invokes the callback.
        return app.add_subcommand(name, description)->callback([&arguments, command] { arguments.command = command; });
    };

    add("check", "Check filings: one line a finding, then one verdict a file",
        [&](Commands& commands) { return commands.check(arguments.files); })
        ->add_option("FILE", arguments.files, "An envelope with one XBRL instance")
        ->required();
    auto* print = add("print", "Check a filing and, if it has no errors, print its transmission record as a preview",
                      [&](Commands& commands) { return commands.print(arguments.file, arguments.pdf); });
    print->add_option("FILE", arguments.file, "An envelope with one XBRL instance")->required();
    print->add_option("-o,--output", arguments.pdf, "The PDF file to write")->type_name("FILE")->required();
    add("lists", "Show the select lists", [&](Commands& commands) {
        return commands.lists(arguments.field);
    })->add_option("FIELD", arguments.field, "Only the list of this field");
    add("info", "Show the plug-in's versions, services and processing information", &Commands::info);
}

ExitStatus run(Arguments& arguments) {
    auto& options = arguments.options;
    // Log lines go to standard error too, so progress is shown only without a log, and only on a
    // terminal.
    options.showProgress = !arguments.logLevel && isatty(STDERR_FILENO) != 0;

    // Declared before the Commands object and therefore destroyed after it.
    std::optional<Logger> logger;
    if (arguments.logLevel) {
        logger.emplace(*arguments.logLevel, [](Logger::Level level, const std::string& line) {
            std::cerr << '[' << levelNames()[static_cast<std::size_t>(level)] << "] " << line << '\n';
        });
        // Holds for trace and debug. The entry goes to the front, so a log.debug given with --set
        // comes after it.
        if (*arguments.logLevel <= Logger::Level::debug)
            options.settings.emplace(options.settings.begin(), settings::debugLog, "true");
    }

    Commands commands(options, std::cout, std::cerr);
    const auto status = arguments.command(commands);
    // A failed output stream overrides the command's own status: the exception ends in main's
    // outer handler.
    if (!std::cout)
        throw std::runtime_error("Die Ausgabe ließ sich nicht schreiben.");
    return status;
}

} // namespace
} // namespace vexo::host

int main(int argc, char** argv) try {
    using namespace vexo::host;

    CLI::App app("Checks and prints German electronic balance sheets (XBRL).", "vexo");
    app.footer("Exit status: 0 no error found, 1 errors found, 2 could not be checked.");
    // Exactly one subcommand is required, so run finds a command to call. Subcommands inherit the
    // fallthrough when they are created, so it is set before declareCommands; it lets general
    // options follow the subcommand, as in "check FILE --xml".
    app.require_subcommand(1)->fallthrough();

    try {
        Arguments arguments;
        declareOptions(app, arguments);
        declareCommands(app, arguments);
        app.parse(argc, argv);
        return static_cast<int>(run(arguments));
    } catch (const CLI::ParseError& usage) {
        // Prints the help or the usage error. A request for help gives 0; the library's other
        // codes are replaced by notChecked.
        if (app.exit(usage) == 0)
            return 0;
    }
    return static_cast<int>(ExitStatus::notChecked);
} catch (const std::exception& failure) {
    std::cerr << "vexo: " << failure.what() << '\n';
    return static_cast<int>(vexo::host::ExitStatus::notChecked);
}
