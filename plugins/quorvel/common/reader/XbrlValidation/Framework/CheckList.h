#pragma once

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace tarmeko_7_43 {

class ProcessingContext;

/// One rule for the parts of one class: a function, or an object that keeps settings or state for one walk.
/// It reports any number of findings through the context.
template <class Part>
using CheckFunctor = std::function<void(const Part&, ProcessingContext&)>;

/// The checks of one validation pass, filed by the class of part that they judge. A check for any class but `Parts`
/// would never run, so it does not compile.
template <class... Parts>
class CheckList {
public:
    /// The checks of one class run in the order in which they were added; one added twice runs twice.
    template <class Part>
    void addCheck(CheckFunctor<Part> check) {
        std::get<Checks<Part>>(m_checks).push_back(std::move(check));
    }

    /// A function tells the class by its parameter.
    template <class Part>
    void addCheck(void (*check)(const Part&, ProcessingContext&)) {
        addCheck(CheckFunctor<Part>(check));
    }

protected:
    /// Catches nothing: an exception from a check ends the whole walk.
    template <class Part>
    void runChecks(const Part& part, ProcessingContext& context) {
        for (const CheckFunctor<Part>& check : std::get<Checks<Part>>(m_checks))
            check(part, context);
    }

private:
    template <class Part>
    using Checks = std::vector<CheckFunctor<Part>>;

    std::tuple<Checks<Parts>...> m_checks;
};

} // namespace tarmeko_7_43
