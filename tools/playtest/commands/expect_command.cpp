/*
 * Runs another command into an answer of its own, picks one value out of that answer by a path,
 * and compares it with the word given. Expect splits the arguments, ValueAt follows the path, and
 * Holds judges the relation, with Read deciding whether the word means a text or a JSON value. A
 * comparison that doesn't hold is a Failure that shows the actual value.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "tools/playtest/command.h"

namespace Playtest {

using Engine::Json;

namespace {

/// Follows a path such as "found.0.x". The member "size" of a list is its length, and "*" goes on into each
/// of its elements.
Json ValueAt(const Json& value, std::string_view path) {
    if (path.empty()) return value;
    const std::string step(path.substr(0, path.find('.')));
    // For "found.0.x" the step is "found" and the rest "0.x". At the last step there is no dot to
    // skip, and the limit keeps substr from throwing: the rest is then empty.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (value.is_array() && step == "size") return value.size();
    if (value.is_array() && step == "*") {
        Json each = Json::array();
        // So "texts.*.text" gives a list of all the texts, which "has" can search.
        for (const Json& element : value) each.push_back(ValueAt(element, rest));
        return each;
    }
    // A pointer takes "0" as an index in a list and as a name in a record.
    const Json::json_pointer pointer = Json::json_pointer() / step;
    if (!value.contains(pointer)) throw Failure(fmt::format("there is no \"{}\" in {}", step, value.dump()));
    return ValueAt(value.at(pointer), rest);
}

/// A word is a text if that is what it is compared with, or if it isn't JSON.
Json Read(const std::string& word, const Json& like) {
    // Parsing without exceptions: Home is no JSON and stays a text. 5 is a number beside a number,
    // but the text "5" beside a text.
    Json parsed = Json::parse(word, nullptr, false);
    return like.is_string() || parsed.is_discarded() ? Json(word) : parsed;
}

bool Has(const Json& whole, const std::string& word) {
    if (whole.is_string()) return whole.get_ref<const std::string&>().find(word) != std::string::npos;
    if (whole.is_object()) return whole.contains(word);
    if (!whole.is_array()) throw Failure(whole.dump() + " is no list, record or text");
    // The word is read anew for each element, so a list may mix texts and numbers.
    return std::any_of(whole.begin(), whole.end(), [&](const Json& one) { return one == Read(word, one); });
}

bool Holds(const Json& actual, const std::string& relation, const std::string& word) {
    // These two come before `expected` is read, since Has compares the word with the parts of the
    // value, not with the whole.
    if (relation == "has") return Has(actual, word);
    if (relation == "lacks") return !Has(actual, word);
    const Json expected = Read(word, actual);
    if (relation == "==") return actual == expected;
    if (relation == "!=") return actual != expected;
    if (!actual.is_number() || !expected.is_number()) throw Failure(relation + " compares numbers");
    const double difference = actual.get<double>() - expected.get<double>();
    // Equal to within 1: 100 ~ 101 holds, 100 ~ 102 doesn't.
    if (relation == "~") return std::abs(difference) <= 1;
    if (relation == "<") return difference < 0;
    if (relation == "<=") return difference <= 0;
    if (relation == ">") return difference > 0;
    if (relation == ">=") return difference >= 0;
    throw Failure("the relations are ==, !=, <, <=, >, >=, ~, has and lacks");
}

/// "expect status scene == Home": runs any command, and compares one value of its answer.
void Expect(const Call& call) {
    // The usage asks for at least four words, so three can be taken off the end and one is left
    // for the inner command.
    const auto comparison = call.arguments.end() - 3;
    const std::string& path = comparison[0];
    const std::string& relation = comparison[1];
    const std::string& expected = comparison[2];

    Json answer = Json::object();
    RunCommand(call.session, {call.arguments.begin(), comparison}, answer);
    const Json actual = ValueAt(answer, path);
    if (!Holds(actual, relation, expected)) {
        throw Failure(
            fmt::format("expected {} {} {}, but it is {}", path, relation, expected, actual.dump()));
    }
}

}  // namespace

void AddExpectCommand(CommandTable& commands) {
    commands.push_back({"expect", "COMMAND... PATH RELATION VALUE", Expect});
}

}  // namespace Playtest
