#pragma once

#include <memory>
#include <string>

#include "engine/content/json.h"
#include "engine/scene/object.h"

namespace Engine {

/// Builds the object tree of the file "<name>.json", detached from the scene. Throws `ContentError` if
/// the file can't be read at all; any lesser fault is logged, and the rest is built.
///
/// In an object, a key that begins with a capital is a component ("BoxCollider#2" for a second one).
/// A reference is the name of an object, and means the nearest one of that name that has the wanted
/// component: first below the referring object, then below its parent, and so on. It may go on with
/// "/child", or begin with "." or ".." instead. docs/content.md has the whole format.
std::unique_ptr<Object> ReadObjectTree(const std::string& name);

/// The same for JSON that is at hand; `file` is what errors call it.
std::unique_ptr<Object> ReadObjectTree(const Json& tree, const std::string& file);

}  // namespace Engine
