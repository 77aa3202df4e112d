/*
 * Turns the written states of an animator into a graph, with channels and actions bound to one
 * object tree. Merge first lays inline states and shared files over one another in one JSON
 * object. StatesReader then registers the names of the states before it reads their contents, so
 * that a state can lead to one written after it. Clips refer to channels, actions, parameters and
 * other clips by index. Copies share the graph but have their own channels and actions, so those
 * lists must keep their order.
 */
#include "engine/animation/animation_states.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/assets.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

template <>
struct Codec<SharedStates::Written> {
    static void Read(const Source& source, SharedStates::Written& states) {
        states.json = std::make_shared<Json>(source.Raw());
    }
    static void Write(const Sink&, const SharedStates::Written&) {}
};

void SharedStates::Describe(Type<SharedStates>& type) {
    type.Field("states", &SharedStates::states).Required();
}

namespace {

using Channel = AnimationStates::Channel;
using Condition = AnimatorTransition::Condition;
using Kind = AnimatorParameter::Kind;

/// What errors call the merged states, which stand nowhere in the file.
constexpr const char* StatesField = "Animator.states";

template <class T>
size_t IndexOrAppend(std::vector<T>& list, T element) {
    // For a missing element this is the size of the list, which is also the index it has once
    // appended.
    const auto index = static_cast<size_t>(std::ranges::find(list, element) - list.begin());
    if (index == list.size()) list.push_back(std::move(element));
    return index;
}

float ReadTime(const Source& source) {
    const auto time = source.As<float>();
    if (time < 0) source.Fail("a time can't be negative");
    return time;
}

/// "Image.color"; or just "color", which is looked for on the rectangle, the object and its components.
std::optional<Channel> FindChannel(Object& object, std::string_view field) {
    std::vector<Tracked*> holders;
    // Splits at the last dot, so whatever stands before it, other dots included, is the
    // component's name.
    if (const size_t dot = field.rfind('.'); dot != std::string_view::npos) {
        holders = {FindComponentNamed(object, field.substr(0, dot))};
        field.remove_prefix(dot + 1);
    } else {
        // The order decides when several have a field of that name: the rectangle wins over the
        // object, and the object over its components. The loop below skips null holders.
        holders = {object.FindRect(), &object};
        for (Component* component : object.FindAll<Component>()) holders.push_back(component);
    }
    for (Tracked* holder : holders) {
        const FieldInfo* found = holder ? Described(*holder).type->FindField(field) : nullptr;
        if (found) return Channel{holder->GetHandle(), found};
    }
    return std::nullopt;
}

/// Lays the parts of "states" over one another: of a state that is written twice, the later "tracks" and
/// "on" add to the earlier ones, and the rest replaces.
void Merge(const Source& part, Json& merged) {
    if (part.IsList()) {
        // Later parts win over earlier ones, so the order of the list matters.
        for (size_t i = 0; i < part.Size(); ++i) part.Attempt([&] { Merge(part.At(i), merged); });
    } else if (part.IsText()) {
        const auto shared = part.As<Asset<SharedStates>>();
        // Only an object is accepted here, so a shared file can't itself hold a list of parts or
        // name another file.
        if (!shared->states || !shared->states.json->is_object()) part.Fail("the file holds no states");
        merged.merge_patch(*shared->states.json);
    } else {
        if (!part.IsMap()) part.Fail("expected states, the name of a file with some, or a list of those");
        // A merge patch goes into objects member by member, replaces anything else whole, lists
        // included, and removes a member that is patched with null. {"A": {"loop": true}} laid
        // over {"A": {"length": 2}} leaves A with both fields.
        merged.merge_patch(part.Raw());
    }
}

// Gathers the result in its fields and moves it out at the end of Read, so one reader serves for
// one reading.
class StatesReader {
public:
    AnimationStates Read(const Source& source) {
        source.ForEachMember([&](const std::string& name, const Source&) { _graph.clips.push_back({name}); });
        // No clip is added after the loop above, so the references into the list that ReadState
        // and ReadMember hold stay valid.
        for (size_t i = 0; i < _graph.clips.size(); ++i) {
            source.Attempt([&] { ReadState(source.Member(_graph.clips[i].name), i); });
        }
        _states.graph = std::make_shared<AnimationStates::Graph>(std::move(_graph));
        return std::move(_states);
    }

private:
    void ReadState(const Source& source, size_t index) {
        AnimationClip& clip = _graph.clips[index];
        // Read before the other members, wherever it stands in the state, because the tracks use
        // it for keys that have no ease of their own.
        _ease = source.Has("ease") ? source.Member("ease").As<Ease>() : Ease::InOutSine;
        source.ForEachMember([&](const std::string& key, const Source& value) {
            // ReadMember fails on a field it doesn't know, so the two that it has no case for are
            // kept from it.
            if (key != "ease" && key != "note") value.Attempt([&] { ReadMember(key, value, index); });
        });

        // Cues and keys are in order of time, so looking at the last ones is enough. With a last
        // key at 0.8 and a last event at 1.2, a length that isn't written becomes 1.2, and a
        // written length of 1 fails.
        float last = clip.cues.empty() ? 0 : clip.cues.back().time;
        for (const auto& track : clip.tracks) last = std::max(last, track.keys.back().time);
        if (!source.Has("length")) clip.length = last;
        if (clip.length < last) source.FailAt("length", "a key or an event lies beyond it");
    }

    void ReadMember(const std::string& key, const Source& value, size_t index) {
        AnimationClip& clip = _graph.clips[index];
        if (key == "length") {
            clip.length = ReadTime(value);
        } else if (key == "blend") {
            clip.blend = ReadTime(value);
        } else if (key == "loop") {
            clip.loops = value.Bool();
        } else if (key == "stays") {
            clip.stays = value.Bool();
        } else if (key == "then") {
            clip.next = StateNamed(value);
        } else if (key == "when") {
            // Unlike "on", this is written in the state that it leads to, and it is tried whatever
            // state is playing.
            _graph.fromAnyState.push_back({ReadConditions(value.Text(), value), index});
        } else if (key == "on") {
            // The key holds the conditions and the value names the state they lead to, as in
            // "Speed>3": "Run".
            value.ForEachMember([&](const std::string& conditions, const Source& to) {
                to.Attempt(
                    [&] { clip.transitions.push_back({ReadConditions(conditions, to), StateNamed(to)}); });
            });
        } else if (key == "tracks") {
            value.ForEachMember([&](const std::string& address, const Source& keys) {
                keys.Attempt([&] { clip.tracks.push_back(ReadTrack(address, keys)); });
            });
        } else if (key == "events") {
            for (size_t i = 0; i < value.Size(); ++i) {
                clip.cues.push_back(ReadCue(value.At(i)));
                // Equal times pass and keep their written order. The animator walks through the
                // cues once from front to back, so one out of order would be called late.
                if (i > 0 && clip.cues[i].time < clip.cues[i - 1].time)
                    value.Fail("the events are out of order");
            }
        } else {
            value.Fail("a state has no such field");
        }
    }

    size_t StateNamed(const Source& name) const {
        const auto found = std::ranges::find(_graph.clips, name.Text(), &AnimationClip::name);
        if (found == _graph.clips.end()) name.Fail("there is no state " + name.Text());
        return static_cast<size_t>(found - _graph.clips.begin());
    }

    AnimationClip::Cue ReadCue(const Source& source) {
        _states.actions.push_back(source.Member("do").As<ActionList>());
        // The actions of all clips stand in one list, and the cue keeps the index of those just
        // added: the third gets 2.
        return {ReadTime(source.Member("at")), _states.actions.size() - 1};
    }

    AnimationClip::Track ReadTrack(const std::string& address, const Source& source) {
        // An address is "object:field", or just "field", for which the object is written as ".".
        // "Body:Image.color" gives the object "Body" and the field "Image.color".
        const size_t colon = address.find(':');
        const bool isOwn = colon == std::string::npos;
        const Json name = isOwn ? "." : address.substr(0, colon);
        const Source reference(name, source.Context(), fmt::format("{}: {}", StatesField, address));
        const std::string field = address.substr(isOwn ? 0 : colon + 1);
        Object& object = reference.FindObject("object with a field " + field, [&](Object& candidate) {
            return FindChannel(candidate, field).has_value();
        });
        // The predicate above accepted this object by the same lookup, so there is a channel to
        // take.
        const Channel channel = *FindChannel(object, field);

        // Tracks of several states that animate the same field of the same target share one
        // channel.
        AnimationClip::Track track{IndexOrAppend(_states.channels, channel), {}};
        // Anything but a list that begins with a list is one constant value: [1, 2] becomes a
        // single key at time 0, while [[0, 1], [2, 5]] is read as two keys. Either way the track
        // has at least one key, which ReadState relies on.
        if (!source.IsList() || source.Size() == 0 || !source.At(0).IsList()) {
            track.keys.push_back({0, ReadValue(source, channel), _ease});
            return track;
        }
        for (size_t i = 0; i < source.Size(); ++i) {
            const Source key = source.At(i);
            if (key.Size() < 2 || key.Size() > 3) key.Fail("a key is [time, value] or [time, value, ease]");
            const float time = ReadTime(key.At(0));
            if (i > 0 && time < track.keys.back().time) key.Fail("the keys are out of order");
            track.keys.push_back(
                {time, ReadValue(key.At(1), channel), key.Size() > 2 ? key.At(2).As<Ease>() : _ease});
        }
        return track;
    }

    /// Reads over the field's own value, so that a position written as [x, y] keeps its depth.
    static std::shared_ptr<void> ReadValue(const Source& source, const Channel& channel) {
        const ValueType& type = *channel.field->type;
        std::shared_ptr<void> value = type.make();
        channel.field->View(Described(*channel.target.Resolve()).instance, [&](const void* own) {
            // Pointers within the value are kept as they are, since it is meant for the same
            // object that it came from.
            type.copy(value.get(), own, [](Tracked* same) { return same; });
        });
        type.read(source, value.get());
        return value;
    }

    std::vector<Condition> ReadConditions(const std::string& text, const Source& place) {
        std::vector<Condition> conditions;
        std::istringstream words(text);
        // Blanks separate conditions, which must all hold: "Speed>3 Jump" needs the number and the
        // trigger. None may stand around a sign, since in "Speed > 3" the lone ">" has no name and
        // fails.
        for (std::string word; words >> word;) conditions.push_back(ReadCondition(word, place));
        if (conditions.empty()) place.Fail("there is no condition");
        return conditions;
    }

    /// The form of a condition tells the kind of its parameter.
    Condition ReadCondition(std::string_view word, const Source& place) {
        using enum Condition::Test;
        // "!=" has to come before "=", or "Level!=2" would be split into "Level!" and "2", a name
        // that Declare rejects.
        static constexpr std::pair<std::string_view, Condition::Test> Signs[] = {
            {"!=", NotEqual}, {"=", Equal}, {"<", Less}, {">", Greater}};
        for (const auto& [sign, test] : Signs) {
            const size_t at = word.find(sign);
            if (at == std::string_view::npos) continue;
            const std::string_view name = word.substr(0, at);
            const std::string_view operand = word.substr(at + sign.size());
            // Only "=" makes a flag, kept as 1 or 0. "Eating!=true" goes on to be read as a number
            // and fails.
            if (test == Equal && (operand == "true" || operand == "false"))
                return {Declare(name, Kind::Flag, place), test, operand == "true"};

            int number = 0;
            const auto [end, error] = std::from_chars(operand.begin(), operand.end(), number);
            // Parsing stops without an error at the first character that doesn't belong to the
            // number, so "3x" is caught only by comparing the end.
            if (error != std::errc() || end != operand.end())
                place.Fail(fmt::format("{} is no condition", word));
            return {Declare(name, Kind::Integer, place), test, number};
        }
        // The defaults of a condition apply, so it holds while the trigger's value is 1.
        return {Declare(word, Kind::Trigger, place)};
    }

    size_t Declare(std::string_view name, Kind kind, const Source& place) {
        // Catches slips that would otherwise pass: "A&&B" has no known sign and would become a
        // trigger, and "A<=3" is split at "=" into the name "A<".
        if (name.empty() || name.find_first_of("!<>&") != std::string_view::npos)
            place.Fail(fmt::format("\"{}\" is no name for a parameter", name));
        auto& parameters = _graph.parameters;
        const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
        // The first use settles the kind for the whole graph: "Eating=true" in one state and
        // "Eating=1" in another don't go together.
        if (found != parameters.end() && found->kind != kind)
            place.Fail(fmt::format("{} is used as two kinds of parameter", name));
        const auto index = static_cast<size_t>(found - parameters.begin());
        if (index == parameters.size()) parameters.push_back({std::string(name), kind});
        return index;
    }

    AnimationStates _states;
    AnimationStates::Graph _graph;
    Ease _ease = Ease::Linear;  // of the state that is being read
};

}  // namespace

void Codec<AnimationStates>::Read(const Source& source, AnimationStates& states) {
    Json merged = Json::object();
    Merge(source, merged);
    // The context goes along with the merged JSON because ReadTrack needs it to find objects.
    states = StatesReader().Read(Source(merged, source.Context(), StatesField));
}

void Codec<AnimationStates>::Write(const Sink& sink, const AnimationStates& states) {
    sink.BeginList();
    for (const AnimationClip& clip : states.graph->clips) sink.Append().Text(clip.name);
}

void Codec<AnimationStates>::Copy(AnimationStates& to, const AnimationStates& from, Remap remap) {
    to.graph = from.graph;
    to.channels = from.channels;
    for (Channel& channel : to.channels) {
        // Points the channel at the counterpart in the copy; a target for which the remap gives
        // null stays as it was. Changing it in place keeps the indices in the shared graph right.
        if (const Tracked* target = remap(channel.target.Resolve())) channel.target = target->GetHandle();
    }
    CopyValue(to.actions, from.actions, remap);
}

}  // namespace Engine
