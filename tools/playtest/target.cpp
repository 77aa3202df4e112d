/*
 * Turns a text that names a spot in the running game into a screen point. Text that reads as two
 * numbers is used as it stands; other text is split into steps, the first choosing components by
 * class and the rest following indices and fields to an object. The middle of that object then
 * goes through the main camera, unless it sits under a canvas. A step that leads nowhere throws
 * `Failure`, and `Locate` puts the whole target in front of the message.
 */
#include "tools/playtest/target.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/type_registry.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "tools/playtest/command.h"

namespace Playtest {

using namespace Engine;

namespace {

std::optional<Vec2> AsPoint(const std::string& target) {
    std::istringstream stream(target);
    Vec2 point(0);
    char comma = 0;
    stream >> point.x >> comma >> point.y;
    // The last number must run up to the end of the text, so "540,960" passes but "540,960 " with
    // a trailing space is treated as a class path.
    return stream && stream.eof() && comma == ',' ? std::optional(point) : std::nullopt;
}

/// "A._b[1]" gives "A", "_b", "1".
Words StepsOf(std::string target) {
    std::ranges::replace_if(target, [](char c) { return c == '.' || c == '[' || c == ']'; }, ' ');
    Words steps = SplitWords(target);
    // A class name may itself hold a dot, which the split has cut. If "A.B" is a class, "A.B._c"
    // becomes "A.B", "_c".
    if (steps.size() > 1 && Service<Assets>().Types().HasComponentClass(steps[0] + "." + steps[1])) {
        steps[0] += "." + steps[1];
        steps.erase(steps.begin() + 1);
    }
    return steps;
}

bool IsIndex(const std::string& step) {
    return std::ranges::all_of(step, [](char c) { return c >= '0' && c <= '9'; });
}

/// Follows designer fields by writing them as JSON, in which each reference is a key to its target.
class FieldWalk {
public:
    explicit FieldWalk(const std::vector<Component*>& components) {
        for (Component* component : components) _value.push_back(KeyFor(*component));
    }

    void Take(const std::string& step) {
        if (IsIndex(step)) {
            const size_t index = std::stoul(step);
            if (!_value.is_array() || index >= _value.size()) throw Failure("there is no [" + step + "]");
            _value = Json(_value[index]);
        } else if (_value.contains(step)) {
            _value = Json(_value[step]);
        } else {
            // A key string lands here too, since `contains` is false for anything but a JSON
            // object.
            ReadField(step);
        }
    }

    Object& CurrentObject() const {
        Tracked& target = Current();
        const auto* component = dynamic_cast<Component*>(&target);
        return component ? component->Self() : dynamic_cast<Object&>(target);
    }

private:
    std::string KeyFor(Tracked& target) {
        // Entries are never erased, so the size gives a fresh key: the third target becomes "@2".
        // A target met twice gets two keys, which does no harm.
        return _targets.emplace("@" + std::to_string(_targets.size()), &target).first->first;
    }

    Tracked& Current() const {
        const auto found = _value.is_string() ? _targets.find(_value.get<std::string>()) : _targets.end();
        if (found == _targets.end()) throw Failure("it refers to no object");
        return *found->second;
    }

    /// Of the component that is referred to, or else of any on its object.
    void ReadField(const std::string& name) {
        std::vector<Component*> holders = CurrentObject().FindAll<Component>();
        // Goes first so that its own field wins over one of the same name on a sibling component.
        if (auto* referred = dynamic_cast<Component*>(&Current())) holders.insert(holders.begin(), referred);
        for (Component* holder : holders) {
            const Described described(*holder);
            const FieldInfo* field = described.type->FindField(name);
            if (!field) continue;
            const WriteContext context{.nameReference = [this](Tracked& target) { return KeyFor(target); }};
            // Cleared only now, because the holders above were found through the old value.
            _value = nullptr;
            field->View(described.instance,
                        [&](const void* value) { field->type->write({_value, context}, value); });
            return;
        }
        throw Failure("there is no field " + name);
    }

    std::map<std::string, Tracked*> _targets;
    Json _value = Json::array();
};

Object& FindTarget(const std::string& target) {
    Words steps = StepsOf(target);
    if (steps.empty()) throw Failure("it is no target");
    const std::vector<Component*> components = FindByClass(steps[0]);
    if (components.empty()) throw Failure("no " + steps[0] + " is active");
    steps.erase(steps.begin());
    // The walk starts on an array of components, so its first step must be an index.
    // "WinPopup._buttons[0]" walks "0", "_buttons", "0", while "Cell[1]" keeps its 1.
    if (steps.empty() || !IsIndex(steps[0])) steps.insert(steps.begin(), "0");

    FieldWalk walk(components);
    for (const std::string& step : steps) walk.Take(step);
    return walk.CurrentObject();
}

// The first match wins: an object with both a collider and a sprite is touched on its collider.
Vec2 MiddleOf(const Object& object) {
    if (const RectTransform* rect = object.FindRect()) return rect->WorldRect().Center();
    if (const auto* collider = object.Find<Collider>()) return collider->WorldShape().InnerPoint();
    if (const auto* sprite = object.Find<SpriteRenderer>()) return sprite->Bounds().Center();
    return object.Position();
}

}  // namespace

std::vector<Component*> FindByClass(const std::string& className) {
    if (!Service<Assets>().Types().HasComponentClass(className))
        throw Failure("there is no class " + className);
    std::vector<Component*> found = FindAllInWorld<Component>();
    // Climbs the base types until the name matches; running out of bases leaves null, which drops
    // the component.
    std::erase_if(found, [&](const Component* component) {
        const TypeInfo* type = &component->GetType();
        while (type && type->name != className) type = type->base;
        return !type;
    });
    return found;
}

Vec2 ScreenPointOf(const Object& object) {
    const Camera* camera = Camera::Main();
    if (!camera || object.FindInParents<Canvas>()) return MiddleOf(object);
    return camera->WorldToScreenPoint(Vec3(MiddleOf(object), 0));
}

Vec2 Locate(const std::string& target) {
    if (const std::optional<Vec2> point = AsPoint(target)) return *point;
    try {
        return ScreenPointOf(FindTarget(target));
    } catch (const Failure& failure) {
        // Gives, for example, "Cell[9]: there is no [9]".
        throw Failure(target + ": " + failure.what());
    }
}

}  // namespace Playtest
