#include "framework/util/objects/tranform_extension.h"

#include <algorithm>

namespace Orbkit {
namespace {

bool Carries(const Object& object, const TypeInfo& type) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).GetType().IsA(type)) return true;
    }
    return false;
}

}  // namespace

inline namespace TranformExtension {

int GetChildCount(const Object& node, bool includeInactive) {
    if (includeInactive) return node.ChildCount();
    return static_cast<int>(std::ranges::count_if(node.Children(), &Object::IsActive));
}

Object* FindDeepChildBFS(const Object& parent, std::string_view childName, EStringMatchType matchType) {
    std::vector<Object*> queue = parent.Children();
    for (size_t next = 0; next < queue.size(); ++next) {
        Object* candidate = queue[next];
        if (IsMatchWith(candidate->Name(), childName, matchType)) return candidate;
        for (Object* child : candidate->Children()) queue.push_back(child);
    }
    return nullptr;
}

Object* FindDeepChildDFS(const Object& parent, std::string_view childName, EStringMatchType matchType) {
    for (Object* child : parent.Children()) {
        if (IsMatchWith(child->Name(), childName, matchType)) return child;
        if (Object* found = FindDeepChildDFS(*child, childName, matchType)) return found;
    }
    return nullptr;
}

void DestroyAllChildren(const Object& node, const TypeInfo* exceptChildType,
                        std::optional<std::string_view> exceptChildName, EStringMatchType matchType) {
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Object& child = node.Child(i);
        if (exceptChildName && IsMatchWith(child.Name(), *exceptChildName, matchType)) continue;
        if (exceptChildType && Carries(child, *exceptChildType)) continue;
        child.Destroy();
    }
}

}  // namespace TranformExtension

void SceneObjectExtension::SetLayerRecursively(Object& object, Layer layer) {
    object.Visit(Inactive::Include, [&](Object& visited) { visited.SetLayer(layer); });
}

void RectTransformExtension::StretchFullParent(RectTransform& element) {
    element.Self().SetLocalPosition(Vec3(0));
    element.Self().SetLocalScale(1);
    element.SetAnchors({Vec2(0), Vec2(1)});
    element.SetMargins(Vec4(0));
}

}  // namespace Orbkit
